// The live panel flying on FlightGear, checked from outside: the panel's
// variables (as a tab hears them over its WebSocket) against FlightGear's own
// properties (its telnet), then one press on the COM 1 knob that FlightGear
// must follow. A browser on a loaded two-core machine falls seconds behind
// the panel's pictures, so the values are read as a plain program reads them;
// chromium only takes the picture, and only it needs a package (playwright-core):
// the check itself runs on Node's own modules. Run by
// scripts/fly-with-flightgear.sh --check.
//
//   node flightgear_check.mjs --panel URL --telnet PORT [--screenshot PNG]
//                             [--turn-to DEG [--turn-above-agl-ft FT]] [--no-compare]
//
// --turn-above-agl-ft waits until the aircraft is that high above the ground
// (a take-off) before it turns.
import crypto from 'node:crypto';
import net from 'node:net';
import { parseArgs } from 'node:util';

const { values: opts } = parseArgs({
  options: {
    panel: { type: 'string' },
    telnet: { type: 'string' },
    screenshot: { type: 'string' },
    'no-compare': { type: 'boolean', default: false },
    'turn-to': { type: 'string' },
    'turn-above-agl-ft': { type: 'string' },
  },
});
if (!opts.panel || !opts.telnet) {
  console.error('flightgear_check: --panel URL and --telnet PORT are needed');
  process.exit(2);
}
const panelUrl = new URL(opts.panel);

const SETTLE_S = 30;
const SAMPLE_MS = 3000;
// The panel's values travel with its pictures: on a loaded machine they may
// come this long after FlightGear's.
const PANEL_LAG_MS = 2000;
const PROGRESS_EVERY_MS = 10000;
// A turn is given this long: at least this rate, plus the roll in and out.
const SLOWEST_TURN_DEG_PER_S = 1;
const TURN_MARGIN_S = 30;
const TURN_REACHED_DEG = 5;
const TURN_SAMPLE_MS = 2000;
const CLIMB_LIMIT_MS = 180000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A line at least every 10 s while something long is awaited: what, and
// for how long so far.
async function withProgress(what, promise) {
  const started = Date.now();
  const ticker = setInterval(() => console.log(`  ... ${what}: ${
    Math.round((Date.now() - started) / 1000)} s so far`), PROGRESS_EVERY_MS);
  try {
    return await promise;
  } finally {
    clearInterval(ticker);
  }
}

// ----- FlightGear's telnet, in data mode: one line per `get` -----
function telnet(port) {
  const socket = net.connect(Number(port), '127.0.0.1');
  let buffer = '';
  const waiting = [];
  socket.on('data', (d) => {
    buffer += d.toString();
    let i;
    while ((i = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, i).replace(/\r$/, '');
      buffer = buffer.slice(i + 1);
      const w = waiting.shift();
      if (w) w(line);
    }
  });
  socket.write('data\r\n');
  return {
    get: (path) => new Promise((resolve) => {
      waiting.push(resolve);
      socket.write(`get ${path}\r\n`);
    }).then(Number),
    set: (path, value) => socket.write(`set ${path} ${value}\r\n`),
    close: () => socket.end(),
  };
}

