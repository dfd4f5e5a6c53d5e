// Measures the live panel as a pilot meets it, in Debian's chromium: how late
// FlightGear's values are drawn (at pixel ratio 1 and 2), how long a click
// takes to show and to reach FlightGear, and how much a tab that stops
// reading slows the others. Not a test: figures, for the README.
//
//   BENCH=build/release/cli/panel_bench GAUGES=build/release/gauges \
//     node tests/browser/measure_live.mjs [--load] [--results FILE]
//
// --load runs `stress-ng --cpu 2` beside it, as on a busy machine. It prints
// medians and 95th percentiles and writes everything it measured, each
// sample too, to FILE (bench/results/live_panel-idle.json, or -load.json).
//
// A sample that never came (a packet or a click whose picture was never
// drawn, a line that never reached FlightGear) is a miss: it counts as later
// than every other sample when the percentiles are taken, so misses push
// them up instead of vanishing.
import { execFileSync, spawn } from 'node:child_process';
import dgram from 'node:dgram';
import net from 'node:net';
import os from 'node:os';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { bench, gauges, launchChromium, root, startBench, stopBench } from './bench.mjs';
import { readable } from '../../scripts/results-json.mjs';

const RECORDING = 'tests/fixtures/flightgear/turn.csv';
const CLICKS = 40;
const RATE_SECONDS = 8;
const STALL_ROUNDS = 3;
// After the last packet or a click, how long its picture may still come.
const DRAWN_WITHIN_MS = 5000;
const LINE_WITHIN_MS = 2000;
// With the panel's time stopped, a packet that draws nothing sends no
// picture: its vars come alone. A picture comes right behind its vars;
// this long after them without one, and the packet changed no pixel.
const VARS_WITHIN_MS = 10000;
const PICTURE_AFTER_VARS_MS = 300;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const now = () => performance.timeOrigin + performance.now();

// Nearest rank: the q-quantile of the samples, the misses counted as later
// than all of them (null when the rank falls on a miss).
function quantile(samples, misses, q) {
  const s = [...samples].sort((a, b) => a - b);
  const rank = Math.max(1, Math.ceil(q * (s.length + misses)));
  return rank <= s.length ? s[rank - 1] : null;
}
function summarize(samples, misses) {
  const round = (v) => (v === null ? null : Math.round(v * 100) / 100);
  return { samples: samples.length, misses, median_ms: round(quantile(samples, misses, 0.5)),
    p95_ms: round(quantile(samples, misses, 0.95)) };
}
const ms = (v) => (v === null ? 'missed' : `${v.toFixed(1)} ms`);
const summaryText = (s) => `median ${ms(s.median_ms)}, 95th percentile ${ms(s.p95_ms)} ` +
  `(${s.samples} drawn, ${s.misses} missed)`;

// The protocol files name the properties of each field, in order.
const nodes = (file) => [...readFileSync(path.join(root, 'resources/flightgear', file), 'utf8')
  .matchAll(/<node>([^<]+)<\/node>/g)].map((m) => m[1]);
const OUTPUTS = nodes('panel-out.xml');  // the simulation time first
const INPUTS = nodes('panel-in.xml');
const COM1_PROPERTY = '/instrumentation/comm[0]/frequencies/selected-mhz';
const COM1_BACK = INPUTS.indexOf(COM1_PROPERTY);
const COM1_TOKEN = 23;

// Fields the bench puts into variables as they come, unconverted: the
// page's copy of these variables when a picture arrives says which packet
// the picture shows. Together they tell every line of the recording from
// every other (checked below).
const IDENTIFYING = [
  ['/instrumentation/altimeter/indicated-altitude-ft', 74],
  ['/instrumentation/airspeed-indicator/indicated-speed-kt', 61],
  ['/instrumentation/heading-indicator/indicated-heading-deg', 84],
  ['/instrumentation/magnetic-compass/indicated-heading-deg', 83],
  ['/engines/engine[0]/rpm', 390],
].map(([property, token]) => ({ field: OUTPUTS.indexOf(property), token }));
// The variables noted with each picture: those, then COM 1.
const NOTED_TOKENS = [...IDENTIFYING.map((i) => i.token), COM1_TOKEN];
const COM1_NOTED = NOTED_TOKENS.length - 1;

// The recording's lines as FlightGear sent them (those of its loading
// screen, at simulation time 0, left out as the bench drops them), each
// with its time from the first.
function recordedFlight() {
  const lines = readFileSync(path.join(root, RECORDING), 'utf8').split('\n')
    .filter((l) => l && Number(l.split(',')[0]) > 0);
  const t0 = Number(lines[0].split(',')[0]);
  return lines.map((text) => {
    const fields = text.split(',');
    return { text: text + '\n', fields, dueMs: (Number(fields[0]) - t0) * 1000,
      key: IDENTIFYING.map((i) => Number(fields[i.field])).join(',') };
  });
}

