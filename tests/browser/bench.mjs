// What the browser tests share: where the bench, its gauges and chromium are,
// the bench started on a free port, and chromium as these machines run it.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges CHROMIUM=/usr/bin/chromium
//
// Paths are relative to the project folder.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const bench = path.resolve(root, process.env.BENCH || 'build/native/cli/panel_bench');
export const gauges = path.resolve(root, process.env.GAUGES || 'build/native/gauges');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

const running = new Set();
// A time limit that stops the tests stops the bench too.
process.on('SIGTERM', () => {
  for (const server of running) server.kill('SIGTERM');
  process.exit(1);
});

// Starts `panel_bench serve --gauges GAUGES --port 0 ARGS...` and resolves
// to { server, url, line } once it prints the page's address (`line`: the
// whole line, with the keys when it serves on the network); a bench that
// exits first rejects with what it wrote to stderr. Another bench is started
// by `command` (its program and first arguments, such as the Windows bench
// under wine), with its own `gauges` folder, in `cwd`; `group` runs it in a
// process group of its own, which stopBench ends whole (wine's with it).
export function startBench(args, { command = [bench], gauges: folder = gauges, cwd, group = false } = {}) {
  const log = [];
  const server = spawn(command[0], [...command.slice(1), 'serve', '--gauges', folder, '--port', '0', ...args],
    { stdio: ['ignore', 'pipe', 'pipe'], cwd, detached: group });
  server.group = group;
  running.add(server);
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/(http:\/\/[^\s]+\/)[^\n]*\n/);
      if (m) resolve({ server, url: m[1], line: m[0] });
    });
    server.stderr.on('data', (d) => log.push(String(d)));
    server.on('exit', (code) => {
      running.delete(server);
      reject(new Error(`bench exited with ${code}: ${log.join('')}`));
    });
  });
}

export function stopBench(server) {
  if (!server) return;
  server.removeAllListeners('exit');
  running.delete(server);
  if (server.group) {
    try { process.kill(-server.pid, 'SIGTERM'); } catch { /* already gone */ }
  } else {
    server.kill('SIGTERM');
  }
}

// Resolves once a bench stopped by stopBench has exited (its port is free).
export function benchExited(server) {
  if (server.exitCode !== null || server.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => server.once('exit', resolve));
}

// Debian's chromium, headless, with nothing fetched from the network; `extra`:
// more of its switches.
export function launchChromium(extra = []) {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', ...extra],
  });
}

// --- The page as the tests click it ---

// The bench's map of a window's mouse areas: [x, y, width, height, cursor, help].
export async function areas(p, ident) {
  return p.evaluate((id) => window.panelTest.state.panel.windows.find((w) => w.ident === id).areas, ident);
}
export const helpArea = (list, help) => list.find((a) => a[5] === help);
const inside = (a, outer) =>
  a[0] >= outer[0] && a[1] >= outer[1] && a[0] + a[2] <= outer[0] + outer[2] && a[1] + a[3] <= outer[1] + outer[3];
// Child areas (those with a cursor) within a help area, left to right.
export const childrenOf = (list, outer) =>
  list.filter((a) => a[4] && inside(a, outer)).sort((a, b) => a[0] - b[0]);

// A point of a window (window pixels at 100%) on the page.
export async function pagePoint(p, ident, x, y) {
  const box = await p.locator('#window-' + ident).boundingBox();
  const w = await p.evaluate((id) => window.panelTest.state.panel.windows.find((v) => v.ident === id).width, ident);
  const z = box.width / w;
  return { x: box.x + (x + 0.5) * z, y: box.y + (y + 0.5) * z };
}
export const centre = (a) => [a[0] + Math.floor(a[2] / 2), a[1] + Math.floor(a[3] / 2)];

// Resolves once `fn`, run in the page with `arg`, gives a truthy value, which
// it may give in a promise (Playwright's waitForFunction takes a promise for
// a truthy value at once).
export async function waitInPage(p, fn, arg, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  while (!(await p.evaluate(fn, arg))) {
    if (Date.now() > end) throw new Error(`waited ${timeoutMs} ms in vain for ${fn}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Resolves once a window's canvas holds a picture (the first patch drawn),
// on the whole panel's page or a window page.
export function waitForPicture(p, ident) {
  return waitInPage(p, async (id) => {
    const { data } = await window.panelTest.pixels(id);
    for (let i = 3; data && i < data.length; i += 4 * 97) if (data[i] !== 0) return true;
    return false;
  }, ident);
}
