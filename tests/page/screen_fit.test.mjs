// A window page's fit to its screen, and its one pressing pointer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fitZoomPercent, canvasSize, canvasPlace } from '../../live/page/screen_fit.js';
import { createPressGate } from '../../live/page/touch.js';

const limits = { min_zoom_percent: 50, max_zoom_percent: 375 };

test('a window fills its screen at the screen\'s pixels, aspect kept, within the range', () => {
  const cases = [
    // window, screen (CSS px), pixel ratio, zoom %
    [[620, 910], [768, 1024], 2, 225],   // a tablet upright: the height fits
    [[620, 910], [1024, 768], 2, 168],   // on its side: 768 / 910 * 2 = 1.687..
    [[450, 450], [390, 844], 3, 260],    // a phone: the width fits
    [[620, 910], [620, 910], 1, 100],    // exactly
    [[1400, 800], [1400, 800], 1.25, 125],
    [[450, 450], [2560, 1440], 2, 375],  // above the range
    [[1400, 800], [320, 200], 1, 50],    // below it
    [[620, 910], [0, 0], 2, 50],         // no screen yet
    [[0, 910], [768, 1024], 2, 50],
  ];
  for (const [[w, h], [cw, ch], ratio, want] of cases)
    assert.equal(fitZoomPercent(w, h, cw, ch, ratio, limits), want, `${w}x${h} on ${cw}x${ch}@${ratio}`);
});

test('the canvas has the picture\'s pixels and shows each as one device pixel', () => {
  assert.deepEqual(canvasSize(620, 910, 225, 2),
    { pixelWidth: 1395, pixelHeight: 2048, cssWidth: 697.5, cssHeight: 1024 });
  const size = canvasSize(620, 910, 168, 2);
  assert.ok(size.cssHeight <= 768 && size.cssWidth <= 1024);
});

test('only the first primary pointer presses, moves and lifts', () => {
  const gate = createPressGate();
  const finger = (pointerId, isPrimary = true, button = 0) => ({ pointerId, isPrimary, button });
  assert.equal(gate.down(finger(1)), true);
  assert.equal(gate.down(finger(2, false)), false, 'a second finger presses nothing');
  assert.equal(gate.moves(finger(2, false)), false, 'nor drags');
  assert.equal(gate.up(finger(2, false)), false, 'nor releases the first');
  assert.equal(gate.moves(finger(1)), true);
  assert.equal(gate.up(finger(1)), true);
  assert.equal(gate.held(), false);
  assert.equal(gate.down(finger(3, true, 2)), false, 'a right button presses nothing');
  assert.equal(gate.down(finger(4, false)), false, 'a finger that is not primary, alone');
  assert.equal(gate.down(finger(5)), true);
});

test('the canvas stands centred on whole device pixels at any pixel ratio', () => {
  const cases = [
    // screen (CSS px), pixel ratio, picture (pixels), left and top in device pixels
    [[768, 1024], 2, [1395, 2048], [70, 0]],     // centred alone it would stand at 70.5
    [[1024, 768], 2, [1041, 1528], [503, 4]],
    [[412, 732], 2.625, [1081, 1586], [0, 168]],  // 412 * 2.625 = 1081.5
    [[732, 412], 2.625, [1500, 1000], [211, 41]],
    [[393, 851], 3, [1179, 1729], [0, 412]],
    [[800, 1280], 1.5, [1197, 1757], [1, 81]],
    [[600, 600], 1, [620, 910], [0, 0]],        // larger than the screen: at its corner
  ];
  for (const [[cw, ch], ratio, [pw, ph], [left, top]] of cases) {
    const place = canvasPlace(cw, ch, ratio, pw, ph);
    const at = `${pw}x${ph} on ${cw}x${ch}@${ratio}`;
    assert.equal(Math.round(place.cssLeft * ratio * 1e6) / 1e6, left, at);
    assert.equal(Math.round(place.cssTop * ratio * 1e6) / 1e6, top, at);
  }
});
