// How a window page fits its window to the screen: the bench draws the
// window at the device's own pixels (the CSS size that fits, times the
// pixel ratio), and the canvas is shown at exactly those pixels, never
// stretched.

// The zoom percent that fits a window of `width` x `height` (window pixels
// at 100%) into `cssWidth` x `cssHeight` CSS pixels at `pixelRatio`, keeping
// its aspect: whole percents, rounded down so that it never overflows, within
// the bench's range (`limits` of the panel message).
export function fitZoomPercent(width, height, cssWidth, cssHeight, pixelRatio, limits) {
  if (!(width > 0 && height > 0 && cssWidth > 0 && cssHeight > 0 && pixelRatio > 0))
    return limits.min_zoom_percent;
  const scale = Math.min(cssWidth / width, cssHeight / height) * pixelRatio;
  const p = Math.floor(scale * 100 + 1e-9);
  return Math.min(limits.max_zoom_percent, Math.max(limits.min_zoom_percent, p));
}

// The canvas for a window drawn at `zoomPercent`: its pixels (as the bench's
// picture has them) and the CSS size that shows each as one device pixel.
export function canvasSize(width, height, zoomPercent, pixelRatio) {
  const s = zoomPercent / 100;
  const pixelWidth = Math.max(1, Math.round(width * s));
  const pixelHeight = Math.max(1, Math.round(height * s));
  return { pixelWidth, pixelHeight,
    cssWidth: pixelWidth / pixelRatio, cssHeight: pixelHeight / pixelRatio };
}

// Where the canvas stands, centred on a screen of `cssWidth` x `cssHeight`
// CSS pixels: its top left corner on a whole device pixel, so that the
// browser shows each of the picture's pixels as one of the screen's instead
// of resampling it half a pixel over (centring alone lands on halves at
// ratio 2, on odd fractions at 2.625). In CSS pixels, from the screen's top
// left.
export function canvasPlace(cssWidth, cssHeight, pixelRatio, pixelWidth, pixelHeight) {
  const spare = (screenCss, pixels) =>
    Math.max(0, Math.floor((Math.round(screenCss * pixelRatio) - pixels) / 2));
  return { cssLeft: spare(cssWidth, pixelWidth) / pixelRatio,
    cssTop: spare(cssHeight, pixelHeight) / pixelRatio };
}
