// The page in a real browser, driven headless by real key presses and clicks:
//   node page_test.mjs --browser chromium|firefox --case CASE --page planet-exercise.html
//                      --modules NODE_MODULES_PARENT --work DIR
// Each case opens the page afresh; the expected texts are the exercise's worked
// examples and the desktop program's error texts.
import fs from "node:fs";
import path from "node:path";
import { Checks, fileUrl, launch, openPage, options, requireFrom, servePage } from "./browser.mjs";
import { controlsOf, inkBoxes, readRgb } from "./ink.mjs";

const args = options(process.argv);
const require = requireFrom(args.modules);
const puppeteer = require("puppeteer-core");

// The marks that the error box puts around a quoted text are no part of the words.
const withoutMarks = (text) => text.replace(/[\u200e\u2068\u2069]/g, "");

const state = (page) =>
  page.evaluate(() => {
    const s = {};
    for (const e of document.querySelectorAll("#form input")) s[e.id] = e.value;
    s.Label22 = document.getElementById("Label22").textContent;
    s.Label29 = document.getElementById("Label29").textContent;
    s.Button1Enabled = !document.getElementById("Button1").disabled;
    s.focus = document.activeElement.id;
    s.live = document.getElementById("live").textContent;
    return s;
  });

const focused = (page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    const selected = e.tagName === "INPUT" ? e.value.slice(e.selectionStart, e.selectionEnd) : null;
    return { id: e.id, selected, caret: e.tagName === "INPUT" ? [e.selectionStart, e.selectionEnd] : null };
  });

// Tabs from the focused control until `name` has the focus, then types `text`
// over the selection that entering by the keyboard makes.
async function typeInto(page, name, text) {
  for (let i = 0; i < 12 && (await focused(page)).id !== name; ++i) await page.keyboard.press("Tab");
  await page.keyboard.type(text);
}

async function pressButton(page, name) {
  for (let i = 0; i < 12 && (await focused(page)).id !== name; ++i) await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
}

const errorBox = (page) =>
  page.evaluate(() => {
    const box = document.getElementById("errorbox");
    return {
      open: box.open,
      modal: box.matches(":modal"),
      role: box.getAttribute("role"),
      caption: document.getElementById("errorbox-caption").textContent,
      text: document.getElementById("errorbox-text").textContent,
      focus: document.activeElement.id,
      buttons: [...box.querySelectorAll("button")].map((b) => b.textContent),
    };
  });

const hints = { Edit6: "14992503748,1259", Edit8: "4,18666666666667", Edit9: "3581012041,74983" };
const hintSentence =
  "Масса 14992503748 запятая 1259 грамм, объём 4 запятая 18666666666667 кубических метров, " +
  "плотность 3581012041 запятая 74983 грамм на кубический метр.";

async function workedExamples(check, open) {
  let { page } = await open();
  check.equal(await focused(page), { id: "Edit1", selected: "0", caret: [0, 1] }, "first focus and selection");
  await typeInto(page, "Edit1", "1");
  await typeInto(page, "Edit3", "1");
  await typeInto(page, "Edit5", "1");
  await pressButton(page, "Button2");
  let s = await state(page);
  for (const [name, text] of Object.entries(hints)) check.equal(s[name], text, `hint ${name} for r = R = V = 1`);
  check.equal(s.Label29, "Подсказка!", "hint marker");
  check.equal(s.Button1Enabled, false, "Button1 after the hint");
  check.equal(s.live, hintSentence, "the hint sentence in the live region");
  
  ({ page } = await open());
  await typeInto(page, "Edit1", "7000000");
  await typeInto(page, "Edit3", "6400000");
  await typeInto(page, "Edit5", "7500");
  await typeInto(page, "Edit4", "5378,81");
  await pressButton(page, "Button1");
  s = await state(page);
  check.equal(s.Label22, "Задача решена верно!", "verdict for r = 7000000, R = 6400000, V = 7500, 5378,81");
  check.equal(s.live, "Задача решена верно!", "the verdict in the live region");
  check.equal(s.Button1Enabled, true, "Button1 after the verdict");
}

