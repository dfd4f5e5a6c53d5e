// Zoom: the size the page shows the panel at (CSS pixels per window pixel,
// the Zoom box) and the zoom the bench draws at, which takes the screen's
// pixel ratio too so that the gauges stay sharp.

// The zoom percent to ask the bench for: the shown size times the pixel
// ratio, to the nearest step the bench draws at, within its range (`limits`
// of the panel message).
export function chooseZoomPercent(shownPercent, pixelRatio, limits) {
  const step = limits.zoom_step_percent;
  const p = Math.round((shownPercent * pixelRatio) / step) * step;
  return Math.min(limits.max_zoom_percent, Math.max(limits.min_zoom_percent, p));
}

// The zoom controls of the bar; `changed()` is called when either changes
// or the screen's pixel ratio does.
export function zoomControls({ select, screenPixels, changed }) {
  select.addEventListener('change', changed);
  screenPixels.addEventListener('change', changed);
  window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
    .addEventListener('change', changed);
  return {
    // CSS pixels per window pixel.
    cssZoom: () => Number(select.value) / 100,
    wantedZoomPercent: (limits) => chooseZoomPercent(Number(select.value),
      screenPixels.checked ? (window.devicePixelRatio || 1) : 1, limits),
  };
}
