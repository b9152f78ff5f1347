// The level editor's page in Chromium against carpool-server, driven with the mouse as a designer would.
// scripts/test_page.sh builds what it needs and runs it.
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { secret, designerKey, origin, at, startServer, launchBrowser, click, pixels, differing, waitUntil } =
  require("./page.js");

const pageUrl = `${origin}/editor/index.html?editor=true&boardId=5582`;

async function storedFields() {
  const answer = await fetch(`${origin}/content-data/boards/5582`, { headers: { Authorization: secret } });
  const record = JSON.parse((await answer.json()).data);
  return new Map(record.fields.map((field) => [field.position, field]));
}

// Until the board's pixels stop changing: the editor has drawn it.
async function settledBoard(page) {
  let last = await pixels(page, at.board);
  await waitUntil("the board", async () => {
    await page.waitForTimeout(400);
    const now = await pixels(page, at.board);
    const settled = differing(now, last) === 0 && now.some((value, i) => i % 4 === 0 && value > 200);
    last = now;
    return settled;
  });
  return last;
}

async function openPage(browser, errors) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  page.on("pageerror", (error) => errors.push(error.message));
  // The page names its icon itself, so the browser never asks the storage for one without the key.
  page.on("request", (request) => {
    if (new URL(request.url()).pathname === "/favicon.ico") errors.push("The page asked for /favicon.ico");
  });
  page.on("console", (message) => {
    if (message.type() === "error" && !message.text().startsWith("Failed to load resource")) errors.push(message.text());
  });
  return page;
}

// Runs a test against a server and a browser of its own. A failed run keeps its pictures and says the page's errors.
async function onPage(run) {
  const { server, data } = await startServer();
  const browser = await launchBrowser();
  const errors = [];
  try {
    await run(await openPage(browser, errors), data, errors);
    assert.deepStrictEqual(errors, []);
    fs.rmSync(data, { recursive: true, force: true });
  } catch (error) {
    console.log(`Pictures of the run are in ${data}`);
    if (errors.length) console.log(`The page's errors:\n${[...new Set(errors)].join("\n")}`);
    throw error;
  } finally {
    await browser.close();
    server.kill();
  }
}

