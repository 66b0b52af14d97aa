// The page in Debian's headless Chromium: it loads without a console error, the first battle
// draws, a click and a finger's tap on a free basket each send it to a slot, the bot wins a level and the next level
// survives a reload, the main screen's controls lie inside the canvas at phone and desktop
// sizes, and a second tab does not play on the same save.
// usage: node page-test.js URL SHOTS_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");
const png = require("./png");

const [url, shots] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => {
  console.log((ok ? "ok: " : "FAILED: ") + what);
  if (!ok) failures.push(what);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function chromium() {
  if (process.env.DG_CHROMIUM) return process.env.DG_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name]).toString().trim();
    } catch (_) {}
  }
  throw new Error("no chromium on PATH (apt-get install chromium, or set DG_CHROMIUM)");
}

async function launch(profile) {
  const args = ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium(), headless: true, args, userDataDir: profile });
}

// A page whose console errors are collected (and every line kept for the shots folder).
async function open(browser, width, height, log) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true });
  page.errors = [];
  page.on("console", (m) => {
    log.push(`[${m.type()}] ${m.text()}`);
    if (m.type() === "error") page.errors.push(m.text());
  });
  page.on("pageerror", (e) => { log.push(`[pageerror] ${e.message}`); page.errors.push(e.message); });
  return page;
}

async function state(page) {
  return page.evaluate(() => (window.Module && window.Module.calledRun && window.Module.dgTestState ? window.Module.dgTestState() : null));
}

async function waitFor(page, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    await sleep(100);
  }
  return null;
}

// Screen points (drawable pixels from the bottom-left) to the page's CSS pixels.
async function toPage(page, s, x, y) {
  const r = await page.evaluate(() => { const b = document.getElementById("canvas").getBoundingClientRect(); return [b.width, b.height]; });
  return [(x / s.screen[0]) * r[0], (1 - y / s.screen[1]) * r[1]];
}

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return png.decode(fs.readFileSync(file));
}

// Closes a page and waits until its tab has let go of the save's lock.
async function closeTab(browser, page) {
  await page.close();
  const probe = await browser.newPage();
  // Any page of the same origin sees its locks (this one need not exist).
  await probe.goto(new URL("lock-probe", url).href, { waitUntil: "load" }).catch(() => {});
  for (let i = 0; i < 100; ++i) {
    const held = await probe.evaluate(async () => (await navigator.locks.query()).held.length).catch(() => 0);
    if (held === 0) break;
    await sleep(100);
  }
  await probe.close();
}

async function savesSettled(page) {
  for (let i = 0; i < 100; ++i) {
    if (await page.evaluate(() => !window.Module.dgSyncing)) return;
    await sleep(50);
  }
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "dg-chromium-"));
  const browser = await launch(profile);
  const log = [];
  try {
    // The first battle, from an empty save.
    let page = await open(browser, 540, 960, log);
    const started = Date.now();
    await page.goto(url, { waitUntil: "load" });
    let s = await waitFor(page, (v) => v.boardOpen && v.baskets.some((b) => b.free), 90);
    const firstBattleMs = Date.now() - started;
    check(s !== null, `the first battle is ready to play (${firstBattleMs} ms after navigation)`);
    if (s) {
      const picture = await shot(page, "first-battle-540x960.png");
      check(png.distinctColours(picture) > 50, `the first battle draws (${png.distinctColours(picture)} colours)`);
      // A mouse click, then a finger's tap: each sends a free basket to a slot.
      for (const how of ["click", "touch"]) {
        const i = s.baskets.findIndex((b) => b.free);
        const [x, y] = await toPage(page, s, s.baskets[i].x, s.baskets[i].y);
        if (how === "click") await page.mouse.click(x, y);
        else await page.touchscreen.tap(x, y);
        const flown = await waitFor(page, (v) => v.baskets[i] && v.baskets[i].used, 5);
        check(flown !== null && flown.freeSlots < s.freeSlots,
          `a ${how} on a free basket's box (${x.toFixed(0)}, ${y.toFixed(0)}) sends it to a slot`);
        await shot(page, `after-${how}-540x960.png`);
        s = (await waitFor(page, (v) => v.boardOpen && v.baskets.some((b) => b.free), 10)) || s;
      }
    }
    check(page.errors.length === 0, `no console error while loading and playing (${page.errors.join(" | ")})`);
    await closeTab(browser, page);

    // The bot wins the level in the page; the next level is still there after a reload.
    page = await open(browser, 540, 960, log);
    await page.goto(url + "?autoplay=1&levels=0-0", { waitUntil: "load" });
    const before = await waitFor(page, () => true, 60);
    const ended = await page.waitForFunction(() => window.Module && window.Module.dgEnded, { timeout: 180000 }).catch(() => null);
    await savesSettled(page);
    await shot(page, "autoplay-540x960.png");
    check(ended !== null, "the autoplay bot finishes its level in the page");
    const won = log.some((l) => l.includes("Autoplay summary: 1 of 1 levels won"));
    check(won, "the bot wins the level");
    await page.goto(url, { waitUntil: "load" });
    const after = await waitFor(page, () => true, 60);
    check(before && after && after.level === before.level + 1,
      `the next level index survives a reload (${before && before.level} -> ${after && after.level})`);

    // A second tab on the same save says so instead of playing.
    const second = await open(browser, 540, 960, log);
    await second.goto(url, { waitUntil: "load" });
    await sleep(1500);
    const text = await second.evaluate(() => document.getElementById("status") && document.getElementById("status").textContent);
    const runs = await second.evaluate(() => Boolean(window.Module && window.Module.calledRun));
    check(!runs && /open in another tab/.test(text || ""), "a second tab says the game is open elsewhere");
    await second.close();
    check(page.errors.length === 0, `no console error in the bot's run and the reload (${page.errors.join(" | ")})`);
    await closeTab(browser, page);

    // The main screen at a phone's and a desktop's size: every button inside the canvas.
    for (const [w, h] of [[540, 960], [1920, 1080]]) {
      page = await open(browser, w, h, log);
      await page.goto(url + "?show=MainWindow", { waitUntil: "load" });
      const v = await waitFor(page, (x) => x.controls.length > 0 && x.screen[0] > 0, 60);
      await sleep(1500);
      const m = (await state(page)) || v;
      await shot(page, `main-${w}x${h}.png`);
      const outside = m ? m.controls.filter((c) => c.x < -0.5 || c.y < -0.5 || c.x + c.w > m.screen[0] + 0.5 || c.y + c.h > m.screen[1] + 0.5) : [];
      check(m !== null && outside.length === 0,
        `the main screen at ${w}x${h} shows its ${m ? m.controls.length : 0} controls inside the canvas` +
          (outside.length ? ` (outside: ${outside.map((c) => c.name).join(", ")})` : ""));
      const canvas = await page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight, devicePixelRatio]; });
      check(canvas[2] === w && canvas[3] === h && canvas[0] === Math.round(w * canvas[4]),
        `the canvas fills the page at the pixel ratio (${canvas.join(" ")})`);
      check(page.errors.length === 0, `no console error on the main screen at ${w}x${h}`);
      await closeTab(browser, page);
    }
  } finally {
    fs.writeFileSync(path.join(shots, "console.log"), log.join("\n") + "\n");
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures.length) {
    console.log(`${failures.length} page check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
