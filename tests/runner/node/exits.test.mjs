import { test } from 'node:test';
// Every test passes, then the runner's process exits non-zero.
test('passes', () => { setTimeout(() => process.exit(3), 50); });
