// The live panel flying on FlightGear, checked from outside: the panel's
// variables (as its page in chromium holds them) against FlightGear's own
// properties (its telnet), then one press on the COM 1 knob that FlightGear
// must follow. Run by scripts/fly-with-flightgear.sh --check.
//
//   node flightgear_check.mjs --panel URL --telnet PORT [--screenshot PNG]
//                             [--turn-to DEG] [--no-compare]
import net from 'node:net';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

const { values: opts } = parseArgs({
  options: {
    panel: { type: 'string' },
    telnet: { type: 'string' },
    screenshot: { type: 'string' },
    'no-compare': { type: 'boolean', default: false },
    'turn-to': { type: 'string' },
  },
});
const panelUrl = new URL(opts.panel);

const SETTLE_S = 20;
const HISTORY_MS = 8000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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

// ----- the panel's page -----
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox'],
});
const page = await browser.newPage({ viewport: { width: 1500, height: 900 } });
await page.goto(panelUrl.href);
const panelState = () => page.evaluate(() => ({
  vars: window.livePanel.state.vars,
  windows: window.livePanel.state.panel?.windows,
  link: document.getElementById('sim-link').textContent,
}));

// A packed frequency code (0x2252) as megahertz (122.525).
function codeMhz(code) {
  const d = [12, 8, 4, 0].map((s) => (code >> s) & 0xf);
  const mhz = 100 + (d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]) / 100;
  return d[3] === 2 || d[3] === 7 ? mhz + 0.005 : mhz;
}

const angleDiff = (a, b) => Math.abs(((a - b + 540) % 360) - 180);

const checks = [
  // [name, property, panel token, panel value to FlightGear's unit, tolerance, difference]
  ['altimeter (ft)', '/instrumentation/altimeter/indicated-altitude-ft', 74, (v) => v, 5],
  ['airspeed (kt)', '/instrumentation/airspeed-indicator/indicated-speed-kt', 61, (v) => v, 1],
  ['vertical speed (ft/min)', '/instrumentation/vertical-speed-indicator/indicated-speed-fpm', 65,
    (v) => v * 0.769, 50],
  ['heading indicator (deg)', '/instrumentation/heading-indicator/indicated-heading-deg', 84,
    (v) => v, 1.5, angleDiff],
  ['engine (rpm)', '/engines/engine[0]/rpm', 390, (v) => v, 20],
  ['oil temperature (F)', '/engines/engine[0]/oil-temperature-degf', 416, (v) => v - 459.67, 0.5],
  ['oil pressure (psi)', '/engines/engine[0]/oil-pressure-psi', 418, (v) => v / 144, 0.5],
  ['fuel left (gal)', '/consumables/fuel/tank[0]/level-gal_us', 304, (v) => v, 0.05],
  ['COM 1 (MHz)', '/instrumentation/comm[0]/frequencies/selected-mhz', 23, codeMhz, 0.001],
  ['NAV 1 (MHz)', '/instrumentation/nav[0]/frequencies/selected-mhz', 24, codeMhz, 0.001],
];

let failed = false;
const fg = telnet(opts.telnet);
// FlightGear settles for some seconds after an in-air start: compare after that.
let state = await panelState();
const settled = () => {
  const m = /(\d+) packets\/s, simulation time (\d+) s/.exec(state.link);
  return m && Number(m[1]) > 0 && Number(m[2]) >= SETTLE_S;
};
for (let i = 0; i < 600 && !(state.windows && settled()); ++i) {
  await sleep(100);
  state = await panelState();
}
console.log(`Page: ${state.link}`);

