// A window page's pointer: a finger, a pen or the mouse works the gauges as
// the simulator's mouse would. A tap is a press and a release; a finger held
// keeps the press (the bench repeats a held area) until it is lifted; a
// finger moved drags. Only one pointer presses at a time: a second finger
// (or a palm) while one is down presses nothing.

import { messages } from './protocol.js';
import { windowPoint, dragPoint } from './mouse.js';

// Which pointer holds the press: the first primary one to go down; every
// event of another pointer is ignored until it is lifted.
export function createPressGate() {
  let holder = null;
  return {
    down(e) {
      if (holder !== null || !e.isPrimary || e.button !== 0) return false;
      holder = e.pointerId;
      return true;
    },
    moves(e) { return holder !== null && e.pointerId === holder; },
    up(e) {
      if (holder === null || e.pointerId !== holder) return false;
      holder = null;
      return true;
    },
    held: () => holder !== null,
  };
}

// Gives `canvas` the gauges' pointer for the window `config()` names
// (ident, width, height); `limits()` the bench's limits; `send` the socket.
export function attachTouch(canvas, { config, limits, send }) {
  const gate = createPressGate();
  const point = (e) =>
    windowPoint(canvas.getBoundingClientRect(), config().width, e.clientX, e.clientY);
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    const c = config();
    if (!c) return;
    const p = point(e);
    if (p.x < 0 || p.y < 0 || p.x >= c.width || p.y >= c.height) return;
    if (!gate.down(e)) return;
    canvas.setPointerCapture(e.pointerId);
    send(messages.press(c.ident, p.x, p.y));
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!gate.moves(e)) return;
    e.preventDefault();
    const p = dragPoint(point(e), limits());
    send(messages.drag(p.x, p.y));
  });
  const up = (e) => { if (gate.up(e)) send(messages.release()); };
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  canvas.addEventListener('lostpointercapture', up);
  // A long press would open the browser's menu over the gauge.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  return gate;
}
