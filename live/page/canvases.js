// The windows' canvases and the pictures drawn on them. Where the browser
// can hand a canvas to a worker (OffscreenCanvas), the pictures are decoded
// and drawn there (picture_worker.js): on a busy machine the page's main
// thread, which also has the mouse, the controls and the page's layout to
// do, fell behind the bench's pictures and took each late. Elsewhere they are
// drawn here, the same way.
//
// `took(serial)` tells the bench a picture was taken; `drawn(serial, at)`,
// if given, hears when a picture was drawn (at: ms since 1970).

import { createCanvasesHere } from './pictures.js';

export const WORKER_PATH = '/picture_worker.js';

// The pictures' worker, where the browser can hand canvases over and run a
// worker of modules (a browser that cannot reads no `type`); else null.
function startWorker() {
  if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function'
    || typeof HTMLCanvasElement.prototype.transferControlToOffscreen !== 'function') return null;
  let modules = false;
  const worker = new Worker(WORKER_PATH, { get type() { modules = true; return 'module'; } });
  if (modules) return worker;
  worker.terminate();
  return null;
}

export function createCanvases({ took, drawn = () => {} }) {
  const worker = startWorker();
  return worker ? workerCanvases(worker, took, drawn) : pageCanvases(took, drawn);
}

// The worker's canvases: the page keeps the elements (their place and size on
// the screen), the worker their pixels.
function workerCanvases(worker, took, drawn) {
  const asked = new Map();  // question -> its answer's resolve
  let questions = 0;
  worker.onmessage = ({ data: m }) => {
    if (m.took !== undefined) took(m.took);
    else if (m.drawn !== undefined) drawn(m.drawn, m.at);
    else if (m.pixels !== undefined) {
      asked.get(m.pixels)?.({ width: m.width, height: m.height, data: m.data });
      asked.delete(m.pixels);
    }
  };
  return {
    drawnBy: 'worker',
    picture: (buffer) => worker.postMessage({ picture: buffer }, [buffer]),
    zoom: (percent) => worker.postMessage({ zoom: percent }),
    add(ident, canvas) {
      const offscreen = canvas.transferControlToOffscreen();
      worker.postMessage({ canvas: ident, offscreen }, [offscreen]);
    },
    size: (ident, width, height) => worker.postMessage({ size: ident, width, height }),
    forget: (ident) => worker.postMessage({ forget: ident }),
    // A canvas's pixels, {width, height, data}, in a promise: for the tests.
    pixels(ident, rect) {
      const ask = ++questions;
      worker.postMessage({ pixels: ident, rect, ask });
      return new Promise((resolve) => asked.set(ask, resolve));
    },
  };
}

// The page's own canvases, answering as the worker's do.
function pageCanvases(took, drawn) {
  const here = createCanvasesHere(took, drawn);
  return { ...here, drawnBy: 'page', pixels: async (ident, rect) => here.pixels(ident, rect) };
}
