// Every scene of the build list loads in the browser build, one after another in one page,
// each showing its first frame with no error on the page.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve, launch, openPage, waitForLine } = require("./common.js");

const ROOT = path.resolve(__dirname, "../../..");
const BUILD = path.join(ROOT, "build-web");

async function main() {
  const scenes = JSON.parse(fs.readFileSync(path.join(ROOT, "assets/scenes/build.json"), "utf8"));
  const server = await serve(BUILD);
  const browser = await launch();
  const failures = [];
  try {
    const page = await openPage(browser, { width: 844, height: 390, ratio: 1, touch: true });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await waitForLine(page, /first picture shown/);
    let previous = "StartScreen";
    for (const scene of scenes) {
      const from = page.lines.length;
      // A scene that is already running is loaded again through another one.
      if (scene === previous) {
        await page.evaluate(() => Module.ccall("brindle_load_scene", null, ["string"], ["LevelSelect"]));
        await waitForLine(page, /^Page: scene LevelSelect$/, 15000, from);
      }
      const start = page.lines.length;
      await page.evaluate((name) => Module.ccall("brindle_load_scene", null, ["string"], [name]), scene);
      try {
        await waitForLine(page, new RegExp("^Page: scene " + scene + "$"), 15000, start);
        // A few frames of the scene itself.
        await new Promise((resolve) => setTimeout(resolve, 300));
      } catch (error) {
        failures.push(scene + ": " + error.message.split("\n")[0]);
      }
      const errors = page.lines.slice(start).filter((line) => /^page error:|brindle: |abort|RuntimeError/i.test(line));
      if (errors.length) failures.push(scene + ": " + errors.join(" | "));
      previous = scene;
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (failures.length) throw new Error(failures.length + " of " + scenes.length + " scenes failed:\n" + failures.join("\n"));
  console.log("all " + scenes.length + " scenes loaded");
}

main().then(() => console.log("scenes test passed"), (error) => {
  console.error("scenes test failed: " + (error && error.stack || error));
  process.exit(1);
});
