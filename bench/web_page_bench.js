// Figures of the browser build (build-web/) in headless Chromium on this machine: the download
// (each file, raw and gzip-compressed), the time from the page's start to its first picture,
// and the cost of a frame's work in Level_1 mid-aim (a finger held down in a drag) at two
// screen sizes at pixel ratio 3, from performance.now() around each frame's work.
// Run: node bench/web_page_bench.js (after bash tools/web.sh).
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const ROOT = path.resolve(__dirname, "..");
const { serve, launch, openPage, waitForLine } = require(path.join(ROOT, "tools/web/browser/common.js"));
const BUILD = path.join(ROOT, "build-web");
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

function downloadSizes() {
  let raw = 0, packed = 0;
  for (const name of fs.readdirSync(BUILD).sort()) {
    const bytes = fs.readFileSync(path.join(BUILD, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    console.log(`  ${name.padEnd(22)} ${mb(bytes.length).padStart(9)}  gzip ${mb(gz).padStart(9)}`);
  }
  console.log(`  ${"all".padEnd(22)} ${mb(raw).padStart(9)}  gzip ${mb(packed).padStart(9)}`);
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

async function main() {
  console.log("download:");
  downloadSizes();
  const server = await serve(BUILD);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    const firsts = [];
    for (let i = 0; i < 3; ++i) {
      const page = await openPage(browser, { width: 844, height: 390, ratio: 3, touch: true });
      await page.goto(address);
      await waitForLine(page, /first picture shown/);
      firsts.push(await page.evaluate(() => Module.firstPictureAt));
      await page.close();
    }
    console.log("first picture after the page's start (ms, three loads, the files from the local server):",
                firsts.map((t) => t.toFixed(0)).join(", "));

    for (const [width, height] of [[844, 390], [1280, 720]]) {
      const page = await openPage(browser, { width, height, ratio: 3, touch: true });
      await page.goto(address + "?scene=Level_1");
      await waitForLine(page, /^Page: scene Level_1$/);
      await sleep(2500);
      const session = await page.createCDPSession();
      const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(width * 0.45, height * 0.6) });
      await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(width * 0.5, height * 0.5) });
      await page.evaluate(() => { window.__work = []; Module.onFrameWork = (ms) => window.__work.push(ms); });
      const started = Date.now();
      await sleep(5000);
      const work = await page.evaluate(() => window.__work.slice());
      const seconds = (Date.now() - started) / 1000;
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      work.sort((a, b) => a - b);
      console.log(`Level_1 mid-aim at ${width}x${height} CSS px, ratio 3 (${width * 3}x${height * 3}): ` +
                  `${work.length} frames in ${seconds.toFixed(1)} s, frame work median ${quantile(work, 0.5).toFixed(2)} ms, ` +
                  `95th percentile ${quantile(work, 0.95).toFixed(2)} ms`);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error && error.stack || error);
  process.exit(1);
});
