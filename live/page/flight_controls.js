// Flight controls: the drawer of sliders and fields for what the gauges
// read, in the pilot's units, the presets and the demo flight.

import { messages } from './protocol.js';

// How many decimals a control's step has: its values are sent and shown so.
export function decimals(step) {
  const s = String(step);
  return s.includes('.') ? s.length - s.indexOf('.') - 1 : 0;
}

// The set message for a value typed or slid, or null when it is not a number
// within the control's range.
export function setMessage(control, value) {
  const v = Number(value);
  if (!Number.isFinite(v) || v < control.min || v > control.max) return null;
  return messages.set(control.token, v.toFixed(decimals(control.step)));
}

export function createFlightControls(page, { drawer, drawerButton, holder, presets, demoButton,
  send }) {
  const inputs = new Map();  // token -> {control, range, number}
  drawerButton.addEventListener('click', () => { drawer.hidden = !drawer.hidden; });
  demoButton.addEventListener('click', () => send(messages.demo(!page.demoRunning)));

  function showValues() {
    for (const { control, range, number } of inputs.values()) {
      // The bench sends each control's value in the pilot's units.
      const v = page.pilot[control.token];
      if (v === undefined) continue;
      const text = v.toFixed(decimals(control.step));
      if (document.activeElement !== range) range.value = text;
      if (document.activeElement !== number) number.value = text;
    }
  }

  function build() {
    holder.textContent = '';
    inputs.clear();
    const groups = new Map();
    for (const control of page.panel.controls) {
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
        const m = setMessage(control, value);
        if (m) send(m);
      };
      range.addEventListener('input', () => { number.value = range.value; apply(range.value); });
      number.addEventListener('change', () => apply(number.value));
      row.append(label, range, number);
      groups.get(control.group).append(row);
      inputs.set(control.token, { control, range, number });
    }
    presets.textContent = '';
    for (const name of page.panel.presets) {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.preset = name;
      b.textContent = name.replace(/-/g, ' ');
      b.addEventListener('click', () => send(messages.preset(name)));
      presets.append(b);
    }
    showValues();
  }

  return {
    build,
    showValues,
    showDemo(running) {
      demoButton.textContent = running ? 'Stop demo flight' : 'Start demo flight';
    },
  };
}
