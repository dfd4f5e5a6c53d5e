// The page's half of the page protocol: the messages it sends are the lines
// the bench parses, and only JSON objects with a type are messages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dispatcher, fitsLimits, messages, parseMessage } from '../../live/page/protocol.js';

test('each message to the bench is the line the bench parses', () => {
  const cases = [
    [messages.press(1012, 619, 909), 'press 1012 619 909'],
    [messages.drag(-4000, 12), 'drag -4000 12'],
    [messages.release(), 'release'],
    [messages.open(1012), 'open 1012'],
    [messages.close(0), 'close 0'],
    [messages.set(74, '4500.5'), 'set 74 4500.5'],
    [messages.preset('cold-and-dark'), 'preset cold-and-dark'],
    [messages.demo(true), 'demo on'],
    [messages.demo(false), 'demo off'],
    [messages.zoom(125), 'zoom 125'],
    [messages.edit('move 0 1 2 3'), 'edit move 0 1 2 3'],
    [messages.ping(4294967295), 'ping 4294967295'],
    [messages.health(120.4, 3.6, 12), 'health 120 4 12.0'],
    [messages.health(1e12, -1, 5000), 'health 86400000 0 1000.0'],
  ];
  for (const [got, want] of cases) assert.equal(got, want);
});

test('a bench text is a message only when it is a JSON object with a type', () => {
  assert.deepEqual(parseMessage('{"type":"zoom","zoom_percent":150}'),
    { type: 'zoom', zoom_percent: 150 });
  for (const text of ['', 'zoom 150', '{"type":', '[1,2]', 'null', '"panel"', '{"zoom_percent":1}',
    '{"type":7}'])
    assert.equal(parseMessage(text), null, text);
});

test('the message length limit counts bytes, and holds only once the limits are known', () => {
  const limits = { max_message_bytes: 10 };
  assert.ok(fitsLimits('x'.repeat(10), limits));
  assert.ok(!fitsLimits('x'.repeat(11), limits));
  assert.ok(!fitsLimits('\u00e9'.repeat(6), limits));  // two bytes each in UTF-8
  assert.ok(fitsLimits('x'.repeat(5000), null));
});

test('one dispatcher hands each message to every table that handles its type, in order', () => {
  const heard = [];
  const hear = dispatcher(
    { panel: (m) => heard.push('page ' + m.type), error: (m) => heard.push('page ' + m.message) },
    { error: (m) => heard.push('editor ' + m.message), arrangement: () => heard.push('editor') });
  hear({ type: 'error', message: 'no' });
  hear({ type: 'panel' });
  hear({ type: 'pong' });  // no handler: nothing
  assert.deepEqual(heard, ['page no', 'editor no', 'page panel']);
  assert.throws(() => dispatcher({ pnael() {} }), /the bench sends no message pnael/);
});