// ----- the panel's WebSocket, as a tab speaks it (Node 18 has no client) -----
function panelSocket(url) {
  const state = { vars: {}, pilot: {}, windows: null, link: '' };
  const socket = net.connect(Number(url.port), url.hostname);
  const key = crypto.randomBytes(16).toString('base64');
  socket.write(`GET /panel HTTP/1.1\r\nHost: ${url.host}\r\nUpgrade: websocket\r\n` +
    `Connection: Upgrade\r\nSec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\n\r\n`);
  let buffer = Buffer.alloc(0);
  let upgraded = false;
  // A message may come in several frames: the first names its kind, the
  // last has the FIN bit.
  let kind = 0;
  let parts = [];
  const message = (opcode, payload) => {
    // A picture: the panel sends the next one (and the vars that wait with
    // it) once the tab says it took this one.
    if (opcode === 2 && payload.length >= 8) send(`took ${payload.readUInt32LE(4)}`);
    if (opcode !== 1) return;
    const m = JSON.parse(payload.toString());
    if (m.type === 'vars') {
      Object.assign(state.vars, m.values);
      Object.assign(state.pilot, m.pilot);
    }
    if (m.type === 'panel') state.windows = m.windows;
    if (m.type === 'link') state.link = m.text;
  };
  socket.on('data', (d) => {
    buffer = Buffer.concat([buffer, d]);
    if (!upgraded) {
      const end = buffer.indexOf('\r\n\r\n');
      if (end < 0) return;
      upgraded = true;
      buffer = buffer.subarray(end + 4);
    }
    for (;;) {
      if (buffer.length < 2) return;
      const fin = (buffer[0] & 0x80) !== 0;
      const opcode = buffer[0] & 0x0f;
      let length = buffer[1] & 0x7f;
      let at = 2;
      if (length === 126) {
        if (buffer.length < 4) return;
        length = buffer.readUInt16BE(2);
        at = 4;
      } else if (length === 127) {
        if (buffer.length < 10) return;
        length = Number(buffer.readBigUInt64BE(2));
        at = 10;
      }
      if (buffer.length < at + length) return;
      const payload = buffer.subarray(at, at + length);
      buffer = buffer.subarray(at + length);
      if (opcode >= 8) continue;  // control frames
      if (opcode !== 0) {
        kind = opcode;
        parts = [];
      }
      parts.push(payload);
      if (fin) message(kind, Buffer.concat(parts));
    }
  });
  // A client's frames are masked.
  const send = (text) => {
    const payload = Buffer.from(text);
    const mask = crypto.randomBytes(4);
    const masked = payload.map((b, i) => b ^ mask[i % 4]);
    socket.write(Buffer.concat([Buffer.from([0x81, 0x80 | payload.length]), mask, masked]));
  };
  return { state, send, close: () => socket.destroy() };
}
const panel = panelSocket(panelUrl);
const panelState = async () => panel.state;

// The panel's radios show hundredths of a megahertz: FlightGear's 122.525
// reads 122.52.
const FREQUENCY_RESOLUTION_MHZ = 0.0051;

const angleDiff = (a, b) => Math.abs(((a - b + 540) % 360) - 180);

const checks = [
  // [name, property, panel token (its pilot's value, in FlightGear's unit), tolerance, difference]
  ['altimeter (ft)', '/instrumentation/altimeter/indicated-altitude-ft', 74, 5],
  ['airspeed (kt)', '/instrumentation/airspeed-indicator/indicated-speed-kt', 61, 1],
  ['vertical speed (ft/min)', '/instrumentation/vertical-speed-indicator/indicated-speed-fpm', 65,
    50],
  ['heading indicator (deg)', '/instrumentation/heading-indicator/indicated-heading-deg', 84,
    1.5, angleDiff],
  ['engine (rpm)', '/engines/engine[0]/rpm', 390, 20],
  ['oil temperature (F)', '/engines/engine[0]/oil-temperature-degf', 416, 0.5],
  ['oil pressure (psi)', '/engines/engine[0]/oil-pressure-psi', 418, 0.5],
  ['fuel left (gal)', '/consumables/fuel/tank[0]/level-gal_us', 304, 0.05],
  ['COM 1 (MHz)', '/instrumentation/comm[0]/frequencies/selected-mhz', 23,
    FREQUENCY_RESOLUTION_MHZ],
  ['NAV 1 (MHz)', '/instrumentation/nav[0]/frequencies/selected-mhz', 24,
    FREQUENCY_RESOLUTION_MHZ],
];

