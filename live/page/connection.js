// A page's connection to the bench, the same on every page: the panel's
// socket, the canvases its pictures are drawn on, and the health badge that
// watches both (how old the picture is, the round trip, pictures a second).
//
// `query` is added to the socket's address; `hear(m)` gets each JSON message,
// `status(text, bad)` the connection's state, `opened()` and `closed()` the
// socket's comings and goings. With `testing`, every picture drawn is noted
// in `drawnPictures` as {serial, at (ms since 1970)}.

import { openSocket, messages, SOCKET_PATH } from './protocol.js';
import { createCanvases } from './canvases.js';
import { showHealth } from './health_view.js';

export function connectToBench({ query = '', hear, status, badgeHolder, testing,
  opened = () => {}, closed = () => {} }) {
  const drawnPictures = [];
  const canvases = createCanvases({
    took: (serial) => socket.send(messages.took(serial)),
    drawn: (serial, at) => {
      health.drawn(at);
      if (testing) drawnPictures.push({ serial, at });
    },
  });
  const health = showHealth({ badgeHolder, staleHolder: document.body,
    send: (text) => socket.send(text) });
  const socket = openSocket('ws://' + location.host + SOCKET_PATH + query, {
    text: hear,
    picture: canvases.picture,
    status,
    opened() {
      opened();
      health.opened();
    },
    closed() {
      health.closed();
      closed();
    },
  });
  return { socket, canvases, health, drawnPictures };
}
