// The live panel in Debian's chromium, headless: the bench serves the default
// panel in cruise, and these tests click it as a pilot would.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
//
// Paths are relative to the project folder. The screenshot goes to
// dist/live-panel.png; the click-to-pixel latency is printed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { decodePicture } from '../../live/page/pictures.js';
import { readPng } from './png.mjs';
import {
  areas, centre, childrenOf, helpArea, launchChromium, pagePoint, root, startBench, stopBench, waitForPicture,
} from './bench.mjs';

const flightState = path.join(root, 'resources/panels/flight_state.txt');
const screenshot = path.join(root, 'dist/live-panel.png');

let server, url, browser, page;
const consoleErrors = [];

async function openPage() {
  const p = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  p.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  p.on('pageerror', (e) => consoleErrors.push(e.message));
  await p.goto(url + '?test');
  await p.waitForFunction(() => window.panelTest?.state.windows.has(0));
  await waitForPicture(p, 0);
  return p;
}

// Notes, in the page, when a rectangle of a window's canvas first changes
// after the next press on it: the page's own measure of the time from a
// press to the new picture (window.latencyWatch).
function watchRect(p, ident, rect) {
  return p.evaluate(async ({ id, r }) => {
    const c = document.getElementById('window-' + id);
    const pixels = async () => (await window.panelTest.pixels(id, r)).data;
    const before = await pixels();
    const watch = { pressedAt: 0, changedAt: 0 };
    window.latencyWatch = watch;
    c.addEventListener('pointerdown', () => { watch.pressedAt = performance.now(); },
      { capture: true, once: true });
    const look = async () => {
      const now = await pixels();
      for (let i = 0; i < now.length; ++i)
        if (now[i] !== before[i]) { watch.changedAt = performance.now(); return; }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }, { id: ident, r: rect });
}

const variable = (p, token) => p.evaluate((t) => window.panelTest.state.vars[t], token);
// A flight control's value as the pilot reads it, as the bench decodes it.
const pilotValue = (p, token) => p.evaluate((t) => window.panelTest.state.pilot[t], token);


// A digest of a rectangle of a window's canvas.
function pixels(p, ident, rect) {
  return p.evaluate(async ({ id, r }) => {
    const d = (await window.panelTest.pixels(id, r)).data;
    let h = 0;
    for (let i = 0; i < d.length; ++i) h = (h * 31 + d[i]) >>> 0;
    return h;
  }, { id: ident, r: rect });
}

before(async () => {
  ({ server, url } = await startBench(['--scenario', flightState]));
  browser = await launchChromium();
  page = await openPage();
});

after(async () => {
  if (browser) await browser.close();
  stopBench(server);
});

test('the page shows the main window at one CSS pixel per window pixel', async () => {
  const main = await page.evaluate(() => window.panelTest.state.panel.windows.find((w) => w.main));
  const size = await page.evaluate(async () => {
    const { width, height } = await window.panelTest.pixels(0);
    const box = document.getElementById('window-0').getBoundingClientRect();
    return [width, height, box.width, box.height];
  });
  assert.deepEqual(size, [main.width, main.height, main.width, main.height]);
});

test('a click on COM 1 whole megahertz up changes the drums and the COM 1 variable', async () => {
  const list = await areas(page, 0);
  const com1 = helpArea(list, 'COM 1 frequency');
  const [, wholeUp] = childrenOf(list, com1);
  assert.equal(wholeUp[4], 'up');
  const mhz = await pilotValue(page, 23);
  assert.equal(mhz, 122.5);
  const before = await pixels(page, 0, com1);
  await watchRect(page, 0, com1.slice(0, 4));
  const at = await pagePoint(page, 0, ...centre(wholeUp));
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction(() => window.latencyWatch.changedAt > 0);
  const latency = await page.evaluate(() => window.latencyWatch.changedAt - window.latencyWatch.pressedAt);
  console.log(`click-to-pixel latency: ${latency.toFixed(1)} ms`);
  assert.notEqual(await pixels(page, 0, com1), before);
  // 122.50 -> 123.50: the whole megahertz step, in the drawer's field too.
  await page.waitForFunction(() => window.panelTest.state.pilot[23] === 123.5);
  await page.waitForFunction(() =>
    document.querySelector('input[type=number][data-token="23"]').value === '123.500');
});

test('holding the altimeter knob repeats and turns the baro card', async () => {
  const list = await areas(page, 0);
  const knob = helpArea(list, 'Altimeter barometric setting knob');
  const altimeter = helpArea(list, 'Altimeter');
  const [, up] = childrenOf(list, knob);
  const baro = await variable(page, 76);
  const before = await pixels(page, 0, altimeter);
  const at = await pagePoint(page, 0, ...centre(up));
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.waitForTimeout(1000);
  await page.mouse.up();
  await page.waitForTimeout(200);
  // One step is 0.01 inHg; a second held gives several.
  const steps = Math.round(Math.abs((await variable(page, 76)) - baro) / 0.01);
  assert.ok(steps >= 4, `expected repeated steps, got ${steps}`);
  assert.notEqual(await pixels(page, 0, altimeter), before);
});

test('dragging the throttle in the throttle window changes the throttle', async () => {
  await page.click('#window-menu-button');
  await page.click('#window-menu button[data-ident="10"]');
  await page.waitForSelector('canvas#window-10');
  await waitForPicture(page, 10);
  const [throttle] = (await areas(page, 10)).filter((a) => a[4]).sort((a, b) => a[0] - b[0]);
  const lever = await variable(page, 128);
  const from = await pagePoint(page, 10, ...centre(throttle));
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    await page.mouse.move(from.x, from.y - 8 * i);
    await page.waitForTimeout(20);
  }
  await page.mouse.up();
  await page.waitForFunction((v) => window.panelTest.state.vars[128] !== v, lever);
  assert.ok((await variable(page, 128)) > lever);
  await page.click('#window-10 >> xpath=.. >> button.close');
  await page.waitForSelector('canvas#window-10', { state: 'detached' });
});

