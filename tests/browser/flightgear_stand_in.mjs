// FlightGear's part in a flight, played by a recording of its output stream,
// so that scripts/fly-with-flightgear.sh can be run where FlightGear is not:
// started with FlightGear's own arguments in its place (FLIGHTGEAR_STAND_IN),
// it sends the recorded lines over UDP at their simulation times, takes the
// panel's input lines back, and answers FlightGear's telnet in data mode
// (`get`, `set`, `nasal` ... `##EOF##`, `run exit`). A property the panel or
// telnet set keeps that value from then on, as FlightGear's would; the height
// above the ground is the altimeter's over its first reading; `get` of any
// other property the recording does not hold answers an empty line. Lines
// of the loading screen (simulation time 0) are not played.
//
//   node flightgear_stand_in.mjs --recording CSV [--from-s S] [--exit-at-once]
//        [FlightGear's arguments: --generic=socket,out|in,...,PORT,udp,NAME --telnet=PORT]
// Node's own modules only: it runs where no package is installed.
import dgram from 'node:dgram';
import { readFileSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
// A FlightGear that dies while loading: nothing is sent.
if (args.includes('--exit-at-once')) {
  console.error('flightgear stand-in: exiting at once, as asked');
  process.exit(1);
}
const recording = option('--recording');
if (!recording) {
  console.error('flightgear stand-in: --recording CSV is needed');
  process.exit(2);
}
const fromS = Number(option('--from-s') ?? 0);

// The protocol files name the properties of each field, in order.
const nodes = (file) => [...readFileSync(path.join(root, 'resources/flightgear', file), 'utf8')
  .matchAll(/<node>([^<]+)<\/node>/g)].map((m) => m[1]);
const outputs = nodes('panel-out.xml');  // the simulation time first
const inputs = nodes('panel-in.xml');

const recorded = readFileSync(recording, 'utf8').split('\n').filter(Boolean)
  .map((l) => l.split(','))
  .filter((f) => f.length === outputs.length && Number(f[0]) > 0);
const lines = recorded.filter((f) => Number(f[0]) >= fromS);
if (lines.length === 0) {
  console.error(`flightgear stand-in: no line of ${recording} from ${fromS} s`);
  process.exit(1);
}

// The generic sockets and the telnet port from FlightGear's arguments.
let outPort, inPort, telnetPort;
for (const a of args) {
  const generic = /^--generic=socket,(out|in),\d+,[^,]*,(\d+),udp,/.exec(a);
  if (generic && generic[1] === 'out') outPort = Number(generic[2]);
  if (generic && generic[1] === 'in') inPort = Number(generic[2]);
  const telnet = /^--telnet=(\d+)$/.exec(a);
  if (telnet) telnetPort = Number(telnet[1]);
}
if (!outPort || !inPort || !telnetPort) {
  console.error('flightgear stand-in: FlightGear\'s --generic out and in and --telnet are needed');
  process.exit(2);
}

const set = new Map();  // property -> value set by the panel or over telnet
let at = 0;             // the line FlightGear is at
// The height above the ground, from the altimeter over the runway's height
// at the recording's start.
const ALTITUDE = outputs.indexOf('/instrumentation/altimeter/indicated-altitude-ft');
const AGL = '/position/altitude-agl-ft';
const value = (property) => {
  if (set.has(property)) return set.get(property);
  if (property === AGL) return (Number(lines[at][ALTITUDE]) - Number(recorded[0][ALTITUDE])).toFixed(3);
  const i = outputs.indexOf(property);
  return i >= 0 ? lines[at][i] : '';
};
const currentLine = () => outputs.map(value).join(',') + '\n';

const sender = dgram.createSocket('udp4');
const receiver = dgram.createSocket('udp4');
receiver.on('message', (m) => {
  const fields = String(m).trim().split(',');
  if (fields.length !== inputs.length) return;
  fields.forEach((v, i) => set.set(inputs[i], v));
});
receiver.bind(inPort, '127.0.0.1');

const telnet = net.createServer((socket) => {
  let buffer = '';
  let inNasal = false;
  socket.on('data', (d) => {
    buffer += d;
    let i;
    while ((i = buffer.indexOf('\n')) >= 0) {
      const command = buffer.slice(0, i).replace(/\r$/, '');
      buffer = buffer.slice(i + 1);
      if (inNasal) {
        inNasal = command !== '##EOF##';
        continue;
      }
      const [verb, property, ...rest] = command.split(' ');
      if (verb === 'get') socket.write(`${value(property)}\r\n`);
      else if (verb === 'set') set.set(property, rest.join(' '));
      else if (verb === 'nasal') inNasal = true;
      else if (verb === 'run' && property === 'exit') stop();
    }
  });
  socket.on('error', () => {});
});
telnet.listen(telnetPort, '127.0.0.1');

function stop() {
  clearTimeout(timer);
  telnet.close();
  sender.close();
  receiver.close();
  process.exit(0);
}
process.on('SIGTERM', stop);

// Each line at its simulation time after the first; the last one stays, as
// FlightGear's state does once the recording ends.
const started = Date.now();
let timer;
function play() {
  sender.send(currentLine(), outPort, '127.0.0.1');
  if (at + 1 >= lines.length) return;
  at += 1;
  const dueMs = (Number(lines[at][0]) - Number(lines[0][0])) * 1000;
  timer = setTimeout(play, Math.max(0, dueMs - (Date.now() - started)));
}
play();
