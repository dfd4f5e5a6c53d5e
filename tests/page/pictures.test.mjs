// Decoding the bench's pictures: the headers, and every patch's PNG bytes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createPictureDrawer, decodePicture, PATCH_HEADER_BYTES, PICTURE_HEADER_BYTES }
  from '../../live/page/pictures.js';

// A picture as the bench writes it: little-endian kind, 0, zoom, serial,
// count, then per patch the window key (64 bits), x, y, width, height, PNG
// length and the PNG.
function picture({ kind = 2, zoom = 100, serial = 1, count }, patches) {
  const pngBytes = patches.reduce((n, p) => n + p.png.length, 0);
  const buffer = new ArrayBuffer(PICTURE_HEADER_BYTES + patches.length * PATCH_HEADER_BYTES
    + pngBytes);
  const v = new DataView(buffer);
  v.setUint8(0, kind);
  v.setUint16(2, zoom, true);
  v.setUint32(4, serial, true);
  v.setUint32(8, count ?? patches.length, true);
  let at = PICTURE_HEADER_BYTES;
  for (const p of patches) {
    v.setUint32(at, p.ident % 2 ** 32, true);
    v.setUint32(at + 4, Math.floor(p.ident / 2 ** 32), true);
    v.setUint16(at + 8, p.x, true);
    v.setUint16(at + 10, p.y, true);
    v.setUint16(at + 12, p.width, true);
    v.setUint16(at + 14, p.height, true);
    v.setUint32(at + 16, p.pngLength ?? p.png.length, true);
    new Uint8Array(buffer, at + PATCH_HEADER_BYTES).set(p.png);
    at += PATCH_HEADER_BYTES + p.png.length;
  }
  return buffer;
}

test('the headers give zoom, serial and each patch\'s window, rectangle and PNG', () => {
  // The same bytes as the bench's test of its writing, with a 3-byte PNG.
  const bytes = new Uint8Array([2, 0, 0x90, 0x01, 4, 3, 2, 1, 1, 0, 0, 0,
    0xF4, 0x03, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 3, 0, 2, 0, 1, 0, 3, 0, 0, 0, 7, 8, 9]);
  const p = decodePicture(bytes.buffer);
  assert.equal(p.zoomPercent, 400);
  assert.equal(p.serial, 0x01020304);
  assert.equal(p.patches.length, 1);
  const { png, ...rest } = p.patches[0];
  assert.deepEqual(rest, { ident: 1012, x: 258, y: 3, width: 2, height: 1 });
  assert.deepEqual([...png], [7, 8, 9]);

  // The last patch's window is one no gauge reaches: Window07, its key above
  // every ident.
  const two = decodePicture(picture({ serial: 0xFFFFFFFF }, [
    { ident: 0xFFFFFFFF, x: 65535, y: 0, width: 3, height: 5, png: [1] },
    { ident: 0, x: 0, y: 0, width: 0, height: 0, png: [] },
    { ident: 2 ** 32 + 7, x: 1, y: 2, width: 1, height: 1, png: [5] },
  ]));
  assert.equal(two.serial, 0xFFFFFFFF);
  assert.deepEqual(two.patches.map((q) => [q.ident, q.x, q.png.length]),
    [[0xFFFFFFFF, 65535, 1], [0, 0, 0], [2 ** 32 + 7, 1, 1]]);
});

test('bytes that are no whole picture are refused', () => {
  const patch = { ident: 0, x: 0, y: 0, width: 4, height: 2, png: [1, 2, 3] };
  const cases = [
    ['too short for a header', new ArrayBuffer(PICTURE_HEADER_BYTES - 1)],
    ['another kind', picture({ kind: 1 }, [patch])],
    ['a patch fewer than counted', picture({ count: 2 }, [patch])],
    ['a patch more than counted', picture({ count: 0 }, [patch])],
    ['a PNG longer than the bytes', picture({}, [{ ...patch, pngLength: 4 }])],
    ['a PNG length past 32 bits of room', picture({}, [{ ...patch, pngLength: 0xFFFFFFFF }])],
  ];
  for (const [name, buffer] of cases) assert.equal(decodePicture(buffer), null, name);
  assert.notEqual(decodePicture(picture({}, [patch])), null);
  assert.deepEqual(decodePicture(picture({}, [])).patches, []);  // nothing changed: still taken
});

// Decoding as the browser does it, off the page's thread: each patch's
// bitmap comes when the test says, named by the patch's first PNG byte.
function slowDecoder() {
  const pending = new Map();
  globalThis.createImageBitmap = async (blob) => {
    const name = new Uint8Array(await blob.arrayBuffer())[0];
    return new Promise((resolve) => pending.set(name, () => resolve({ name, close() {} })));
  };
  return {
    async finish(name) {
      while (!pending.has(name)) await new Promise((r) => setTimeout(r, 1));
      pending.get(name)();
      await new Promise((r) => setTimeout(r, 5));
    },
  };
}

test('pictures are taken as they come while two decode, and drawn in their order', async () => {
  const decoder = slowDecoder();
  const drawn = [];
  const canvas = { getContext: () => ({ drawImage: (bitmap) => drawn.push(bitmap.name) }) };
  const page = { zoomPercent: 100, windows: new Map([[0, { canvas }]]) };
  const taken = [];
  const drawnSerials = [];
  const draw = createPictureDrawer(page, (serial) => taken.push(serial),
    (serial) => drawnSerials.push(serial));
  const patch = (name) => ({ ident: 0, x: 0, y: 0, width: 1, height: 1, png: [name] });
  draw(picture({ serial: 1 }, [patch(11)]));
  draw(picture({ serial: 2 }, [patch(22)]));
  draw(picture({ serial: 3 }, [patch(33)]));
  await new Promise((r) => setTimeout(r, 5));
  assert.deepEqual(taken, [1, 2], 'the third waits: two decode already');

  // The second decodes first, but is drawn after the first.
  await decoder.finish(22);
  assert.deepEqual(drawn, []);
  await decoder.finish(11);
  assert.deepEqual(drawn, [11, 22]);
  assert.deepEqual(taken, [1, 2, 3], 'taken once one was drawn');
  await decoder.finish(33);
  assert.deepEqual(drawn, [11, 22, 33]);

  // A picture for another zoom than the page's now is taken, not drawn.
  draw(picture({ serial: 4, zoom: 200 }, [patch(44)]));
  await decoder.finish(44);
  assert.deepEqual(drawn, [11, 22, 33]);
  assert.deepEqual(taken, [1, 2, 3, 4]);
  assert.deepEqual(drawnSerials, [1, 2, 3], 'drawn is heard of the pictures drawn');
});