test('a zoom area opens its window and a second click closes it', async () => {
  const list = await areas(page, 0);
  const asi = helpArea(list, 'Airspeed indicator');
  const [zoom] = childrenOf(list, asi).filter((a) => a[4] === 'hand');
  // Low in the zoom area, so the zoom window (over it now) takes the second click on its own copy.
  const at = await pagePoint(page, 0, zoom[0] + Math.floor(zoom[2] / 2), zoom[1] + zoom[3] - 10);
  await page.mouse.click(at.x, at.y);
  await page.waitForSelector('canvas#window-1001');
  await waitForPicture(page, 1001);
  await page.mouse.click(at.x, at.y);
  await page.waitForSelector('canvas#window-1001', { state: 'detached' });
});

test('the window menu opens a window where the configuration places it', async () => {
  // The radio stack has position=2: the top right corner of the main window.
  const [main, radio] = await page.evaluate(() =>
    [0, 1012].map((id) => window.panelTest.state.panel.windows.find((w) => w.ident === id)));
  await page.click('#window-menu-button');
  await page.click('#window-menu button:text-is("Radio stack")');
  await page.waitForSelector('canvas#window-1012');
  const mainBox = await page.locator('#window-0').boundingBox();
  const radioBox = await page.locator('.window[data-ident="1012"]').boundingBox();
  assert.equal(radioBox.x - mainBox.x, main.width - radio.width);
  assert.equal(radioBox.y - mainBox.y, 0);
  await page.click('.window[data-ident="1012"] button.close');
  await page.waitForSelector('canvas#window-1012', { state: 'detached' });
});

test('every tab sees the same panel, and a tab that reloads gets the whole picture', async () => {
  const second = await openPage();
  const list = await areas(page, 0);
  const com1 = helpArea(list, 'COM 1 frequency');
  const [wholeDown] = childrenOf(list, com1);
  const code = await variable(second, 23);
  const at = await pagePoint(page, 0, ...centre(wholeDown));
  await page.mouse.click(at.x, at.y);
  await second.waitForFunction((c) => window.panelTest.state.vars[23] !== c, code);
  await page.waitForTimeout(200);
  assert.equal(await pixels(second, 0, com1), await pixels(page, 0, com1));
  await second.reload();
  await second.waitForFunction(() => window.panelTest?.state.windows.has(0));
  await waitForPicture(second, 0);
  await page.waitForTimeout(100);
  assert.equal(await pixels(second, 0, com1), await pixels(page, 0, com1));
  await second.close();
});

test('the demo flight moves the altimeter needle', async () => {
  const altimeter = helpArea(await areas(page, 0), 'Altimeter');
  const feet = await variable(page, 74);
  const before = await pixels(page, 0, altimeter);
  await page.click('#drawer-button');
  await page.click('#demo-button');
  await page.waitForFunction((f) => Math.abs(window.panelTest.state.vars[74] - f) > 100, feet);
  assert.notEqual(await pixels(page, 0, altimeter), before);
  await page.click('#demo-button');
  await page.waitForFunction(() => !window.panelTest.state.demoRunning);
  await page.click('#drawer-button');
});

test('the zoom control makes the bench draw the panel larger, not the browser', async () => {
  await page.selectOption('#zoom', '200');
  await page.waitForFunction(() => window.panelTest.state.zoomPercent === 200);
  const size = await page.evaluate(async () => {
    const { width, height } = await window.panelTest.pixels(0);
    return [width, height, document.getElementById('window-0').getBoundingClientRect().width];
  });
  // Headless chromium's screen has one device pixel per CSS pixel.
  assert.deepEqual(size, [2800, 1600, 2800]);
  await waitForPicture(page, 0);
  // A click still reaches its area: the baro knob, within the viewport at 200%.
  const list = await areas(page, 0);
  const [down] = childrenOf(list, helpArea(list, 'Altimeter barometric setting knob'));
  const baro = await variable(page, 76);
  const at = await pagePoint(page, 0, ...centre(down));
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction((b) => window.panelTest.state.vars[76] !== b, baro);
  await page.selectOption('#zoom', '100');
  await page.waitForFunction(() => window.panelTest.state.zoomPercent === 100);
  await waitForPicture(page, 0);
});

