// A home cockpit in Debian's chromium, headless: the bench serves the panel
// on the network (127.0.0.2 stands for the home network's address) with its
// keys, and two browser contexts are two devices: a desktop and a touch
// tablet (pixel ratio 2) that opens single windows full screen.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
//
// Screenshots of a tablet's window page and of the start page with its code
// go to dist/home-cockpit-tablet.png and dist/home-cockpit-start.png.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchChromium, root, startBench, stopBench, waitForPicture } from './bench.mjs';

const flightState = path.join(root, 'resources/panels/flight_state.txt');
const tabletShot = path.join(root, 'dist/home-cockpit-tablet.png');
const startShot = path.join(root, 'dist/home-cockpit-start.png');
const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true,
  isMobile: true };

let server, url, ownerKey, viewerKey, browser, desktop, tablet;
const consoleErrors = [];

function watchConsole(p) {
  p.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  p.on('pageerror', (e) => consoleErrors.push(e.message));
  return p;
}

// A window page, once its window is drawn at the zoom that fits its screen
// (a canvas is cleared when its size changes, and drawn by the next picture).
async function openWindow(context, ident, key) {
  const p = watchConsole(await context.newPage());
  await p.goto(url + 'window/' + ident + '?test' + (key ? '&key=' + key : ''));
  await p.waitForFunction(() => window.panelTest?.state.config);
  await p.waitForFunction((id) => window.panelTest.state.shown.has(id)
    && window.panelTest.fitted(), ident);
  await waitForPicture(p, ident);
  return p;
}

const config = (p) => p.evaluate(() => window.panelTest.state.config);
const helpArea = (list, help) => list.find((a) => a[5] === help);
const inside = (a, outer) =>
  a[0] >= outer[0] && a[1] >= outer[1] && a[0] + a[2] <= outer[0] + outer[2] && a[1] + a[3] <= outer[1] + outer[3];
const childrenOf = (list, outer) =>
  list.filter((a) => a[4] && inside(a, outer)).sort((a, b) => a[0] - b[0]);
const centre = (a) => [a[0] + Math.floor(a[2] / 2), a[1] + Math.floor(a[3] / 2)];

// A window point (window pixels at 100%) on a window page, in CSS pixels.
async function screenPoint(p, x, y) {
  const box = await p.locator('#screen').boundingBox();
  const z = box.width / (await config(p)).width;
  return { x: box.x + (x + 0.5) * z, y: box.y + (y + 0.5) * z };
}

// Fingers on a page's touch screen, through the DevTools protocol: held,
// moved and lifted as a test says.
async function fingers(p) {
  const cdp = await p.context().newCDPSession(p);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: (...points) => touch('touchStart', points.map((q, id) => ({ x: q.x, y: q.y, id }))),
    move: (...points) => touch('touchMove', points.map((q, id) => ({ x: q.x, y: q.y, id }))),
    up: () => touch('touchEnd', []),
  };
}

const desktopVar = (token) => desktop.evaluate((t) => window.panelTest.state.vars[t], token);
const desktopPilot = (token) => desktop.evaluate((t) => window.panelTest.state.pilot[t], token);

before(async () => {
  let line;
  ({ server, url, line } = await startBench(['--scenario', flightState, '--listen', '127.0.0.2']));
  [ownerKey, viewerKey] = [...line.matchAll(/key=([0-9a-f]+)/g)].map((m) => m[1]);
  assert.ok(ownerKey && viewerKey && ownerKey !== viewerKey, line);
  browser = await launchChromium();
  const desk = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  desktop = watchConsole(await desk.newPage());
  await desktop.goto(url + 'start?key=' + ownerKey);
  tablet = await browser.newContext(TABLET);
});

after(async () => {
  if (browser) await browser.close();
  stopBench(server);
});

test('the key in the address becomes a cookie, and the start page shows its code', async () => {
  assert.equal(new URL(desktop.url()).search, '', 'the key stayed in the address bar');
  const address = await desktop.locator('#address').textContent();
  assert.equal(address, url + 'start?key=' + ownerKey);
  assert.equal(await desktop.locator('#code svg').count(), 1);
  assert.ok(await desktop.locator('#windows a[href="/window/1012"]').count());
  mkdirSync(path.dirname(startShot), { recursive: true });
  await desktop.screenshot({ path: startShot });
  console.log(`screenshot: ${startShot}`);
  await desktop.goto(url + '?test');
  await desktop.waitForFunction(() => window.panelTest?.state.windows.has(0));
});

test('a page or a socket without the key gets 401', async () => {
  const stranger = await browser.newContext(TABLET);
  const p = await stranger.newPage();
  for (const target of ['', 'window/1012', 'start', 'main.js', 'window/1012?key=' + viewerKey + 'x']) {
    const response = await p.goto(url + target);
    assert.equal(response.status(), 401, target);
  }
  const socketOpened = await p.evaluate((u) => new Promise((resolve) => {
    const s = new WebSocket(u.replace('http:', 'ws:') + 'panel');
    s.onopen = () => resolve(true);
    s.onerror = () => resolve(false);
  }), url);
  assert.equal(socketOpened, false);
  await stranger.close();
});

