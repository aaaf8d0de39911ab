// What every browser test of the page shares: the browser, launched headless
// from Debian's package with a profile in the build tree, the page served from a
// server of the test's own on the loopback address or opened from file://, and
// the record of every request and storage the page makes.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

export function options(argv) {
  const result = {};
  for (let i = 2; i < argv.length; i += 2) result[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const needed of ["browser", "page", "modules", "work"])
    if (!result[needed]) throw new Error(`--${needed} is missing`);
  return result;
}

export function requireFrom(modules) {
  return createRequire(path.resolve(modules, "package.json"));
}

// Serves the one page at /planet-exercise.html, and counts what else is asked.
export async function servePage(file) {
  const asked = [];
  const server = http.createServer((request, response) => {
    asked.push(request.url);
    if (request.url !== "/planet-exercise.html") {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}/planet-exercise.html`;
  return { url, asked, close: () => new Promise((resolve) => server.close(resolve)) };
}

export function fileUrl(file) {
  return pathToFileURL(path.resolve(file)).href;
}

// The browser, with the language `language` ("ru", "en-US"); closing it removes
// its profile (a browser's profile takes tens of megabytes).
export async function launch(puppeteer, name, work, language) {
  const browser = await launchOnly(puppeteer, name, work, language);
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(browser.profile, { recursive: true, force: true });
      fs.rmSync(path.join(work, "cache"), { recursive: true, force: true });
    }
  };
  return browser;
}

async function launchOnly(puppeteer, name, work, language) {
  fs.mkdirSync(work, { recursive: true });
  const profile = fs.mkdtempSync(path.join(work, `${name}-profile-`));
  // Chromium keeps its one-instance socket in the temporary folder, whose path
  // must stay short: the system's; its profile is in the build tree.
  const env = { ...process.env, HOME: work, XDG_CACHE_HOME: path.join(work, "cache") };
  if (name === "firefox") env.TMPDIR = work;
  let browser;
  if (name === "firefox") {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: "/usr/bin/firefox-esr",
      headless: true,
      userDataDir: profile,
      env,
      extraPrefsFirefox: {
        "intl.accept_languages": language,
        "intl.locale.requested": language,
        "layout.css.devPixelsPerPx": "1.0",
      },
    });
    browser.profile = profile;
    return browser;
  }
  const args = [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    `--lang=${language}`,
    `--accept-lang=${language}`,
    "--force-device-scale-factor=1",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ browser: "chrome", executablePath: "/usr/bin/chromium", headless: true,
                                     userDataDir: profile, env, args });
  browser.profile = profile;
  return browser;
}

// A page of the browser at 96 CSS pixels to the inch, one CSS pixel a device
// pixel, whose viewport is the window's client area; every request, console
// error and uncaught error is recorded.
// A page is opened once for each browser and loaded anew for each use: a
// browser driven through WebDriver BiDi may lose a new tab's first script. Its
// record is that of the latest load. It is a tab of the test's own, in front;
// with firstTab the one the browser started with, which headless Firefox paints
// as a shown one (in a tab beside it, it may never read the fonts), but where it
// gives a button no click for Space or Enter.
const pages = new Map();
export async function openPage(browser, url, { viewport = { width: 799, height: 601 }, firstTab = false } = {}) {
  let entry = pages.get(browser);
  if (!entry) {
    const page = firstTab ? (await browser.pages())[0] : await browser.newPage();
    await page.bringToFront();
    entry = { page, record: null };
    page.on("request", (request) => {
      entry.record.requests.push(request.url());
      if (entry.record.loaded) entry.record.requestsAfterLoad.push(request.url());
    });
    page.on("pageerror", (error) => entry.record.errors.push(String(error)));
    page.on("console", (message) => {
      if (message.type() === "error") entry.record.errors.push(message.text());
    });
    await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
    pages.set(browser, entry);
  }
  const { page } = entry;
  const record = { requests: [], errors: [], loaded: false, requestsAfterLoad: [] };
  entry.record = record;
  await page.goto(url, { waitUntil: "load" });
  try {
    // Started: the first control has the focus. (Headless Firefox may read a
    // tab's fonts late on a loaded machine; what is drawn waits for them itself.)
    await page.waitForFunction(() => document.activeElement.id !== "", { timeout: 15000 });
  } catch (error) {
    const seen = await page.evaluate(() => [document.fonts.status, document.activeElement.id, document.title]);
    throw new Error(`the page did not start: ${JSON.stringify(seen)}, errors ${JSON.stringify(record.errors)}`);
  }
  record.loaded = true;
  return { page, record };
}

export class Checks {
  constructor(name) {
    this.name = name;
    this.failures = [];
    this.count = 0;
  }
  equal(actual, expected, what) {
    ++this.count;
    const same = JSON.stringify(actual) === JSON.stringify(expected);
    if (!same) this.failures.push(`${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
    return same;
  }
  true(value, what) {
    return this.equal(Boolean(value), true, what);
  }
  report() {
    for (const failure of this.failures) console.log(`FAIL ${this.name}: ${failure}`);
    console.log(`${this.count - this.failures.length} passed, ${this.failures.length} failed`);
    return this.failures.length === 0 ? 0 : 1;
  }
}