async function errorTexts(check, open, caption) {
  const cases = [
    { what: "0 / 0", edits: {}, button: "Button1", text: "Invalid floating point operation." },
    { what: "a text", edits: { Edit1: "abc" }, button: "Button2", text: "'abc' is not a valid floating point value." },
    { what: "division by zero", edits: { Edit1: "1", Edit5: "1" }, button: "Button2",
      text: "Floating point division by zero." },
    { what: "overflow", edits: { Edit1: "1E400" }, button: "Button2", text: "Floating point overflow." },
  ];
  for (const c of cases) {
    const { page } = await open();
    for (const [name, text] of Object.entries(c.edits)) await typeInto(page, name, text);
    const before = await state(page);
    await pressButton(page, c.button);
    const box = await errorBox(page);
    check.equal({ ...box, text: withoutMarks(box.text) },
                { open: true, modal: true, role: "alertdialog", caption, text: c.text, focus: "errorbox-ok",
                  buttons: ["OK"] }, `error box for ${c.what}`);
    // The window takes no click and no key meanwhile.
    await page.mouse.click(224 + 30, 126 + 12);
    await page.keyboard.type("9");
    check.equal((await errorBox(page)).open, true, `box still up after a click on the window (${c.what})`);
    check.equal(await state(page), { ...before, focus: "errorbox-ok" }, `window unchanged under the box (${c.what})`);
    await page.keyboard.press("Enter");
    check.equal((await errorBox(page)).open, false, `OK closes the box (${c.what})`);
    check.equal((await focused(page)).id, c.button, `the focus back on ${c.button} (${c.what})`);
      }
}

async function keys(check, open) {
  const { page } = await open();
  const order = ["Edit1", "Button1", "Edit3", "Edit6", "Button2", "Edit4", "Edit5", "Edit2", "Edit7", "Edit8", "Edit9"];
  const forward = [];
  for (let i = 0; i < order.length; ++i) {
    await page.keyboard.press("Tab");
    forward.push((await focused(page)).id);
  }
  check.equal(forward, [...order.slice(1), order[0]], "Tab goes round the tab order");
  const backward = [];
  await page.keyboard.down("Shift");
  for (let i = 0; i < order.length; ++i) {
    await page.keyboard.press("Tab");
    backward.push((await focused(page)).id);
  }
  await page.keyboard.up("Shift");
  check.equal(backward, [...order].reverse(), "Shift+Tab goes round backward");
  // Entering a box by the keyboard selects its text; a click does not.
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  check.equal(await focused(page), { id: "Edit3", selected: "0", caret: [0, 1] }, "Tab into Edit3 selects");
  await page.mouse.click(680 + 40, 168 + 12);
  check.equal((await focused(page)).selected, "", "a click into Edit8 selects nothing");
  // Ctrl+Tab does nothing.
  await page.keyboard.down("Control");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Control");
  check.equal((await focused(page)).id, "Edit8", "Ctrl+Tab leaves the focus");
  // Up and Down in a box move the caret as Left and Right do.
  await page.evaluate(() => {
    const e = document.getElementById("Edit8");
    e.value = "12345";
    e.setSelectionRange(2, 2);
  });
  await page.keyboard.press("ArrowUp");
  check.equal((await focused(page)).caret, [1, 1], "Up moves the caret left");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  check.equal((await focused(page)).caret, [3, 3], "Down moves the caret right");
  await page.keyboard.down("Shift");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.up("Shift");
  check.equal((await focused(page)).caret, [3, 4], "Shift+Down extends the selection");
  // Enter and Escape in a box press nothing.
  await page.keyboard.press("Enter");
  await page.keyboard.press("Escape");
  check.equal((await state(page)).Label29, "", "Enter and Escape in a box press no button");
  // Arrows on a button move the focus.
  await page.focus("#Button2");
  await page.keyboard.press("ArrowRight");
  check.equal((await focused(page)).id, "Edit4", "Right on Button2");
  await page.focus("#Button2");
  await page.keyboard.press("ArrowUp");
  check.equal((await focused(page)).id, "Edit6", "Up on Button2");
  // Space presses a button; a held Enter presses once.
  await page.focus("#Button1");
  await page.keyboard.press(" ");
  check.equal((await errorBox(page)).open, true, "Space presses Button1 (0 / 0 in a fresh window)");
  await page.keyboard.press("Enter");
  await page.focus("#Button1");
  await page.keyboard.down("Enter");
  await page.keyboard.down("Enter", { autoRepeat: true });
  await page.keyboard.up("Enter");
  const box = await errorBox(page);
  check.equal(box.open, true, "Enter presses Button1");
  await page.keyboard.press("Enter");
  check.equal((await errorBox(page)).open, false, "the repeat of a held Enter opened no second box");
  // After the hint, Tab skips the disabled Button1.
  await page.focus("#Edit1");
  await page.keyboard.press("Tab");
  check.equal((await focused(page)).id, "Button1", "Button1 is in the order while enabled");
  await page.focus("#Edit1");
  for (const name of ["Edit1", "Edit3", "Edit5"]) await typeInto(page, name, "1");
  await pressButton(page, "Button2");
  await page.focus("#Edit1");
  await page.keyboard.press("Tab");
  check.equal((await focused(page)).id, "Edit3", "Tab skips Button1 after the hint");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  check.equal((await focused(page)).id, "Edit1", "Shift+Tab skips Button1 after the hint");
}

