// node start.mjs --page planet-exercise.html --modules DIR --work DIR [--runs 15]
// The page's start beside a page of one label, one input and one button in the
// same fonts, both opened from file:// in the same browser, in turns: the time
// from navigation to the first frame painted once the page has loaded and its
// fonts are read. Prints the medians and their ratio for Chromium and Firefox.
import fs from "node:fs";
import path from "node:path";
import { fileUrl, launch, requireFrom } from "../../tests/web/browser.mjs";

const args = { runs: "15" };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const puppeteer = requireFrom(args.modules)("puppeteer-core");

// The page's own font faces, in a page of three controls.
function baselinePage(page) {
  const html = fs.readFileSync(page, "utf8");
  const faces = html.match(/@font-face\{[^}]*\}/g).join("");
  return `<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8"><title>baseline</title>
<style>${faces} body{font-family:"Planet Sans",sans-serif} span,input,button{font-size:16px}</style></head>
<body><span>Радиус планеты R:</span><input value="0" aria-label="R"><button type="button">Вывести результат</button>
</body></html>`;
}

const whenPainted = () => {
  window.addEventListener("load", () => {
    document.fonts.ready.then(() =>
      requestAnimationFrame(() => requestAnimationFrame(() => { window.benchPainted = performance.now(); })));
  });
};

async function timeOnce(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.benchPainted !== undefined, { timeout: 30000 });
  return page.evaluate(() => window.benchPainted);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

args.work = path.resolve(args.work);
fs.mkdirSync(args.work, { recursive: true });
const baseline = path.join(args.work, "baseline.html");
fs.writeFileSync(baseline, baselinePage(args.page));
const copy = path.join(args.work, "planet-exercise.html");
fs.copyFileSync(args.page, copy);
for (const name of ["chromium", "firefox"]) {
  const browser = await launch(puppeteer, name, path.join(args.work, name), "ru");
  try {
    // The tab the browser started with, which it paints as a shown one.
    const page = (await browser.pages())[0];
    await page.evaluateOnNewDocument(whenPainted);
    const times = { page: [], baseline: [] };
    // One of each first, not counted: the browser's own first start.
    await timeOnce(page, fileUrl(baseline));
    await timeOnce(page, fileUrl(copy));
    for (let run = 0; run < Number(args.runs); ++run) {
      times.baseline.push(await timeOnce(page, fileUrl(baseline)));
      times.page.push(await timeOnce(page, fileUrl(copy)));
    }
    const [ours, base] = [median(times.page), median(times.baseline)];
    console.log(`${name}: the page ${ours.toFixed(1)} ms, the three-control page ${base.toFixed(1)} ms, ` +
                `ratio ${(ours / base).toFixed(2)} (medians of ${args.runs} runs in turns; goal at most 1.5)`);
  } finally {
    await browser.close();
  }
}
