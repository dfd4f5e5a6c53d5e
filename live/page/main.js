// The live panel page: draws the bench's pictures of the panel's windows,
// sends the mouse back to the bench, shows the flight controls and, when the
// bench serves a panel to arrange, the editor. Each concern is a module;
// this one holds the page's state and hands the bench's messages to them.
//
// Opened as /?test, the page shows the browser tests its state through one
// read-only object, window.panelTest.

import { dispatcher, fitsLimits, messages } from './protocol.js';
import { connectToBench } from './connection.js';
import { createEditor } from './editor.js';
import { createFlightControls } from './flight_controls.js';
import { createMouse } from './mouse.js';
import { createWindows } from './windows.js';
import { zoomControls } from './zoom.js';

const ERROR_SHOWN_MS = 3000;

const page = {
  panel: null,        // the bench's panel message: windows, controls, presets, limits
  limits: null,       // the panel message's limits
  windows: new Map(), // ident -> {config, element, canvas, x, y}, for the shown windows
  shown: new Set(),
  vars: {},           // token -> value, raw
  pilot: {},          // flight control token -> value in the pilot's units
  zoomPercent: 100,   // the zoom the bench draws at
  demoRunning: false,
  errors: [],         // the bench's refusals, in order
  editing: false,     // clicks on the windows arrange them instead of pressing switches
};

const $ = (id) => document.getElementById(id);
const statusLine = $('status');
function setStatus(text, bad) {
  statusLine.textContent = text;
  statusLine.classList.toggle('bad', !!bad);
}

const testing = new URLSearchParams(location.search).has('test');
const { socket, canvases, health, drawnPictures } = connectToBench({
  hear: (m) => hear(m), status: setStatus, badgeHolder: $('bar'), testing,
});
function send(text) {
  if (fitsLimits(text, page.limits)) socket.send(text);
  else refused('message too long for the bench: ' + text.slice(0, 24) + '...');
}

const zoom = zoomControls({
  select: $('zoom'),
  screenPixels: $('screen-pixels'),
  changed: () => {
    windows.resize();
    sendZoom();
  },
});
function sendZoom() {
  if (page.limits) send(messages.zoom(zoom.wantedZoomPercent(page.limits)));
}

const windows = createWindows(page, {
  desk: $('desk'),
  menu: $('window-menu'),
  menuButton: $('window-menu-button'),
  menuHolder: $('window-menu-holder'),
  send,
  cssZoom: zoom.cssZoom,
  mouse: createMouse(page, { tooltip: $('tooltip'), send }),
  canvases,
});
const controls = createFlightControls(page, {
  drawer: $('drawer'),
  drawerButton: $('drawer-button'),
  holder: $('controls'),
  presets: $('presets'),
  demoButton: $('demo-button'),
  send,
});
const editor = createEditor(page, { send, cssZoom: zoom.cssZoom });

let errorTimer = 0;
function refused(text) {
  page.errors.push(text);
  setStatus('bench refused a message: ' + text, true);
  clearTimeout(errorTimer);
  errorTimer = setTimeout(() => setStatus('connected'), ERROR_SHOWN_MS);
}

const hear = dispatcher({
  panel(m) {
    page.panel = m;
    page.limits = m.limits;
    windows.newPanel();
    controls.build();
    if (zoom.wantedZoomPercent(page.limits) !== page.zoomPercent) sendZoom();
  },
  zoom(m) {
    page.zoomPercent = m.zoom_percent;
    canvases.zoom(m.zoom_percent);
    windows.resize();
  },
  windows: (m) => windows.show(m.shown),
  vars(m) {
    Object.assign(page.vars, m.values);
    Object.assign(page.pilot, m.pilot);
    controls.showValues();
  },
  demo(m) {
    page.demoRunning = m.running;
    controls.showDemo(m.running);
  },
  link(m) {
    const link = $('sim-link');
    link.hidden = false;
    link.textContent = m.text;
    link.classList.toggle('bad', !m.receiving);
  },
  pong: (m) => health.pong(m),
  error: (m) => refused(m.message),
}, editor.handlers);

if (testing) {
  window.panelTest = Object.freeze({
    state: page,
    editor: editor.editor,
    // A window canvas's pixels, all or a rectangle [x, y, width, height]:
    // a promise of {width, height, data}.
    pixels: (ident, rect) => canvases.pixels(ident, rect),
    picturesDrawnBy: canvases.drawnBy,  // 'worker' or 'page'
    drawnPictures,
    // The figures the health badge shows.
    health: () => health.figures(),
    // Sends bytes as they are, unchecked: the tests send malformed ones.
    send: (data) => socket.send(data),
  });
}
