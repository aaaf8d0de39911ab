// node measure_qt_window.mjs --qt QT.png --page planet-exercise.html --modules DIR --work DIR --out FILE.json
// Measures the Qt window's screenshot (capture_qt_window.sh) at the places of the
// page's controls, for the page's screenshot test:
//   bash tests/support/x_session.sh -- sh tests/web/capture_qt_window.sh \
//        build/release/ui/planet-exercise /tmp/qt.png
//   node tests/web/measure_qt_window.mjs --qt /tmp/qt.png --page build/web/web/planet-exercise.html \
//        --modules build/web/tests/web/npm --work /tmp/measure --out tests/web/qt_window_ink.json
import fs from "node:fs";
import { fileUrl, launch, openPage, requireFrom } from "./browser.mjs";
import { controlsOf, inkBoxes, readRgb } from "./ink.mjs";

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const puppeteer = requireFrom(args.modules)("puppeteer-core");
const browser = await launch(puppeteer, "chromium", args.work, "ru");
try {
  const { page } = await openPage(browser, fileUrl(args.page));
  const boxes = inkBoxes(readRgb(args.qt), await controlsOf(page));
  // The controls whose edges may lie farther apart, each with its reason; kept
  // from the file as it was.
  const wider = fs.existsSync(args.out) ? JSON.parse(fs.readFileSync(args.out, "utf8")).wider || {} : {};
  const lines = Object.entries(boxes).map(([name, box]) => `  ${JSON.stringify(name)}: ${JSON.stringify(box)}`);
  fs.writeFileSync(args.out, `{\n"about": "The Qt window at 96 pixels per inch (Liberation Sans through fontconfig), ` +
                   `as measure_qt_window.mjs reads it",\n"wider": ${JSON.stringify(wider)},\n` +
                   `"boxes": {\n${lines.join(",\n")}\n}\n}\n`);
} finally {
  await browser.close();
}
