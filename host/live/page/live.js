// The live panel page: draws the bench's pictures of the panel's windows,
// sends the mouse back to the bench, and shows the flight controls.
'use strict';

(() => {
  const PATCH_KIND = 1;
  const PATCH_HEADER_BYTES = 16;
  const TOOLTIP_DELAY_MS = 350;
  const RECONNECT_MS = 1000;
  const ERROR_SHOWN_MS = 3000;
  const MIN_RENDER_PERCENT = 50;
  const MAX_RENDER_PERCENT = 400;
  const RENDER_STEP_PERCENT = 25;

  const state = {
    panel: null,            // the bench's description: windows, controls, presets
    windows: new Map(),     // ident -> {config, element, canvas, x, y}
    shown: new Set(),
    vars: {},
    pilot: {},              // token -> the flight control's value in the pilot's unit
    renderPercent: 100,     // the zoom the bench draws at
    demoRunning: false,
    errors: [],
    topZ: 10,
    // Where the open windows stood when the bench sent a new panel (an edit):
    // ident -> {x, y, from}, `from` the place the window's section gave.
    kept: new Map(),
  };
  // `listeners` hear every text message after the page has; while `editing`,
  // clicks on the windows are the editor's (editor.js), not the gauges'.
  const live = { state, socket: null, pressedAt: 0, watch: null, listeners: [], editing: false };
  window.livePanel = live;

  const desk = document.getElementById('desk');
  const statusLine = document.getElementById('status');
  const simLink = document.getElementById('sim-link');
  const tooltip = document.getElementById('tooltip');
  const zoomSelect = document.getElementById('zoom');
  const screenPixels = document.getElementById('screen-pixels');

  function setStatus(text, bad) {
    statusLine.textContent = text;
    statusLine.classList.toggle('bad', !!bad);
  }

  function send(text) {
    if (live.socket && live.socket.readyState === WebSocket.OPEN) live.socket.send(text);
  }
  live.send = send;
  live.cssZoom = () => cssZoom();

  // The size the panel is shown at (CSS pixels per window pixel), and the
  // zoom the bench draws at, with the screen's pixel ratio for sharpness.
  function cssZoom() { return Number(zoomSelect.value) / 100; }
  function wantedRenderPercent() {
    const ratio = screenPixels.checked ? (window.devicePixelRatio || 1) : 1;
    const p = Math.round((cssZoom() * ratio * 100) / RENDER_STEP_PERCENT) * RENDER_STEP_PERCENT;
    return Math.min(MAX_RENDER_PERCENT, Math.max(MIN_RENDER_PERCENT, p));
  }
  function sendZoom() { send('zoom ' + wantedRenderPercent()); }

  // ----- windows -----

  function windowConfig(ident) {
    return state.panel ? state.panel.windows.find((w) => w.ident === ident) : undefined;
  }

  function sizeCanvas(w) {
    const s = state.renderPercent / 100;
    const z = cssZoom();
    const width = Math.max(1, Math.round(w.config.width * s));
    const height = Math.max(1, Math.round(w.config.height * s));
    // Setting a canvas's size clears it, even to the same size.
    if (w.canvas.width !== width) w.canvas.width = width;
    if (w.canvas.height !== height) w.canvas.height = height;
    w.canvas.style.width = w.config.width * z + 'px';
    w.canvas.style.height = w.config.height * z + 'px';
    if (!w.config.main) {
      w.element.style.left = w.x * z + 'px';
      w.element.style.top = w.y * z + 'px';
    }
  }

  function createWindow(config) {
    const element = document.createElement('div');
    element.className = 'window' + (config.main ? ' main' : '');
    element.dataset.ident = config.ident;
    const canvas = document.createElement('canvas');
    canvas.id = 'window-' + config.ident;
    // A window open before an edit stays where it was, unless the edit
    // gave it another place.
    const kept = state.kept.get(config.ident);
    state.kept.delete(config.ident);
    const stays = kept && kept.from.x === config.x && kept.from.y === config.y;
    const w = { config, element, canvas, x: stays ? kept.x : config.x, y: stays ? kept.y : config.y };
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
      close.addEventListener('click', () => send('close ' + config.ident));
      title.append(name, close);
      element.append(title);
      dragByTitle(w, title);
      element.addEventListener('pointerdown', () => raise(w), true);
      raise(w);
    }
    element.append(canvas);
    attachMouse(w);
    sizeCanvas(w);
    if (config.main) desk.prepend(element); else desk.append(element);
    state.windows.set(config.ident, w);
    return w;
  }

  // A window of a higher zorder always stands above one of a lower; among
  // equals, the one last touched is on top.
  const Z_LAYER = 100000;
  function zLayer(config) {
    const orders = [...new Set(state.panel.windows.map((c) => c.zorder))].sort((a, b) => a - b);
    return orders.indexOf(config.zorder) + 1;
  }
  function raise(w) {
    state.topZ = (state.topZ + 1) % Z_LAYER;
    w.element.style.zIndex = String(zLayer(w.config) * Z_LAYER + state.topZ);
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

  function showWindows(shown) {
    state.shown = new Set(shown);
    for (const [ident, w] of state.windows)
      if (!state.shown.has(ident)) { w.element.remove(); state.windows.delete(ident); }
    for (const ident of state.shown)
      if (!state.windows.has(ident)) {
        const config = windowConfig(ident);
        if (config) createWindow(config);
      }
    buildWindowMenu();
  }

  // ----- the window menu -----

  const menu = document.getElementById('window-menu');
  document.getElementById('window-menu-button').addEventListener('click', () => {
    menu.hidden = !menu.hidden;
  });
  document.addEventListener('pointerdown', (e) => {
    if (!e.target.closest('#window-menu-holder')) menu.hidden = true;
  });

  function buildWindowMenu() {
    menu.textContent = '';
    if (!state.panel) return;
    for (const config of state.panel.windows) {
      if (!config.menu) continue;
      const item = document.createElement('button');
      item.type = 'button';
      item.dataset.ident = config.ident;
      item.textContent = config.title;
      item.classList.toggle('shown', state.shown.has(config.ident));
      item.addEventListener('click', () => {
        send((state.shown.has(config.ident) ? 'close ' : 'open ') + config.ident);
        menu.hidden = true;
      });
      menu.append(item);
    }
  }

  // ----- the mouse, as the simulator gives it to the gauges -----

  const CURSORS = {
    hand: 'pointer',
    up: arrowCursor('M8 1 L15 9 L10 9 L10 15 L6 15 L6 9 L1 9 Z', 'n-resize'),
    down: arrowCursor('M8 15 L15 7 L10 7 L10 1 L6 1 L6 7 L1 7 Z', 's-resize'),
    '': 'default',
  };
  function arrowCursor(path, fallback) {
    const svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>" +
      "<path d='" + path + "' fill='white' stroke='black' stroke-width='1'/></svg>";
    return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '") 8 8, ' + fallback;
  }

  function windowPoint(w, e) {
    const r = w.canvas.getBoundingClientRect();
    const z = r.width / w.config.width;
    return {
      x: Math.floor((e.clientX - r.left) / z),
      y: Math.floor((e.clientY - r.top) / z),
    };
  }

  function areaAt(w, p) {
    let child = null, help = '';
    for (const [x, y, width, height, cursor, text] of w.config.areas) {
      if (p.x < x || p.y < y || p.x >= x + width || p.y >= y + height) continue;
      if (cursor && !child) child = cursor;
      if (text && !help) help = text;
    }
    return { cursor: child || '', help };
  }

  let tooltipTimer = 0;
  function hover(w, e) {
    const p = windowPoint(w, e);
    const area = areaAt(w, p);
    w.canvas.style.cursor = CURSORS[area.cursor] || 'default';
    clearTimeout(tooltipTimer);
    tooltip.hidden = true;
    if (!area.help) return;
    tooltipTimer = setTimeout(() => {
      tooltip.textContent = area.help;
      tooltip.style.left = e.clientX + 14 + 'px';
      tooltip.style.top = e.clientY + 16 + 'px';
      tooltip.hidden = false;
    }, TOOLTIP_DELAY_MS);
  }

  function attachMouse(w) {
    let pressed = false;
    const c = w.canvas;
    c.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || live.editing) return;
      const p = windowPoint(w, e);
      if (p.x < 0 || p.y < 0 || p.x >= w.config.width || p.y >= w.config.height) return;
      pressed = true;
      c.setPointerCapture(e.pointerId);
      tooltip.hidden = true;
      live.pressedAt = performance.now();
      send('press ' + w.config.ident + ' ' + p.x + ' ' + p.y);
      e.preventDefault();
    });
    c.addEventListener('pointermove', (e) => {
      if (!pressed) { hover(w, e); return; }
      const p = windowPoint(w, e);
      send('drag ' + p.x + ' ' + p.y);
    });
    const up = () => {
      if (!pressed) return;
      pressed = false;
      send('release');
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('lostpointercapture', up);
    c.addEventListener('pointerleave', () => { clearTimeout(tooltipTimer); tooltip.hidden = true; });
  }

  // ----- pictures -----

  function drawPatch(buffer) {
    if (buffer.byteLength < PATCH_HEADER_BYTES) return;
    const v = new DataView(buffer);
    if (v.getUint8(0) !== PATCH_KIND) return;
    const percent = v.getUint16(2, true);
    const ident = v.getUint32(4, true);
    const x = v.getUint16(8, true), y = v.getUint16(10, true);
    const width = v.getUint16(12, true), height = v.getUint16(14, true);
    if (percent !== state.renderPercent) return;  // drawn for a zoom no longer shown
    const w = state.windows.get(ident);
    if (!w || buffer.byteLength !== PATCH_HEADER_BYTES + width * height * 4) return;
    const pixels = new Uint8ClampedArray(buffer, PATCH_HEADER_BYTES, width * height * 4);
    const ctx = w.canvas.getContext('2d');
    ctx.putImageData(new ImageData(pixels, width, height), x, y);
    checkWatch(ident, x, y, width, height);
  }

  // A watched rectangle (canvas pixels) notes when its pixels first change:
  // the page's own measure of the time from a press to the new picture.
  live.watchRect = (ident, x, y, width, height) => {
    const w = state.windows.get(ident);
    const ctx = w.canvas.getContext('2d');
    live.watch = {
      ident, x, y, width, height,
      before: Array.from(ctx.getImageData(x, y, width, height).data),
      changedAt: 0,
    };
  };
  function checkWatch(ident, x, y, width, height) {
    const watch = live.watch;
    if (!watch || watch.changedAt || watch.ident !== ident) return;
    if (x >= watch.x + watch.width || y >= watch.y + watch.height ||
        x + width <= watch.x || y + height <= watch.y) return;
    const ctx = state.windows.get(ident).canvas.getContext('2d');
    const now = ctx.getImageData(watch.x, watch.y, watch.width, watch.height).data;
    for (let i = 0; i < now.length; ++i)
      if (now[i] !== watch.before[i]) { watch.changedAt = performance.now(); return; }
  }

  // ----- flight controls -----

  const drawer = document.getElementById('drawer');
  document.getElementById('drawer-button').addEventListener('click', () => {
    drawer.hidden = !drawer.hidden;
  });
  const demoButton = document.getElementById('demo-button');
  demoButton.addEventListener('click', () => send(state.demoRunning ? 'demo off' : 'demo on'));

  // A variable's value as the pilot reads it, decoded by the bench.
  function pilotValue(control) {
    return state.pilot[control.token];
  }
  function decimals(step) {
    const s = String(step);
    return s.includes('.') ? s.length - s.indexOf('.') - 1 : 0;
  }

  const controlInputs = new Map();  // token -> {control, range, number}
  function buildControls() {
    const holder = document.getElementById('controls');
    holder.textContent = '';
    controlInputs.clear();
    const groups = new Map();
    for (const control of state.panel.controls) {
      if (!groups.has(control.group)) {
        const set = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = control.group;
        set.append(legend);
        holder.append(set);
        groups.set(control.group, set);
      }
      const row = document.createElement('div');
      row.className = 'control';
      const label = document.createElement('label');
      label.textContent = control.label + (control.unit ? ' (' + control.unit + ')' : '');
      const range = document.createElement('input');
      range.type = 'range';
      const number = document.createElement('input');
      number.type = 'number';
      for (const input of [range, number]) {
        input.min = control.min;
        input.max = control.max;
        input.step = control.step;
        input.dataset.token = control.token;
      }
      range.id = 'control-' + control.token;
      label.htmlFor = range.id;
      const apply = (value) => {
        const v = Number(value);
        if (!Number.isFinite(v) || v < control.min || v > control.max) return;
        send('set ' + control.token + ' ' + v.toFixed(decimals(control.step)));
      };
      range.addEventListener('input', () => { number.value = range.value; apply(range.value); });
      number.addEventListener('change', () => apply(number.value));
      row.append(label, range, number);
      groups.get(control.group).append(row);
      controlInputs.set(control.token, { control, range, number });
    }
    const presets = document.getElementById('presets');
    presets.textContent = '';
    for (const name of state.panel.presets) {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.preset = name;
      b.textContent = name.replace(/-/g, ' ');
      b.addEventListener('click', () => send('preset ' + name));
      presets.append(b);
    }
    showControlValues();
  }

  function showControlValues() {
    for (const { control, range, number } of controlInputs.values()) {
      const v = pilotValue(control);
      if (v === undefined) continue;
      const text = v.toFixed(decimals(control.step));
      if (document.activeElement !== range) range.value = text;
      if (document.activeElement !== number) number.value = text;
    }
  }

  // ----- the connection -----

  let errorTimer = 0;
  function onMessage(e) {
    if (typeof e.data !== 'string') { drawPatch(e.data); return; }
    let m;
    try { m = JSON.parse(e.data); } catch (err) { return; }
    switch (m.type) {
      case 'panel':
        state.panel = m;
        state.kept.clear();
        for (const [ident, w] of state.windows)
          state.kept.set(ident, { x: w.x, y: w.y, from: { x: w.config.x, y: w.config.y } });
        for (const w of state.windows.values()) w.element.remove();
        state.windows.clear();
        buildControls();
        buildWindowMenu();
        if (wantedRenderPercent() !== state.renderPercent) sendZoom();
        break;
      case 'zoom':
        state.renderPercent = m.percent;
        for (const w of state.windows.values()) sizeCanvas(w);
        break;
      case 'windows':
        showWindows(m.shown);
        break;
      case 'vars':
        Object.assign(state.vars, m.values);
        Object.assign(state.pilot, m.pilot);
        showControlValues();
        break;
      case 'demo':
        state.demoRunning = m.running;
        demoButton.textContent = m.running ? 'Stop demo flight' : 'Start demo flight';
        break;
      case 'link':
        simLink.hidden = false;
        simLink.textContent = m.text;
        simLink.classList.toggle('bad', !m.receiving);
        break;
      case 'error':
        state.errors.push(m.message);
        setStatus('bench refused a message: ' + m.message, true);
        clearTimeout(errorTimer);
        errorTimer = setTimeout(() => setStatus('connected'), ERROR_SHOWN_MS);
        break;
    }
    for (const listener of live.listeners) listener(m);
  }

  function connect() {
    const socket = new WebSocket('ws://' + location.host + '/panel');
    socket.binaryType = 'arraybuffer';
    live.socket = socket;
    socket.addEventListener('open', () => setStatus('connected'));
    socket.addEventListener('message', onMessage);
    socket.addEventListener('close', () => {
      setStatus('disconnected; trying again', true);
      setTimeout(connect, RECONNECT_MS);
    });
  }

  const rezoom = () => {
    for (const w of state.windows.values()) sizeCanvas(w);
    sendZoom();
  };
  zoomSelect.addEventListener('change', rezoom);
  screenPixels.addEventListener('change', rezoom);
  window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
    .addEventListener('change', rezoom);

  connect();
})();
