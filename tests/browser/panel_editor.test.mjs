// Arranging a panel in Debian's chromium, headless: the bench serves a copy
// of tests/fixtures/arranged_panel in edit mode, and these tests drag,
// resize, add from the palette (by a click and by dragging), save, undo, send
// a bad edit, add a window and set its keys, and keep a pop-up open.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
//
// A screenshot of edit mode goes to build/panel-editor.png.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bench, gauges, launchChromium, root, startBench, stopBench } from './bench.mjs';

const folder = mkdtempSync(path.join(os.tmpdir(), 'arranged-panel-'));
const cfg = path.join(folder, 'panel.cfg');
cpSync(path.join(root, 'tests/fixtures/arranged_panel'), folder, { recursive: true });
const original = readFileSync(cfg, 'utf8');

let server, browser, page;
const pageErrors = [];

const arrangement = () => page.evaluate(() => window.panelTest.editor.arrangement);
const mainGauges = async () => (await arrangement()).windows.find((w) => w.ident === 0).gauges;
// Resolves once the bench has answered with an arrangement whose main window
// has `want.count` gauges and gauge `want.index` at the values in `want`
// (x, y, width), or is saved (`want.saved`), and the page has drawn its boxes.
async function arrangementWhere(want) {
  await page.waitForFunction((w) => {
    const a = window.panelTest.editor.arrangement;
    const overlay = window.panelTest.editor.overlays.get(0);
    if (!a || !overlay || !overlay.isConnected) return false;
    const gauges = a.windows.find((v) => v.ident === 0).gauges;
    if (overlay.querySelectorAll('.gauge-box').length !== gauges.length) return false;
    if (w.count !== undefined && gauges.length !== w.count) return false;
    if (w.saved && a.unsaved) return false;
    const g = gauges[w.index ?? 0];
    return ['x', 'y', 'width'].every((k) => w[k] === undefined || g[k] === w[k]);
  }, want);
}
const windowOf = async (ident) => (await arrangement()).windows.find((w) => w.ident === ident);
// Resolves once the arrangement's window `ident` has the values in `want`,
// and the window is open on the page.
async function windowWhere(ident, want) {
  await page.waitForFunction(([ident, w]) => {
    const a = window.panelTest.editor.arrangement;
    const win = a && a.windows.find((v) => v.ident === ident);
    return win && window.panelTest.state.windows.has(ident) &&
      Object.keys(w).every((k) => JSON.stringify(win[k]) === JSON.stringify(w[k]));
  }, [ident, want]);
}
const box = (index) => page.locator('.edit-overlay[data-ident="0"] .gauge-box').nth(index);

async function dragBy(locator, dx, dy) {
  const b = await locator.boundingBox();
  const x = b.x + Math.min(8, b.width / 2), y = b.y + Math.min(8, b.height / 2);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2);
  await page.mouse.move(x + dx, y + dy);
  await page.mouse.up();
}

before(async () => {
  let url;
  ({ server, url } = await startBench(['--edit', cfg]));
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  page.on('pageerror', (e) => pageErrors.push(e.message));
  await page.goto(url + '?test');
  await page.waitForFunction(() => window.panelTest?.editor.arrangement && window.panelTest.state.windows.has(0));
  await page.locator('#edit-mode').check();
});

after(async () => {
  if (browser) await browser.close();
  stopBench(server);
  rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(pageErrors, []);
});

test('drag a gauge, resize it, add one from the palette, save, and undo', async () => {
  const [, altimeter] = await mainGauges();
  assert.deepEqual([altimeter.name, altimeter.x, altimeter.y], ['FlightInstruments!Altimetro', 220, 20]);

  await dragBy(box(1), 37, 23);
  await arrangementWhere({ index: 1, x: 257, y: 43 });

  // The corner handle keeps the aspect.
  await dragBy(box(1).locator('.resize-handle'), 30, 5);
  await arrangementWhere({ index: 1, width: 210 });
  const resized = (await mainGauges())[1];
  assert.ok(Math.abs(resized.width / resized.height - altimeter.width / altimeter.height) < 0.02,
    `${resized.width}x${resized.height} keeps the aspect of ${altimeter.width}x${altimeter.height}`);

  await page.locator('.palette-gauge', { hasText: 'RadioStack!RadioAdf \u2014' }).click();
  await arrangementWhere({ count: 4 });

  await page.locator('#edit-save').click();
  await arrangementWhere({ saved: true });
  const saved = readFileSync(cfg, 'utf8');
  assert.equal(readFileSync(cfg + '.bak', 'utf8'), original);
  // Only the main window's gauge lines changed, renumbered in drawing order.
  const mainSection = (text) => text.slice(text.indexOf('[Window00]'), text.indexOf('[Window01]'));
  assert.equal(saved.replace(mainSection(saved), ''), original.replace(mainSection(original), ''));
  assert.equal(mainSection(saved), mainSection(original).replace(
    'gauge01=FlightInstruments!Altimetro, 220, 20, 180   // altimeter\n' +
    'gauge02=NavInstruments!Clock, 420, 20, 126\n',
    `gauge01=FlightInstruments!Altimetro, 257, 43, 210, ${resized.height}   // altimeter\n` +
    'gauge02=NavInstruments!Clock, 420, 20, 126\n' +
    'gauge03=RadioStack!RadioAdf, 0, 0\n'));
  // The bench's own reader takes the saved file.
  const check = spawnSync(bench, ['check', cfg, '--gauges', gauges], { encoding: 'utf8' });
  assert.ok(check.status === 0 || check.status === 1, check.stderr);
  assert.doesNotMatch(check.stdout + check.stderr, /cfg:\d+: (expected|bad|line)/);

  for (let i = 0; i < 3; ++i) await page.locator('#edit-undo').click();
  await arrangementWhere({ count: 3, index: 1, x: 220 });
  assert.equal((await mainGauges())[1].y, 20, 'the old position is back');
});

