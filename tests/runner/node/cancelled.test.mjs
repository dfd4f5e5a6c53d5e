import { test } from 'node:test';
// A subtest its parent does not wait for: the runner cancels it.
test('leaves a subtest pending', (t) => { t.test('never ends', () => new Promise(() => {})); });
test('passes', () => {});
