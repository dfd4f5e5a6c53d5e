// Pictures: the bench's binary patches, each a rectangle of a window's
// pixels drawn at one zoom, put onto the window's canvas.

export const PATCH_KIND = 1;
export const PATCH_HEADER_BYTES = 16;

// The header of a patch (layout in host/live/protocol.h), or null when the
// bytes are no patch: too short, another kind, or not as many pixels as the
// header says.
export function decodePatchHeader(buffer) {
  if (buffer.byteLength < PATCH_HEADER_BYTES) return null;
  const v = new DataView(buffer);
  if (v.getUint8(0) !== PATCH_KIND) return null;
  const header = {
    zoomPercent: v.getUint16(2, true),
    ident: v.getUint32(4, true),
    x: v.getUint16(8, true),
    y: v.getUint16(10, true),
    width: v.getUint16(12, true),
    height: v.getUint16(14, true),
  };
  if (buffer.byteLength !== PATCH_HEADER_BYTES + header.width * header.height * 4) return null;
  return header;
}

// Draws a patch on its window's canvas; one drawn for another zoom than the
// page's now, or for a window not shown, is dropped.
export function drawPatch(page, buffer) {
  const h = decodePatchHeader(buffer);
  if (!h || h.zoomPercent !== page.zoomPercent) return;
  const w = page.windows.get(h.ident);
  if (!w) return;
  const pixels = new Uint8ClampedArray(buffer, PATCH_HEADER_BYTES, h.width * h.height * 4);
  w.canvas.getContext('2d').putImageData(new ImageData(pixels, h.width, h.height), h.x, h.y);
}
