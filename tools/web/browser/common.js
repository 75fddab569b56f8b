// What the browser tests share: a static server for build-web/, Debian's Chromium started
// headless through puppeteer-core, and the page opened as a phone or a tablet.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
                ".svg": "image/svg+xml", ".png": "image/png" };

// Serves the folder on 127.0.0.1 at a free port, as any static host would: files only.
function serve(folder) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(folder, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const CHROMIUM = process.env.BRINDLE_CHROMIUM || "/usr/bin/chromium";

async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true, dumpio: !!process.env.BRINDLE_BROWSER_LOG,
    // WebGL without a graphics card: the software rasteriser.
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--autoplay-policy=no-user-gesture-required"],
  });
}

// A page that reports the game's log lines as they come (all of them kept in `lines`).
async function openPage(browser, { width, height, ratio, touch }) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch, isLandscape: width > height },
    userAgent: touch ? "Mozilla/5.0 (Linux; Android 14) Mobile Brindle-Test" : "Mozilla/5.0 (X11; Linux x86_64) Brindle-Test",
  });
  if (touch) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmitTouchEventsForMouse", { enabled: true, configuration: "mobile" });
  }
  page.lines = [];
  page.on("console", (message) => page.lines.push(message.text()));
  page.on("pageerror", (error) => page.lines.push("page error: " + error.message));
  return page;
}

// Waits until a log line matching `pattern` appears after line `from`; returns its index.
async function waitForLine(page, pattern, timeoutMs = 30000, from = 0) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    for (let i = from; i < page.lines.length; ++i) if (pattern.test(page.lines[i])) return i;
    if (Date.now() > end) {
      throw new Error("no log line " + pattern + " within " + timeoutMs + " ms; the last lines:\n" +
                      page.lines.slice(-25).join("\n"));
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

module.exports = { serve, launch, openPage, waitForLine };
