// The editor's snapping of gauges to guides.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clampInto, guides, snap, SNAP_UNITS } from '../../editor/page/snapping.js';

const win = {
  width: 400, height: 200,
  gauges: [{ x: 10, y: 20, width: 100, height: 50 }, { x: 200, y: 100, width: 40, height: 40 }],
};

test('the guides are the window\'s edges and centre and the other gauges\'', () => {
  assert.deepEqual(guides(win, 1), { xs: [0, 400, 200, 10, 110, 60], ys: [0, 200, 100, 20, 70, 45] });
  assert.deepEqual(guides(win, 0), { xs: [0, 400, 200, 200, 240, 220], ys: [0, 200, 100, 100, 140, 120] });
});

test('a box snaps its nearest edge or centre to the nearest guide within reach', () => {
  const cases = [
    // pos, size, guides, result
    [13, 20, [10], { pos: 10, line: 10 }],            // left edge
    [8 - 20, 20, [10], { pos: -10, line: 10 }],       // right edge: -12 + 20 = 8
    [103, 20, [115], { pos: 105, line: 115 }],        // centre
    [10 + SNAP_UNITS, 6, [10], { pos: 10, line: 10 }],  // just within reach
    [10 + SNAP_UNITS + 1, 2, [10], { pos: 15, line: null }],  // just out of it
    [50, 10, [47, 52], { pos: 52, line: 52 }],        // the nearer of two
    [50.4, 10, [], { pos: 50.4, line: null }],        // no guide: left as it was
  ];
  for (const [pos, size, lines, want] of cases)
    assert.deepEqual(snap(pos, size, lines), want, `${pos} size ${size} to ${lines}`);
});

test('a point is rounded and kept within the window', () => {
  assert.deepEqual(clampInto(win, -5, 3.6), { x: 0, y: 4 });
  assert.deepEqual(clampInto(win, 400, 200), { x: 399, y: 199 });
  assert.deepEqual(clampInto(win, 12.4, 199.4), { x: 12, y: 199 });
});
