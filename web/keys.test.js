// The page's key names against the game's own list (media/platform/Keys.cpp): every name
// the page can send is one the game knows, and the keys the game is played with map.
//   node --test web/keys.test.js   (ZOG_SOURCE_DIR: the sources, default: beside web/)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { gameKeyName, typedCodePoint } = require('./keys.js');

const source = process.env.ZOG_SOURCE_DIR || path.join(__dirname, '..');
const keysCpp = fs.readFileSync(path.join(source, 'media/platform/Keys.cpp'), 'utf8');
const table = keysCpp.slice(keysCpp.indexOf('kNames = {'), keysCpp.indexOf('};', keysCpp.indexOf('kNames = {')));
const gameNames = new Set([...table.matchAll(/"([^"]+)"/g)].map((m) => m[1]));

// Every KeyboardEvent.code a standard keyboard sends.
const codes = [];
for (let c = 65; c <= 90; ++c) codes.push('Key' + String.fromCharCode(c));
for (let d = 0; d <= 9; ++d) codes.push('Digit' + d, 'Numpad' + d);
for (let f = 1; f <= 24; ++f) codes.push('F' + f);
codes.push('Escape', 'Enter', 'Space', 'Backspace', 'Delete', 'Tab', 'Pause', 'CapsLock', 'ArrowUp', 'ArrowDown',
  'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'ShiftLeft', 'ShiftRight',
  'ControlLeft', 'ControlRight', 'AltLeft', 'AltRight', 'MetaLeft', 'NumpadAdd', 'NumpadSubtract',
  'NumpadDecimal', 'NumpadEnter', 'NumpadMultiply', 'NumpadDivide', 'Semicolon', 'Minus', 'Backquote');

test('every name the page sends is a key the game knows', () => {
  assert.ok(gameNames.size > 50, 'read the game\'s key names from Keys.cpp');
  for (const code of codes) {
    const name = gameKeyName(code, '');
    if (name !== null) assert.ok(gameNames.has(name), `${code} -> ${name} is not a game key`);
  }
});

test('every game key but Unknown has a code that sends it', () => {
  const sent = new Set(codes.map((c) => gameKeyName(c, '')).filter((n) => n));
  for (const name of gameNames) if (name !== 'Unknown') assert.ok(sent.has(name), `nothing sends ${name}`);
});

test('keys by place, and by value where the browser gives no place', () => {
  const cases = [
    ['KeyW', 'z', 'W'],          // a French layout's Z sits where W is: the place counts
    ['ArrowUp', 'ArrowUp', 'Up'],
    ['Space', ' ', 'Space'],
    ['Enter', 'Enter', 'Return'],
    ['NumpadEnter', 'Enter', 'Keypad Enter'],
    ['ShiftRight', 'Shift', 'Right Shift'],
    ['F13', 'F13', null],
    ['', 'a', 'A'],
    ['', 'ArrowLeft', 'Left'],
    ['', 'Dead', null],
  ];
  for (const [code, key, want] of cases) assert.strictEqual(gameKeyName(code, key), want, `${code}/${key}`);
});

test('typed characters: printable ones, not with Ctrl or Alt unless Alt Gr', () => {
  const ev = (key, mods = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false,
    getModifierState: (m) => m === 'AltGraph' && !!mods.altGr, ...mods });
  const cases = [
    [ev('a'), 0x61], [ev('中'), 0x4e2d], [ev('😀'), 0x1f600], [ev('Enter'), 0], [ev('Tab'), 0],
    [ev('a', { ctrlKey: true }), 0], [ev('@', { ctrlKey: true, altKey: true, altGr: true }), 0x40], [ev(' '), 0x20],
  ];
  for (const [event, want] of cases) assert.strictEqual(typedCodePoint(event), want, JSON.stringify(event.key));
});
