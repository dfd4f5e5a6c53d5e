// A page's health, as figures: whether it is connected, how old the picture
// on its screen is, the round trip to the bench and the pictures drawn a
// second. A picture is as current as the bench's panel was when the page
// last heard of it: when a picture was drawn, or when the bench answered a
// ping with no picture waiting for the page (what changed since would be in
// one). Times are milliseconds of one clock, given by the caller.

export const PING_EVERY_MS = 500;
// A picture older than this is shown as stale, not as the panel now.
export const STALE_AFTER_MS = 1000;
// Pictures a second are counted over this long.
const RATE_OVER_MS = 2000;
// Pings unanswered this long are given up (the next ones will tell).
const PINGS_KEPT = 20;

export function createHealth() {
  let connected = false;
  let nextPing = 1;
  const pingsSent = new Map();  // number -> sent at
  let roundTripMs = null;
  let currentAt = null;         // the picture on screen is the panel as of then
  let pictureShown = false;
  const drawnAt = [];

  return {
    connected() { connected = true; },
    disconnected() { connected = false; pingsSent.clear(); },
    // A ping to send now: its number.
    ping(at) {
      const number = nextPing;
      nextPing = nextPing >= 0xFFFFFFFF ? 1 : nextPing + 1;
      pingsSent.set(number, at);
      if (pingsSent.size > PINGS_KEPT) pingsSent.delete(pingsSent.keys().next().value);
      return number;
    },
    // The bench's answer; `picturesWaiting`: the bench has a picture for
    // this page that is not drawn yet.
    pong(number, picturesWaiting, at) {
      const sentAt = pingsSent.get(number);
      if (sentAt === undefined) return;
      // Older pings were answered before this one, or never will be.
      for (const n of [...pingsSent.keys()]) {
        pingsSent.delete(n);
        if (n === number) break;
      }
      roundTripMs = at - sentAt;
      if (!picturesWaiting) currentAt = Math.max(currentAt ?? sentAt, sentAt);
    },
    drawn(at) {
      pictureShown = true;
      currentAt = Math.max(currentAt ?? at, at);
      drawnAt.push(at);
      while (drawnAt.length > 0 && drawnAt[0] <= at - RATE_OVER_MS) drawnAt.shift();
    },
    figures(at) {
      while (drawnAt.length > 0 && drawnAt[0] <= at - RATE_OVER_MS) drawnAt.shift();
      const pictureAgeMs = currentAt === null ? null : Math.max(0, at - currentAt);
      return {
        connected,
        pictureAgeMs,
        roundTripMs,
        picturesPerSecond: drawnAt.length / (RATE_OVER_MS / 1000),
        stale: pictureShown && (pictureAgeMs === null || pictureAgeMs > STALE_AFTER_MS),
      };
    },
  };
}

// The figures as one short line.
export function healthText(f) {
  const parts = [f.connected ? 'connected' : 'not connected'];
  if (f.pictureAgeMs !== null) parts.push('picture ' + (f.pictureAgeMs / 1000).toFixed(1) + ' s old');
  if (f.roundTripMs !== null) parts.push('round trip ' + Math.round(f.roundTripMs) + ' ms');
  parts.push(f.picturesPerSecond.toFixed(1) + ' pictures/s');
  return parts.join(' \u00b7 ');
}
