// The browser build in headless chromium: the page loads and shows the start screen, a tap
// on the new-game button starts the introduction, the introduction's end brings the
// tutorial and its autosave, and after a reload the autosave is still in the browser's
// storage. Prints the times it took (the start screen's is reported, not checked).
//   node tools/web/browser-test.js URL [SCREENSHOT.png]
'use strict';
const { chromium } = require('playwright-core');

const url = process.argv[2];
const shot = process.argv[3];
const kIntroduction = 1;
const kTutorial = 2;
const kAutosave = '/data/save autosave.txt';

function fail(message) {
  console.error('browser test: ' + message);
  process.exitCode = 1;
}

async function buildIndex(page) {
  return page.evaluate(() => (window.Module && Module.hwBuildIndex ? Module.hwBuildIndex() : -1));
}

async function waitForScene(page, index, seconds) {
  await page.waitForFunction(
    (i) => window.Module && Module.hwBuildIndex && Module.hwBuildIndex() === i, index,
    { timeout: seconds * 1000, polling: 50 });
}

// Waits for the start screen; returns the milliseconds from navigation to its first frame
// drawn (two animation frames after the scene is loaded).
async function loadStartScreen(page) {
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await waitForScene(page, 0, 60);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return Date.now() - t0;
}

// The mean brightness (0-255) of a band of the frame, from a screenshot of the page
// (the game's WebGL canvas cannot be read back): [top, bottom] as fractions of its height.
async function brightness(page, top, bottom) {
  const box = await page.locator('#canvas').boundingBox();
  const png = await page.screenshot({
    clip: { x: box.x, y: box.y + box.height * top, width: box.width,
            height: box.height * (bottom - top) } });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let i = 0; i < px.length; i += 4) sum += (px[i] + px[i + 1] + px[i + 2]) / 3;
    return sum / (px.length / 4);
  }, png.toString('base64'));
}

async function hasFile(page, path) {
  return page.evaluate((p) => {
    try { Module.FS.stat(p); return true; } catch (e) { return false; }
  }, path);
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist'],
  });
  try {
    // A phone-like page (touch) in a window that is not 16:9: the frame is letterboxed.
    const context = await browser.newContext({ viewport: { width: 900, height: 800 },
                                               hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    // The game's own log lines arrive as console errors and are shown; a crash of the
    // program (an abort, a trap, an uncaught exception) fails the test.
    page.on('console', (m) => {
      if (m.type() !== 'error') return;
      console.log('  page: ' + m.text());
      if (/Aborted|RuntimeError|uncaught exception/i.test(m.text())) errors.push(m.text());
    });

    const startMs = await loadStartScreen(page);
    console.log(`browser test: start screen after ${startMs} ms`);
    if (await hasFile(page, kAutosave)) fail('a fresh browser already has an autosave');
    // The start screen fills the letterboxed frame: its floor is drawn along the bottom
    // (a frame drawn at another size than the page gave it leaves a black band there).
    const floor = await brightness(page, 0.9, 1.0);
    if (floor < 12) fail(`the bottom of the start screen is black (brightness ${floor.toFixed(1)})`);

    // The new-game button sits at the middle, 77% down the frame (world (0, -2.7) with a
    // camera of half-height 5), tapped on the touch screen: it is there only when the game
    // draws into the letterboxed frame as it is sized.
    const box = await page.locator('#canvas').boundingBox();
    await page.touchscreen.tap(box.x + box.width * 0.5, box.y + box.height * 0.77);
    await waitForScene(page, kIntroduction, 10);
    console.log('browser test: a tap on new game started the introduction');

    const t1 = Date.now();
    await waitForScene(page, kTutorial, 60);
    await page.waitForFunction((p) => {
      try { Module.FS.stat(p); } catch (e) { return false; }
      return Module.hwPersisted > 0;
    }, kAutosave, { timeout: 20000, polling: 100 });
    // The copy into IndexedDB of the last write is done once no copy is running.
    await page.waitForTimeout(500);
    console.log(`browser test: the tutorial and its autosave after ${Date.now() - t1} ms`);
    if (shot) await page.screenshot({ path: shot });

    await page.reload({ waitUntil: 'load' });
    await waitForScene(page, 0, 60);
    if (!(await hasFile(page, kAutosave))) fail('the autosave is gone after a reload');
    else console.log('browser test: the autosave is still there after a reload');

    const frame = await page.locator('#canvas').boundingBox();
    if (Math.abs(frame.width / frame.height - 16 / 9) > 0.01 || frame.width !== 900)
      fail(`the frame is ${frame.width} x ${frame.height}, not 16:9 across the window`);

    // The page's back button (touch screens) opens the pause menu as Escape does: the
    // program hears it (the scene stays, nothing fails).
    await page.locator('#back').tap();
    await page.waitForTimeout(300);
    if ((await buildIndex(page)) !== 0) fail('the back button on the start screen left it');

    // Scene 3's frame times (reported, not checked: they depend on the machine).
    await page.goto(url + '?scene=3', { waitUntil: 'load' });
    await waitForScene(page, 3, 60);
    await page.waitForTimeout(1000);
    // The program's own time per frame (game and draw calls), and the time between the
    // page's animation frames (that includes the browser drawing them).
    const [times, gaps] = await page.evaluate(() => new Promise((done) => {
      const ms = [];
      const between = [];
      let last = 0;
      const step = (t) => {
        ms.push(Module._hw_web_frame_ms());
        if (last) between.push(t - last);
        last = t;
        if (ms.length < 120) requestAnimationFrame(step); else done([ms, between]);
      };
      requestAnimationFrame(step);
    }));
    const spread = (v) => {
      v.sort((a, b) => a - b);
      const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))].toFixed(1);
      return `median ${at(0.5)} ms, 95th ${at(0.95)} ms, slowest ${at(1)} ms`;
    };
    console.log(`browser test: scene 3 frame: ${spread(times)}; between frames: ${spread(gaps)}`);

    if (errors.length) fail('the program failed in the page:\n  ' + errors.join('\n  '));
  } catch (e) {
    fail(String(e && e.stack ? e.stack : e));
  } finally {
    await browser.close();
  }
  console.log(process.exitCode ? 'browser test: 0 passed, 1 failed' : 'browser test: 1 passed, 0 failed');
})();
