// The page protocol, the page's half (the bench's is live/protocol.h,
// which lists every message both ways): the text messages the page sends,
// the JSON messages it reads, and the panel's WebSocket. The limits the bench
// keeps (message length, zoom range, ...) arrive in the panel message's
// `limits`; the page holds no copies of them.

export const SOCKET_PATH = '/panel';
const RECONNECT_MS = 1000;
// The ranges the bench takes a page's health figures in.
const HEALTH_MAX_MS = 24 * 3600 * 1000;
const HEALTH_MAX_PER_SECOND = 1000;

// Messages to the bench, one short line of words each.
export const messages = {
  press: (ident, x, y) => `press ${ident} ${x} ${y}`,
  drag: (x, y) => `drag ${x} ${y}`,
  release: () => 'release',
  open: (ident) => `open ${ident}`,
  close: (ident) => `close ${ident}`,
  // `value` is already the text to send, with the control's decimals.
  set: (token, value) => `set ${token} ${value}`,
  preset: (name) => `preset ${name}`,
  demo: (running) => `demo ${running ? 'on' : 'off'}`,
  zoom: (zoomPercent) => `zoom ${zoomPercent}`,
  edit: (words) => `edit ${words}`,
  took: (serial) => `took ${serial}`,
  only: (ident) => `only ${ident}`,
  ping: (number) => `ping ${number}`,
  // The page's health figures (health.js), within the bench's ranges.
  health: (pictureAgeMs, roundTripMs, picturesPerSecond) => {
    const ms = (v) => Math.min(HEALTH_MAX_MS, Math.max(0, Math.round(v)));
    const rate = Math.min(HEALTH_MAX_PER_SECOND, Math.max(0, picturesPerSecond));
    return `health ${ms(pictureAgeMs)} ${ms(roundTripMs)} ${rate.toFixed(1)}`;
  },
};

// A window page's socket: the bench holds its first picture until the page
// has said its zoom, rather than send the window at 100% first.
export const WINDOW_SOCKET_QUERY = '?pictures=at-zoom';

// The messages the bench sends on the socket, by their `type`
// (live/bench_messages.h lists the same).
export const BENCH_MESSAGES = Object.freeze([
  'panel', 'zoom', 'windows', 'demo', 'vars', 'link', 'arrangement', 'pong', 'error',
]);

// The one dispatcher of the bench's messages on a page: `hear(m)` from tables
// of handlers by message type, each table's handler of `m.type` called in
// the order of the tables. A handler of a type the bench does not send is
// refused when the page starts, not left waiting for a message that never
// comes.
export function dispatcher(...tables) {
  for (const table of tables)
    for (const type of Object.keys(table))
      if (!BENCH_MESSAGES.includes(type)) throw new Error('the bench sends no message ' + type);
  return (m) => {
    for (const table of tables) table[m.type]?.(m);
  };
}

// A JSON text of the bench as a message object with a `type`; null for
// anything else.
export function parseMessage(text) {
  let m;
  try { m = JSON.parse(text); } catch { return null; }
  return m !== null && typeof m === 'object' && !Array.isArray(m) && typeof m.type === 'string'
    ? m : null;
}

// Whether the bench takes a message of this length; before the limits have
// arrived, any.
export function fitsLimits(text, limits) {
  return !limits || new TextEncoder().encode(text).length <= limits.max_message_bytes;
}

// The panel's socket, opened again a second after it closes. `handlers`:
// text(message) for each JSON message, picture(ArrayBuffer) for each picture,
// status(text, bad) for the connection's state, and if given opened() and
// closed() as the socket opens and closes.
export function openSocket(url, handlers) {
  let socket = null;
  const connect = () => {
    socket = new WebSocket(url);
    socket.binaryType = 'arraybuffer';
    socket.addEventListener('open', () => {
      handlers.status('connected', false);
      handlers.opened?.();
    });
    socket.addEventListener('message', (e) => {
      if (typeof e.data !== 'string') { handlers.picture(e.data); return; }
      const m = parseMessage(e.data);
      if (m) handlers.text(m);
    });
    socket.addEventListener('close', () => {
      handlers.status('disconnected; trying again', true);
      handlers.closed?.();
      setTimeout(connect, RECONNECT_MS);
    });
  };
  connect();
  return {
    // Bytes as they are, text or binary, while the socket is open.
    send(data) {
      if (socket.readyState === WebSocket.OPEN) socket.send(data);
    },
  };
}
