// Pictures: the bench's binary pictures, each a set of patches (rectangles
// of a window's pixels drawn at one zoom, as PNGs), put onto the windows'
// canvases. The browser decodes the PNGs off the page's main thread; the
// bench sends the next picture once the page says it took this one.

export const PICTURE_KIND = 2;
export const PICTURE_HEADER_BYTES = 12;
export const PATCH_HEADER_BYTES = 20;

// The picture's zoom, serial and patches (each with a view of its PNG), as
// laid out in live/protocol.h; null when the bytes are no whole picture:
// too short, another kind, or not as many bytes as the headers say.
export function decodePicture(buffer) {
  if (buffer.byteLength < PICTURE_HEADER_BYTES) return null;
  const v = new DataView(buffer);
  if (v.getUint8(0) !== PICTURE_KIND) return null;
  const picture = { zoomPercent: v.getUint16(2, true), serial: v.getUint32(4, true), patches: [] };
  const count = v.getUint32(8, true);
  let at = PICTURE_HEADER_BYTES;
  for (let i = 0; i < count; ++i) {
    if (at + PATCH_HEADER_BYTES > buffer.byteLength) return null;
    const patch = {
      // The window's key: above 32 bits for a window no gauge reaches.
      ident: v.getUint32(at, true) + v.getUint32(at + 4, true) * 2 ** 32,
      x: v.getUint16(at + 8, true),
      y: v.getUint16(at + 10, true),
      width: v.getUint16(at + 12, true),
      height: v.getUint16(at + 14, true),
    };
    const pngBytes = v.getUint32(at + 16, true);
    at += PATCH_HEADER_BYTES;
    if (pngBytes > buffer.byteLength - at) return null;
    patch.png = new Uint8Array(buffer, at, pngBytes);
    at += pngBytes;
    picture.patches.push(patch);
  }
  return at === buffer.byteLength ? picture : null;
}

// PNG colours as they are: the bench's pixels, not the screen's idea of them.
const EXACT = { premultiplyAlpha: 'none', colorSpaceConversion: 'none' };

// At most this many pictures decode at once: the page takes a picture (and
// so lets the bench send the next) as it arrives while fewer are decoding,
// so that the bench's next picture travels while this one decodes, and two
// decode side by side; more wait untaken, which holds the bench back.
const DECODING_AT_ONCE = 2;

// A patch's PNG decoded off the page's main thread. Where the page may use
// the image decoder (served from this machine: a secure context) it reads
// the bytes as they are; a Blob, which is what createImageBitmap needs, is a
// round trip through the browser's own process for every patch, which on a
// busy machine cost the page more than drawing.
async function decodePng(png) {
  if (typeof ImageDecoder === 'function') {
    const decoder = new ImageDecoder({ data: png, type: 'image/png', ...EXACT });
    try { return (await decoder.decode()).image; } finally { decoder.close(); }
  }
  return createImageBitmap(new Blob([png], { type: 'image/png' }), EXACT);
}

function decodePatches(picture) {
  return Promise.all(picture.patches.map((p) => (p.png.length === 0 ? null : decodePng(p.png))))
    .catch(() => []);
}

// Draws a picture's decoded patches at once (a picture drawn for another zoom
// than the page's now, or for a window not shown, is dropped); whether it
// was drawn.
function drawPatches(page, picture, bitmaps) {
  const atZoom = picture.zoomPercent === page.zoomPercent;
  if (atZoom) {
    bitmaps.forEach((bitmap, i) => {
      const p = picture.patches[i];
      const w = page.windows.get(p.ident);
      if (bitmap && w) w.canvas.getContext('2d').drawImage(bitmap, p.x, p.y);
    });
  }
  for (const bitmap of bitmaps) bitmap?.close();
  return atZoom;
}

// A canvas's pixels, all of them or a rectangle [x, y, width, height]:
// {width, height, data} (RGBA), all 0 and null without a canvas. For the tests.
function imageOf(canvas, rect) {
  if (!canvas) return { width: 0, height: 0, data: null };
  const [x, y, width, height] = rect ?? [0, 0, canvas.width, canvas.height];
  const image = canvas.getContext('2d').getImageData(x, y, width, height);
  return { width: image.width, height: image.height, data: image.data };
}

// The page's pictures, each decoded as it arrives and drawn in the order they
// came; took(serial) tells the bench a picture was taken, drawn(serial) that
// it is on the canvases. A broken picture is taken too: the bench must not
// wait for it. `page` holds zoomPercent and windows: ident -> {canvas}.
export function createPictureDrawer(page, took, drawn = () => {}) {
  let decoding = 0;
  const untaken = [];
  let last = Promise.resolve();
  return (buffer) => {
    const picture = decodePicture(buffer);
    if (!picture) return;
    const bitmaps = decodePatches(picture);
    if (decoding < DECODING_AT_ONCE) took(picture.serial); else untaken.push(picture.serial);
    ++decoding;
    last = last.then(async () => {
      if (drawPatches(page, picture, await bitmaps)) drawn(picture.serial);
      --decoding;
      if (untaken.length > 0) took(untaken.shift());
    });
  };
}

// The windows' canvases as drawn on in this thread, the page's or the
// worker's (canvases.js chooses which): each window's canvas by its ident,
// the zoom, and the pictures drawn on them. `took(serial)` as above;
// `drawn(serial, at)` hears when a picture was drawn (at: ms since 1970).
export function createCanvasesHere(took, drawn) {
  const page = { zoomPercent: 0, windows: new Map() };
  const draw = createPictureDrawer(page, took,
    (serial) => drawn(serial, performance.timeOrigin + performance.now()));
  return {
    picture: draw,
    zoom: (percent) => { page.zoomPercent = percent; },
    add: (ident, canvas) => page.windows.set(ident, { canvas }),
    size(ident, width, height) {
      const c = page.windows.get(ident)?.canvas;
      // Setting a canvas's size clears it, even to the same size.
      if (c && c.width !== width) c.width = width;
      if (c && c.height !== height) c.height = height;
    },
    forget: (ident) => page.windows.delete(ident),
    pixels: (ident, rect) => imageOf(page.windows.get(ident)?.canvas, rect),
  };
}
