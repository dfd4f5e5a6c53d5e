// A page's health on its screen: a small badge in a corner, red when the
// page is not connected or its picture is stale, that a tap opens to show
// the figures (health.js); and over the panel, when its picture is older
// than a second, a notice that says so, so that a stale altimeter is not
// read as the one of now. The page pings the bench while connected.

import { createHealth, healthText, PING_EVERY_MS } from './health.js';
import { messages } from './protocol.js';

const SHOWN_EVERY_MS = 250;

// `badgeHolder` takes the badge and its figures, `staleHolder` the notice;
// `send(text)` sends to the bench.
export function showHealth({ badgeHolder, staleHolder, send }) {
  const health = createHealth();
  const now = () => performance.now();

  const badge = document.createElement('button');
  badge.type = 'button';
  badge.id = 'health-badge';
  badge.title = 'Connection and picture: tap for the figures';
  badge.setAttribute('aria-expanded', 'false');
  const figures = document.createElement('div');
  figures.id = 'health';
  figures.hidden = true;
  badgeHolder.append(badge, figures);
  const stale = document.createElement('div');
  stale.id = 'stale';
  stale.hidden = true;
  staleHolder.append(stale);

  function update() {
    const f = health.figures(now());
    badge.classList.toggle('bad', !f.connected || f.stale);
    if (!figures.hidden) figures.textContent = healthText(f);
    stale.hidden = !f.stale;
    if (f.stale)
      stale.textContent = 'Stale: the picture is ' + (f.pictureAgeMs / 1000).toFixed(0) + ' s old ('
        + (f.connected ? 'no answer from the bench' : 'not connected') + ')';
  }
  badge.addEventListener('click', () => {
    figures.hidden = !figures.hidden;
    badge.setAttribute('aria-expanded', String(!figures.hidden));
    update();
  });
  setInterval(update, SHOWN_EVERY_MS);

  // The page tells the bench its figures now and then, for the start page.
  const TOLD_EVERY_MS = 1000;
  let toldAt = -Infinity;
  function tell() {
    const f = health.figures(now());
    if (now() - toldAt < TOLD_EVERY_MS || f.pictureAgeMs === null || f.roundTripMs === null) return;
    toldAt = now();
    send(messages.health(f.pictureAgeMs, f.roundTripMs, f.picturesPerSecond));
  }

  let pinger = 0;
  const ping = () => send(messages.ping(health.ping(now())));
  return {
    opened() {
      health.connected();
      clearInterval(pinger);
      ping();
      pinger = setInterval(ping, PING_EVERY_MS);
      update();
    },
    closed() {
      health.disconnected();
      clearInterval(pinger);
      update();
    },
    pong(m) {
      health.pong(m.ping, m.pictures_waiting === true, now());
      tell();
    },
    // `at`: ms since 1970, as the pictures' drawer tells it.
    drawn(at) { health.drawn(at - performance.timeOrigin); },
    figures: () => health.figures(now()),
  };
}
