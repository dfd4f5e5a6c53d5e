// The flight controls' values in the pilot's units, and the set messages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decimals, pilotValue, setMessage } from '../../host/live/page/flight_controls.js';

test('a variable reads in the pilot\'s units, by its kind', () => {
  const cases = [
    // control, vars, value
    [{ token: 23, kind: 'com' }, { 23: 0x2250 }, 122.5],
    [{ token: 24, kind: 'nav' }, { 24: 0x1005 }, 110.05],
    [{ token: 25, kind: 'squawk' }, { 25: 0x7700 }, 7700],
    [{ token: 14, kind: 'adf' }, { 14: 0x345, 16: 0x105 }, 1345.5],
    [{ token: 14, kind: 'adf' }, { 14: 0x345 }, 345],  // no high part yet
    [{ token: 74, kind: 'number', scale: 1, offset: 0 }, { 74: 4500 }, 4500],
    [{ token: 80, kind: 'number', scale: 1.8, offset: 459.67 }, { 80: 518.67 }, 32.77777777777778],
  ];
  for (const [control, vars, want] of cases)
    assert.ok(Math.abs(pilotValue(control, vars) - want) < 1e-9, `${control.token}: ${want}`);
  assert.equal(pilotValue({ token: 74, kind: 'number', scale: 1, offset: 0 }, {}), undefined);
});

test('values are sent with the decimals of the control\'s step, and only within its range', () => {
  assert.deepEqual([1, 0.5, 0.01, 25, 0.125].map(decimals), [0, 1, 2, 0, 3]);
  const control = { token: 76, min: 28, max: 31, step: 0.01 };
  assert.equal(setMessage(control, '29.92'), 'set 76 29.92');
  assert.equal(setMessage(control, 30), 'set 76 30.00');
  assert.equal(setMessage(control, '28'), 'set 76 28.00');
  for (const bad of ['27.99', '31.01', 'abc', '', 'NaN', 'Infinity'])
    assert.equal(setMessage(control, bad), null, bad);
});
