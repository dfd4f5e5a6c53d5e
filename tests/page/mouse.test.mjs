// Where the pointer falls in a window, and what the area there shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { areaAt, dragPoint, windowPoint } from '../../live/page/mouse.js';
import { openingPlace, zLayer } from '../../live/page/windows.js';

test('a client point becomes a whole window pixel at any shown size', () => {
  const cases = [
    // canvas rect, window width, client point, window pixel
    [{ left: 100, top: 50, width: 1400 }, 1400, [100, 50], { x: 0, y: 0 }],
    [{ left: 100, top: 50, width: 1400 }, 1400, [1499.9, 60.5], { x: 1399, y: 10 }],
    [{ left: 0, top: 0, width: 2800 }, 1400, [3, 3], { x: 1, y: 1 }],     // 200%
    [{ left: 0, top: 0, width: 700 }, 1400, [10, 10], { x: 20, y: 20 }],  // 50%
    [{ left: 10, top: 10, width: 700 }, 1400, [5, 9], { x: -10, y: -2 }], // outside
  ];
  for (const [rect, width, [cx, cy], want] of cases)
    assert.deepEqual(windowPoint(rect, width, cx, cy), want);
});

test('the first area with a cursor and the first with help text are shown', () => {
  const areas = [
    [0, 0, 100, 100, '', 'Altimeter'],
    [10, 10, 20, 20, 'up', ''],
    [10, 10, 40, 40, 'down', 'Knob'],
  ];
  assert.deepEqual(areaAt(areas, { x: 15, y: 15 }), { cursor: 'up', help: 'Altimeter' });
  assert.deepEqual(areaAt(areas, { x: 45, y: 45 }), { cursor: 'down', help: 'Altimeter' });
  assert.deepEqual(areaAt(areas, { x: 30, y: 30 }), { cursor: 'down', help: 'Altimeter' });
  assert.deepEqual(areaAt(areas, { x: 100, y: 5 }), { cursor: '', help: '' });  // right edge excluded
});

test('a drag point stays within the bench\'s margin', () => {
  const limits = { drag_margin_px: 4000 };
  assert.deepEqual(dragPoint({ x: -4001, y: 4000 }, limits), { x: -4000, y: 4000 });
  assert.deepEqual(dragPoint({ x: 12, y: 99999 }, limits), { x: 12, y: 4000 });
});

test('windows stack by zorder layer, and keep their place across an edit', () => {
  assert.deepEqual([0, 3, 5].map((z) => zLayer([5, 0, 3, 0], z)), [1, 2, 3]);
  const config = { x: 10, y: 20 };
  assert.deepEqual(openingPlace(config, undefined), { x: 10, y: 20 });
  assert.deepEqual(openingPlace(config, { x: 300, y: 40, from: { x: 10, y: 20 } }), { x: 300, y: 40 });
  // The edit moved the window's section: its new place wins.
  assert.deepEqual(openingPlace(config, { x: 300, y: 40, from: { x: 0, y: 0 } }), { x: 10, y: 20 });
});
