// The mouse, as the simulator gives it to the gauges: a press, drags and a
// release in window pixels at 100%, the cursor of the area under the
// pointer and a tooltip naming it.

import { messages } from './protocol.js';

const TOOLTIP_DELAY_MS = 350;

const CURSORS = {
  hand: 'pointer',
  up: arrowCursor('M8 1 L15 9 L10 9 L10 15 L6 15 L6 9 L1 9 Z', 'n-resize'),
  down: arrowCursor('M8 15 L15 7 L10 7 L10 1 L6 1 L6 7 L1 7 Z', 's-resize'),
  '': 'default',
};
function arrowCursor(path, fallback) {
  const svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>" +
    "<path d='" + path + "' fill='white' stroke='black' stroke-width='1'/></svg>";
  return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '") 8 8, ' + fallback;
}

// The window pixel under a client point, for a canvas shown at `rect` whose
// window is `windowWidth` pixels wide.
export function windowPoint(rect, windowWidth, clientX, clientY) {
  const z = rect.width / windowWidth;
  return { x: Math.floor((clientX - rect.left) / z), y: Math.floor((clientY - rect.top) / z) };
}

// The cursor and help text at a window point: the first area (of the
// panel message's [x, y, width, height, cursor, help]) that has one.
export function areaAt(areas, p) {
  let cursor = '', help = '';
  for (const [x, y, width, height, areaCursor, text] of areas) {
    if (p.x < x || p.y < y || p.x >= x + width || p.y >= y + height) continue;
    if (areaCursor && !cursor) cursor = areaCursor;
    if (text && !help) help = text;
  }
  return { cursor, help };
}

// A drag point as the bench takes it: at most the drag margin outside the
// window.
export function dragPoint(p, limits) {
  const m = limits.drag_margin_px;
  const clamp = (v) => Math.min(m, Math.max(-m, v));
  return { x: clamp(p.x), y: clamp(p.y) };
}

export function createMouse(page, { tooltip, send }) {
  let tooltipTimer = 0;
  const hideTooltip = () => { clearTimeout(tooltipTimer); tooltip.hidden = true; };

  function hover(w, e) {
    const area = areaAt(w.config.areas,
      windowPoint(w.canvas.getBoundingClientRect(), w.config.width, e.clientX, e.clientY));
    w.canvas.style.cursor = CURSORS[area.cursor] || 'default';
    hideTooltip();
    if (!area.help) return;
    tooltipTimer = setTimeout(() => {
      tooltip.textContent = area.help;
      tooltip.style.left = e.clientX + 14 + 'px';
      tooltip.style.top = e.clientY + 16 + 'px';
      tooltip.hidden = false;
    }, TOOLTIP_DELAY_MS);
  }

  // Gives a window's canvas the gauges' mouse; while the page edits, its
  // clicks are the editor's. One pointer presses at a time: on a touch
  // screen a second finger presses nothing and drags nothing.
  return function attach(w) {
    let pressedBy = null;
    const c = w.canvas;
    const point = (e) =>
      windowPoint(c.getBoundingClientRect(), w.config.width, e.clientX, e.clientY);
    c.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || !e.isPrimary || pressedBy !== null || page.editing) return;
      const p = point(e);
      if (p.x < 0 || p.y < 0 || p.x >= w.config.width || p.y >= w.config.height) return;
      pressedBy = e.pointerId;
      c.setPointerCapture(e.pointerId);
      tooltip.hidden = true;
      send(messages.press(w.config.ident, p.x, p.y));
      e.preventDefault();
    });
    c.addEventListener('pointermove', (e) => {
      if (pressedBy === null) { hover(w, e); return; }
      if (e.pointerId !== pressedBy) return;
      const p = dragPoint(point(e), page.limits);
      send(messages.drag(p.x, p.y));
    });
    const up = (e) => {
      if (pressedBy === null || e.pointerId !== pressedBy) return;
      pressedBy = null;
      send(messages.release());
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('lostpointercapture', up);
    c.addEventListener('pointerleave', hideTooltip);
  };
}
