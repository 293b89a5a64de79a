// The browser's keys as the game names them (media/platform/Keys.cpp): by the key's
// place on the keyboard (KeyboardEvent.code), so W A S D stay where they are on any
// layout; letters and digits by place too, as the native game reads scan codes.
(function (root) {
  'use strict';

  const named = {
    Escape: 'Escape', Enter: 'Return', Space: 'Space', Backspace: 'Backspace', Delete: 'Delete',
    Tab: 'Tab', Pause: 'Pause', CapsLock: 'CapsLock',
    ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
    Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown', Insert: 'Insert',
    ShiftLeft: 'Left Shift', ShiftRight: 'Right Shift', ControlLeft: 'Left Ctrl', ControlRight: 'Right Ctrl',
    AltLeft: 'Left Alt', AltRight: 'Right Alt',
    NumpadAdd: 'Keypad +', NumpadSubtract: 'Keypad -', NumpadDecimal: 'Keypad .', NumpadEnter: 'Keypad Enter',
    NumpadMultiply: 'Keypad *', NumpadDivide: 'Keypad /',
  };

  // The game's name for a KeyboardEvent's code (and key, for browsers that leave code
  // empty), or null for a key the game does not know.
  function gameKeyName(code, key) {
    if (code) {
      if (named[code]) return named[code];
      let m = /^Key([A-Z])$/.exec(code);
      if (m) return m[1];
      m = /^Digit([0-9])$/.exec(code);
      if (m) return m[1];
      m = /^Numpad([0-9])$/.exec(code);
      if (m) return 'Keypad ' + m[1];
      m = /^F([1-9]|1[0-2])$/.exec(code);
      if (m) return code;
    }
    // No code (some virtual keyboards): fall back on the key's value.
    if (typeof key === 'string') {
      if (key.length === 1) {
        const up = key.toUpperCase();
        if (up >= 'A' && up <= 'Z') return up;
        if (key >= '0' && key <= '9') return key;
        if (key === ' ') return 'Space';
      }
      const byKey = { Escape: 'Escape', Esc: 'Escape', Enter: 'Return', Backspace: 'Backspace', Delete: 'Delete',
        Tab: 'Tab', Pause: 'Pause', ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
        Up: 'Up', Down: 'Down', Left: 'Left', Right: 'Right', Home: 'Home', End: 'End', PageUp: 'PageUp',
        PageDown: 'PageDown', Insert: 'Insert' };
      if (byKey[key]) return byKey[key];
      if (/^F([1-9]|1[0-2])$/.test(key)) return key;
    }
    return null;
  }

  // The character a key press types, or 0: printable keys only, never while Ctrl or
  // Alt (Alt Gr, which reports both, still types).
  function typedCodePoint(event) {
    const k = event.key;
    if (typeof k !== 'string' || k.length === 0) return 0;
    const cp = k.codePointAt(0);
    if (k.length !== String.fromCodePoint(cp).length) return 0;  // a named key ("Enter")
    const altGr = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGr) return 0;
    return cp >= 0x20 && cp !== 0x7f ? cp : 0;
  }

  const api = { gameKeyName, typedCodePoint };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.ZogKeys = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
