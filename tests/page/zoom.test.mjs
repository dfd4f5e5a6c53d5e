// The zoom the page asks the bench for.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseZoomPercent } from '../../live/page/zoom.js';

const limits = { min_zoom_percent: 50, max_zoom_percent: 400, zoom_step_percent: 25 };

test('the zoom asked for is the shown size times the pixel ratio, to a step, within range', () => {
  const cases = [
    // shown %, pixel ratio, asked %
    [100, 1, 100],
    [50, 1, 50],
    [200, 2, 400],
    [200, 3, 400],     // above the range
    [50, 0.5, 50],     // below it
    [100, 1.25, 125],
    [100, 1.1, 100],   // to the nearest step
    [100, 1.15, 125],
    [175, 1.5, 275],   // 262.5 rounds up
  ];
  for (const [shown, ratio, want] of cases)
    assert.equal(chooseZoomPercent(shown, ratio, limits), want, `${shown}% at ratio ${ratio}`);
});

test('the zoom follows the limits the bench sent, not fixed ones', () => {
  const other = { min_zoom_percent: 100, max_zoom_percent: 300, zoom_step_percent: 50 };
  assert.equal(chooseZoomPercent(50, 1, other), 100);
  assert.equal(chooseZoomPercent(125, 1, other), 150);
  assert.equal(chooseZoomPercent(200, 2, other), 300);
});
