// What the browser tests share: where the bench, its gauges and chromium are,
// the bench started on a free port, and chromium as these machines run it.
//
//   BENCH=build/native/host/panel_bench GAUGES=build/native/gauges CHROMIUM=/usr/bin/chromium
//
// Paths are relative to the project folder.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const bench = path.resolve(root, process.env.BENCH || 'build/native/host/panel_bench');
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
// exits first rejects with what it wrote to stderr.
export function startBench(args) {
  const log = [];
  const server = spawn(bench, ['serve', '--gauges', gauges, '--port', '0', ...args],
    { stdio: ['ignore', 'pipe', 'pipe'] });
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
  server.kill('SIGTERM');
}

// Debian's chromium, headless, with nothing fetched from the network.
export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}
