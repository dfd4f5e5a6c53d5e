// Keeps a window page's screen awake while it shows a live panel: a tablet
// on the glare shield must not dim and lock in the middle of a flight. The
// Screen Wake Lock API where the page is a secure context (served from this
// machine, or over HTTPS); the browser drops the lock whenever the page is
// hidden, so it is asked again when the page is shown. Where the API is
// missing (plain HTTP on the home network), a muted inline video of a tiny
// canvas plays instead: browsers keep the screen on for a playing video.

export function createWakeLock({ nav = navigator, doc = document } = {}) {
  let wanted = false;
  let sentinel = null;
  let asking = false;
  let video = null;
  const state = { held: false, way: nav.wakeLock ? 'wake lock' : 'video' };

  async function ask() {
    if (!wanted || sentinel || asking || doc.visibilityState !== 'visible') return;
    asking = true;
    try {
      const s = await nav.wakeLock.request('screen');
      if (!wanted) {
        s.release();
        return;
      }
      sentinel = s;
      state.held = true;
      s.addEventListener('release', () => {
        if (sentinel !== s) return;
        sentinel = null;
        state.held = false;
      });
    } catch {
      // Refused (a hidden page, a browser's policy): asked again when shown.
    } finally {
      asking = false;
    }
  }

  let painter = 0;
  let paint = null;
  function playVideo() {
    if (!video) {
      const canvas = doc.createElement('canvas');
      canvas.width = canvas.height = 2;
      video = doc.createElement('video');
      video.id = 'awake-video';
      video.muted = true;
      video.playsInline = true;
      video.setAttribute('playsinline', '');
      video.srcObject = canvas.captureStream(1);
      doc.body.append(video);
      // A frame now and then keeps the stream a playing video.
      let frames = 0;
      paint = () => {
        const context = canvas.getContext('2d');
        context.fillStyle = frames++ % 2 ? '#000000' : '#010101';
        context.fillRect(0, 0, 2, 2);
      };
    }
    clearInterval(painter);
    paint();
    painter = setInterval(paint, 1000);
    video.play().then(() => { state.held = wanted; }, () => { state.held = false; });
  }

  doc.addEventListener('visibilitychange', () => {
    if (nav.wakeLock) ask();
    else if (wanted && video && doc.visibilityState === 'visible') playVideo();
  });

  return {
    state,
    hold() {
      if (wanted) return;
      wanted = true;
      if (nav.wakeLock) ask(); else playVideo();
    },
    release() {
      if (!wanted) return;
      wanted = false;
      state.held = false;
      sentinel?.release();
      sentinel = null;
      clearInterval(painter);
      video?.pause();
    },
  };
}