let failed = false;
const fg = telnet(opts.telnet);
// FlightGear settles for some seconds after an in-air start: compare after that.
let state = await panelState();
const settled = () => {
  const m = /(\d+) packets\/s, simulation time (\d+) s/.exec(state.link);
  return m && Number(m[1]) > 0 && Number(m[2]) >= SETTLE_S;
};
await withProgress(`waiting for FlightGear to settle (${SETTLE_S} s of simulation)`, (async () => {
  for (let i = 0; i < 600 && !(state.windows && settled()); ++i) {
    await sleep(100);
    state = await panelState();
  }
})());
console.log(`Page: ${state.link}`);
if (!state.windows) {
  console.log('FAIL the panel never described its windows');
  process.exit(1);
}

if (!opts['no-compare']) {
  console.log('Panel value against FlightGear\'s:');
  // Each FlightGear value is read with the panel's value of that moment; the
  // panel, some frames behind, matches when its value lies within the
  // instrument's resolution of FlightGear's values from PANEL_LAG_MS before
  // to just after.
  const samples = checks.map(() => []);
  for (const until = Date.now() + SAMPLE_MS; Date.now() < until;) {
    for (const [i, [, path, token]] of checks.entries()) {
      const theirs = await fg.get(path);
      samples[i].push([theirs, panel.state.pilot[token] ?? NaN, Date.now()]);
    }
    await sleep(20);
  }
  for (const [c, [name, , , resolution, diff = (a, b) => Math.abs(a - b)]] of
    checks.entries()) {
    const h = samples[c];
    let best = Infinity;
    let shown = h[h.length - 1];
    for (let i = 0; i < h.length; ++i) {
      // FlightGear's values from PANEL_LAG_MS before this one to the next.
      const near = h.filter(([, , t], j) => j <= i + 1 && t >= h[i][2] - PANEL_LAG_MS)
        .map(([v]) => v);
      const ours = h[i][1];
      const lo = near.reduce((a, b) => (diff(a, ours) > diff(b, ours) ? b : a));
      const between = near.some((a) => near.some((b) =>
        diff(ours, a) + diff(ours, b) <= diff(a, b) + 1e-9));
      const d = between ? 0 : diff(lo, ours);
      if (d < best) [best, shown] = [d, [lo, ours]];
    }
    const ok = best <= resolution;
    failed ||= !ok;
    console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${name.padEnd(24)} panel ${shown[1].toFixed(3).padStart(10)}` +
      `  FlightGear ${shown[0].toFixed(3).padStart(10)}  (within ${resolution})`);
  }

  // The COM 1 knob's upper half.
  const main = state.windows.find((w) => w.main);
  const group = main.areas.find((a) => a[5] === 'COM 1 frequency');
  const knob = main.areas.find((a) => a[4] === 'up' && a[0] >= group[0] && a[1] >= group[1] &&
    a[0] + a[2] <= group[0] + group[2] && a[1] + a[3] <= group[1] + group[3]);
  const before = await fg.get('/instrumentation/comm[0]/frequencies/selected-mhz');
  // A press and release on the knob, as the page sends them for a click.
  const pressed = Date.now();
  panel.send(`press ${main.ident} ${knob[0] + (knob[2] >> 1)} ${knob[1] + (knob[3] >> 1)}`);
  panel.send('release');
  let after = before;
  while (after === before && Date.now() - pressed < 3000) {
    await sleep(20);
    after = await fg.get('/instrumentation/comm[0]/frequencies/selected-mhz');
  }
  const seen = Date.now() - pressed;
  // The panel's own display shows the frequency that FlightGear now holds.
  let shown = NaN;
  while (!(Math.abs(shown - after) < FREQUENCY_RESOLUTION_MHZ) && Date.now() - pressed < 10000) {
    shown = (await panelState()).pilot[23];
    await sleep(50);
  }
  const ok = after !== before && Math.abs(shown - after) < FREQUENCY_RESOLUTION_MHZ;
  failed ||= !ok;
  console.log(`  ${ok ? 'ok  ' : 'FAIL'} COM 1 knob: FlightGear's COM 1 ${before.toFixed(3)} -> ` +
    `${after.toFixed(3)} MHz ${seen} ms after the press; the panel shows ${shown.toFixed(3)} ` +
    `${Date.now() - pressed} ms after it`);
}