// Notes, in the page, each picture as it arrives: its patches and the
// variables the page has heard by then (the bench sends a picture's vars
// just before it, and no others until it is taken), and counts the pictures
// taken. The page itself notes when it drew each one (panelTest.drawnPictures).
function noteDrawing(tokens) {
  window.pictures = 0;  // taken: drawn whole
  const send = WebSocket.prototype.send;
  WebSocket.prototype.send = function (data) {
    if (typeof data === 'string' && data.startsWith('took ')) ++window.pictures;
    return send.call(this, data);
  };
  window.pictureInfo = new Map();  // serial -> { vars, patches: [[ident, x, y, w, h]] }
  const Native = window.WebSocket;
  // This listener comes before the page's own, which hands the bytes on.
  window.WebSocket = class extends Native {
    constructor(...args) {
      super(...args);
      this.addEventListener('message', (e) => {
        if (typeof e.data === 'string' || !(e.data instanceof ArrayBuffer)) return;
        const v = new DataView(e.data);
        if (e.data.byteLength < 12 || v.getUint8(0) !== 2) return;
        const patches = [];
        let at = 12;
        for (let i = v.getUint32(8, true); i > 0 && at + 20 <= e.data.byteLength; --i) {
          patches.push([v.getUint32(at, true) + v.getUint32(at + 4, true) * 2 ** 32,
            v.getUint16(at + 8, true), v.getUint16(at + 10, true),
            v.getUint16(at + 12, true), v.getUint16(at + 14, true)]);
          at += 20 + v.getUint32(at + 16, true);
        }
        const vars = window.panelTest?.state.vars ?? {};
        window.pictureInfo.set(v.getUint32(4, true),
          { vars: tokens.map((t) => vars[t]), patches });
      });
    }
  };
}

// The pictures the page drew since the `from`th, in the order drawn: when,
// and what was noted of them.
const drawnSince = (page, from = 0) => page.evaluate((n) => window.panelTest.drawnPictures
  .slice(n).map((d) => ({ at: d.at, ...window.pictureInfo.get(d.serial) })), from);
const drawnCount = (page) => page.evaluate(() => window.panelTest.drawnPictures.length);

async function openPage(browser, url, pixelRatio) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 },
    deviceScaleFactor: pixelRatio });
  const page = await context.newPage();
  await page.addInitScript(noteDrawing, NOTED_TOKENS);
  await page.goto(url + '?test');
  await page.waitForFunction((z) => window.panelTest?.state.zoomPercent === z, 100 * pixelRatio);
  if (await page.evaluate(() => window.panelTest.picturesDrawnBy) !== 'worker')
    throw new Error('chromium draws the pictures on the page, not in the worker');
  // The whole panel at the tab's zoom drawn, and a moment to settle: what is
  // measured is the panel going on, not its first picture.
  const drawnBefore = await drawnCount(page);
  await page.waitForFunction((n) => window.panelTest.drawnPictures.length > n, drawnBefore);
  await sleep(1000);
  return page;
}

// How far the page's clock (ms since 1970) is from this process's, taken
// from the quickest of a few round trips: FlightGear's packets are timed
// here and drawn there.
async function clockOffset(page) {
  let best = { rtt: Infinity, offset: 0 };
  for (let i = 0; i < 10; ++i) {
    const t0 = now();
    const at = await page.evaluate(() => performance.timeOrigin + performance.now());
    const t1 = now();
    if (t1 - t0 < best.rtt) best = { rtt: t1 - t0, offset: at - (t0 + t1) / 2 };
  }
  return { offset_ms: Math.round(best.offset * 1000) / 1000, round_trip_ms: Math.round(best.rtt * 1000) / 1000 };
}

// A bench following a FlightGear played from here, and a tab at the pixel
// ratio; `stopTime` holds the panel's time (no ticks, the clock standing).
async function flightGearSetUp(browser, pixelRatio, stopTime) {
  const fg = dgram.createSocket('udp4');
  await new Promise((r) => fg.bind(0, '127.0.0.1', r));
  const benchPort = await freeUdpPort();
  const { server, url } = await startBench(['--flightgear',
    `127.0.0.1:${benchPort},${fg.address().port}`, ...(stopTime ? ['--stop-time'] : [])]);
  const page = await openPage(browser, url, pixelRatio);
  const send = (line) => fg.send(line.text, benchPort, '127.0.0.1');
  const close = async () => {
    await page.context().close();
    stopBench(server);
    fg.close();
  };
  return { page, send, close };
}

