// Edit mode of the live panel: gauges are selected by a click, moved by
// dragging or the arrow keys, resized by their corner handle; guides snap
// to the other gauges' edges and centres; gauges come from the palette by a
// click or by dragging them onto a window; the side bar adds windows and sets
// the chosen window's keys. Every change is an edit message to the bench,
// which places the panel again and answers with the arrangement.

import { messages } from './protocol.js';
import { clampInto, guides, snap } from './snapping.js';

const NUDGE_UNITS = 1;
const BIG_NUDGE_UNITS = 10;  // with Shift
const GAUGE_DRAG_TYPE = 'application/x-panel-gauge';

// The editor of `page`; `handlers` are its part of the page's dispatcher of
// the bench's messages (protocol.js), by message type.
export function createEditor(page, { send, cssZoom }) {
  const editor = {
    arrangement: null,
    selected: null,  // {ident, index}
    target: null,    // the window gauges are added to, whose keys the side bar sets
    newWindow: null, // the ident of a window just added, opened once it is there
    overlays: new Map(),
  };

  const toggle = document.getElementById('edit-toggle');
  const modeBox = document.getElementById('edit-mode');
  const side = document.getElementById('editor');
  const palette = document.getElementById('palette');
  const findings = document.getElementById('findings');
  const fileLine = document.getElementById('edit-file');
  const targetName = document.getElementById('edit-target');
  const windowSelect = document.getElementById('edit-window');
  const keyInputs = {
    width: document.getElementById('window-width'),
    height: document.getElementById('window-height'),
    visible: document.getElementById('window-visible'),
    position: document.getElementById('window-position'),
    colour: document.getElementById('window-colour'),
    bitmap: document.getElementById('window-bitmap'),
  };

  const edit = (words) => send(messages.edit(words));

  function windowOf(ident) {
    return editor.arrangement && editor.arrangement.windows.find((w) => w.ident === ident);
  }

  function setEditing(on) {
    page.editing = on;
    side.hidden = !on;
    for (const o of editor.overlays.values()) o.hidden = !on;
  }

  function select(ident, index) {
    editor.selected = index === null ? null : { ident, index };
    setTarget(ident);
    render();
  }

  // ----- the chosen window's keys -----

  const hex = (rgb) => '#' + rgb.map((c) => c.toString(16).padStart(2, '0')).join('');
  const rgbOf = (text) => [1, 3, 5].map((i) => parseInt(text.slice(i, i + 2), 16));

  function setTarget(ident) {
    editor.target = ident;
    showWindowKeys();
  }

  // The side bar shows the chosen window as the bench last answered (also
  // after a refused edit); a field being typed into is left alone.
  function showWindowKeys() {
    const win = windowOf(editor.target);
    targetName.textContent = win ? win.title : 'the main window';
    if (!win) return;
    windowSelect.replaceChildren(...editor.arrangement.windows.map((w) => {
      const o = document.createElement('option');
      o.value = w.ident;
      o.textContent = w.title + ' (' + w.ident_text + ')';
      return o;
    }));
    windowSelect.value = String(win.ident);
    const show = (input, value) => {
      const typing = input.type === 'text' || input.type === 'number';
      if (typing && document.activeElement === input) return;
      if (input.type === 'checkbox') input.checked = value; else input.value = value;
    };
    show(keyInputs.width, win.width);
    show(keyInputs.height, win.height);
    show(keyInputs.visible, win.shown);
    show(keyInputs.position, String(win.position));
    show(keyInputs.colour, hex(win.background));
    show(keyInputs.bitmap, win.bitmap);
  }

  windowSelect.addEventListener('change', () => setTarget(Number(windowSelect.value)));
  const windowEdit = (kind, values) => edit(kind + ' ' + editor.target + ' ' + values);
  const whole = (input) => {
    const v = Number(input.value);
    return Number.isInteger(v) && v >= 1 ? v : null;
  };
  for (const input of [keyInputs.width, keyInputs.height])
    input.addEventListener('change', () => {
      const width = whole(keyInputs.width), height = whole(keyInputs.height);
      if (width !== null && height !== null) windowEdit('window-size', width + ' ' + height);
      else showWindowKeys();
    });
  keyInputs.visible.addEventListener('change', () =>
    windowEdit('window-visible', keyInputs.visible.checked ? 1 : 0));
  keyInputs.position.addEventListener('change', () =>
    windowEdit('window-position', keyInputs.position.value));
  keyInputs.colour.addEventListener('change', () =>
    windowEdit('window-background', rgbOf(keyInputs.colour.value).join(' ')));
  keyInputs.bitmap.addEventListener('change', () =>
    windowEdit('window-background', keyInputs.bitmap.value.trim() || 'none'));

  document.getElementById('window-add-form').addEventListener('submit', (e) => {
    e.preventDefault();
    const ident = document.getElementById('new-window-ident').value.trim();
    const title = document.getElementById('new-window-title').value.trim();
    const width = document.getElementById('new-window-width').value.trim();
    const height = document.getElementById('new-window-height').value.trim();
    editor.newWindow = Number(ident);
    edit('window-add ' + ident + ' ' + width + ' ' + height + ' ' + title);
  });

  function showGuide(overlay, vertical, at) {
    const z = cssZoom();
    const g = document.createElement('div');
    g.className = 'guide ' + (vertical ? 'vertical' : 'horizontal');
    g.style[vertical ? 'left' : 'top'] = at * z + 'px';
    overlay.append(g);
  }

  function startDrag(e, win, index, box, resizing) {
    e.preventDefault();
    e.stopPropagation();
    const overlay = box.parentElement;
    // The boxes are drawn again when the bench answers, not during the drag.
    editor.selected = { ident: win.ident, index };
    if (editor.target !== win.ident) setTarget(win.ident);
    for (const other of overlay.querySelectorAll('.gauge-box.selected'))
      other.classList.remove('selected');
    box.classList.add('selected');
    if (document.activeElement) document.activeElement.blur();
    const g = win.gauges[index];
    const z = cssZoom();
    const start = { px: e.clientX, py: e.clientY };
    const moved = { x: g.x, y: g.y, width: g.width, height: g.height };
    const target = e.target;
    target.setPointerCapture(e.pointerId);
    const lines = guides(win, index);
    const move = (ev) => {
      for (const old of overlay.querySelectorAll('.guide')) old.remove();
      const dx = (ev.clientX - start.px) / z, dy = (ev.clientY - start.py) / z;
      if (resizing) {
        let width = Math.max(1, Math.round(g.width + dx));
        let height = Math.max(1, Math.round(g.height + dy));
        if (!ev.shiftKey) {  // keeps the aspect unless Shift frees it
          const scale = Math.max(width / g.width, height / g.height);
          width = Math.max(1, Math.round(g.width * scale));
          height = Math.max(1, Math.round(g.height * scale));
        }
        moved.width = Math.min(width, win.width);
        moved.height = Math.min(height, win.height);
      } else {
        const sx = snap(g.x + dx, g.width, lines.xs), sy = snap(g.y + dy, g.height, lines.ys);
        const p = clampInto(win, sx.pos, sy.pos);
        moved.x = p.x;
        moved.y = p.y;
        if (sx.line !== null) showGuide(overlay, true, sx.line);
        if (sy.line !== null) showGuide(overlay, false, sy.line);
      }
      place(box, moved);
    };
    const up = () => {
      target.removeEventListener('pointermove', move);
      target.removeEventListener('pointerup', up);
      for (const old of overlay.querySelectorAll('.guide')) old.remove();
      if (resizing && (moved.width !== g.width || moved.height !== g.height))
        edit('resize ' + win.ident + ' ' + index + ' ' + moved.width + ' ' + moved.height);
      else if (!resizing && (moved.x !== g.x || moved.y !== g.y))
        edit('move ' + win.ident + ' ' + index + ' ' + moved.x + ' ' + moved.y);
      else
        render();  // a click: the selection shows its handle
    };
    target.addEventListener('pointermove', move);
    target.addEventListener('pointerup', up);
  }

  // A gauge dragged from the palette is added with its top left where it
  // is dropped.
  function acceptGauges(overlay, win) {
    const carriesGauge = (e) => e.dataTransfer && e.dataTransfer.types.includes(GAUGE_DRAG_TYPE);
    overlay.addEventListener('dragover', (e) => {
      if (!carriesGauge(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
      overlay.classList.add('drop-target');
    });
    overlay.addEventListener('dragleave', (e) => {
      if (e.target === overlay) overlay.classList.remove('drop-target');
    });
    overlay.addEventListener('drop', (e) => {
      overlay.classList.remove('drop-target');
      if (!carriesGauge(e)) return;
      e.preventDefault();
      const r = overlay.getBoundingClientRect();
      const z = cssZoom();
      const p = clampInto(win, Math.floor((e.clientX - r.left) / z),
        Math.floor((e.clientY - r.top) / z));
      setTarget(win.ident);
      edit('add ' + win.ident + ' ' + p.x + ' ' + p.y + ' ' + e.dataTransfer.getData(GAUGE_DRAG_TYPE));
    });
  }

  function place(box, g) {
    const z = cssZoom();
    box.style.left = g.x * z + 'px';
    box.style.top = g.y * z + 'px';
    box.style.width = g.width * z + 'px';
    box.style.height = g.height * z + 'px';
  }

  // Boxes over every gauge of every window drawn on the page.
  function render() {
    for (const o of editor.overlays.values()) o.remove();
    editor.overlays.clear();
    if (!editor.arrangement) return;
    for (const win of editor.arrangement.windows) {
      const w = page.windows.get(win.ident);
      if (!w) continue;
      const overlay = document.createElement('div');
      overlay.className = 'edit-overlay';
      overlay.dataset.ident = win.ident;
      overlay.style.left = w.canvas.offsetLeft + 'px';
      overlay.style.top = w.canvas.offsetTop + 'px';
      overlay.style.width = w.canvas.style.width;
      overlay.style.height = w.canvas.style.height;
      overlay.hidden = !page.editing;
      overlay.addEventListener('pointerdown', (e) => {
        if (e.target === overlay) select(win.ident, null);
      });
      acceptGauges(overlay, win);
      win.gauges.forEach((g, index) => {
        const box = document.createElement('div');
        box.className = 'gauge-box';
        box.title = g.name;
        box.dataset.name = g.name;
        const chosen = editor.selected && editor.selected.ident === win.ident &&
          editor.selected.index === index;
        if (chosen) box.classList.add('selected');
        place(box, g);
        box.addEventListener('pointerdown', (e) => startDrag(e, win, index, box, false));
        if (chosen) {
          const handle = document.createElement('div');
          handle.className = 'resize-handle';
          handle.addEventListener('pointerdown', (e) => startDrag(e, win, index, box, true));
          box.append(handle);
        }
        overlay.append(box);
      });
      w.element.append(overlay);
      editor.overlays.set(win.ident, overlay);
    }
  }

  function showArrangement(m) {
    editor.arrangement = m;
    if (editor.selected) {
      const win = windowOf(editor.selected.ident);
      if (!win || editor.selected.index >= win.gauges.length) editor.selected = null;
    }
    if (editor.newWindow !== null && windowOf(editor.newWindow)) {
      editor.target = editor.newWindow;  // open, to be arranged
      if (!page.shown.has(editor.newWindow)) send(messages.open(editor.newWindow));
      editor.newWindow = null;
    }
    if (editor.target === null || !windowOf(editor.target)) {
      const main = page.panel && page.panel.windows.find((w) => w.main);
      editor.target = main ? main.ident : m.windows[0].ident;
    }
    showWindowKeys();
    fileLine.textContent = m.path + (m.unsaved ? ' (not saved)' : ' (saved)');
    palette.replaceChildren(...m.palette.map((p) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'palette-gauge';
      b.textContent = p.name + ' \u2014 ' + p.width_mm + ' wide';
      b.draggable = true;
      b.addEventListener('click', () => edit('add ' + editor.target + ' 0 0 ' + p.name));
      b.addEventListener('dragstart', (e) => {
        e.dataTransfer.setData(GAUGE_DRAG_TYPE, p.name);
        e.dataTransfer.effectAllowed = 'copy';
      });
      return b;
    }));
    findings.replaceChildren(...m.findings.map((f) => {
      const li = document.createElement('li');
      li.className = f.problem ? 'problem' : 'note';
      li.textContent = (f.line ? 'line ' + f.line + ': ' : '') + f.text;
      return li;
    }));
    render();
  }

  // The limits of what the bench takes, on the fields that are sent.
  function applyLimits(limits) {
    for (const input of [keyInputs.width, keyInputs.height,
      document.getElementById('new-window-width'), document.getElementById('new-window-height')])
      input.max = limits.max_window_units;
    document.getElementById('new-window-title').maxLength = limits.max_window_title_bytes;
    keyInputs.bitmap.maxLength = limits.max_bitmap_name_bytes;
  }

  const handlers = {
    panel(m) {
      toggle.hidden = !m.editable;
      applyLimits(m.limits);
      if (m.editable) edit('state');
    },
    arrangement: (m) => showArrangement(m),
    error() {
      editor.newWindow = null;
      if (editor.arrangement) showWindowKeys();
    },
    windows: () => render(),
    zoom: () => render(),
  };

  modeBox.addEventListener('change', () => setEditing(modeBox.checked));
  document.getElementById('edit-save').addEventListener('click', () => edit('save'));
  document.getElementById('edit-undo').addEventListener('click', () => edit('undo'));
  document.getElementById('edit-redo').addEventListener('click', () => edit('redo'));
  const removeSelected = () => {
    if (editor.selected) edit('remove ' + editor.selected.ident + ' ' + editor.selected.index);
  };
  document.getElementById('edit-remove').addEventListener('click', removeSelected);

  document.addEventListener('keydown', (e) => {
    if (!page.editing || e.target.closest('input[type=text], input[type=number], select, textarea'))
      return;
    if ((e.ctrlKey || e.metaKey) && e.key === 'z') { edit(e.shiftKey ? 'redo' : 'undo'); }
    else if ((e.ctrlKey || e.metaKey) && e.key === 'y') { edit('redo'); }
    else if (e.key === 'Delete' || e.key === 'Backspace') { removeSelected(); }
    else if (e.key.startsWith('Arrow') && editor.selected) {
      const win = windowOf(editor.selected.ident);
      const g = win.gauges[editor.selected.index];
      const step = e.shiftKey ? BIG_NUDGE_UNITS : NUDGE_UNITS;
      const dx = e.key === 'ArrowLeft' ? -step : e.key === 'ArrowRight' ? step : 0;
      const dy = e.key === 'ArrowUp' ? -step : e.key === 'ArrowDown' ? step : 0;
      const p = clampInto(win, g.x + dx, g.y + dy);
      edit('move ' + win.ident + ' ' + editor.selected.index + ' ' + p.x + ' ' + p.y);
    } else {
      return;
    }
    e.preventDefault();
  });

  return { editor, handlers };
}