test('the tablet opens a window full screen at its pixel ratio', async () => {
  const radio = await openWindow(tablet, 1012, ownerKey);
  assert.equal(new URL(radio.url()).search, '?test');
  const c = await config(radio);
  const shown = await radio.evaluate(async () => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const { width, height } = await window.panelTest.pixels(window.panelTest.state.config.ident);
    return { zoom: window.panelTest.state.zoomPercent, pixels: [width, height],
      css: [r.width, r.height], screen: [innerWidth, innerHeight], ratio: devicePixelRatio,
      scrolls: document.scrollingElement.scrollHeight > innerHeight };
  });
  assert.equal(shown.ratio, 2);
  // The zoom that fits, at the screen's own pixels: 1024 / 910 * 2, whole percents down.
  assert.equal(shown.zoom, Math.floor(Math.min(768 / c.width, 1024 / c.height) * 200));
  assert.deepEqual(shown.pixels, [Math.round(c.width * shown.zoom / 100), Math.round(c.height * shown.zoom / 100)]);
  assert.deepEqual(shown.css, shown.pixels.map((n) => n / 2), 'drawn at one device pixel a pixel');
  assert.ok(shown.css[1] <= 1024 && 1024 - shown.css[1] < 2 * 910 / 200 + 1, `fills: ${shown.css}`);
  assert.equal(shown.scrolls, false);
  // Its manifest makes it a full-screen app on the home screen.
  const manifest = await radio.evaluate(async () => (await fetch(
    document.querySelector('link[rel=manifest]').href, { credentials: 'include' })).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.start_url, '/window/1012');
  await radio.close();
});

test('a tap on COM 1 whole megahertz up changes the frequency on both devices', async () => {
  const radio = await openWindow(tablet, 1012);
  await desktop.waitForFunction(() => window.panelTest.state.shown.has(1012));
  const list = (await config(radio)).areas;
  const [, wholeUp] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  assert.equal(wholeUp[4], 'up');
  const before = await desktopPilot(23);
  const at = await screenPoint(radio, ...centre(wholeUp));
  await radio.touchscreen.tap(at.x, at.y);
  await desktop.waitForFunction((mhz) => window.panelTest.state.pilot[23] === mhz, before + 1);
  await radio.waitForFunction((mhz) => window.panelTest.state.pilot[23] === mhz, before + 1);
  mkdirSync(path.dirname(tabletShot), { recursive: true });
  await radio.screenshot({ path: tabletShot });
  console.log(`screenshot: ${tabletShot}`);
  await radio.close();
});

test('the mouse works a window page too', async () => {
  const radio = await openWindow(desktop.context(), 1012);
  const list = (await config(radio)).areas;
  const [wholeDown] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  assert.equal(wholeDown[4], 'down');
  const before = await desktopPilot(23);
  const at = await screenPoint(radio, ...centre(wholeDown));
  await radio.mouse.click(at.x, at.y);
  await desktop.waitForFunction((mhz) => window.panelTest.state.pilot[23] === mhz, before - 1);
  await radio.close();
});

test('a finger held on the baro knob repeats until lifted; a second finger presses nothing', async () => {
  const main = await openWindow(tablet, 0);
  const list = (await config(main)).areas;
  const [, up] = childrenOf(list, helpArea(list, 'Altimeter barometric setting knob'));
  const [, wholeUp] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  const baro = await desktopVar(76);
  const com1 = await desktopPilot(23);
  const finger = await fingers(main);
  const knob = await screenPoint(main, ...centre(up));
  await finger.down(knob);
  await desktop.waitForFunction((b) => window.panelTest.state.vars[76] !== b, baro);
  // A second finger on COM 1 while the first is held.
  await finger.down(knob, await screenPoint(main, ...centre(wholeUp)));
  await main.waitForTimeout(1000);
  await finger.up();
  // One step is 0.01 inHg; a second held gives several.
  await desktop.waitForFunction((b) => Math.abs(window.panelTest.state.vars[76] - b) >= 0.035, baro);
  // Lifted, it stops: once the desktop has caught up, the value stays.
  await main.waitForTimeout(2000);
  const lifted = await desktopVar(76);
  await main.waitForTimeout(1000);
  assert.equal(await desktopVar(76), lifted, 'still turning after the finger was lifted');
  assert.equal(await desktopPilot(23), com1, 'the second finger pressed COM 1');
  await main.close();
});

test('a finger moved on the throttle drags it', async () => {
  const levers = await openWindow(tablet, 10);
  const [throttle] = (await config(levers)).areas.filter((a) => a[4]).sort((a, b) => a[0] - b[0]);
  const lever = await desktopVar(128);
  const finger = await fingers(levers);
  const from = await screenPoint(levers, ...centre(throttle));
  await finger.down(from);
  for (let i = 1; i <= 10; ++i) await finger.move({ x: from.x, y: from.y - 6 * i });
  await finger.up();
  await desktop.waitForFunction((v) => window.panelTest.state.vars[128] > v, lever);
  await levers.close();
});

test('a viewer\'s tap changes nothing', async () => {
  const watcher = await browser.newContext(TABLET);
  const radio = await openWindow(watcher, 1012, viewerKey);
  const list = (await config(radio)).areas;
  const [, wholeUp] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  const before = await desktopPilot(23);
  const errorsBefore = await radio.evaluate(() => window.panelTest.state.errors.length);
  const at = await screenPoint(radio, ...centre(wholeUp));
  await radio.touchscreen.tap(at.x, at.y);
  await radio.waitForFunction((n) => window.panelTest.state.errors.slice(n)
    .some((e) => e.includes('only watches')), errorsBefore);
  assert.equal(await desktopPilot(23), before);
  await watcher.close();
});

test('no console errors', () => {
  // A refused page load (401) logs its status; nothing else may.
  const others = consoleErrors.filter((e) => !e.includes('401'));
  assert.deepEqual(others, []);
});
