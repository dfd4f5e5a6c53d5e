// The set messages of the flight controls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decimals, setMessage } from '../../live/page/flight_controls.js';

test('values are sent with the decimals of the control\'s step, and only within its range', () => {
  assert.deepEqual([1, 0.5, 0.01, 25, 0.125].map(decimals), [0, 1, 2, 0, 3]);
  const control = { token: 76, min: 28, max: 31, step: 0.01 };
  assert.equal(setMessage(control, '29.92'), 'set 76 29.92');
  assert.equal(setMessage(control, 30), 'set 76 30.00');
  assert.equal(setMessage(control, '28'), 'set 76 28.00');
  for (const bad of ['27.99', '31.01', 'abc', '', 'NaN', 'Infinity'])
    assert.equal(setMessage(control, bad), null, bad);
});