if (!opts['no-compare']) {
  console.log('Panel value against FlightGear\'s:');
  // The panel shows FlightGear's value some frames later (on a loaded
  // machine, through a browser, up to seconds): it matches when it is a value
  // FlightGear held within the last HISTORY_MS, within the instrument's
  // resolution. How long ago FlightGear held it is the page's lag.
  const history = checks.map(() => []);
  for (const until = Date.now() + HISTORY_MS; Date.now() < until;) {
    for (const [i, [, path]] of checks.entries()) history[i].push([Date.now(), await fg.get(path)]);
    await sleep(20);
  }
  const now = Date.now();
  const vars = (await panelState()).vars;
  for (const [c, [name, , token, convert, resolution, diff = (a, b) => Math.abs(a - b)]] of
    checks.entries()) {
    const ours = convert(vars[token] ?? NaN);
    const h = history[c];
    let lag = -1;
    for (let i = h.length - 1; i >= 0 && lag < 0; --i) {
      const [t, v] = h[i];
      const previous = i > 0 ? h[i - 1][1] : v;
      const between = diff(ours, v) + diff(ours, previous) <= diff(v, previous) + 2 * resolution;
      if (diff(ours, v) <= resolution || between) lag = now - t;
    }
    const theirs = h[h.length - 1][1];
    const ok = lag >= 0;
    failed ||= !ok;
    console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${name.padEnd(24)} panel ${ours.toFixed(3).padStart(10)}` +
      `  FlightGear ${theirs.toFixed(3).padStart(10)}` +
      (ok ? `  (FlightGear's, within ${resolution}, ${lag} ms before)` : '  (not held lately)'));
  }

  // The COM 1 knob's upper half.
  const main = state.windows.find((w) => w.main);
  const group = main.areas.find((a) => a[5] === 'COM 1 frequency');
  const knob = main.areas.find((a) => a[4] === 'up' && a[0] >= group[0] && a[1] >= group[1] &&
    a[0] + a[2] <= group[0] + group[2] && a[1] + a[3] <= group[1] + group[3]);
  const before = await fg.get('/instrumentation/comm[0]/frequencies/selected-mhz');
  // A click on the knob in the page, where the window's canvas shows it.
  const box = await page.locator('#window-' + main.ident).boundingBox();
  const pressed = Date.now();
  await page.mouse.click(box.x + (knob[0] + knob[2] / 2) * box.width / main.width,
    box.y + (knob[1] + knob[3] / 2) * box.height / main.height);
  let after = before;
  while (after === before && Date.now() - pressed < 3000) {
    await sleep(20);
    after = await fg.get('/instrumentation/comm[0]/frequencies/selected-mhz');
  }
  const seen = Date.now() - pressed;
  // The panel's own display shows the frequency that FlightGear now holds.
  let shown = NaN;
  while (!(Math.abs(shown - after) < 0.001) && Date.now() - pressed < 10000) {
    shown = codeMhz((await panelState()).vars[23]);
    await sleep(50);
  }
  const ok = after !== before && Math.abs(shown - after) < 0.001;
  failed ||= !ok;
  console.log(`  ${ok ? 'ok  ' : 'FAIL'} COM 1 knob: FlightGear's COM 1 ${before.toFixed(3)} -> ` +
    `${after.toFixed(3)} MHz ${seen} ms after the click; the page shows ${shown.toFixed(3)} ` +
    `${Date.now() - pressed} ms after it`);
}

let screenshotTaken = false;
async function screenshot() {
  if (!opts.screenshot || screenshotTaken) return;
  await page.screenshot({ path: opts.screenshot, timeout: 90000 });
  screenshotTaken = true;
  console.log(`Screenshot: ${opts.screenshot}`);
}

// Then a turn, for the picture: the autopilot follows the heading bug.
if (opts['turn-to']) {
  fg.set('/autopilot/settings/heading-bug-deg', Number(opts['turn-to']));
  console.log(`Turning to ${opts['turn-to']}: panel heading, rate of turn (standard rates), ` +
    'altimeter; FlightGear\'s heading');
  for (let i = 0; i < 5; ++i) {
    await sleep(2000);
    const v = (await panelState()).vars;
    const heading = await fg.get('/instrumentation/heading-indicator/indicated-heading-deg');
    console.log(`  ${v[84].toFixed(1).padStart(6)} deg  ${(v[70] / 546).toFixed(2).padStart(5)}` +
      `  ${v[74].toFixed(0).padStart(5)} ft;  FlightGear ${heading.toFixed(1).padStart(6)} deg`);
    if (i === 1) await screenshot();  // in the turn
  }
}

await screenshot();

fg.close();
await browser.close();
process.exit(failed ? 1 : 0);