async function separator(check, open, browserName) {
  for (const [language, point] of [["ru", ","], ["en-US", "."]]) {
    const browser = await launch(puppeteer, browserName, args.work, language);
    try {
      const { page } = await open(browser);
      await typeInto(page, "Edit1", "1");
      await typeInto(page, "Edit3", `1${point}0`);
      await typeInto(page, "Edit5", "1");
      await pressButton(page, "Button2");
      check.equal((await state(page)).Edit6, `14992503748${point}1259`, `the hint under ${language}`);
      if (language === "ru") {
        // The browser tells of another language: the separator is read again,
        // the texts in the window stay.
        await page.evaluate(() => {
          Object.defineProperty(navigator, "language", { get: () => "en-US", configurable: true });
          window.dispatchEvent(new Event("languagechange"));
        });
        check.equal((await state(page)).Edit6, "14992503748,1259", "texts stay after a languagechange");
        await page.evaluate(() => {
          const e = document.getElementById("Edit3");
          e.value = "1.0";
        });
        await page.evaluate(() => document.getElementById("Button2").click());
        check.equal((await state(page)).Edit6, "14992503748.1259", "after a languagechange to en-US");
        // A language whose separator is no ASCII character: Egyptian Arabic's "٫".
        await page.evaluate(() => {
          Object.defineProperty(navigator, "language", { get: () => "ar-EG", configurable: true });
          window.dispatchEvent(new Event("languagechange"));
          document.getElementById("Edit3").value = "1\u066b0";
          document.getElementById("Button2").click();
        });
        check.equal((await state(page)).Edit6, "14992503748\u066b1259", "after a languagechange to ar-EG");
      }
    } finally {
      await browser.close();
    }
  }
}

async function accessibility(check, open, browserName) {
  const { page } = await open();
  const axe = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
  await page.evaluate(axe);
  const run = () =>
    page.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ["violations"] });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
  check.equal(await run(), [], "axe-core's violations in the window");
  await page.focus("#Button1");
  await page.keyboard.press("Enter");
  check.equal(await run(), [], "axe-core's violations with the error box up");
  await page.keyboard.press("Enter");
  const expected = {
    Edit1: "Радиус орбиты спутника r, М", Edit3: "Радиус планеты R, М", Edit6: "Подсказка: М, Гр",
    Edit4: "Средняя плотность планеты, Гр/м³", Edit5: "Скорость спутника V, М/с", Edit2: "Масса планеты, Гр",
    Edit7: "Объём планеты, М³", Edit8: "Подсказка: v, М³", Edit9: "Подсказка: р, Гр/м³",
  };
  if (browserName === "chromium") {
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const names = {};
    const walk = (node) => {
      if (node.role === "textbox") names[Object.keys(expected)[Object.keys(names).length]] = node.name;
      (node.children || []).forEach(walk);
    };
    walk(tree);
    const inOrder = Object.fromEntries(
      Object.entries(expected).sort((a, b) => domIndex(a[0]) - domIndex(b[0])));
    check.equal(Object.values(names), Object.values(inOrder), "the accessibility tree's names of the edit boxes");
  } else {
    const names = await page.evaluate(() =>
      Object.fromEntries([...document.querySelectorAll("#form input")].map((e) => [e.id, e.ariaLabel])));
    const sorted = (o) => Object.fromEntries(Object.entries(o).sort());
    check.equal(sorted(names), sorted(expected), "the edit boxes' names");
  }
}

