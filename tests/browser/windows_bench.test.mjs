// The Windows bench under wine beside the Linux bench, both in Debian's
// chromium: the Windows bench serves the shipped panel folder as unpacked
// from the Windows download (its own .gau files, over Winsock), the Linux
// bench the same panel.cfg with the native modules. Both run with the panel's
// time stopped (no ticks, the clock standing), so that one panel state is
// one picture: the clock's second hand and the transponder's reply lamp
// would otherwise differ between two benches started apart. The same clicks
// go to both, and the pictures they send must be equal byte for byte; an
// edit saved through each must be the same file.
//
//   WINDOWS_TOOLS='build/windows tools/panel-tools-win32' \
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
//
// The edited panel folders stay beside WINDOWS_TOOLS ('edited by windows',
// 'edited by linux') for the Windows `check` that test.sh runs next.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { decodePicture } from '../../live/page/pictures.js';
import {
  areas, bench, centre, childrenOf, gauges, helpArea, launchChromium, pagePoint, root, startBench, stopBench,
  waitForPicture,
} from './bench.mjs';

const tools = path.resolve(root, process.env.WINDOWS_TOOLS || 'build/windows tools/panel-tools-win32');
const edited = { windows: path.join(tools, '..', 'edited by windows'), linux: path.join(tools, '..', 'edited by linux') };
const differences = path.join(root, 'build/windows-bench-differences');
const flightState = path.join(root, 'resources/panels/flight_state.txt');
// The Windows bench starts and draws under wine, maybe under emulation too:
// every wait is generous.
const kWaitMs = 300_000;
const kHoldMs = 600;
const kSettleMs = 2000;

const benches = {};
let browser;

// A page on a bench that keeps every picture the bench sends, as it came.
async function openPanel(url) {
  const page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  page.setDefaultTimeout(kWaitMs);
  const panel = { page, pictures: [], took: 0 };
  page.on('websocket', (ws) => {
    ws.on('framereceived', ({ payload }) => {
      if (typeof payload === 'string') return;
      const bytes = Uint8Array.from(payload);
      const picture = decodePicture(bytes.buffer);
      if (!picture) throw new Error('a binary message that is no whole picture');
      panel.pictures.push(picture.patches.map((p) => ({ ...p, png: Buffer.from(p.png) })));
    });
    ws.on('framesent', ({ payload }) => { if (String(payload).startsWith('took ')) ++panel.took; });
  });
  await page.goto(url + '?test');
  await page.waitForFunction(() => window.panelTest?.state.windows.has(0));
  await waitForPicture(page, 0);
  await pictureTaken(panel, 0);
  return panel;
}

