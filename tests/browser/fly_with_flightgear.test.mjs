// scripts/fly-with-flightgear.sh --check as a newcomer runs it after ./run.sh:
// in a copy of the project whose tests/browser/ has no node_modules, with
// FlightGear's part played by the recorded flight (flightgear_stand_in.mjs).
// Needs no package and no FlightGear.
//
//   BENCH=build/native/cli/panel_bench GAUGES=build/native/gauges node --test
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import dgram from 'node:dgram';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// As bench.mjs finds them, without its browser package.
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const bench = path.resolve(root, process.env.BENCH || 'build/native/cli/panel_bench');
const gauges = path.resolve(root, process.env.GAUGES || 'build/native/gauges');

// What a fresh clone holds that the check path reads.
const COPIED = [
  'scripts/fly-with-flightgear.sh',
  'tests/browser/flightgear_check.mjs',
  'tests/browser/flightgear_stand_in.mjs',
  'tests/browser/package.json',
  'tests/browser/package-lock.json',
  'resources/flightgear/panel-out.xml',
  'resources/flightgear/panel-in.xml',
  'resources/panels/flight_state.txt',
  'tests/fixtures/flightgear/turn.csv',
];
// A take-off, from 40 s into the recording as it lifts off: it climbs
// through 300 ft above the ground at 63 s, then turns from 080 towards 145.
const REPLAY_FROM_S = 40;
const TURN_TO_DEG = 120;
const SCRIPT_LIMIT_MS = 240000;

let clone;
before(() => {
  clone = fs.mkdtempSync(path.join(os.tmpdir(), 'fly-check-clone-'));
  for (const file of COPIED) {
    fs.mkdirSync(path.join(clone, path.dirname(file)), { recursive: true });
    fs.copyFileSync(path.join(root, file), path.join(clone, file));
  }
});
after(() => {
  if (clone) fs.rmSync(clone, { recursive: true, force: true });
});

function freePort(kind) {
  return new Promise((resolve) => {
    if (kind === 'udp') {
      const s = dgram.createSocket('udp4');
      s.bind(0, '127.0.0.1', () => {
        const { port } = s.address();
        s.close(() => resolve(port));
      });
    } else {
      const s = net.createServer();
      s.listen(0, '127.0.0.1', () => {
        const { port } = s.address();
        s.close(() => resolve(port));
      });
    }
  });
}

// Runs the clone's script with these options and this stand-in; resolves to
// its exit code and everything it printed. A script still running at the
// limit is killed and rejects: a killed script has no exit code to compare.
async function runScript(options, standInOptions) {
  const env = {
    ...process.env,
    BENCH: bench,
    GAUGES: gauges,
    PANEL_PORT: String(await freePort('tcp')),
    FG_OUT_PORT: String(await freePort('udp')),
    FG_IN_PORT: String(await freePort('udp')),
    FG_TELNET_PORT: String(await freePort('tcp')),
    FLIGHTGEAR_STAND_IN: [process.execPath,
      path.join(clone, 'tests/browser/flightgear_stand_in.mjs'), ...standInOptions].join(' '),
  };
  delete env.FG_LOG_DIR;
  const child = spawn('bash', [path.join(clone, 'scripts/fly-with-flightgear.sh'), ...options],
    { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (d) => { output += d; });
  child.stderr.on('data', (d) => { output += d; });
  let killed = false;
  const limit = setTimeout(() => { killed = true; child.kill('SIGTERM'); }, SCRIPT_LIMIT_MS);
  const [code, signal] = await new Promise((resolve) => child.on('exit', (c, s) => resolve([c, s])));
  clearTimeout(limit);
  if (killed || code === null) {
    throw new Error(`the script ${killed ? `ran past ${SCRIPT_LIMIT_MS / 1000} s and was killed`
      : `was killed by ${signal}`}:\n${output}`);
  }
  return { code, output };
}

const inTmp = () => new Set(fs.readdirSync(os.tmpdir())
  .filter((n) => n.startsWith('xvfb-run.') || n.startsWith('fly-with-flightgear')));

test('the check of a take-off and turn passes on the recorded flight with no Node package',
  async () => {
  const tmpBefore = inTmp();
  const { code, output } = await runScript(
    ['--check', '--takeoff', '--turn-to', String(TURN_TO_DEG)],
    ['--recording', path.join(clone, 'tests/fixtures/flightgear/turn.csv'),
      '--from-s', String(REPLAY_FROM_S)]);
  assert.equal(code, 0, output);
  assert.doesNotMatch(output, /FAIL|ERR_MODULE_NOT_FOUND/, output);
  for (const value of ['altimeter', 'airspeed', 'heading indicator', 'engine', 'COM 1 (MHz)']) {
    assert.match(output, new RegExp(`ok +${value.replace(/[()]/g, '\\$&')}`), value);
  }
  assert.match(output, /ok +COM 1 knob: FlightGear's COM 1 123\.900 -> 124\.900 MHz/);
  assert.match(output, new RegExp(`ok +turned \\d+ degrees, from \\d+ to \\d+, in \\d+ s ` +
    `\\(wanted ${TURN_TO_DEG}\\)`));
  // Nothing was installed, and a run that went well leaves nothing behind.
  assert.ok(!fs.existsSync(path.join(clone, 'tests/browser/node_modules')));
  assert.ok(!fs.existsSync(path.join(clone, 'build/fly-with-flightgear')));
  assert.deepEqual(inTmp(), tmpBefore);
});

test('a FlightGear that dies leaves its logs, named, and a non-zero exit', async () => {
  const { code, output } = await runScript(['--check'], ['--exit-at-once']);
  assert.notEqual(code, 0);
  assert.match(output, /no data from FlightGear/);
  const kept = path.join(clone, 'build/fly-with-flightgear');
  for (const log of ['fgfs.log', 'bench.log']) {
    assert.ok(output.includes(path.join(kept, log)), output);
    assert.ok(fs.existsSync(path.join(kept, log)), log);
  }
  assert.match(fs.readFileSync(path.join(kept, 'fgfs.log'), 'utf8'), /exiting at once/);
  assert.ok(!fs.existsSync(path.join(kept, 'tmp')));
});

test('an option without its value is a clear error', async () => {
  const cases = [
    [['--screenshot'], /--screenshot needs a PNG file name/],
    [['--check', '--record', '--takeoff'], /--record needs a file name/],
    [['--turn-to', '360'], /bad heading '360'/],
    [['--minutes', 'ten'], /bad number 'ten'/],
  ];
  for (const [options, message] of cases) {
    const { code, output } = await runScript(options, ['--exit-at-once']);
    assert.equal(code, 2, options.join(' '));
    assert.match(output, message);
    assert.doesNotMatch(output, /unbound variable/);
  }
});
