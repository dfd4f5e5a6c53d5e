// Measures the live panel as a pilot meets it, in Debian's chromium: how late
// FlightGear's values are drawn (at pixel ratio 1 and 2), how long a click
// takes to show and to reach FlightGear, and how much a tab that stops
// reading slows the others.
// Prints medians and 95th percentiles. Not a test: figures, for the README.
//
//   BENCH=build/release/host/panel_bench GAUGES=build/release/gauges \
//     node tests/browser/measure_live.mjs [--load]
//
// --load runs `stress-ng --cpu 2` beside it, as on a busy machine.
import { spawn } from 'node:child_process';
import dgram from 'node:dgram';
import net from 'node:net';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { launchChromium, root, startBench, stopBench } from './bench.mjs';

const ALTITUDE_FIELD = 1;        // of a recorded line
const ALTITUDE_TOKEN = 74;       // the altimeter's feet
const ALTITUDE_STEP_FT = 10;     // a packet to the next: a needle step the gauge draws
const PACKETS_PER_SECOND = 20;
const PACKETS = 300;
const CLICKS = 40;
const RATE_SECONDS = 8;
const STALL_ROUNDS = 3;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const now = () => performance.timeOrigin + performance.now();
function quantile(values, q) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
}
const summary = (ms) => `median ${quantile(ms, 0.5).toFixed(1)} ms, 95th percentile ` +
  `${quantile(ms, 0.95).toFixed(1)} ms (${ms.length} samples)`;

// Notes, in the page, each picture's altitude (the page hears a picture's
// vars just before the picture, so the altitude it has heard when it hands
// the picture to its worker), and counts the pictures taken. The page itself
// notes when it drew each picture (panelTest.drawnPictures).
function noteDrawing() {
  window.pictures = 0;  // taken: drawn whole
  const send = WebSocket.prototype.send;
  WebSocket.prototype.send = function (data) {
    if (typeof data === 'string' && data.startsWith('took ')) ++window.pictures;
    return send.call(this, data);
  };
  window.altitudeOf = new Map();  // serial -> its picture's altitude
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (m, transfer) {
    if (m?.picture) {
      window.altitudeOf.set(new DataView(m.picture).getUint32(4, true),
        window.panelTest?.state.vars[74]);
    }
    return post.call(this, m, transfer);
  };
}

// The pictures the page drew since the `from`th: when, and their altitude.
const drawnSince = (page, from = 0) => page.evaluate((n) => window.panelTest.drawnPictures
  .slice(n).map((d) => ({ at: d.at, altitude: window.altitudeOf.get(d.serial) })), from);
const drawnCount = (page) => page.evaluate(() => window.panelTest.drawnPictures.length);

async function openPage(browser, url, pixelRatio) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 },
    deviceScaleFactor: pixelRatio });
  const page = await context.newPage();
  await page.addInitScript(noteDrawing);
  await page.goto(url + '?test');
  await page.waitForFunction((z) => window.panelTest?.state.zoomPercent === z, 100 * pixelRatio);
  // The whole panel at the tab's zoom drawn, and a moment to settle: what is
  // measured is the panel going on, not its first picture.
  const drawnBefore = await drawnCount(page);
  await page.waitForFunction((n) => window.panelTest.drawnPictures.length > n, drawnBefore);
  await sleep(1000);
  return page;
}

async function flightGearValues(browser, pixelRatio) {
  const flight = recordedFlight();
  const fg = dgram.createSocket('udp4');
  await new Promise((r) => fg.bind(0, '127.0.0.1', r));
  const benchPort = await freeUdpPort();
  const { server, url } = await startBench(['--flightgear',
    `127.0.0.1:${benchPort},${fg.address().port}`]);
  const page = await openPage(browser, url, pixelRatio);
  const sent = [];
  const base = 2000;
  for (let k = 0; k < PACKETS; ++k) {
    const fields = flight[k % flight.length].split(',');
    fields[ALTITUDE_FIELD] = String(base + k * ALTITUDE_STEP_FT);
    sent.push(now());
    fg.send(fields.join(',') + '\n', benchPort, '127.0.0.1');
    await sleep(1000 / PACKETS_PER_SECOND);
  }
  await sleep(1000);
  const drawn = await drawnSince(page);
  const late = [];
  for (let k = 10; k < PACKETS; ++k) {
    const d = drawn.find((e) => e.at >= sent[k] && e.altitude >= base + k * ALTITUDE_STEP_FT);
    if (d) late.push(d.at - sent[k]);
  }
  await page.context().close();
  stopBench(server);
  fg.close();
  return late;
}

