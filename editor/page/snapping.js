// Snapping for the editor: the guides of a window (its edges and centre and
// those of its other gauges), a position moved onto the nearest guide, and a
// point kept within the window. Units are the window's design units.

// How near an edge or centre must come to a guide to snap to it.
export const SNAP_UNITS = 4;

// The guides of window `win` ({width, height, gauges}), without gauge `skip`.
export function guides(win, skip) {
  const xs = [0, win.width, win.width / 2], ys = [0, win.height, win.height / 2];
  win.gauges.forEach((g, i) => {
    if (i === skip) return;
    xs.push(g.x, g.x + g.width, g.x + g.width / 2);
    ys.push(g.y, g.y + g.height, g.y + g.height / 2);
  });
  return { xs, ys };
}

// Moves a position so that one of the box's edges or its centre meets the
// nearest guide within SNAP_UNITS; returns the position and the guide met,
// or the position as it was and null.
export function snap(pos, size, lines) {
  let best = null;
  for (const line of lines)
    for (const offset of [0, size, size / 2]) {
      const d = line - (pos + offset);
      if (Math.abs(d) <= SNAP_UNITS && (!best || Math.abs(d) < Math.abs(best.d)))
        best = { d, line };
    }
  return best ? { pos: Math.round(pos + best.d), line: best.line } : { pos, line: null };
}

// A point rounded to whole units and kept within the window.
export function clampInto(win, x, y) {
  return {
    x: Math.min(win.width - 1, Math.max(0, Math.round(x))),
    y: Math.min(win.height - 1, Math.max(0, Math.round(y))),
  };
}
