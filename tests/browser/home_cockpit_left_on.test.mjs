// A home cockpit left on for an evening, in Debian's chromium, headless: the
// bench serves the panel on the network (127.0.0.2) with a key file, on a
// port of its own, as a builder runs it beside the simulator; emulated
// tablets and phones show single windows.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
//
// What it checks: a window page's first picture is at its own zoom; each of
// its screen pixels is the bench's, at pixel ratios 1 to 3, upright and
// turned; the screen is kept awake while live; the page's health and a
// stale picture marked as such; the start page's pictures of the windows,
// its marks of those a screen shows and each screen's figures; a bench
// restarted under open window pages brings each back live without a touch.
// The start page on a phone goes to dist/home-cockpit-screens.png. It prints what the pages' health
// figures said beside the test's own measurement of the same.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { benchExited, launchChromium, root, startBench, stopBench, waitForPicture }
  from './bench.mjs';
import { readPng } from './png.mjs';

const flightState = path.join(root, 'resources/panels/flight_state.txt');
// The start page on a phone, with a window on a tablet's screen.
const startShot = path.join(root, 'dist/home-cockpit-screens.png');
const LAN = '127.0.0.2';
const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true,
  isMobile: true };
// Long enough for a bench under the sanitizers; what is waited for either
// comes within it or never.
const WAIT_MS = 20000;
const RADIO = 1012;  // closed when the panel starts

const folder = mkdtempSync(path.join(os.tmpdir(), 'home-cockpit-'));
const keys = { owner: 'owner-key-of-this-test-0123456789', viewer: 'viewer-key-of-this-test-9876543210' };
const keyFile = path.join(folder, 'keys.txt');
writeFileSync(keyFile, `# this test's keys\n${keys.owner}\n${keys.viewer}\n`);

let browser;
let bench;  // { server, url, port }

// A port free on the "home network" address now: the bench is started on it,
// and after a stop started on it again.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, LAN, () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startOnPort(port, extra = []) {
  const started = await startBench(['--scenario', flightState, '--listen', LAN, '--port', String(port),
    '--key-file', keyFile, ...extra]);
  return { ...started, port };
}

async function stop(b) {
  stopBench(b.server);
  await benchExited(b.server);
}

// A window page in `context`, once its window is drawn at the zoom that fits
// its screen. The first page of a context brings the key.
async function openWindow(context, url, ident, { key = keys.owner } = {}) {
  const p = await context.newPage();
  p.setDefaultTimeout(WAIT_MS);
  await p.goto(url + 'window/' + ident + '?test' + (key ? '&key=' + key : ''));
  await p.waitForFunction(() => window.panelTest?.state.config);
  await p.waitForFunction((id) => window.panelTest.state.shown.has(id) && window.panelTest.fitted(), ident);
  await waitForPicture(p, ident);
  return p;
}

before(async () => {
  bench = await startOnPort(await freePort());
  browser = await launchChromium();
});

after(async () => {
  if (browser) await browser.close();
  if (bench) stopBench(bench.server);
  rmSync(folder, { recursive: true, force: true });
});

test('a window page is first drawn at its own zoom, not the whole window at 100% first', async () => {
  const context = await browser.newContext(TABLET);
  for (const ident of [0, RADIO]) {
    const p = await context.newPage();
    const zooms = [];  // of every picture the page's socket received, in order
    p.on('websocket', (ws) => ws.on('framereceived', ({ payload }) => {
      if (typeof payload !== 'string') zooms.push(Buffer.from(payload).readUInt16LE(2));
    }));
    await p.goto(bench.url + 'window/' + ident + '?test&key=' + keys.owner);
    await p.waitForFunction((id) => window.panelTest?.state.shown.has(id) && window.panelTest.fitted(), ident);
    await waitForPicture(p, ident);
    const zoom = await p.evaluate(() => window.panelTest.state.zoomPercent);
    assert.notEqual(zoom, 100, 'the tablet draws at another zoom than 100%');
    assert.ok(zooms.length >= 1);
    assert.deepEqual([...new Set(zooms)], [zoom], `window ${ident}: pictures at ${zooms}`);
    await p.close();
  }
  await context.close();
});