test('malformed messages get an error reply and the panel keeps working', async () => {
  const bad = ['press 99999 1 1', 'set 74 nan', 'bogus', 'press 0 1', 'x'.repeat(300), 'zoom 33',
    new Uint8Array([1, 2, 3])];
  for (const m of bad) {
    const errors = await page.evaluate(() => window.panelTest.state.errors.length);
    await page.evaluate((data) => window.panelTest.send(
      typeof data === 'string' ? data : new Uint8Array(data)), typeof m === 'string' ? m : [...m]);
    await page.waitForFunction((n) => window.panelTest.state.errors.length > n, errors);
  }
  // A frame longer than any message closes the socket before it is read;
  // the page connects again and is sent the whole panel anew.
  await page.evaluate(() => { window.panelTest.state.panel.before = true; });
  await page.evaluate(() => window.panelTest.send('x'.repeat(100000)));
  await page.waitForFunction(() => !window.panelTest.state.panel.before);
  await waitForPicture(page, 0);
  const list = await areas(page, 0);
  const [, wholeUp] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  const code = await variable(page, 23);
  const at = await pagePoint(page, 0, ...centre(wholeUp));
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction((c) => window.panelTest.state.vars[23] !== c, code);
});

test('a page of another site cannot open the panel\'s socket', async () => {
  const other = await browser.newPage();
  await other.goto('about:blank');
  const opened = await other.evaluate((ws) => new Promise((resolve) => {
    const socket = new WebSocket(ws);
    socket.onopen = () => resolve(true);
    socket.onerror = () => resolve(false);
  }), url.replace('http:', 'ws:') + 'panel');
  assert.equal(opened, false);
  await other.close();
});

// Where the browser hands canvases to a worker the pictures are drawn there;
// elsewhere on the page's main thread.
const drawers = [
  { where: 'worker', browserLacks: null },
  { where: 'page', browserLacks: () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; } },
];
for (const { where, browserLacks } of drawers)
test(`the canvas holds exactly the pixels the bench sent (drawn by the ${where})`, async () => {
  // The panel's time held: once drawn, nothing changes.
  const still = await startBench(['--scenario', flightState, '--stop-time']);
  const p = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  if (browserLacks) await p.addInitScript(browserLacks);
  const heard = [];  // every picture the bench sent, as it came
  p.on('websocket', (ws) => ws.on('framereceived', ({ payload }) => {
    if (typeof payload !== 'string') heard.push(decodePicture(Uint8Array.from(payload).buffer));
  }));
  try {
    await p.goto(still.url + '?test');
    await p.waitForFunction(() => window.panelTest?.state.windows.has(0));
    assert.equal(await p.evaluate(() => window.panelTest.picturesDrawnBy), where);
    await waitForPicture(p, 0);
    await new Promise((r) => setTimeout(r, 1000));
    const { width, height, canvas } = await p.evaluate(async () => {
      const { width, height, data: d } = await window.panelTest.pixels(0);
      let text = '';
      for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode(...d.subarray(i, i + 0x8000));
      return { width, height, canvas: btoa(text) };
    });
    // The window as the bench's patches paint it, in the order they came.
    const expected = new Uint8Array(width * height * 4);
    let patches = 0;
    for (const picture of heard) {
      assert.ok(picture, 'a whole picture');
      if (picture.zoomPercent !== 100) continue;
      for (const patch of picture.patches) {
        if (patch.ident !== 0 || patch.png.length === 0) continue;
        const png = readPng(patch.png);
        assert.deepEqual([png.width, png.height], [patch.width, patch.height]);
        for (let y = 0; y < png.height; ++y)
          expected.set(png.pixels.subarray(y * png.width * 4, (y + 1) * png.width * 4),
            ((patch.y + y) * width + patch.x) * 4);
        ++patches;
      }
    }
    assert.ok(patches > 0);
    const shown = Buffer.from(canvas, 'base64');
    let differ = 0;
    for (let i = 0; i < shown.length; ++i) if (shown[i] !== expected[i]) ++differ;
    assert.equal(differ, 0, `${differ} of ${shown.length} canvas bytes differ from the bench's`);
  } finally {
    await p.close();
    stopBench(still.server);
  }
});

test('screenshot of the live panel, and no console errors', async () => {
  await page.click('#window-menu-button');
  await page.click('#window-menu button[data-ident="1012"]');
  await waitForPicture(page, 1012);
  await page.click('#drawer-button');
  await page.waitForSelector('#status:not(.bad)');
  await page.mouse.move(5, 5);
  mkdirSync(path.dirname(screenshot), { recursive: true });
  await page.screenshot({ path: screenshot });
  console.log(`screenshot: ${screenshot}`);
  assert.deepEqual(consoleErrors, []);
});
