// The browser build played as a phone: 844x390 CSS pixels at pixel ratio 3, a coarse pointer
// and touch events. Through the start screen and the level select to Level_1, a touch drag
// from a recorded phone replay, the win; after a reload level 2 opens; after a reload with the
// network off the game still starts (the offline cache). The browser's back leads back. Screenshots go to docs/ when asked
// (BRINDLE_SCREENSHOTS=1).
"use strict";
const fs = require("fs");
const path = require("path");
const { serve, launch, openPage, waitForLine } = require("./common.js");

const ROOT = path.resolve(__dirname, "../../..");
const BUILD = path.join(ROOT, "build-web");
const REPLAY = path.join(ROOT, "tests/fixtures/replays/level1_phone_844x390.replay");
const PHONE = { width: 844, height: 390, ratio: 3, touch: true };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The buttons, in CSS pixels of the 844x390 screen.
const START_BUTTON = [421, 174];
const LEVEL_BUTTON = (n) => [260 + 81 * ((n - 1) % 5), 132 + 81 * Math.floor((n - 1) / 5)];
const SKIP_STORY = [796, 47];

// The replay's touches as CSS-pixel points: the file is in canvas pixels with y up.
function touchesOf(file, ratio, cssHeight) {
  const touches = [];
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const m = /^at ([\d.]+) touch (down|move|up) ([\d.]+) ([\d.]+)/.exec(line.trim());
    if (m) touches.push({ at: Number(m[1]), phase: m[2], x: Number(m[3]) / ratio,
                          y: cssHeight - Number(m[4]) / ratio });
  }
  return touches;
}

async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
}

// A real touch drag through the DevTools protocol, at the replay's pace.
async function drag(page, touches) {
  const session = await page.createCDPSession();
  const types = { down: "touchStart", move: "touchMove", up: "touchEnd" };
  let last = touches[0].at;
  for (const t of touches) {
    await sleep((t.at - last) * 1000);
    last = t.at;
    await session.send("Input.dispatchTouchEvent", {
      type: types[t.phase],
      touchPoints: t.phase === "up" ? [] : [{ x: t.x, y: t.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }
}

async function screenshot(page, name) {
  if (process.env.BRINDLE_SCREENSHOTS === "1") await page.screenshot({ path: path.join(ROOT, "docs", name) });
}

async function main() {
  if (!fs.existsSync(path.join(BUILD, "index.html"))) throw new Error("no build-web/: run bash tools/web.sh");
  const server = await serve(BUILD);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    const page = await openPage(browser, PHONE);
    await page.goto(address);
    await waitForLine(page, /^Page: scene StartScreen|^Page: scene /);
    await waitForLine(page, /first picture shown/);
    const mobile = await page.evaluate(() => matchMedia("(pointer: coarse)").matches);
    if (!mobile) throw new Error("the phone's pointer is not coarse");
    const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    if (canvas[0] !== 844 * 3 || canvas[1] !== 390 * 3) throw new Error("canvas is " + canvas.join("x") + ", not 2532x1170");
    await sleep(1000);

    let from = page.lines.length;
    await tap(page, START_BUTTON);
    await waitForLine(page, /^Page: scene LevelSelect/, 15000, from);
    await sleep(800);
    from = page.lines.length;
    await tap(page, LEVEL_BUTTON(1));
    // The story comes before the first level; its skip button leads on.
    const scene = await waitForLine(page, /^Page: scene (Level_1|Intro.*|Story.*)$/, 15000, from);
    if (!/Level_1$/.test(page.lines[scene])) {
      await sleep(1500);
      from = page.lines.length;
      await tap(page, SKIP_STORY);
      await waitForLine(page, /^Page: scene Level_1$/, 20000, from);
    }
    // The creature settles on its start before the shot.
    await sleep(2500);
    from = page.lines.length;
    await drag(page, touchesOf(REPLAY, PHONE.ratio, PHONE.height));
    await waitForLine(page, /^score:3$/, 30000, from);
    const saved = await waitForLine(page, /^SaveLoadManager: Save Data$/, 10000, from);
    await waitForLine(page, /^Storage: sync done$/, 10000, saved);
    await sleep(1500);
    await screenshot(page, "web-win-844x390@3.png");
    console.log("won Level_1 by touch and saved it");

    // The progress is in the browser's storage: level 2 opens from the level select.
    await page.reload();
    await waitForLine(page, /first picture shown/, 30000, page.lines.length - 1);
    from = page.lines.length;
    await sleep(1000);
    await tap(page, START_BUTTON);
    await waitForLine(page, /^Page: scene LevelSelect/, 15000, from);
    await sleep(800);
    // The browser's back is the back key: from the level select to the start screen and in.
    from = page.lines.length;
    await page.evaluate(() => history.back());
    await waitForLine(page, /^Page: scene StartScreen$/, 15000, from);
    await sleep(800);
    from = page.lines.length;
    await tap(page, START_BUTTON);
    await waitForLine(page, /^Page: scene LevelSelect/, 15000, from);
    await sleep(800);
    await screenshot(page, "web-level-select-844x390@3.png");
    from = page.lines.length;
    await tap(page, LEVEL_BUTTON(2));
    await waitForLine(page, /^Page: scene Level_2$/, 15000, from);
    console.log("after a reload level 2 opens, and back leads from the level select to the start");

    // Offline: the service worker's cache serves every file.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    page.lines.length = 0;
    await page.reload();
    await waitForLine(page, /first picture shown/, 30000);
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    if (!controlled) throw new Error("the page is not served by its offline cache");
    console.log("starts offline");
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => console.log("phone test passed"), (error) => {
  console.error("phone test failed: " + (error && error.stack || error));
  process.exit(1);
});