test('a refused edit changes nothing and shows the error', async () => {
  const before = JSON.stringify(await arrangement());
  await page.evaluate(() => window.panelTest.send('edit move 0 99 1 1'));
  await page.waitForFunction(() => window.panelTest.state.errors.some((e) => e.includes('has no gauge')));
  await page.evaluate(() => window.panelTest.send('edit move 0 0 5000 1'));
  await page.waitForFunction(() => window.panelTest.state.errors.some((e) => e.includes('outside window 0')));
  assert.equal(JSON.stringify(await arrangement()), before);
});

test('arrow keys nudge the selected gauge, by ten with Shift', async () => {
  await page.screenshot({ path: path.join(root, 'build/panel-editor.png') });
  await box(0).click();
  const start = (await mainGauges())[0];
  await page.keyboard.press('ArrowRight');
  await arrangementWhere({ index: 0, x: 21 });
  await page.keyboard.press('Shift+ArrowDown');
  await arrangementWhere({ index: 0, y: 30 });
  assert.deepEqual([start.x, start.y], [20, 20]);
});

test('with edit mode off, clicks reach the gauges again', async () => {
  await page.locator('#edit-mode').uncheck();
  assert.equal(await page.evaluate(() => window.panelTest.state.editing), false);
  assert.equal(await page.locator('.edit-overlay[data-ident="0"]').isVisible(), false);
});

test('add a window through the page, set its keys, and save: the file reads back with it', async () => {
  await page.locator('#edit-mode').check();
  await page.locator('#window-add summary').click();
  await page.locator('#new-window-ident').fill('77');
  await page.locator('#new-window-title').fill('Fuel gauges');
  await page.locator('#new-window-width').fill('300');
  await page.locator('#new-window-height').fill('200');
  await page.locator('#new-window-button').click();
  // A new window opens at once, chosen in the side bar.
  await windowWhere(77, { title: 'Fuel gauges', width: 300, height: 200, shown: false });
  assert.equal(await page.locator('#edit-window').inputValue(), '77');

  await page.locator('#window-width').fill('320');
  await page.locator('#window-width').press('Tab');
  await windowWhere(77, { width: 320 });
  await page.locator('#window-visible').check();
  await page.locator('#window-position').selectOption('8');
  await page.locator('#window-colour').fill('#102030');
  await page.locator('#window-bitmap').fill('wall.bmp');
  await page.locator('#window-bitmap').press('Tab');
  await windowWhere(77, { shown: true, position: 8, background: [16, 32, 48], bitmap: 'wall.bmp' });
  // A bitmap that is not in the panel folder is refused.
  await page.locator('#window-bitmap').fill('nowhere.bmp');
  await page.locator('#window-bitmap').press('Tab');
  await page.waitForFunction(() => window.panelTest.state.errors.some((e) => e.includes('nowhere.bmp')));
  assert.equal((await windowOf(77)).bitmap, 'wall.bmp');
  assert.equal(await page.locator('#window-bitmap').inputValue(), 'wall.bmp');

  await page.locator('#edit-save').click();
  await arrangementWhere({ saved: true });
  const saved = readFileSync(cfg, 'utf8');
  assert.match(saved, /\nWindow01=Radio stack\nWindow02=Fuel gauges\n/);
  assert.ok(saved.endsWith('\n[Window02]\nsize_mm=320,200\nfile=wall.bmp\nbackground_color=16,32,48\n' +
    'position=8\nvisible=1\nident=77\n'), saved);
  const check = spawnSync(bench, ['check', cfg, '--gauges', gauges], { encoding: 'utf8' });
  assert.ok(check.status === 0 || check.status === 1, check.stderr);
  assert.doesNotMatch(check.stdout + check.stderr, /cfg:\d+: (expected|bad|line)/);
});

test('a gauge dragged from the palette lands where it is dropped', async () => {
  const count = (await mainGauges()).length;
  const overlay = page.locator('.edit-overlay[data-ident="0"]');
  await page.locator('.palette-gauge', { hasText: 'NavInstruments!Warning_stall \u2014' })
    .dragTo(overlay, { targetPosition: { x: 300, y: 260 } });
  await arrangementWhere({ count: count + 1, index: count, x: 300, y: 260 });
  const dropped = await box(count).boundingBox();
  const window0 = await overlay.boundingBox();
  assert.deepEqual([Math.round(dropped.x - window0.x), Math.round(dropped.y - window0.y)], [300, 260]);
});

test('a pop-up stays open, where it was moved, across an edit', async () => {
  await page.evaluate(() => window.panelTest.send('open 1012'));
  await windowWhere(1012, {});
  const title = page.locator('.window[data-ident="1012"] .title span');
  const at = await title.boundingBox();
  await page.mouse.move(at.x + 20, at.y + 5);
  await page.mouse.down();
  await page.mouse.move(at.x + 50, at.y + 25);
  await page.mouse.up();
  const moved = await page.locator('.window[data-ident="1012"]').boundingBox();

  const [first] = await mainGauges();
  await page.evaluate((x) => window.panelTest.send('edit move 0 0 ' + x + ' 20'), first.x + 3);
  await arrangementWhere({ index: 0, x: first.x + 3 });
  await windowWhere(1012, {});
  assert.deepEqual(await page.locator('.window[data-ident="1012"]').boundingBox(), moved);
});
