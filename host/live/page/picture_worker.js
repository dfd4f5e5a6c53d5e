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

import { createPictureDrawer, imageOf } from './pictures.js';

const page = { zoomPercent: 0, windows: new Map() };
const draw = createPictureDrawer(page, (serial) => postMessage({ took: serial }),
  (serial) => postMessage({ drawn: serial, at: performance.timeOrigin + performance.now() }));

self.onmessage = ({ data: m }) => {
  if (m.picture) draw(m.picture);
  else if (m.zoom !== undefined) page.zoomPercent = m.zoom;
  else if (m.canvas !== undefined) page.windows.set(m.canvas, { canvas: m.offscreen });
  else if (m.size !== undefined) {
    const w = page.windows.get(m.size);
    // Setting a canvas's size clears it, even to the same size.
    if (w && w.canvas.width !== m.width) w.canvas.width = m.width;
    if (w && w.canvas.height !== m.height) w.canvas.height = m.height;
  } else if (m.forget !== undefined) page.windows.delete(m.forget);
  else if (m.pixels !== undefined) {
    const image = imageOf(page.windows.get(m.pixels)?.canvas, m.rect);
    postMessage({ pixels: m.ask, ...image }, image.data ? [image.data.buffer] : []);
  }
};
