// The pictures' worker: decodes the bench's pictures and draws them onto the
// windows' canvases, handed over to it by canvases.js, so that a picture
// takes nothing of the page's main thread (which has the mouse, the controls
// and the page's own drawing to do) but being passed on.
//
// Messages from the page, in the order the page heard them from the bench:
//   {canvas: ident, offscreen}   a window's canvas, now drawn here
//   {size: ident, width, height} a window canvas's pixel size
//   {forget: ident}              a window no longer shown
//   {zoom: percent}              the zoom pictures are drawn at now
//   {picture: ArrayBuffer}       a picture as the bench sent it
//   {pixels: ident, rect, ask}   the tests' question: a canvas's pixels, all
//                                or a rectangle [x, y, width, height]
// To the page: {took: serial}, {drawn: serial, at} (at: ms since 1970, the
// moment it was drawn), {pixels: ask, width, height, data}.

import { createCanvasesHere } from './pictures.js';

const canvases = createCanvasesHere((serial) => postMessage({ took: serial }),
  (serial, at) => postMessage({ drawn: serial, at }));

self.onmessage = ({ data: m }) => {
  if (m.picture) canvases.picture(m.picture);
  else if (m.zoom !== undefined) canvases.zoom(m.zoom);
  else if (m.canvas !== undefined) canvases.add(m.canvas, m.offscreen);
  else if (m.size !== undefined) canvases.size(m.size, m.width, m.height);
  else if (m.forget !== undefined) canvases.forget(m.forget);
  else if (m.pixels !== undefined) {
    const image = canvases.pixels(m.pixels, m.rect);
    postMessage({ pixels: m.ask, ...image }, image.data ? [image.data.buffer] : []);
  }
};