// The packet each noted picture shows (its index in the flight), or -1 for
// one that matches no packet.
function packetOf(picture, packetByKey) {
  if (!picture?.vars) return -1;
  return packetByKey.get(picture.vars.slice(0, IDENTIFYING.length).join(',')) ?? -1;
}

// Which packets change a pixel at this pixel ratio: the flight sent a packet
// at a time to a bench whose time stands, so that nothing else draws. The
// bench sends a packet's vars, and its picture if it drew one, together:
// once the page has the vars, the picture is there or is not coming.
async function packetsThatDraw(browser, pixelRatio, flight, packetByKey) {
  const { page, send, close } = await flightGearSetUp(browser, pixelRatio, true);
  const from = await page.evaluate(() => window.pictureInfo.size);
  for (const line of flight) {
    send(line);
    await page.waitForFunction(([tokens, key]) => tokens.map((t) => window.panelTest.state.vars[t])
      .join(',') === key, [IDENTIFYING.map((i) => i.token), line.key], { timeout: VARS_WITHIN_MS });
    await page.waitForFunction(([n, key]) => [...window.pictureInfo.values()].slice(-2).some((p) =>
      p.vars.slice(0, n).join(',') === key), [IDENTIFYING.length, line.key],
    { timeout: PICTURE_AFTER_VARS_MS }).catch(() => {});
  }
  await sleep(PICTURE_AFTER_VARS_MS);
  const shown = await page.evaluate((n) => [...window.pictureInfo.values()].slice(n), from);
  await close();
  return new Set(shown.map((p) => packetOf(p, packetByKey)).filter((k) => k >= 0));
}

// The recorded flight played to the bench at its own pace, as FlightGear
// sent it: for each packet that changes a pixel, how long from its sending
// until the page drew a picture showing it (or a later packet, which shows
// its values too).
async function flightGearValues(browser, pixelRatio) {
  const flight = recordedFlight();
  const packetByKey = new Map(flight.map((line, k) => [line.key, k]));
  if (packetByKey.size !== flight.length)
    throw new Error(`${RECORDING}: two lines share the identifying fields' values`);
  const drawing = await packetsThatDraw(browser, pixelRatio, flight, packetByKey);

  const { page, send, close } = await flightGearSetUp(browser, pixelRatio, false);
  const clock = await clockOffset(page);
  const drawnBefore = await drawnCount(page);
  const sent = [];
  const started = now();
  for (const line of flight) {
    const wait = line.dueMs - (now() - started);
    if (wait > 0) await sleep(wait);
    sent.push(now());
    send(line);
  }
  await sleep(DRAWN_WITHIN_MS);
  const drawn = (await drawnSince(page, drawnBefore)).map((d) => ({ at: d.at, k: packetOf(d, packetByKey) }));
  await close();

  const packets = [];
  const late = [];
  let misses = 0, throughLater = 0;
  for (let k = 0; k < flight.length; ++k) {
    if (!drawing.has(k)) {
      packets.push({ packet: k, sent_ms: Math.round((sent[k] - started) * 10) / 10, changes_pixels: false });
      continue;
    }
    const d = drawn.find((e) => e.k >= k);
    if (d) {
      late.push(d.at - clock.offset_ms - sent[k]);
      if (d.k > k) ++throughLater;
    } else {
      ++misses;
    }
    packets.push({ packet: k, sent_ms: Math.round((sent[k] - started) * 10) / 10, changes_pixels: true,
      drawn_after_ms: d ? Math.round((d.at - clock.offset_ms - sent[k]) * 100) / 100 : null,
      drawn_with_packet: d ? d.k : null });
  }
  return {
    pixel_ratio: pixelRatio,
    zoom_percent: 100 * pixelRatio,
    packets_sent: flight.length,
    packets_timed: drawing.size,
    packets_changing_no_pixel: flight.length - drawing.size,
    drawn_through_a_later_packet: throughLater,
    pictures_drawn: drawn.length,
    pictures_matching_no_packet: drawn.filter((d) => d.k < 0).length,
    clock,
    summary: summarize(late, misses),
    samples: packets,
  };
}

