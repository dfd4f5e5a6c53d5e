// A panel file written the way real aircraft ship them (words for idents, an
// empty file=, keys in any case), served live in Debian's chromium, headless:
// the window menu opens and closes a window whose ident is a word.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { launchChromium, root, startBench, stopBench, waitForPicture } from './bench.mjs';

const panelFile = path.join(root, 'tests/fixtures/real_panels/symbolic_idents/panel.cfg');

let server, url, browser, page;
const consoleErrors = [];

// The key the page names a window by, from its title.
const keyOf = (title) => page.evaluate(
  (t) => window.panelTest.state.panel.windows.find((w) => w.title === t).ident, title);


before(async () => {
  ({ server, url } = await startBench(['--panel', panelFile]));
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1200, height: 800 } });
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(e.message));
  await page.goto(url + '?test');
  await page.waitForFunction(() => window.panelTest?.state.panel);
});

after(async () => {
  if (browser) await browser.close();
  stopBench(server);
});

test('the window menu opens and closes a window whose ident is a word', async () => {
  // The main window has a word for its ident too: drawn as any other.
  await waitForPicture(page, await keyOf('Main Panel'));
  const stack = await keyOf('Radio Stack');
  assert.ok(stack > 0xFFFFFFFF, 'a key no gauge can pass');
  const menuItems = () => page.locator('#window-menu button').allTextContents();
  await page.click('#window-menu-button');
  assert.deepEqual(await menuItems(), ['Main Panel', 'Radio Stack'], 'GPS has nomenu=1');
  await page.click('#window-menu button:text-is("Radio Stack")');
  await page.waitForSelector(`canvas#window-${stack}`);
  await waitForPicture(page, stack);
  await page.click('#window-menu-button');
  await page.click('#window-menu button:text-is("Radio Stack")');
  await page.waitForSelector(`canvas#window-${stack}`, { state: 'detached' });
  assert.deepEqual(consoleErrors, []);
});
