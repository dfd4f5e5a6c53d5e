// Whether a window page opens its window: on every connection where it finds
// it closed, unless someone closed it while the page watched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createWindowWanted } from '../../live/page/window_wanted.js';

// Steps: 'connect', 'open button', or the bench's windows message (true:
// the window is shown); each message with whether the page sends an open.
test('a window page opens its window again after a restart, not after a close by someone else', () => {
  const cases = [
    { name: 'a window closed at start is opened once',
      steps: ['connect', [false, true], [false, false], [true, false]] },
    { name: 'a restarted bench, the window closed at start again: opened again',
      steps: ['connect', [false, true], [true, false], 'connect', [false, true], [true, false]] },
    { name: 'a window shown at start stays as it is',
      steps: ['connect', [true, false], [true, false]] },
    { name: 'closed by someone else while connected: left closed',
      steps: ['connect', [true, false], [false, false], [false, false]] },
    { name: 'left closed by someone else, then a restart: still left closed',
      steps: ['connect', [true, false], [false, false], 'connect', [false, false]] },
    { name: 'the Open button wants it again, a restart opens it',
      steps: ['connect', [true, false], [false, false], 'open button', [true, false],
        'connect', [false, true]] },
    { name: 'opened elsewhere after a close: wanted again',
      steps: ['connect', [true, false], [false, false], [true, false], 'connect', [false, true]] },
  ];
  for (const { name, steps } of cases) {
    const wanted = createWindowWanted();
    steps.forEach((step, i) => {
      if (step === 'connect') wanted.connected();
      else if (step === 'open button') wanted.openPressed();
      else assert.equal(wanted.windows(step[0]), step[1], `${name}: step ${i}`);
    });
  }
});