// Clicks on COM 1's whole-megahertz knob, up then down: how long until the
// page draws the picture showing the new frequency, and until the bench's
// line to FlightGear carrying it arrives.
async function clicks(browser) {
  const flight = recordedFlight();
  const fg = dgram.createSocket('udp4');
  const lines = [];  // { at, com1 }
  fg.on('message', (m) => lines.push({ at: now(), com1: Number(String(m).trim().split(',')[COM1_BACK]) }));
  await new Promise((r) => fg.bind(0, '127.0.0.1', r));
  const benchPort = await freeUdpPort();
  const { server, url } = await startBench(['--flightgear',
    `127.0.0.1:${benchPort},${fg.address().port}`]);
  // The bench sends FlightGear inputs once it has FlightGear's values.
  fg.send(flight[0].text, benchPort, '127.0.0.1');
  let com1Sent = Number(flight[0].fields[OUTPUTS.indexOf(COM1_PROPERTY)]);
  const page = await openPage(browser, url, 1);
  const main = await page.evaluate(() => window.panelTest.state.panel.windows[0]);
  const inside = (a, o) => a[0] >= o[0] && a[1] >= o[1] && a[0] + a[2] <= o[0] + o[2]
    && a[1] + a[3] <= o[1] + o[3];
  const com1 = main.areas.find((a) => a[5] === 'COM 1 frequency');
  const knobs = main.areas.filter((a) => a[4] && inside(a, com1)).sort((a, b) => a[0] - b[0]);
  const box = await page.locator('#window-' + main.ident).boundingBox();
  const clock = await clockOffset(page);
  const late = [];
  const toFlightGear = [];
  const samples = [];
  let drawnMisses = 0, lineMisses = 0;
  for (let i = 0; i < CLICKS; ++i) {
    const a = knobs[i % 2 === 0 ? 1 : 0];  // whole megahertz up, then down
    const before = await page.evaluate((t) => window.panelTest.state.vars[t], COM1_TOKEN);
    const drawnBefore = await drawnCount(page);
    const linesBefore = lines.length;
    // The press's own time (the event's), heard before the page's handlers.
    await page.evaluate(() => {
      window.pressedAt = 0;
      window.addEventListener('pointerdown',
        (e) => { window.pressedAt = performance.timeOrigin + e.timeStamp; },
        { once: true, capture: true });
    });
    await page.mouse.click(box.x + a[0] + a[2] / 2, box.y + a[1] + a[3] / 2);
    // The click's picture: the first drawn whose variables hold the new
    // frequency and which has a patch over COM 1. The clock's and the
    // transponder lamp's pictures have neither.
    const drawn = await page.waitForFunction(([n, was, ident, area, at]) => window.pressedAt > 0
      && window.panelTest.drawnPictures.slice(n).find((d) => {
        const p = window.pictureInfo.get(d.serial);
        return p && p.vars[at] !== was && p.patches.some(([w, x, y, width, height]) => w === ident
          && x < area[0] + area[2] && area[0] < x + width && y < area[1] + area[3]
          && area[1] < y + height);
      }), [drawnBefore, before, main.ident, com1, COM1_NOTED], { timeout: DRAWN_WITHIN_MS })
      .then((h) => h.jsonValue()).catch(() => null);
    const pressedAt = await page.evaluate(() => window.pressedAt);
    const sample = { click: i, knob: i % 2 === 0 ? 'up' : 'down', drawn_after_ms: null,
      line_after_ms: null };
    if (drawn && pressedAt > 0) {
      late.push(drawn.at - pressedAt);
      sample.drawn_after_ms = Math.round((drawn.at - pressedAt) * 100) / 100;
    } else {
      ++drawnMisses;
    }
    // The bench's line that carries the new frequency to FlightGear.
    const end = now() + LINE_WITHIN_MS;
    let line;
    while (!(line = lines.slice(linesBefore).find((l) => l.com1 !== com1Sent)) && now() < end)
      await sleep(10);
    if (line && pressedAt > 0) {
      // The line is timed here, the press in the page.
      const after = line.at - (pressedAt - clock.offset_ms);
      toFlightGear.push(after);
      sample.line_after_ms = Math.round(after * 100) / 100;
      com1Sent = line.com1;
    } else {
      ++lineMisses;
    }
    samples.push(sample);
    await sleep(100);
  }
  await page.context().close();
  stopBench(server);
  fg.close();
  return { clicks: CLICKS, clock, drawn: summarize(late, drawnMisses),
    to_flightgear: summarize(toFlightGear, lineMisses), samples };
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
// page takes a second.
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
  const rounds = [];
  for (let round = 0; round < STALL_ROUNDS; ++round) {
    const alone = await demoRate();
    const stalled = await stalledTab(url);
    await sleep(1000);
    const beside = await demoRate();
    stalled.destroy();
    rounds.push({ alone, beside });
  }
  await page.context().close();
  stopBench(server);
  const mean = (key) => rounds.reduce((s, r) => s + r[key], 0) / rounds.length;
  const alone = mean('alone'), beside = mean('beside');
  return { seconds_per_sample: RATE_SECONDS, rounds, pictures_per_s_alone: alone,
    pictures_per_s_beside_stalled_tab: beside,
    change_percent: Math.round(1000 * (beside - alone) / alone) / 10 };
}


