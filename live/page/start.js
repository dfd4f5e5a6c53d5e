// The start page's live part: it marks the windows that a screen shows now,
// and lists the connected screens with the health figures their pages tell
// the bench (for the owner: a viewer's list comes without them).

const SCREENS_EVERY_MS = 1000;
const SCREENS_PATH = '/screens';

const grid = document.getElementById('windows');
const screensNow = document.getElementById('screens-now');
const rows = document.querySelector('#screens tbody');

function titleOf(ident) {
  if (ident === null) return 'The whole panel';
  const item = grid.querySelector(`li[data-window="${ident}"] a:not(.picture)`);
  return item ? item.textContent : 'Window ' + ident;
}

function cell(text) {
  const td = document.createElement('td');
  td.textContent = text;
  return td;
}

function show(screens) {
  const onScreen = new Set(screens.filter((s) => s.window !== null && s.shown).map((s) => s.window));
  for (const item of grid.querySelectorAll('li[data-window]')) {
    const shown = onScreen.has(Number(item.dataset.window));
    item.classList.toggle('on-screen', shown);
    item.querySelector('.on-screen-mark').hidden = !shown;
  }
  const told = screens.filter((s) => s.health);
  screensNow.hidden = told.length === 0;
  rows.replaceChildren(...told.map((s) => {
    const tr = document.createElement('tr');
    tr.append(cell(titleOf(s.window) + (s.viewer ? ' (viewer)' : '')), cell('yes'),
      cell((s.health.picture_age_ms / 1000).toFixed(1) + ' s'), cell(s.health.round_trip_ms + ' ms'),
      cell(s.health.pictures_per_second.toFixed(1)));
    return tr;
  }));
}

async function update() {
  try {
    const answer = await fetch(SCREENS_PATH, { cache: 'no-store' });
    if (answer.ok) show((await answer.json()).screens);
  } catch {
    // The bench is away: the next turn asks again.
  }
}

update();
setInterval(update, SCREENS_EVERY_MS);