async function until(done, what) {
  const giveUp = Date.now() + kWaitMs;
  while (!done()) {
    if (Date.now() > giveUp) throw new Error('gave up waiting: ' + what);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A picture came since `mark`, and the page has drawn every picture that came.
async function pictureTaken(panel, mark) {
  await until(() => panel.pictures.length > mark && panel.took === panel.pictures.length,
    'a picture, drawn');
}
// The page has drawn every picture that came, and the bench has had a few
// frames to send one more.
async function settled(panel) {
  await until(() => panel.took === panel.pictures.length, 'the pictures, drawn');
  await panel.page.waitForTimeout(kSettleMs);
  await until(() => panel.took === panel.pictures.length, 'the pictures, drawn');
}

const variable = (page, token) => page.evaluate((t) => window.panelTest.state.vars[t], token);
const changed = (page, token, from) =>
  page.waitForFunction(([t, v]) => window.panelTest.state.vars[t] !== v, [token, from]);

// The same clicks on a bench's page; the patches each sent, by step.
async function clickThrough(panel) {
  const { page, pictures } = panel;
  const steps = { connect: pictures.flat() };
  const list = await areas(page, 0);

  let mark = pictures.length;
  const [, wholeUp] = childrenOf(list, helpArea(list, 'COM 1 frequency'));
  const com1 = await variable(page, 23);
  const at = await pagePoint(page, 0, ...centre(wholeUp));
  await page.mouse.click(at.x, at.y);
  await changed(page, 23, com1);
  await pictureTaken(panel, mark);
  steps.com1 = pictures.slice(mark).flat();

  mark = pictures.length;
  const [, baroUp] = childrenOf(list, helpArea(list, 'Altimeter barometric setting knob'));
  const baro = await variable(page, 76);
  const knob = await pagePoint(page, 0, ...centre(baroUp));
  await page.mouse.move(knob.x, knob.y);
  await page.mouse.down();
  await changed(page, 76, baro);
  await page.waitForTimeout(kHoldMs);
  await page.mouse.up();
  await settled(panel);
  steps.baro = pictures.slice(mark).flat();

  mark = pictures.length;
  await page.click('#window-menu-button');
  await page.click('#window-menu button[data-ident="10"]');
  await waitForPicture(page, 10);
  await pictureTaken(panel, mark);
  steps.throttleWindow = pictures.slice(mark).flat();

  mark = pictures.length;
  const [throttle] = (await areas(page, 10)).filter((a) => a[4]).sort((a, b) => a[0] - b[0]);
  const from = await pagePoint(page, 10, ...centre(throttle));
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  // Each step settled before the next, so that both benches see the same.
  for (let i = 1; i <= 5; ++i) {
    await page.mouse.move(from.x, from.y - 8 * i);
    await settled(panel);
  }
  await page.mouse.up();
  await settled(panel);
  steps.throttle = pictures.slice(mark).flat();
  return steps;
}

const patchText = (p) => `window ${p.ident} at ${p.x},${p.y} ${p.width}x${p.height}, PNG ` +
  createHash('sha256').update(p.png).digest('hex').slice(0, 16);

// Keeps the patches that differ for a look, and says where.
function comparePatches(step, linux, windows) {
  const l = linux.map(patchText), w = windows.map(patchText);
  if (JSON.stringify(l) === JSON.stringify(w)) return;
  mkdirSync(differences, { recursive: true });
  linux.forEach((p, i) => writeFileSync(path.join(differences, `${step}-${i}-linux.png`), p.png));
  windows.forEach((p, i) => writeFileSync(path.join(differences, `${step}-${i}-windows.png`), p.png));
  assert.deepEqual(w, l, `${step}: the Windows bench's patches (kept in ${differences})`);
}

before(async () => {
  rmSync(differences, { recursive: true, force: true });
  for (const folder of Object.values(edited)) {
    rmSync(folder, { recursive: true, force: true });
    cpSync(path.join(tools, 'panel'), folder, { recursive: true });
    // In flight, so that the baro card and the throttle lever have a place to
    // move from (a setting of 0 holds the card at its stop).
    cpSync(flightState, path.join(folder, 'flight_state.txt'));
  }
  const options = ['--edit', 'panel.cfg', '--stop-time', '--scenario', 'flight_state.txt'];
  const wine = ['sh', path.join(root, 'scripts/wine-run.sh'), path.join(tools, 'panel_bench.exe')];
  [benches.windows, benches.linux] = await Promise.all([
    startBench(options, { command: wine, gauges: '.', cwd: edited.windows, group: true }),
    startBench(options, { cwd: edited.linux }),
  ]);
  browser = await launchChromium();
});

after(async () => {
  if (browser) await browser.close();
  for (const b of Object.values(benches)) stopBench(b.server);
  spawnSync('sh', [path.join(root, 'scripts/wine-run.sh'), '--stop'], { stdio: 'ignore' });
});

test('the Windows bench sends the Linux bench\'s pictures, byte for byte, click after click', async () => {
  const [windows, linux] = await Promise.all(
    [benches.windows, benches.linux].map(async (b) => clickThrough(await openPanel(b.url))));
  // Every step drew something, so that each comparison is one of pixels.
  for (const step of Object.keys(linux)) assert.ok(linux[step].length > 0, `${step}: no patch`);
  for (const step of Object.keys(linux)) comparePatches(step, linux[step], windows[step]);

  // A tab that joins now gets every shown window whole: the same on both.
  const [lateWindows, lateLinux] = await Promise.all([benches.windows, benches.linux].map(async (b) => {
    const panel = await openPanel(b.url);
    await waitForPicture(panel.page, 10);
    await pictureTaken(panel, 0);
    return panel;
  }));
  comparePatches('joined-later', lateLinux.pictures.flat(), lateWindows.pictures.flat());
});

test('an edit saved through the Windows bench is the Linux bench\'s, and both read it back', async () => {
  const original = readFileSync(path.join(tools, 'panel/panel.cfg'));
  await Promise.all([benches.windows, benches.linux].map(async (b) => {
    const page = await browser.newPage();
    page.setDefaultTimeout(kWaitMs);
    await page.goto(b.url + '?test');
    await page.waitForFunction(() => window.panelTest?.editor.arrangement);
    await page.evaluate(() => window.panelTest.send('edit move 0 0 31 52'));
    await page.waitForFunction(() => {
      const clock = window.panelTest.editor.arrangement.windows.find((w) => w.ident === 0).gauges[0];
      return clock.x === 31 && clock.y === 52;
    });
    await page.evaluate(() => window.panelTest.send('edit save'));
    await page.waitForFunction(() => !window.panelTest.editor.arrangement.unsaved);
  }));
  const saved = { windows: readFileSync(path.join(edited.windows, 'panel.cfg')), linux: readFileSync(path.join(edited.linux, 'panel.cfg')) };
  assert.ok(saved.linux.toString().includes('\ngauge00=NavInstruments!Clock, 31, 52, 126\n'));
  assert.ok(saved.windows.equals(saved.linux), 'the same file saved on both');
  for (const folder of Object.values(edited))
    assert.ok(readFileSync(path.join(folder, 'panel.cfg.bak')).equals(original), `${folder}: the backup`);
  // The Linux bench reads the Windows bench's file as its own; the Windows
  // bench's check of the Linux one runs in test.sh's next wine step.
  for (const folder of Object.values(edited)) {
    const check = spawnSync(bench, ['check', path.join(folder, 'panel.cfg'), '--gauges', gauges], { encoding: 'utf8' });
    assert.equal(check.status, 0, check.stdout + check.stderr);
    assert.match(check.stdout, /23 windows, 0 problems/);
  }
});
