// Windows: the panel's shown windows on the desk, each a canvas at the
// bench's zoom; the floating ones with a title bar to drag them by and a
// close box; and the Windows menu.

import { messages } from './protocol.js';

// A window of a higher zorder always stands above one of a lower; among
// equals, the one last touched is on top.
const Z_LAYER = 100000;

// The layer of a zorder among the panel's: 1 for the lowest.
export function zLayer(zorders, zorder) {
  const orders = [...new Set(zorders)].sort((a, b) => a - b);
  return orders.indexOf(zorder) + 1;
}

// Where a window opens: where it stood before the bench sent a new panel
// (an edit), unless the edit gave it another place than it had.
export function openingPlace(config, kept) {
  const stays = kept && kept.from.x === config.x && kept.from.y === config.y;
  return stays ? { x: kept.x, y: kept.y } : { x: config.x, y: config.y };
}

// `page` holds the panel, the windows and the zoom; `mouse(w)` gives a new
// window its gauges' mouse; `canvases` (canvases.js) has the canvases' pixels.
export function createWindows(page,
  { desk, menu, menuButton, menuHolder, send, cssZoom, mouse, canvases }) {
  let topZ = 10;
  // Where the open windows stood when the bench sent a new panel:
  // ident -> {x, y, from}, `from` the place the window's section gave.
  const kept = new Map();

  function sizeCanvas(w) {
    const s = page.zoomPercent / 100;
    const z = cssZoom();
    const width = Math.max(1, Math.round(w.config.width * s));
    const height = Math.max(1, Math.round(w.config.height * s));
    canvases.size(w.config.ident, width, height);
    w.canvas.style.width = w.config.width * z + 'px';
    w.canvas.style.height = w.config.height * z + 'px';
    if (!w.config.main) {
      w.element.style.left = w.x * z + 'px';
      w.element.style.top = w.y * z + 'px';
    }
  }

  function raise(w) {
    topZ = (topZ + 1) % Z_LAYER;
    const layer = zLayer(page.panel.windows.map((c) => c.zorder), w.config.zorder);
    w.element.style.zIndex = String(layer * Z_LAYER + topZ);
  }

  function dragByTitle(w, title) {
    let start = null;
    title.addEventListener('pointerdown', (e) => {
      if (e.target.closest('button')) return;
      start = { px: e.clientX, py: e.clientY, x: w.x, y: w.y };
      title.setPointerCapture(e.pointerId);
    });
    title.addEventListener('pointermove', (e) => {
      if (!start) return;
      const z = cssZoom();
      w.x = start.x + (e.clientX - start.px) / z;
      w.y = Math.max(0, start.y + (e.clientY - start.py) / z);
      w.element.style.left = w.x * z + 'px';
      w.element.style.top = w.y * z + 'px';
    });
    const end = () => { start = null; };
    title.addEventListener('pointerup', end);
    title.addEventListener('pointercancel', end);
  }

  function createWindow(config) {
    const element = document.createElement('div');
    element.className = 'window' + (config.main ? ' main' : '');
    element.dataset.ident = config.ident;
    const canvas = document.createElement('canvas');
    canvas.id = 'window-' + config.ident;
    const place = openingPlace(config, kept.get(config.ident));
    kept.delete(config.ident);
    const w = { config, element, canvas, x: place.x, y: place.y };
    if (!config.main) {
      const title = document.createElement('div');
      title.className = 'title';
      const name = document.createElement('span');
      name.textContent = config.title;
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.title = 'Close';
      close.textContent = '\u00d7';
      close.addEventListener('click', () => send(messages.close(config.ident)));
      title.append(name, close);
      element.append(title);
      dragByTitle(w, title);
      element.addEventListener('pointerdown', () => raise(w), true);
      raise(w);
    }
    element.append(canvas);
    canvases.add(config.ident, canvas);
    mouse(w);
    sizeCanvas(w);
    if (config.main) desk.prepend(element); else desk.append(element);
    page.windows.set(config.ident, w);
    return w;
  }

  function forget(w) {
    w.element.remove();
    page.windows.delete(w.config.ident);
    canvases.forget(w.config.ident);
  }

  function buildMenu() {
    menu.textContent = '';
    if (!page.panel) return;
    for (const config of page.panel.windows) {
      if (config.nomenu) continue;
      const item = document.createElement('button');
      item.type = 'button';
      item.dataset.ident = config.ident;
      item.textContent = config.title;
      item.classList.toggle('shown', page.shown.has(config.ident));
      item.addEventListener('click', () => {
        send(page.shown.has(config.ident) ? messages.close(config.ident)
          : messages.open(config.ident));
        menu.hidden = true;
      });
      menu.append(item);
    }
  }

  menuButton.addEventListener('click', () => { menu.hidden = !menu.hidden; });
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('#' + menuHolder.id)) menu.hidden = true;
  });

  return {
    // A new panel: the windows go, to be made again from it as shown.
    newPanel() {
      kept.clear();
      for (const [ident, w] of page.windows)
        kept.set(ident, { x: w.x, y: w.y, from: { x: w.config.x, y: w.config.y } });
      for (const w of [...page.windows.values()]) forget(w);
      buildMenu();
    },
    show(shown) {
      page.shown = new Set(shown);
      for (const [ident, w] of page.windows)
        if (!page.shown.has(ident)) forget(w);
      for (const ident of page.shown)
        if (!page.windows.has(ident)) {
          const config = page.panel && page.panel.windows.find((c) => c.ident === ident);
          if (config) createWindow(config);
        }
      buildMenu();
    },
    resize() {
      for (const w of page.windows.values()) sizeCanvas(w);
    },
  };
}