// Clicks on COM 1's whole-megahertz knob: how long until the page draws the
// new frequency, and until the bench's line to FlightGear arrives.
async function clicks(browser) {
  const fg = dgram.createSocket('udp4');
  const reachedFlightGear = [];
  fg.on('message', () => reachedFlightGear.push(now()));
  await new Promise((r) => fg.bind(0, '127.0.0.1', r));
  const benchPort = await freeUdpPort();
  const { server, url } = await startBench(['--flightgear',
    `127.0.0.1:${benchPort},${fg.address().port}`]);
  // The bench sends FlightGear inputs once it has FlightGear's values.
  fg.send(recordedFlight()[0] + '\n', benchPort, '127.0.0.1');
  const page = await openPage(browser, url, 1);
  const list = await page.evaluate(() => window.panelTest.state.panel.windows[0].areas);
  const inside = (a, o) => a[0] >= o[0] && a[1] >= o[1] && a[0] + a[2] <= o[0] + o[2]
    && a[1] + a[3] <= o[1] + o[3];
  const com1 = list.find((a) => a[5] === 'COM 1 frequency');
  const knobs = list.filter((a) => a[4] && inside(a, com1)).sort((a, b) => a[0] - b[0]);
  const box = await page.locator('#window-0').boundingBox();
  const late = [];
  const toFlightGear = [];
  for (let i = 0; i < CLICKS; ++i) {
    const a = knobs[i % 2 === 0 ? 1 : 0];  // whole megahertz up, then down
    const drawnBefore = await drawnCount(page);
    await page.evaluate(() => {
      window.pressedAt = 0;
      document.getElementById('window-0').addEventListener('pointerdown',
        () => { window.pressedAt = performance.timeOrigin + performance.now(); }, { once: true });
    });
    await page.mouse.click(box.x + a[0] + a[2] / 2, box.y + a[1] + a[3] / 2);
    await page.waitForFunction((n) => window.pressedAt > 0 && window.panelTest.drawnPictures
      .slice(n).some((d) => d.at >= window.pressedAt), drawnBefore);
    const pressedAt = await page.evaluate(() => window.pressedAt);
    late.push((await drawnSince(page, drawnBefore)).find((d) => d.at >= pressedAt).at - pressedAt);
    await sleep(100);
    const reached = reachedFlightGear.find((at) => at >= pressedAt);
    if (reached) toFlightGear.push(reached - pressedAt);
  }
  await page.context().close();
  stopBench(server);
  fg.close();
  return { late, toFlightGear };
}

// The lines of a flight FlightGear sent, from its start.
function recordedFlight() {
  return readFileSync(path.join(root, 'tests/fixtures/flightgear/turn.csv'), 'utf8')
    .split('\n').filter((l) => l && !l.startsWith('0.000,'));
}

async function freeUdpPort() {
  const probe = dgram.createSocket('udp4');
  return new Promise((r) => probe.bind(0, '127.0.0.1',
    () => { const { port } = probe.address(); probe.close(() => r(port)); }));
}

// A client that opens the panel's socket and then reads nothing.
function stalledTab(url) {
  const { hostname, port } = new URL(url);
  const socket = net.connect(Number(port), hostname);
  socket.write(`GET /panel HTTP/1.1\r\nHost: ${hostname}:${port}\r\nUpgrade: websocket\r\n`
    + 'Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\n'
    + 'Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n');
  return new Promise((resolve, reject) => {
    socket.once('data', (head) => {
      socket.pause();
      if (head.toString('latin1').startsWith('HTTP/1.1 101')) resolve(socket);
      else reject(new Error('the stalled tab was not let in: ' + head.toString('latin1', 0, 40)));
    });
    socket.once('error', reject);
  });
}

async function pictureRate(page) {
  const before = await page.evaluate(() => window.pictures);
  await sleep(RATE_SECONDS * 1000);
  return (await page.evaluate(() => window.pictures) - before) / RATE_SECONDS;
}

// The same stretch of the demo flight (it starts again from its beginning
// each time), alone and beside a tab that stopped reading: the pictures the
// page draws a second.
async function stalledTabEffect(browser) {
  const { server, url } = await startBench([]);
  const page = await openPage(browser, url, 1);
  const demoRate = async () => {
    await page.evaluate(() => window.panelTest.send('demo on'));
    await sleep(1000);
    const rate = await pictureRate(page);
    await page.evaluate(() => window.panelTest.send('demo off'));
    await sleep(500);
    return rate;
  };
  // Turn about, so that the machine's other work falls on both alike.
  let alone = 0, beside = 0;
  for (let round = 0; round < STALL_ROUNDS; ++round) {
    alone += await demoRate() / STALL_ROUNDS;
    const stalled = await stalledTab(url);
    await sleep(1000);
    beside += await demoRate() / STALL_ROUNDS;
    stalled.destroy();
  }
  await page.context().close();
  stopBench(server);
  return { alone, beside };
}

const load = process.argv.includes('--load')
  ? spawn('stress-ng', ['--cpu', '2', '--quiet'], { stdio: 'ignore' }) : null;
const browser = await launchChromium();
try {
  console.log(load ? 'with stress-ng --cpu 2 beside it' : 'on an otherwise idle machine');
  for (const ratio of [1, 2])
    console.log(`FlightGear value to drawn, pixel ratio ${ratio}: ` +
      summary(await flightGearValues(browser, ratio)));
  const { late, toFlightGear } = await clicks(browser);
  console.log(`click to drawn: ${summary(late)}`);
  console.log(`click to the bench's line reaching FlightGear: ${summary(toFlightGear)}`);
  const { alone, beside } = await stalledTabEffect(browser);
  console.log(`demo flight pictures drawn a second: ${alone.toFixed(1)} alone, ` +
    `${beside.toFixed(1)} beside a stalled tab ` +
    `(${(100 * (beside - alone) / alone).toFixed(1)}%)`);
} finally {
  await browser.close();
  if (load) load.kill('SIGTERM');
}