// The picture, in chromium; on a loaded machine it may take its time.
let screenshotTaken = false;
async function screenshot() {
  if (!opts.screenshot || screenshotTaken) return;
  screenshotTaken = true;
  await withProgress('taking the screenshot in chromium', takeScreenshot());
}
async function takeScreenshot() {
  const { chromium } = await import('playwright-core');
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1500, height: 900 } });
    await page.goto(panelUrl.href);
    await page.waitForFunction(() => /packets/.test(document.getElementById('sim-link').textContent),
      null, { timeout: 60000 });
    await sleep(3000);
    await page.screenshot({ path: opts.screenshot, timeout: 90000 });
    console.log(`Screenshot: ${opts.screenshot}`);
  } catch (e) {
    console.log(`No screenshot: ${e.message.split('\n')[0]}`);
  }
  await browser.close();
}

// Then a turn: the autopilot follows the heading bug. After a take-off the
// turn waits until the aircraft is high enough.
async function climbAbove(ft) {
  const until = Date.now() + CLIMB_LIMIT_MS;
  let agl = await fg.get('/position/altitude-agl-ft');
  while (!(agl > ft) && Date.now() < until) {
    await sleep(500);
    agl = await fg.get('/position/altitude-agl-ft');
  }
  return agl > ft;
}
if (opts['turn-to']) {
  const target = Number(opts['turn-to']);
  const aboveFt = opts['turn-above-agl-ft'];
  if (aboveFt && !await withProgress(`climbing to ${aboveFt} ft above the ground before the turn`,
    climbAbove(Number(aboveFt)))) {
    console.log(`  FAIL never ${aboveFt} ft above the ground`);
    failed = true;
  }
  fg.set('/autopilot/settings/heading-bug-deg', target);
  const from = await fg.get('/instrumentation/heading-indicator/indicated-heading-deg');
  const angle = angleDiff(from, target);
  const limitMs = ((Number.isFinite(angle) ? angle / SLOWEST_TURN_DEG_PER_S : 0) +
    TURN_MARGIN_S) * 1000;
  console.log(`Turning from ${from.toFixed(0)} to ${target}: panel heading, rate of turn ` +
    '(standard rates), altimeter; FlightGear\'s heading');
  // At the target, or past it (a sample may come late, after the picture).
  const reached = (h) => angleDiff(h, target) <= TURN_REACHED_DEG ||
    angleDiff(from, h) >= angle - TURN_REACHED_DEG;
  const started = Date.now();
  let heading = from;
  for (;;) {
    await sleep(TURN_SAMPLE_MS);
    const v = (await panelState()).pilot;
    heading = await fg.get('/instrumentation/heading-indicator/indicated-heading-deg');
    const s = Math.round((Date.now() - started) / 1000);
    console.log(`  ${String(s).padStart(3)} s ${(v[84] ?? NaN).toFixed(1).padStart(6)} deg  ` +
      `${(v[70] ?? NaN).toFixed(2).padStart(5)}  ${(v[74] ?? NaN).toFixed(0).padStart(5)} ft;  ` +
      `FlightGear ${heading.toFixed(1).padStart(6)} deg`);
    // The picture in the turn, a third of the way round.
    if (angleDiff(from, heading) >= angle / 3) await screenshot();
    if (reached(heading) || Date.now() - started > limitMs) break;
  }
  const turned = angleDiff(from, heading);
  const ok = reached(heading);
  failed ||= !ok;
  const s = ((Date.now() - started) / 1000).toFixed(0);
  console.log(`  ${ok ? 'ok  ' : 'FAIL'} turned ${turned.toFixed(0)} degrees, from ` +
    `${from.toFixed(0)} to ${heading.toFixed(0)}, in ${s} s (wanted ${target})`);
}

await screenshot();

fg.close();
panel.close();
process.exit(failed ? 1 : 0);
