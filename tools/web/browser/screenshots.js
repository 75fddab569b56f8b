// Pictures of the browser build on three screens (two phones and a tablet) into docs/: the
// start screen and Level_1, plus the request to turn the device in portrait.
"use strict";
const path = require("path");
const { serve, launch, openPage, waitForLine } = require("./common.js");

const ROOT = path.resolve(__dirname, "../../..");
const SCREENS = [
  { width: 844, height: 390, ratio: 3, touch: true },
  { width: 740, height: 360, ratio: 4, touch: true },
  { width: 1180, height: 820, ratio: 2, touch: true },
];

async function main() {
  const server = await serve(path.join(ROOT, "build-web"));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const screen of SCREENS) {
      const size = `${screen.width}x${screen.height}@${screen.ratio}`;
      for (const scene of ["StartScreen", "Level_1"]) {
        const page = await openPage(browser, screen);
        await page.goto(address + "?scene=" + scene);
        await waitForLine(page, /first picture shown/);
        await new Promise((resolve) => setTimeout(resolve, 2500));
        const file = path.join(ROOT, "docs", `web-${scene}-${size}.png`);
        await page.screenshot({ path: file });
        console.log(file);
        await page.close();
      }
    }
    const portrait = await openPage(browser, { width: 390, height: 844, ratio: 3, touch: true });
    await portrait.goto(address);
    await waitForLine(portrait, /first picture shown/);
    await portrait.screenshot({ path: path.join(ROOT, "docs", "web-portrait-390x844@3.png") });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error && error.stack || error);
  process.exit(1);
});
