// Decoding the header of the bench's picture patches.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decodePatchHeader, PATCH_HEADER_BYTES } from '../../host/live/page/pictures.js';

// A patch as the bench writes it: little-endian kind, 0, zoom, ident, x, y,
// width, height, then the RGBA pixels.
function patch({ kind = 1, zoom, ident, x, y, width, height }, pixelBytes = width * height * 4) {
  const buffer = new ArrayBuffer(PATCH_HEADER_BYTES + pixelBytes);
  const v = new DataView(buffer);
  v.setUint8(0, kind);
  v.setUint16(2, zoom, true);
  v.setUint32(4, ident, true);
  v.setUint16(8, x, true);
  v.setUint16(10, y, true);
  v.setUint16(12, width, true);
  v.setUint16(14, height, true);
  return buffer;
}

test('the header gives zoom, window and rectangle, in the bench\'s byte order', () => {
  const bytes = new Uint8Array([1, 0, 0x90, 0x01, 0xF4, 0x03, 0, 0, 0x02, 0x01, 3, 0, 2, 0, 1, 0,
    ...new Array(8).fill(7)]);
  assert.deepEqual(decodePatchHeader(bytes.buffer),
    { zoomPercent: 400, ident: 1012, x: 258, y: 3, width: 2, height: 1 });
  assert.deepEqual(decodePatchHeader(patch({ zoom: 150, ident: 0xFFFFFFFF, x: 65535, y: 0,
    width: 3, height: 5 })),
  { zoomPercent: 150, ident: 0xFFFFFFFF, x: 65535, y: 0, width: 3, height: 5 });
});

test('bytes that are no whole patch are refused', () => {
  const h = { zoom: 100, ident: 0, x: 0, y: 0, width: 4, height: 2 };
  const cases = [
    ['too short for a header', new ArrayBuffer(PATCH_HEADER_BYTES - 1)],
    ['another kind', patch({ ...h, kind: 2 })],
    ['a pixel short', patch(h, 4 * 2 * 4 - 4)],
    ['a byte over', patch(h, 4 * 2 * 4 + 1)],
  ];
  for (const [name, buffer] of cases) assert.equal(decodePatchHeader(buffer), null, name);
  assert.notEqual(decodePatchHeader(patch(h)), null);
  assert.notEqual(decodePatchHeader(patch({ ...h, width: 0 })), null);  // empty but whole
});
