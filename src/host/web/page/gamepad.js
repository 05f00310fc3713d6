// The page's game controllers: read once an animation frame (the browser sends no
// events for a pad's buttons), and each change of a button, stick or trigger handed on
// as one of the page's six-number events (host/web_input/page_input.h):
//   GafferGamepad.poll((kind, a, x, y, w, h) => ...)
// Pads in the browser's standard layout are read by it; a pad the browser has no layout
// for is read by the same numbers, as well as that goes. All pads act as one.
'use strict';

(function () {
  const Kind = { padButton: 7, padAxis: 8 };
  // The standard layout's buttons as the game's pad numbers them (host/common/gamepad.h:
  // A 0, B 1, X 2, Y 3, Back 4, Guide 5, Start 6, the sticks 7 and 8, LB 9, RB 10, the
  // d-pad up 11, down 12, left 13, right 14); -1 for the triggers, which are axes.
  const kButtons = [0, 1, 2, 3, 9, 10, -1, -1, 4, 6, 7, 8, 11, 12, 13, 14, 5];
  const kPadButtons = 15;
  // Standard buttons 6 and 7 are the triggers, pressed 0..1: the pad's axes 4 and 5.
  const kTriggers = new Map([[6, 4], [7, 5]]);
  const kSticks = 4; // axes 0-3: left x, left y, right x, right y, -1..1 with down positive
  const kPadAxes = 6;
  const kAxisMost = 32767;

  // What was last handed on, by the browser's number for the pad.
  const sent = new Map();

  function atRest() {
    return { buttons: new Array(kPadButtons).fill(0), axes: new Array(kPadAxes).fill(0) };
  }

  function level(value, least) {
    if (!Number.isFinite(value)) return 0;
    return Math.round(Math.min(1, Math.max(least, value)) * kAxisMost);
  }

  function stateOf(pad) {
    const state = atRest();
    pad.buttons.forEach((button, i) => {
      const pressed = Boolean(button && button.pressed);
      if (kTriggers.has(i)) {
        const value = button && typeof button.value === 'number' ? button.value : Number(pressed);
        state.axes[kTriggers.get(i)] = level(value, 0);
      } else if (i < kButtons.length && kButtons[i] >= 0 && pressed) {
        state.buttons[kButtons[i]] = 1;
      }
    });
    for (let i = 0; i < kSticks && i < pad.axes.length; ++i) state.axes[i] = level(pad.axes[i], -1);
    return state;
  }

  // The changes from `last` to `now`, handed on; `last` becomes `now`.
  function send(now, last, push) {
    now.buttons.forEach((down, b) => {
      if (down !== last.buttons[b]) push(Kind.padButton, b, down, 0, 0, 0);
    });
    now.axes.forEach((value, a) => {
      if (value !== last.axes[a]) push(Kind.padAxis, a, value, 0, 0, 0);
    });
    last.buttons = now.buttons;
    last.axes = now.axes;
  }

  function poll(push) {
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    const present = new Set();
    for (const pad of pads) {
      if (!pad || !pad.connected) continue;
      present.add(pad.index);
      if (!sent.has(pad.index)) sent.set(pad.index, atRest());
      send(stateOf(pad), sent.get(pad.index), push);
    }
    // A pad pulled out lets go of what it held.
    for (const [index, last] of sent) {
      if (present.has(index)) continue;
      send(atRest(), last, push);
      sent.delete(index);
    }
  }

  // The page tells the game it lost its input, pads and all: what they hold now is
  // handed on afresh once the page has them again.
  function forget() {
    sent.clear();
  }
  window.addEventListener('blur', forget);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') forget();
  });

  window.GafferGamepad = { poll };
})();