// The canvas's screen pixels, from a screenshot at the device's pixels,
// against the canvas's own: each the same, none resampled. The health badge
// in its corner is left out.
async function screenIsCanvas(p, ident, what) {
  // Two frames of the browser's: the layout of the last resize is on screen.
  await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const shown = await p.evaluate(async (id) => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    };
    const { width, height, data } = await window.panelTest.pixels(id);
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { ratio: devicePixelRatio, canvas: box(document.getElementById('screen')),
      badge: document.getElementById('health-badge') ? box(document.getElementById('health-badge')) : [0, 0, 0, 0],
      width, height, pixels: btoa(text) };
  }, ident);
  const r = shown.ratio;
  const [left, top, cssWidth, cssHeight] = shown.canvas.map((v) => v * r);
  // Within what layout rounds to (a 64th of a pixel); the pixels below are exact.
  const whole = (v) => Math.abs(v - Math.round(v)) < 0.05;
  assert.ok(whole(left) && whole(top), `${what}: the canvas stands at device pixel ${left}, ${top}`);
  assert.deepEqual([Math.round(cssWidth), Math.round(cssHeight)], [shown.width, shown.height],
    `${what}: one device pixel a pixel`);
  const canvas = Buffer.from(shown.pixels, 'base64');
  // A shot without the stale notice over the picture (a bench slowed by a
  // busy machine may leave a picture unconfirmed for a second).
  const staleShown = () => p.evaluate(() => document.getElementById('stale')?.hidden === false);
  let shot;
  do {
    await p.waitForFunction(() => document.getElementById('stale')?.hidden !== false);
    shot = await p.screenshot();
  } while (await staleShown());
  const screen = readPng(shot);
  const [bx, by, bw, bh] = shown.badge.map((v) => v * r);
  const underBadge = (x, y) => x >= bx - 2 && x < bx + bw + 2 && y >= by - 2 && y < by + bh + 2;
  let compared = 0, different = 0, first = null;
  for (let y = 0; y < shown.height; ++y) {
    const sy = Math.round(top) + y;
    if (sy < 0 || sy >= screen.height) continue;
    for (let x = 0; x < shown.width; ++x) {
      const sx = Math.round(left) + x;
      if (sx < 0 || sx >= screen.width || underBadge(sx, sy)) continue;
      const c = (y * shown.width + x) * 4, s = (sy * screen.width + sx) * 4;
      ++compared;
      if (canvas[c] !== screen.pixels[s] || canvas[c + 1] !== screen.pixels[s + 1]
        || canvas[c + 2] !== screen.pixels[s + 2]) {
        ++different;
        first ??= `(${x}, ${y}): canvas ${[...canvas.subarray(c, c + 4)]}, screen ${[...screen.pixels.subarray(s, s + 4)]}`;
      }
    }
  }
  assert.ok(compared > shown.width * shown.height * 0.9, `${what}: compared ${compared} pixels`);
  assert.equal(different, 0, `${what}: ${different} of ${compared} screen pixels are not the canvas's; first ${first}`);
}

// A device's browser lays its pages out at its own pixel ratio; chromium's
// emulated ratios (DevTools') lay out in CSS pixels and round a canvas's
// size to whole ones, which no device does. So each device here is a
// chromium started at the device's scale factor, in a window of its screen's
// size, turned by resizing the window.
test('each screen pixel of a window page is the bench\'s, at any pixel ratio, upright and turned', async () => {
  // The panel's time held: once drawn, nothing changes between the two looks.
  const still = await startBench(['--scenario', flightState, '--stop-time']);
  const devices = [
    { ratio: 1, size: [800, 1280] },
    { ratio: 1.5, size: [600, 960] },
    { ratio: 2, size: [768, 1024] },
    { ratio: 2.625, size: [412, 732] },
    { ratio: 3, size: [393, 851] },
  ];
  try {
    for (const { ratio, size: [width, height] } of devices) {
      const device = await launchChromium([`--force-device-scale-factor=${ratio}`,
        `--window-size=${width},${height}`]);
      try {
        const context = await device.newContext({ viewport: null });
        const p = await openWindow(context, still.url, RADIO, { key: null });
        assert.equal(await p.evaluate(() => devicePixelRatio), ratio);
        await screenIsCanvas(p, RADIO, `upright at ${ratio}`);
        // Turned: another window size, another zoom, a new picture.
        const before = await p.evaluate(() => [innerWidth, window.panelTest.state.zoomPercent]);
        const cdp = await context.newCDPSession(p);
        const { windowId } = await cdp.send('Browser.getWindowForTarget');
        await cdp.send('Browser.setWindowBounds', { windowId, bounds: { width: height, height: width } });
        await p.waitForFunction(([w, z]) => innerWidth !== w && window.panelTest.fitted()
          && window.panelTest.state.zoomPercent !== z, before);
        await waitForPicture(p, RADIO);
        await screenIsCanvas(p, RADIO, `turned at ${ratio}`);
      } finally {
        await device.close();
      }
    }
  } finally {
    stopBench(still.server);
  }
});