function option(name) {
  const i = process.argv.indexOf(name);
  return i >= 0 ? process.argv[i + 1] : undefined;
}
const loadavg = () => readFileSync('/proc/loadavg', 'utf8').trim();
const gitCommit = () => {
  try { return execFileSync('git', ['-C', root, 'rev-parse', 'HEAD'], { encoding: 'utf8' }).trim(); }
  catch { return null; }
};

const loaded = process.argv.includes('--load');
const resultsFile = path.resolve(option('--results')
  ?? path.join(root, 'bench/results', `live_panel-${loaded ? 'load' : 'idle'}.json`));
const load = loaded ? spawn('stress-ng', ['--cpu', '2', '--quiet'], { stdio: 'ignore' }) : null;
// Stopped early (bench.mjs exits on SIGTERM), stress-ng stops too.
process.on('exit', () => load?.kill('SIGTERM'));
if (load) {
  await new Promise((resolve, reject) => {
    load.once('spawn', resolve);
    load.once('error', (e) => reject(new Error('stress-ng could not start: ' + e.message)));
  });
  await sleep(1000);
}
const results = {
  command: [`BENCH=${path.relative(root, bench)}`, `GAUGES=${path.relative(root, gauges)}`,
    'node', path.relative(root, process.argv[1]), ...process.argv.slice(2)
      .map((a) => (a === option('--results') ? path.relative(root, resultsFile) : a))].join(' '),
  date: new Date().toISOString(),
  machine: { cpu_model: os.cpus()[0].model, cores: os.cpus().length,
    memory_gib: Math.round(os.totalmem() / 2 ** 30), os: `${os.type()} ${os.release()}`,
    load_average_at_start: loadavg() },
  load: loaded ? 'stress-ng --cpu 2' : 'none',
  git_commit: gitCommit(),
  notes: [
    `FlightGear: ${RECORDING} played over UDP as recorded, every field as it is, each line at its ` +
      'simulation time from the first (about 10 a second). A packet is drawn when the page draws a ' +
      'picture showing it or a later packet: the page notes the variables it heard before each ' +
      'picture, and their altitude, airspeed, gyro heading, compass heading and rpm, as the packet ' +
      'carries them, name one line of the recording. Packets that change no pixel (found by playing ' +
      'the flight a packet at a time to a bench whose time stands) are not timed.',
    'Click: from the page\'s pointerdown to the drawing of the first picture whose variables hold ' +
      'the new COM 1 frequency and which has a patch over COM 1; to FlightGear: until the bench\'s ' +
      'line with the new frequency arrives.',
    'Percentiles by nearest rank; a miss counts as later than every sample (null when the rank ' +
      'falls on one).',
  ],
};
const browser = await launchChromium();
results.chromium = browser.version();
try {
  console.log(loaded ? 'with stress-ng --cpu 2 beside it' : 'without stress-ng');
  results.flightgear = [];
  for (const ratio of [1, 2]) {
    const r = await flightGearValues(browser, ratio);
    results.flightgear.push(r);
    console.log(`FlightGear value to drawn, pixel ratio ${ratio}: ${summaryText(r.summary)}; ` +
      `${r.packets_changing_no_pixel} of ${r.packets_sent} packets change no pixel, not timed`);
  }
  results.clicks = await clicks(browser);
  console.log(`click to drawn: ${summaryText(results.clicks.drawn)}`);
  console.log('click to the bench\'s line reaching FlightGear: ' +
    summaryText(results.clicks.to_flightgear).replace(' drawn,', ' arrived,'));
  results.stalled_tab = await stalledTabEffect(browser);
  const s = results.stalled_tab;
  console.log(`demo flight pictures taken a second: ${s.pictures_per_s_alone.toFixed(1)} alone, ` +
    `${s.pictures_per_s_beside_stalled_tab.toFixed(1)} beside a stalled tab (${s.change_percent}%)`);
  results.machine.load_average_at_end = loadavg();
  mkdirSync(path.dirname(resultsFile), { recursive: true });
  writeFileSync(resultsFile, readable(results) + '\n');
  console.log(`results: ${path.relative(root, resultsFile)}`);
} finally {
  await browser.close();
  if (load) load.kill('SIGTERM');
}