// The edit boxes as the document holds them: in tab order.
const creationOrder = ["Edit1", "Edit3", "Edit6", "Edit4", "Edit5", "Edit2", "Edit7", "Edit8", "Edit9"];
const domIndex = (name) => creationOrder.indexOf(name);

async function privacy(check, open, served) {
  const { page, record } = await open();
  await typeInto(page, "Edit1", "abc");
  await pressButton(page, "Button1");
  await page.keyboard.press("Enter");
  await typeInto(page, "Edit1", "1");
  await typeInto(page, "Edit3", "1");
  await typeInto(page, "Edit5", "1");
  await pressButton(page, "Button2");
  check.equal(record.requestsAfterLoad, [], "requests after load");
  check.equal(record.errors, [], "errors in the console");
  if (served) check.equal(served.asked, ["/planet-exercise.html"], "what the server was asked");
  const stored = await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    caches: typeof caches !== "undefined" ? (await caches.keys()).length : 0,
  }));
  check.equal(stored, { cookie: "", local: 0, session: 0, databases: 0, caches: 0 }, "what the page stored");
  check.equal((await page.cookies()).length, 0, "cookies the browser holds");
}

// The page's window beside the Qt window at 96 pixels per inch: each label's ink
// and each box within 4 pixels of the Qt window's (qt_window_ink.json, read off
// its screenshot by measure_qt_window.mjs).
async function windowPicture(check, open) {
  const { page } = await open(undefined, { firstTab: true });
  // The fonts are read while the tab is painted: each screenshot is a paint,
  // until they are there.
  const shot = path.join(args.work, "page.png");
  for (let tries = 0; ; ++tries) {
    await page.screenshot({ path: shot, clip: { x: 0, y: 0, width: 799, height: 601 } });
    if (await page.evaluate(() => document.fonts.status === "loaded")) break;
    if (tries === 100) throw new Error("the page's fonts were never read");
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  await page.screenshot({ path: shot, clip: { x: 0, y: 0, width: 799, height: 601 } });
  const boxes = inkBoxes(readRgb(shot), await controlsOf(page));
  const qt = JSON.parse(fs.readFileSync(new URL("./qt_window_ink.json", import.meta.url)));
  const reference = qt.boxes;
  check.equal(Object.keys(boxes).sort(), Object.keys(reference).sort(), "the measured controls");
  for (const [name, box] of Object.entries(reference)) {
    const ours = boxes[name];
    const allowed = (qt.wider[name] || {}).pixels || 4;
    const near = ours && box && ours.every((edge, i) => Math.abs(edge - box[i]) <= allowed);
    check.true(near, `${name} at ${JSON.stringify(ours)}, the Qt window's at ${JSON.stringify(box)}`);
  }
}

async function main() {
  const check = new Checks(`${args.browser} ${args.case}`);
  const language = "ru";
  const onFile = args.case.endsWith("-from-file");
  const name = args.case.replace(/-from-file$/, "");
  let served = null;
  let url;
  if (onFile) {
    const copy = path.join(args.work, "planet-exercise.html");
    fs.mkdirSync(args.work, { recursive: true });
    fs.copyFileSync(args.page, copy);
    url = fileUrl(path.resolve(copy));
  } else {
    served = await servePage(args.page);
    url = served.url;
  }
  const browser = await launch(puppeteer, args.browser, args.work, language);
  const open = async (other, how) => openPage(other || browser, url, how);
  try {
    if (name === "worked-examples") await workedExamples(check, open);
    else if (name === "error-texts") await errorTexts(check, open, "planet-exercise");
    else if (name === "keys") await keys(check, open);
    else if (name === "separator") await separator(check, open, args.browser);
    else if (name === "accessibility") await accessibility(check, open, args.browser);
    else if (name === "privacy") await privacy(check, open, served);
    else if (name === "window-picture") await windowPicture(check, open);
    else throw new Error(`no case ${args.case}`);
  } finally {
    await browser.close();
    if (served) await served.close();
  }
  process.exitCode = check.report();
}

await main();
