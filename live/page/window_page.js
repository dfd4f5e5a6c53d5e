// A window page (/window/KEY): one window of the panel filling its screen, a
// tablet's or a phone's, drawn by the bench at the screen's own pixels, and
// worked by finger, pen or mouse. It follows the panel as any tab does, and
// opens its window whenever it connects to a panel where the window is
// closed (window_wanted.js). While it shows its window live it keeps the
// screen awake, and it shows its health (health_view.js).
//
// Opened with ?test, it shows the browser tests its state in
// window.panelTest, as the whole panel's page does.

import { dispatcher, fitsLimits, messages, WINDOW_SOCKET_QUERY } from './protocol.js';
import { connectToBench } from './connection.js';
import { fitZoomPercent, canvasSize, canvasPlace } from './screen_fit.js';
import { attachTouch } from './touch.js';
import { createWindowWanted } from './window_wanted.js';
import { createWakeLock } from './wake_lock.js';

const ERROR_SHOWN_MS = 3000;

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const statusLine = $('status');
const closed = $('closed');
const ident = Number(location.pathname.split('/').pop());
const testing = new URLSearchParams(location.search).has('test');

const page = {
  panel: null,
  limits: null,
  config: null,        // this window's entry of the panel message
  shown: new Set(),
  zoomPercent: 0,      // the zoom the bench draws at
  vars: {},            // token -> value, raw, as the bench last told them
  pilot: {},           // flight control token -> value in the pilot's units
  errors: [],
  connected: false,
};
const windowWanted = createWindowWanted();
const wakeLock = createWakeLock();

// The web app manifest of this window: installed on a home screen it opens
// here, full screen. It is fetched with the key's cookie.
const manifest = document.createElement('link');
manifest.rel = 'manifest';
manifest.crossOrigin = 'use-credentials';
manifest.href = '/manifest/' + ident + '.webmanifest';
document.head.append(manifest);

let errorTimer = 0;
function setStatus(text, bad) {
  statusLine.textContent = text;
  statusLine.classList.toggle('bad', !!bad);
  statusLine.hidden = text === 'connected';
}
function refused(text) {
  page.errors.push(text);
  setStatus('bench refused: ' + text, true);
  clearTimeout(errorTimer);
  errorTimer = setTimeout(() => setStatus('connected'), ERROR_SHOWN_MS);
}

// The page's one canvas is its window's for the page's life: while the window
// is closed the bench sends it nothing.
const { socket, canvases, health, drawnPictures } = connectToBench({
  query: WINDOW_SOCKET_QUERY, hear: (m) => hear(m), status: setStatus, badgeHolder: document.body, testing,
  opened() {
    page.connected = true;
    windowWanted.connected();
  },
  closed() {
    page.connected = false;
    keepAwake();
  },
});
canvases.add(ident, canvas);
function send(text) {
  if (fitsLimits(text, page.limits)) socket.send(text);
}

attachTouch(canvas, { config: () => page.config, limits: () => page.limits, send });
document.addEventListener('gesturestart', (e) => e.preventDefault());
$('open-button').addEventListener('click', () => {
  windowWanted.openPressed();
  send(messages.open(ident));
});

const pixelRatio = () => window.devicePixelRatio || 1;

function wantedZoom() {
  return fitZoomPercent(page.config.width, page.config.height,
    window.innerWidth, window.innerHeight, pixelRatio(), page.limits);
}

// The canvas at the zoom the bench draws at, centred on whole device pixels;
// cleared only when its pixel size changes (a picture of the whole window
// follows a new zoom).
function sizeCanvas() {
  if (!page.config || !page.zoomPercent) return;
  const ratio = pixelRatio();
  const size = canvasSize(page.config.width, page.config.height, page.zoomPercent, ratio);
  canvases.size(ident, size.pixelWidth, size.pixelHeight);
  canvas.style.width = size.cssWidth + 'px';
  canvas.style.height = size.cssHeight + 'px';
  const place = canvasPlace(window.innerWidth, window.innerHeight, ratio,
    size.pixelWidth, size.pixelHeight);
  canvas.style.left = place.cssLeft + 'px';
  canvas.style.top = place.cssTop + 'px';
}

// `always`: a new connection's bench, which draws nothing for this page
// before it hears its zoom.
function fit(always = false) {
  if (!page.config) return;
  const zoom = wantedZoom();
  if (always || zoom !== page.zoomPercent) send(messages.zoom(zoom));
  sizeCanvas();
}
window.addEventListener('resize', () => fit());
let ratioQuery = null;
function watchPixelRatio() {
  ratioQuery?.removeEventListener('change', onRatio);
  ratioQuery = window.matchMedia('(resolution: ' + pixelRatio() + 'dppx)');
  ratioQuery.addEventListener('change', onRatio);
}
function onRatio() { watchPixelRatio(); fit(); }
watchPixelRatio();

// Awake while the window is live on this screen; asleep when the bench stops.
function keepAwake() {
  if (page.connected && page.config && page.shown.has(ident)) wakeLock.hold();
  else wakeLock.release();
}

function showWindows(shown) {
  page.shown = new Set(shown);
  const isShown = page.config && page.shown.has(ident);
  canvas.hidden = !isShown;
  closed.hidden = !page.config || isShown;
  keepAwake();
}

const hear = dispatcher({
  panel(m) {
    page.panel = m;
    page.limits = m.limits;
    page.config = m.windows.find((c) => c.ident === ident) || null;
    if (!page.config) {
      setStatus('this panel has no window ' + ident, true);
      return;
    }
    // Only this window is drawn for this tab, at its screen's zoom.
    send(messages.only(ident));
    document.title = page.config.title || 'Window ' + ident;
    $('open-button').textContent = 'Open ' + document.title;
    fit(true);
  },
  zoom(m) {
    page.zoomPercent = m.zoom_percent;
    canvases.zoom(m.zoom_percent);
    sizeCanvas();
  },
  windows(m) {
    showWindows(m.shown);
    if (page.config && windowWanted.windows(page.shown.has(ident))) send(messages.open(ident));
  },
  vars(m) {
    Object.assign(page.vars, m.values);
    Object.assign(page.pilot, m.pilot);
  },
  pong: (m) => health.pong(m),
  error: (m) => refused(m.message),
});

if (testing) {
  window.panelTest = Object.freeze({
    state: page,
    // Whether the bench draws at the zoom that fits the screen now.
    fitted: () => !!page.config && page.zoomPercent === wantedZoom(),
    // A window canvas's pixels (this page has one, its window's), all or a
    // rectangle [x, y, width, height]: a promise of {width, height, data}.
    pixels: (id, rect) => canvases.pixels(id, rect),
    drawnPictures,
    // The figures the health badge shows.
    health: () => health.figures(),
    wakeLock: wakeLock.state,
    send: (data) => socket.send(data),
  });
}
