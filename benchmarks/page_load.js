// How long the level editor's page takes in Chromium: from navigation to the board drawn, and from a click on a cell
// to the cell drawn again. The storage key is already in the tab's storage, so no typing is counted. Each cold run
// has a browser context of its own, with an empty cache; each warm run loads the page again in the context of the
// run before it.
//
//   scripts/build_page.sh && cmake --build --preset release --target carpool-server
//   node benchmarks/page_load.js [RUNS]
const { secret, origin, at, startServer, launchBrowser, pixels, differing } = require("../tests/browser/page.js");

const pageUrl = `${origin}/editor/index.html?editor=true&boardId=5582`;
const runs = Number(process.argv[2] || 5);

// In the page, every 20 ms until the board is there: the first moment at which its box shows the board's light
// pixels and keeps them unchanged over the next look.
function watchForBoard(box) {
  let last = null;
  const timer = setInterval(() => {
    const canvas = document.getElementById("canvas");
    if (!canvas || !canvas.width) return;
    const scale = canvas.width / canvas.clientWidth;
    const copy = document.createElement("canvas");
    copy.width = box.width;
    copy.height = box.height;
    copy.getContext("2d").drawImage(canvas, box.x * scale, box.y * scale, box.width * scale, box.height * scale, 0,
      0, box.width, box.height);
    const now = performance.now();
    const data = copy.getContext("2d").getImageData(0, 0, box.width, box.height).data;
    const light = data.some((value, i) => i % 4 === 0 && value > 200);
    const same = last && last.data.length === data.length && last.data.every((value, i) => value === data[i]);
    if (light && same) {
      window.boardDrawnAt = last.time;
      clearInterval(timer);
    }
    last = light ? { data, time: now } : null;
  }, 20);
}

async function measure(context) {
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForFunction(() => window.boardDrawnAt !== undefined, null, { timeout: 60000, polling: 50 });
  const { drawn, ready } = await page.evaluate(() => ({ drawn: window.boardDrawnAt, ready: Module.readyMilliseconds }));

  // A blue car on the top left cell: the car tab, its first entry, then the cell, which must show the car.
  const cell = { x: at.cell(0, 0)[0] - 20, y: at.cell(0, 0)[1] - 20, width: 40, height: 40 };
  for (const place of [at.tab.colors, at.entry(0)]) {
    await page.mouse.click(...place);
    await page.waitForTimeout(300);
  }
  const before = await pixels(page, cell);
  await page.mouse.move(...at.cell(0, 0));
  const clicked = await page.evaluate(() => performance.now());
  await page.mouse.down();
  await page.mouse.up();
  let answered = null;
  while (answered === null) {
    const now = await page.evaluate(() => performance.now());
    if (differing(await pixels(page, cell), before) > 0.05) answered = now - clicked;
    else if (now - clicked > 5000) throw new Error("The cell did not answer the click");
  }
  await page.close();
  return { ready, drawn, answered };
}

function summary(name, values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `${name} median ${Math.round(median)} ms (${sorted.map(Math.round).join(", ")})`;
}

async function main() {
  const { server } = await startServer();
  const browser = await launchBrowser();
  const results = { cold: [], warm: [] };
  try {
    for (let run = 0; run < runs; ++run) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      await context.addInitScript((key) => sessionStorage.setItem("storageSecret", key), secret);
      await context.addInitScript(watchForBoard, at.board);
      results.cold.push(await measure(context));
      results.warm.push(await measure(context));
      await context.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  for (const [cache, list] of Object.entries(results)) {
    console.log(`${cache} cache, ${list.length} runs:`);
    console.log(`  ${summary("runtime running", list.map((result) => result.ready))}`);
    console.log(`  ${summary("board drawn", list.map((result) => result.drawn))}`);
    console.log(`  ${summary("click to the cell drawn", list.map((result) => result.answered))}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
