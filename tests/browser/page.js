// What the page's test and its load measurement share: carpool-server serving the page, Debian's Chromium, and the
// canvas's pixels.
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");
const { chromium } = require(path.join(root, "build/playwright/node_modules/playwright-core"));
const secret = "the-storage-secret-of-the-test";
const designerKey = "the-designer-key-of-the-test";
const port = 8700 + (process.pid % 200);
const origin = `http://127.0.0.1:${port}`;

// Places on the page at 1280 x 800: the editor lays itself out the same way each time.
const at = {
  tab: { colors: [457, 547], special: [603, 547], blockers: [749, 547], level: [823, 547] },
  entry: (index) => [288 + 54 * index, 651],
  barrierRight: [207, 651],
  cell: (column, row) => [457 + 51 * column, 150 + 51 * row],
  board: { x: 432, y: 74, width: 416, height: 360 },
  save: [514, 766],
  yes: [569, 456],
  saveClose: [640, 448],
  test: [681, 766],
  // The buttons under the board, and in seed mode the second row; each window's own way out.
  goals: [477, 455], carPools: [585, 455], tutorial: [693, 455], findSeed: [477, 499], seedTest: [585, 499],
  pasteSeed: [585, 499], storedSeeds: [693, 499], saveAs: [598, 766], exit: [764, 766],
  cancel: (y) => [710, y],
  goalToggles: { x: 497, y: 215, width: 70, height: 395 },
  // The test game's arrows on this board, and the result's way back to the editor.
  gameArrows: [[545, 253], [859, 441], [859, 625], [483, 379]],
  resultExit: [490, 648],
};

// The server's data folder, which keeps the pictures of a failed run.
async function startServer() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "carpool-page-"));
  const server = spawn(path.join(root, "build/release/bin/carpool-server"),
    ["--port", String(port), "--data-dir", data, "--editor-page", path.join(root, "build/browser/bin")],
    { env: { ...process.env, CARPOOL_SECRET: secret, CARPOOL_DESIGNER_KEY: designerKey }, stdio: ["ignore", "pipe", "inherit"] });
  for (let tries = 0; tries < 100; ++tries) {
    try {
      if ((await fetch(`${origin}/editor/index.html`)).ok) return { server, data };
    } catch {}
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  server.kill();
  throw new Error("carpool-server did not start");
}

function launchBrowser() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"],
  });
}

async function click(page, [x, y]) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
  await page.waitForTimeout(250);
}

// The canvas's pixels in a box, as the player sees them.
async function pixels(page, box) {
  return page.evaluate(({ x, y, width, height }) => {
    const canvas = document.getElementById("canvas");
    const scale = canvas.width / canvas.clientWidth;
    const copy = document.createElement("canvas");
    copy.width = width;
    copy.height = height;
    copy.getContext("2d").drawImage(canvas, x * scale, y * scale, width * scale, height * scale, 0, 0, width, height);
    return Array.from(copy.getContext("2d").getImageData(0, 0, width, height).data);
  }, box);
}

function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 24) ++count;
  }
  return count / (a.length / 4);
}

async function waitUntil(what, check, seconds = 20) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`Waited in vain for ${what}`);
}

module.exports = {
  designerKey, root, secret, origin, at, startServer, launchBrowser, click, pixels, differing, waitUntil };
