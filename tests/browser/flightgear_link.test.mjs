// The live panel following FlightGear, in Debian's chromium, without
// FlightGear: this test plays FlightGear's part over UDP with the recorded
// flight, and listens for what the panel sends back.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import dgram from 'node:dgram';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launchChromium, root, startBench, stopBench } from './bench.mjs';

const flight = readFileSync(path.join(root, 'tests/fixtures/flightgear/turn.csv'), 'utf8')
  .split('\n').filter((l) => l && !l.startsWith('0.000,'));
// Fields of a line: the simulation time, then the output properties in order.
const ALTITUDE = 1;
const COM1 = 20;
// The input line's COM 1 field: after the baro setting and the heading offset.
const COM1_BACK = 2;

let server, browser, page, flightGear, url;
const back = [];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freeUdpPort() {
  return new Promise((resolve) => {
    const s = dgram.createSocket('udp4');
    s.bind(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

let benchPort;
const send = (text) => new Promise((r) => flightGear.send(text, benchPort, '127.0.0.1', r));

before(async () => {
  flightGear = dgram.createSocket('udp4');
  await new Promise((r) => flightGear.bind(0, '127.0.0.1', r));
  flightGear.on('message', (m) => back.push(String(m)));
  benchPort = await freeUdpPort();
  ({ server, url } = await startBench(['--flightgear',
    `127.0.0.1:${benchPort},${flightGear.address().port}`]));
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  await page.goto(url + '?test');
  await page.waitForFunction(() => window.panelTest?.state.windows.has(0));
});

after(async () => {
  if (browser) await browser.close();
  stopBench(server);
  if (flightGear) flightGear.close();
});

const linkText = () => page.locator('#sim-link').textContent();

test('the page follows the stream, and says when it stops, holding the last values', async () => {
  await page.waitForFunction(() => document.getElementById('sim-link').textContent
    .includes('waiting for data'));
  const played = flight.slice(0, 60);
  for (const line of played) {
    await send(line);
    await sleep(50);
  }
  assert.match(await linkText(), /FlightGear: \d+ packets\/s, simulation time \d+ s/);
  const last = played[played.length - 1].split(',').map(Number);
  await page.waitForFunction((ft) => Math.abs(window.panelTest.state.vars[74] - ft) < 0.01,
    last[ALTITUDE]);

  await page.waitForFunction(() => document.getElementById('sim-link').textContent
    .includes('the gauges hold their last values'), null, { timeout: 10000 });
  assert.ok(await page.locator('#sim-link.bad').count());
  const held = await page.evaluate(() => window.panelTest.state.vars[74]);
  assert.ok(Math.abs(held - last[ALTITUDE]) < 0.01);
});

test('bad packets are dropped, and the page counts them', async () => {
  for (const bad of ['nan', 'GET / HTTP/1.1', flight[70].replace(/,[^,]*$/, '')]) await send(bad);
  await send(flight[71]);
  await page.waitForFunction(() => document.getElementById('sim-link').textContent
    .includes('3 bad packets dropped'));
});

test('a click on the COM 1 knob goes back to FlightGear as its COM 1 frequency', async () => {
  const mhz = Number(flight[71].split(',')[COM1]);
  const main = await page.evaluate(() => window.panelTest.state.panel.windows.find((w) => w.main));
  const group = main.areas.find((a) => a[5] === 'COM 1 frequency');
  const up = main.areas.filter((a) => a[4] === 'up' && a[0] >= group[0] && a[1] >= group[1] &&
    a[0] + a[2] <= group[0] + group[2] && a[1] + a[3] <= group[1] + group[3]);
  // The whole megahertz knob is the leftmost of the group.
  const whole = up.reduce((a, b) => (b[0] < a[0] ? b : a));
  const box = await page.locator('#window-0').boundingBox();
  back.length = 0;
  await page.mouse.click(box.x + whole[0] + whole[2] / 2, box.y + whole[1] + whole[3] / 2);
  for (let i = 0; i < 100 && back.length === 0; ++i) await sleep(50);
  assert.ok(back.length >= 1, 'an input line');
  const line = back[back.length - 1];
  assert.ok(line.endsWith('\n'));
  assert.ok(Math.abs(Number(line.split(',')[COM1_BACK]) - (mhz + 1)) < 1e-6, line);
});
