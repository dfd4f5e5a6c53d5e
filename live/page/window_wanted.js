// Whether a window page opens its window. The screen is for its window: it
// opens it whenever it connects and finds it closed, a restarted bench too
// (whose panel starts with the window closed); only a close seen while
// connected, someone else's, makes it leave the window closed and offer to
// open it again.
export function createWindowWanted() {
  let wanted = true;
  let shownHere = false;  // in the last windows message of this connection
  let openSent = false;   // in this connection
  return {
    // A new connection: what the bench said before is of another panel, or
    // another run of it.
    connected() { shownHere = false; openSent = false; },
    // The bench's shown windows: whether to send an open for this one.
    windows(isShown) {
      if (isShown) wanted = true;
      else if (shownHere) wanted = false;
      shownHere = isShown;
      const open = !isShown && wanted && !openSent;
      if (open) openSent = true;
      return open;
    },
    // The page's own Open button.
    openPressed() { wanted = true; },
    get wanted() { return wanted; },
  };
}
