// A page's health figures: the picture's age, the round trip, the pictures
// a second, and when a picture is stale.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHealth, healthText, STALE_AFTER_MS } from '../../live/page/health.js';

test('a picture is current as of the last picture drawn or ping answered with none waiting', () => {
  const h = createHealth();
  h.connected();
  assert.deepEqual(h.figures(0), { connected: true, pictureAgeMs: null, roundTripMs: null,
    picturesPerSecond: 0, stale: false });
  h.drawn(100);
  assert.equal(h.figures(600).pictureAgeMs, 500);
  // A ping answered with no picture waiting: current as of when it was sent.
  const first = h.ping(1000);
  h.pong(first, false, 1030);
  assert.equal(h.figures(1100).pictureAgeMs, 100);
  assert.equal(h.figures(1100).roundTripMs, 30);
  // Answered with a picture on its way: the round trip counts, the age not.
  const second = h.ping(1500);
  h.pong(second, true, 1520);
  assert.equal(h.figures(1600).roundTripMs, 20);
  assert.equal(h.figures(1600).pictureAgeMs, 600);
  assert.equal(h.figures(1600).stale, false);
  // No answer: the picture grows old and past a second it is stale.
  h.ping(2000);
  assert.equal(h.figures(1000 + STALE_AFTER_MS).stale, false);
  assert.equal(h.figures(1001 + STALE_AFTER_MS).stale, true);
  // An answer to an unknown or given-up ping changes nothing.
  h.pong(12345, false, 2500);
  assert.equal(h.figures(2500).pictureAgeMs, 1500);
  // The late answer to the ping of 2000 clears it.
  h.pong(3, false, 2600);
  assert.equal(h.figures(2600).stale, false);
  assert.equal(h.figures(2600).roundTripMs, 600);
});

test('before any picture nothing is stale; disconnected, pings are given up', () => {
  const h = createHealth();
  assert.equal(h.figures(10000).stale, false);
  h.connected();
  const n = h.ping(0);
  h.disconnected();
  h.pong(n, false, 50);
  assert.equal(h.figures(60).roundTripMs, null);
  assert.equal(h.figures(60).connected, false);
});

test('pictures a second are counted over the last two seconds', () => {
  const h = createHealth();
  for (let at = 0; at < 3000; at += 100) h.drawn(at);
  assert.equal(h.figures(2950).picturesPerSecond, 10);
  assert.equal(h.figures(4850).picturesPerSecond, 0.5);
  assert.equal(h.figures(6000).picturesPerSecond, 0);
});

test('the figures as one line', () => {
  assert.equal(healthText({ connected: true, pictureAgeMs: 250, roundTripMs: 3.6, picturesPerSecond: 12,
    stale: false }), 'connected \u00b7 picture 0.3 s old \u00b7 round trip 4 ms \u00b7 12.0 pictures/s');
  assert.equal(healthText({ connected: false, pictureAgeMs: null, roundTripMs: null, picturesPerSecond: 0,
    stale: false }), 'not connected \u00b7 0.0 pictures/s');
});