test("the page opens a board, keeps what is placed on it over a reload, and test-plays it", () =>
  onPage(async (page, data) => {
    // A mistyped key is refused and forgotten: the form asks again, and takes the right one.
    await page.goto(pageUrl);
    await page.fill("#secret", "mistyped");
    await page.click("button[type=submit]");
    await page.waitForSelector("#refused:not([hidden])");
    assert.strictEqual(await page.evaluate(() => sessionStorage.getItem("storageSecret")), null);
    const started = Date.now();
    await page.goto(pageUrl);
    await page.fill("#secret", secret);
    await page.fill("#designerKey", "mistyped too");
    await page.click("button[type=submit]");
    const original = await settledBoard(page);
    const before = await storedFields();
    console.log(`The board was drawn ${Date.now() - started} ms after the page was asked for`);

    // A blue car, an entry arrow, a barrier to the right and a silo.
    const placed = [[0, 0], [1, 1], [3, 4], [5, 0]];
    const tools = [[at.tab.colors, at.entry(0)], [at.tab.level, [721, 651]], [at.tab.special, at.barrierRight],
      [at.tab.blockers, [775, 651]]];
    for (let i = 0; i < placed.length; ++i) {
      await click(page, tools[i][0]);
      await click(page, tools[i][1]);
      await click(page, at.cell(...placed[i]));
    }
    const edited = await settledBoard(page);
    assert.ok(differing(edited, original) > 0.02, "the placed objects show on the board");

    // The designer's key is mistyped too: the save is refused, and the same form asks for that key again over the
    // board, which keeps every edit. It is typed as a designer would, and the next save takes it.
    await click(page, at.save);
    await page.screenshot({ path: path.join(data, "confirm.png") });
    await click(page, at.yes);
    await page.waitForSelector("#refusedDesignerKey:not([hidden])");
    await page.screenshot({ path: path.join(data, "designer-key.png") });
    assert.strictEqual(await page.evaluate(() => sessionStorage.getItem("designerKey")), null);
    assert.strictEqual(await page.inputValue("#secret"), secret);
    assert.ok(await page.isHidden("#refused"));
    await page.type("#designerKey", designerKey);
    await page.press("#designerKey", "Enter");
    await page.waitForSelector("#key", { state: "hidden" });
    assert.strictEqual(await page.evaluate(() => sessionStorage.getItem("designerKey")), designerKey);
    await click(page, at.saveClose);
    assert.ok(differing(await settledBoard(page), edited) < 0.002, "the board keeps every edit");
    await click(page, at.save);
    await click(page, at.yes);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(data, "saved.png") });
    // The record's rows count from the arrows' row above the board.
    const saved = await storedFields();
    for (const [column, row] of placed) {
      const field = saved.get(`${column}_${row + 1}`);
      assert.ok(field && Object.keys(field).length > 1, `the storage holds what was placed at ${column}, ${row}`);
      assert.strictEqual(before.get(`${column}_${row + 1}`)?.type, undefined);
    }

    await page.reload();
    const reloaded = await settledBoard(page);
    // The key is kept for the tab, so the reload starts the editor at once.
    const ready = await page.evaluate(() => Module.readyMilliseconds);
    console.log(`After a reload the editor ran ${Math.round(ready)} ms after the page was asked for`);
    assert.ok(differing(reloaded, edited) < 0.002, "the reloaded board shows every edit");
    assert.ok(differing(reloaded, original) > 0.02);

    // The game's own rules play the edited board: the arrows are tapped until it is won or lost.
    await click(page, at.test);
    await page.waitForTimeout(3000);
    await page.screenshot({ path: path.join(data, "game.png") });
    const resultShown = async () => {
      const [red, green] = await pixels(page, { x: at.resultExit[0], y: at.resultExit[1], width: 1, height: 1 });
      return red > 180 && green < 120;
    };
    for (let tap = 0; tap < 14 && !(await resultShown()); ++tap) {
      await click(page, at.gameArrows[tap % at.gameArrows.length]);
      await page.waitForTimeout(1500);
    }
    await page.screenshot({ path: path.join(data, "result.png") });
    assert.ok(await resultShown(), "the test game ends with its result");
    await click(page, at.resultExit);
    const back = await settledBoard(page);
    await page.screenshot({ path: path.join(data, "back.png") });
    assert.ok(differing(back, reloaded) < 0.002, "the editor comes back with every edit");
  }));

// Each window draws what the desktop's does, from the art that the page carries, and gives the board back as it was.
test("every window of the page opens over the board and closes back to it", () =>
  onPage(async (page, data) => {
    await page.goto(pageUrl);
    await page.fill("#secret", secret);
    await page.fill("#designerKey", designerKey);
    await page.click("button[type=submit]");
    const board = await settledBoard(page);
    const windows = [
      { name: "goals", open: [at.goals], close: at.cancel(660) },
      { name: "car-pools", open: [at.carPools], close: at.cancel(672) },
      { name: "tutorial", open: [at.tutorial], close: at.cancel(682) },
      { name: "seed-test", open: [at.seedTest], close: at.cancel(602) },
      { name: "save-as", open: [at.saveAs], close: at.cancel(480) },
      { name: "exit", open: [at.exit], close: at.cancel(456) },
      { name: "paste-seed", open: [at.findSeed, at.pasteSeed], close: [746, 508], leave: at.findSeed },
      { name: "stored-seeds", open: [at.findSeed, at.storedSeeds], close: [638, 644], leave: at.findSeed },
    ];
    for (const window of windows) {
      for (const button of window.open) await click(page, button);
      await page.waitForTimeout(800);
      await page.screenshot({ path: path.join(data, `${window.name}.png`) });
      assert.ok(differing(await pixels(page, at.board), board) > 0.2, `the ${window.name} window covers the board`);
      if (window.name === "goals") {
        // The toggles' lavender, where the rows would be plain cream without their art.
        const toggles = await pixels(page, at.goalToggles);
        let lavender = 0;
        for (let i = 0; i < toggles.length; i += 4) lavender += toggles[i + 2] - toggles[i + 1] > 15 ? 1 : 0;
        assert.ok(lavender / (toggles.length / 4) > 0.15, "the goals' window draws its toggles");
      }
      await click(page, window.close);
      if (window.leave) await click(page, window.leave);
      assert.ok(differing(await settledBoard(page), board) < 0.002, `the board is back after the ${window.name} window`);
    }
  }));