// A stand-in for the Screen Wake Lock API, which headless chromium may
// refuse: it records each request and release in window.wakeLockLog, and
// window.browserDropsWakeLock() releases the lock as a browser does when the
// page is hidden.
function standInWakeLock() {
  const log = [];
  window.wakeLockLog = log;
  let last = null;
  window.browserDropsWakeLock = () => last?.release();
  Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: {
    async request(type) {
      const sentinel = new EventTarget();
      sentinel.type = type;
      sentinel.released = false;
      sentinel.release = async () => {
        if (sentinel.released) return;
        sentinel.released = true;
        log.push('release');
        sentinel.dispatchEvent(new Event('release'));
      };
      log.push('request ' + type);
      last = sentinel;
      return sentinel;
    },
  } });
}
// A browser without the API, as on plain HTTP from the home network.
function noWakeLock() {
  Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: undefined });
}

test('a window page keeps its screen awake while live and lets it sleep when the bench stops', async () => {
  const awake = await startBench(['--scenario', flightState]);
  const withApi = await browser.newContext(TABLET);
  await withApi.addInitScript(standInWakeLock);
  const withoutApi = await browser.newContext(TABLET);
  await withoutApi.addInitScript(noWakeLock);
  try {
    const locked = await openWindow(withApi, awake.url, RADIO, { key: null });
    await locked.waitForFunction(() => window.panelTest.wakeLock.held);
    assert.deepEqual(await locked.evaluate(() => window.wakeLockLog), ['request screen']);
    assert.equal(await locked.evaluate(() => window.panelTest.wakeLock.way), 'wake lock');
    const playing = await openWindow(withoutApi, awake.url, 0, { key: null });
    assert.equal(await playing.evaluate(() => window.panelTest.wakeLock.way), 'video');
    await playing.waitForFunction(() => window.panelTest.wakeLock.held
      && !document.getElementById('awake-video').paused);
    // Hidden and shown again, as when the tablet's screen is switched off and
    // on: the browser dropped the lock, and the page asks again.
    await locked.evaluate(async () => {
      await window.browserDropsWakeLock();
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await locked.waitForFunction(() => window.wakeLockLog.length === 3 && window.panelTest.wakeLock.held);
    assert.deepEqual(await locked.evaluate(() => window.wakeLockLog),
      ['request screen', 'release', 'request screen']);
    stopBench(awake.server);
    await locked.waitForFunction(() => !window.panelTest.wakeLock.held);
    assert.deepEqual(await locked.evaluate(() => window.wakeLockLog),
      ['request screen', 'release', 'request screen', 'release']);
    await playing.waitForFunction(() => !window.panelTest.wakeLock.held
      && document.getElementById('awake-video').paused);
  } finally {
    stopBench(awake.server);
    await withApi.close();
    await withoutApi.close();
  }
});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The round trip as the browser's network layer saw the page's pings go and
// their answers come (DevTools' own timestamps), and the pictures it
// received, over `ms`; beside them the page's own figures, looked at four
// times a second over the same time.
async function measureSocket(p, ms) {
  const cdp = await p.context().newCDPSession(p);
  const pingsSent = new Map(), roundTripsMs = [];
  let pictures = 0;
  cdp.on('Network.webSocketFrameSent', ({ timestamp, response }) => {
    const m = /^ping (\d+)$/.exec(response.payloadData);
    if (m) pingsSent.set(Number(m[1]), timestamp);
  });
  cdp.on('Network.webSocketFrameReceived', ({ timestamp, response }) => {
    if (response.opcode === 2) { ++pictures; return; }
    let m;
    try { m = JSON.parse(response.payloadData); } catch { return; }
    if (m.type === 'pong' && pingsSent.has(m.ping)) roundTripsMs.push((timestamp - pingsSent.get(m.ping)) * 1000);
  });
  await cdp.send('Network.enable');
  const figures = [];
  for (const end = Date.now() + ms; Date.now() < end;) {
    figures.push(await p.evaluate(() => window.panelTest.health()));
    await new Promise((r) => setTimeout(r, 250));
  }
  await cdp.detach();
  return { roundTripMs: median(roundTripsMs), pings: roundTripsMs.length,
    picturesPerSecond: pictures / (ms / 1000),
    page: { roundTripMs: median(figures.map((f) => f.roundTripMs)),
      pictureAgeMs: median(figures.map((f) => f.pictureAgeMs)),
      picturesPerSecond: median(figures.map((f) => f.picturesPerSecond)) } };
}

test('each page shows its health on demand, and a picture older than a second as stale', async () => {
  const tablet = await browser.newContext(TABLET);
  const radio = await openWindow(tablet, bench.url, RADIO);
  const desk = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const whole = await desk.newPage();
  whole.setDefaultTimeout(WAIT_MS);
  await whole.goto(bench.url + '?test&key=' + keys.owner);
  await whole.waitForFunction(() => window.panelTest?.state.windows.has(0));
  await waitForPicture(whole, 0);
  const pages = [['window page', radio], ['whole panel', whole]];

  // On demand: the figures open with a tap on the badge.
  for (const [name, p] of pages) {
    assert.equal(await p.locator('#health').isVisible(), false, name);
    await p.locator('#health-badge').click();
    await p.locator('#health').waitFor({ state: 'visible' });
    await p.waitForFunction(() => /^connected · picture [\d.]+ s old · round trip \d+ ms · [\d.]+ pictures\/s$/
      .test(document.getElementById('health').textContent));
    assert.equal(await p.locator('#stale').isVisible(), false, name + ': stale while live');
  }

  // The figures against the test's own measurement, with the demo flight
  // moving the instruments. Printed, not judged: they are timings.
  await whole.evaluate(() => window.panelTest.send('demo on'));
  for (const [name, p] of pages) {
    const measured = await measureSocket(p, 4000);
    const figures = measured.page;
    assert.ok(measured.pings >= 4 && Number.isFinite(figures.roundTripMs), name);
    console.log(`health of the ${name} (medians over 4 s): the page says round trip `
      + `${figures.roundTripMs.toFixed(1)} ms, picture ${figures.pictureAgeMs.toFixed(0)} ms old, `
      + `${figures.picturesPerSecond} pictures/s; the network saw round trip `
      + `${measured.roundTripMs.toFixed(1)} ms (${measured.pings} pings), `
      + `${measured.picturesPerSecond.toFixed(1)} pictures/s`);
  }
  await whole.evaluate(() => window.panelTest.send('demo off'));

  // The bench stops answering (stopped, not gone: the sockets stay open).
  const stoppedAt = Date.now();
  process.kill(bench.server.pid, 'SIGSTOP');
  try {
    for (const [name, p] of pages) {
      await p.locator('#stale').waitFor({ state: 'visible' });
      assert.match(await p.locator('#stale').textContent(), /stale/i, name);
    }
    console.log(`stale shown on both pages ${Date.now() - stoppedAt} ms after the bench stopped`);
  } finally {
    process.kill(bench.server.pid, 'SIGCONT');
  }
  for (const [name, p] of pages) {
    await p.locator('#stale').waitFor({ state: 'hidden' });
    assert.equal(await p.evaluate(() => window.panelTest.health().stale), false, name);
  }
  await tablet.close();
  await desk.close();
});

test('the start page shows a picture of every window, marks those a screen shows, and each screen\'s figures', async () => {
  const phone = await browser.newContext({ viewport: { width: 412, height: 800 }, deviceScaleFactor: 2.625,
    hasTouch: true, isMobile: true });
  const start = await phone.newPage();
  start.setDefaultTimeout(WAIT_MS);
  await start.goto(bench.url + 'start?key=' + keys.owner);
  // Every window a picture that loaded, with its title and size.
  await start.waitForFunction(() => [...document.querySelectorAll('#windows img')]
    .every((img) => img.complete));
  const windows = await start.evaluate(() => [...document.querySelectorAll('#windows li')].map((li) => ({
    key: Number(li.dataset.window), title: li.querySelector('a:not(.picture)').textContent,
    picture: li.querySelector('img')?.naturalWidth ?? 0, size: li.querySelector('.size').textContent,
    marked: !li.querySelector('.on-screen-mark').hidden })));
  assert.ok(windows.length >= 20, `${windows.length} windows`);
  for (const w of windows) {
    assert.ok(w.picture > 0, `window ${w.key} (${w.title}) has no picture`);
    assert.match(w.size, /^\d+ × \d+$/, `window ${w.key}`);
  }
  // A grid that fits the phone: two or more across, nothing to scroll sideways.
  const layout = await start.evaluate(() => ({
    columns: getComputedStyle(document.getElementById('windows')).gridTemplateColumns.split(' ').length,
    scrolls: document.scrollingElement.scrollWidth > innerWidth }));
  assert.ok(layout.columns >= 2, `${layout.columns} columns`);
  assert.equal(layout.scrolls, false);

  // A tablet opens a window no screen shows yet: the start page marks it.
  const chosen = windows.find((w) => w.key === 1003);
  assert.equal(chosen.marked, false);
  const tablet = await browser.newContext(TABLET);
  const shown = await openWindow(tablet, bench.url, chosen.key);
  await start.locator('#windows li[data-window="1003"] .on-screen-mark').waitFor({ state: 'visible' });
  // The owner sees the screen's figures, as its page tells them.
  await start.locator('#screens-now').waitFor({ state: 'visible' });
  const row = start.locator('#screens tbody tr', { hasText: chosen.title });
  await row.waitFor();
  const listed = await row.locator('td').allTextContents();
  const own = await shown.evaluate(() => window.panelTest.health());
  assert.equal(listed[1], 'yes');
  assert.match(listed[3], /^\d+ ms$/);
  console.log(`the start page lists ${chosen.title}: picture ${listed[2]} old, round trip ${listed[3]}, `
    + `${listed[4]} pictures/s; the page itself says ${(own.pictureAgeMs / 1000).toFixed(1)} s, `
    + `${Math.round(own.roundTripMs)} ms, ${own.picturesPerSecond.toFixed(1)} pictures/s`);
  mkdirSync(path.dirname(startShot), { recursive: true });
  await start.screenshot({ path: startShot, fullPage: true });
  console.log(`screenshot: ${startShot}`);

  // A viewer's start page has the marks but not the figures.
  const watcher = await browser.newContext(TABLET);
  const viewerStart = await watcher.newPage();
  await viewerStart.goto(bench.url + 'start?key=' + keys.viewer);
  await viewerStart.locator('#windows li[data-window="1003"] .on-screen-mark').waitFor({ state: 'visible' });
  assert.equal(await viewerStart.locator('#screens-now').isVisible(), false);
  await shown.close();
  await start.locator('#windows li[data-window="1003"] .on-screen-mark').waitFor({ state: 'hidden' });
  await tablet.close();
  await watcher.close();
  await phone.close();
});

test('a bench restarted under open window pages brings each back live without a touch', async () => {
  const context = await browser.newContext(TABLET);
  // The main window, shown at start, and two closed at start that the pages opened.
  const idents = [0, RADIO, 1001];
  const pages = [];
  const pictures = [];  // received by each page's sockets
  for (const [i, ident] of idents.entries()) {
    const p = await openWindow(context, bench.url, ident, { key: i === 0 ? keys.owner : null });
    pictures.push(0);
    p.on('websocket', (ws) => ws.on('framereceived', ({ payload }) => {
      if (typeof payload !== 'string') ++pictures[i];
    }));
    pages.push(p);
  }

  await stop(bench);
  for (const p of pages)
    await p.waitForFunction(() => document.getElementById('status').textContent.startsWith('disconnected'));
  pictures.fill(0);
  bench = await startOnPort(bench.port);

  for (const [i, p] of pages.entries()) {
    const ident = idents[i];
    // Live again: its window shown, at the zoom that fits, and drawn anew.
    await p.waitForFunction((id) => window.panelTest.state.shown.has(id) && window.panelTest.fitted(), ident)
      .catch((e) => assert.fail(`window ${ident} is not shown again: ${e.message}`));
    const giveUp = Date.now() + WAIT_MS;
    while (pictures[i] === 0) {
      assert.ok(Date.now() < giveUp, `window ${ident}: no picture since the restart`);
      await new Promise((r) => setTimeout(r, 50));
    }
    await waitForPicture(p, ident);
    assert.equal(await p.locator('#closed').isVisible(), false, `window ${ident} offers to open`);
    assert.equal(await p.locator('#screen').isVisible(), true, `window ${ident}`);
  }
  await context.close();
});
