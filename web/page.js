// The page around the game: the canvas, the menu bar, the dialogs, sound and music,
// the keyboard, gamepad and touch buttons, the stored settings folder, and the loop
// that steps the game once the browser is ready for it. The program (zog.js, zog.wasm)
// calls into the page through the global ZogPage; the page calls the program's zog_*
// functions. See web/README.md for the page's address options and window.zog.
(function () {
  'use strict';

  const params = new URLSearchParams(location.search);
  const SAVE_DIR = '/save';       // the stored folder: "zog.ini" and "Log.txt"
  const GAME_DIR = '/game';       // the game's data files, downloaded with the program
  const SCRIPT_PATH = '/tmp/page-script.txt';
  const WIDTH = 320, HEIGHT = 240;

  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const context2d = canvas.getContext('2d', { alpha: false });
  const menubar = $('menubar');
  const stage = $('stage');

  const state = {
    started: false,      // the program took its options and runs
    running: false,      // the game goes on (zog_step answered 1)
    done: false,         // the game went down (a script's frames ran out, or Exit)
    stepping: false,     // a step is under way (it may be waiting for a box)
    boxOpen: false,      // a dialog waits for the player
    menuOpen: false,     // a menu of the menu bar is open
    hidden: document.hidden,
    scripted: params.has('script'),
    error: null,
  };

  // ------------------------------------------------------------------------------
  // The canvas: whole-number scales only, the largest that fits, letterboxed.

  function fit() {
    const full = !!document.fullscreenElement;
    const barHeight = full || menubar.hidden ? 0 : menubar.offsetHeight;
    const touchHeight = touchPad.hidden ? 0 : touchPad.offsetHeight;
    const w = window.innerWidth, h = window.innerHeight - barHeight - touchHeight;
    const scale = Math.max(1, Math.floor(Math.min(w / WIDTH, h / HEIGHT)));
    canvas.style.width = WIDTH * scale + 'px';
    canvas.style.height = HEIGHT * scale + 'px';
    stage.style.height = Math.max(h, HEIGHT) + 'px';
  }

  let imageData = null;
  function present(rgba, width, height) {
    if (!imageData || imageData.width !== width || imageData.height !== height) {
      canvas.width = width;
      canvas.height = height;
      imageData = context2d.createImageData(width, height);
    }
    imageData.data.set(rgba);
    context2d.putImageData(imageData, 0, 0);
  }

  // ------------------------------------------------------------------------------
  // Full screen: the stage with the canvas, asked for by the game (F4, Alt+Enter, the
  // menu item) or the page's button, which goes through the game's own item.

  function setFullScreen(on) {
    const isOn = !!document.fullscreenElement;
    if (on && !isOn && stage.requestFullscreen) {
      stage.requestFullscreen().catch((e) => console.warn('full screen refused: ' + e.message));
    } else if (!on && isOn) {
      document.exitFullscreen().catch(() => {});
    }
  }

  document.addEventListener('fullscreenchange', () => {
    fit();
    // Left by the browser's own key: the game's option follows.
    if (!document.fullscreenElement && state.running && Module._zog_full_screen && Module._zog_full_screen())
      clickMenu('OptionFullScreen');
  });

  // ------------------------------------------------------------------------------
  // The menu bar, drawn from the game's menu model each time a menu opens, so its marks
  // are the game's own at that moment.

  let openTop = null;  // the top-level entry whose menu is open

  function menuTree() {
    if (!state.started) return [];
    try {
      return JSON.parse(UTF8ToString(Module._zog_menu_json()));
    } catch (e) {
      console.warn('menu: ' + e.message);
      return [];
    }
  }

  let barSignature = '';

  // Builds the bar's top-level entries; again whenever they change (an entry enabled or
  // shown by the game), checked every few frames.
  function buildMenuBar() {
    const tree = menuTree();
    const signature = JSON.stringify(tree.map((t) => [t.name, t.caption, t.enabled]));
    if (signature === barSignature) return;
    barSignature = signature;
    const wasOpen = openTop;
    closeMenus();
    menubar.querySelectorAll('.top').forEach((n) => n.remove());
    const tools = $('tools');
    for (const top of tree) {
      const entry = document.createElement('div');
      entry.className = 'top' + (top.enabled ? '' : ' disabled');
      entry.dataset.name = top.name;
      entry.setAttribute('role', 'menuitem');
      entry.setAttribute('aria-disabled', top.enabled ? 'false' : 'true');
      const label = document.createElement('button');
      label.type = 'button';
      label.textContent = top.caption;
      entry.appendChild(label);
      label.addEventListener('click', (e) => {
        e.stopPropagation();
        if (openTop === top.name) closeMenus();
        else openMenu(top.name);
      });
      label.addEventListener('mouseenter', () => {
        if (openTop && openTop !== top.name) openMenu(top.name);
      });
      menubar.insertBefore(entry, tools);
    }
    if (wasOpen) openMenu(wasOpen);
  }

  function itemElement(item) {
    const li = document.createElement('li');
    if (item.separator) {
      li.className = 'separator';
      li.setAttribute('role', 'separator');
      return li;
    }
    li.dataset.name = item.name;
    li.setAttribute('role', item.radio ? 'menuitemradio' : 'menuitem');
    if (!item.enabled) li.classList.add('disabled');
    if (item.checked) li.classList.add('checked');
    li.setAttribute('aria-disabled', item.enabled ? 'false' : 'true');
    if (item.checked) li.setAttribute('aria-checked', 'true');
    const mark = document.createElement('span');
    mark.className = 'mark';
    mark.textContent = item.checked ? (item.radio ? '\u25CF' : '\u2713') : '';
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.textContent = item.caption;
    const shortcut = document.createElement('span');
    shortcut.className = 'shortcut';
    shortcut.textContent = item.items.length ? '\u25B8' : item.shortcut;
    li.append(mark, caption, shortcut);
    if (item.items.length) {
      li.classList.add('submenu');
      li.appendChild(listElement(item.items));
      // A click (or a touch, where nothing hovers) opens the submenu too.
      if (item.enabled)
        li.addEventListener('click', (e) => {
          e.stopPropagation();
          li.parentElement.querySelectorAll(':scope > li.submenu.open').forEach((o) => { if (o !== li) o.classList.remove('open'); });
          li.classList.toggle('open');
        });
    } else if (item.enabled) {
      li.addEventListener('click', (e) => {
        e.stopPropagation();
        closeMenus();
        clickMenu(item.name);
      });
    }
    if (!item.enabled) li.addEventListener('click', (e) => e.stopPropagation());
    return li;
  }

  function listElement(items) {
    const ul = document.createElement('ul');
    ul.className = 'menu';
    ul.setAttribute('role', 'menu');
    for (const item of items) ul.appendChild(itemElement(item));
    return ul;
  }

  function openMenu(name) {
    closeMenus();
    const top = menuTree().find((t) => t.name === name);
    const entry = menubar.querySelector(`.top[data-name="${CSS.escape(name)}"]`);
    if (!top || !entry || !top.enabled) return;
    entry.classList.add('open');
    entry.appendChild(listElement(top.items));
    openTop = name;
    state.menuOpen = true;
  }

  function closeMenus() {
    menubar.querySelectorAll('.top.open').forEach((entry) => {
      entry.classList.remove('open');
      entry.querySelectorAll('ul.menu').forEach((ul) => ul.remove());
    });
    openTop = null;
    state.menuOpen = false;
  }

  document.addEventListener('click', () => {
    if (state.menuOpen) closeMenus();
  });

  function clickMenu(name) {
    if (!state.started) return;
    withString(name, (p) => Module._zog_menu_click(p));
  }

  function setMenuVisible(visible) {
    menubar.hidden = !visible;
    fit();
  }

  // ------------------------------------------------------------------------------
  // Dialogs: the game's call waits (its step is suspended) until one is answered.

  function showBox({ text, caption, input, initial, buttons }) {
    return new Promise((resolve) => {
      const dialog = $('box');
      $('box-caption').textContent = caption || document.title;
      $('box-text').textContent = text;
      const field = $('box-input');
      field.hidden = !input;
      field.value = input ? initial : '';
      const row = $('box-buttons');
      row.textContent = '';
      state.boxOpen = true;
      releaseKeys();
      const finish = (value) => {
        dialog.removeEventListener('cancel', onCancel);
        dialog.close();
        state.boxOpen = false;
        canvas.focus();
        resolve(value);
      };
      const onCancel = (e) => {
        e.preventDefault();
        finish(buttons[buttons.length - 1].value);
      };
      dialog.addEventListener('cancel', onCancel);
      buttons.forEach((b, i) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = b.label;
        button.dataset.answer = b.answer;
        button.addEventListener('click', () => finish(typeof b.value === 'function' ? b.value() : b.value));
        row.appendChild(button);
      });
      field.onkeydown = (e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          finish(buttons[0].value());
        }
      };
      dialog.showModal();
      (input ? field : row.firstChild).focus();
    });
  }

  const boxes = {
    messageBox: (text, caption) => showBox({ text, caption, buttons: [{ label: 'OK', answer: 'ok', value: true }] }),
    confirm: (text, caption) =>
      showBox({ text, caption, buttons: [{ label: 'Yes', answer: 'yes', value: true }, { label: 'No', answer: 'no', value: false }] }),
    inputBox: (title, prompt, initial) =>
      showBox({ text: prompt, caption: title, input: true, initial,
        buttons: [{ label: 'OK', answer: 'ok', value: () => $('box-input').value }, { label: 'Cancel', answer: 'cancel', value: null }] }),
  };

  // ------------------------------------------------------------------------------
  // Canvas text: the game's faces drawn unsmoothed (coverage of half or more is ink).

  const textCanvas = document.createElement('canvas');
  const textContext = textCanvas.getContext('2d', { willReadFrequently: true });

  function rasterize(text, pixelSize, bold) {
    const cjk = /[^\u0000-\u007f]/.test(text);
    const families = cjk ? 'sans-serif' : '"ZogSans", sans-serif';
    const font = (bold ? 'bold ' : '') + pixelSize + 'px ' + families;
    textContext.font = font;
    const m = textContext.measureText(text);
    const ascent = Math.ceil(m.fontBoundingBoxAscent || pixelSize * 0.93);
    const descent = Math.ceil(m.fontBoundingBoxDescent || pixelSize * 0.24);
    const width = Math.ceil(Math.max(m.width, m.actualBoundingBoxRight || 0));
    const height = ascent + descent;
    if (width <= 0 || height <= 0) return null;
    textCanvas.width = width;
    textCanvas.height = height;
    textContext.font = font;
    textContext.fillStyle = '#fff';
    textContext.textBaseline = 'alphabetic';
    textContext.fillText(text, 0, ascent);
    const pixels = textContext.getImageData(0, 0, width, height).data;
    const ink = new Uint8Array(width * height);
    for (let i = 0; i < ink.length; ++i) ink[i] = pixels[i * 4 + 3] >= 128 ? 1 : 0;
    return { width, height, ink };
  }

  async function loadFonts() {
    const faces = [
      new FontFace('ZogSans', 'url(fonts/DejaVuSans.ttf)'),
      new FontFace('ZogSans', 'url(fonts/DejaVuSans-Bold.ttf)', { weight: 'bold' }),
    ];
    await Promise.all(faces.map((f) => f.load().then((loaded) => document.fonts.add(loaded))
      .catch((e) => console.warn('font ' + f.family + ': ' + e.message))));
  }

  // ------------------------------------------------------------------------------
  // Sound: one source per voice channel, all summed into the output at full volume.
  // Browsers start audio only after the player's first key, click or touch.

  let audioContext = null;
  const audio = {
    pcm: new Map(),       // sound id -> {bits, channels, rate, bytes}
    buffers: new Map(),   // sound id -> AudioBuffer, made on first play
    channels: [],         // channel -> AudioBufferSourceNode

    create(id, bytes, bits, channels, rate) {
      this.pcm.set(id, { bits, channels, rate, bytes });
      this.buffers.delete(id);
    },
    free(id) {
      this.pcm.delete(id);
      this.buffers.delete(id);
    },
    buffer(id) {
      if (this.buffers.has(id)) return this.buffers.get(id);
      const p = this.pcm.get(id);
      if (!p) return null;
      const bytesPerSample = p.bits / 8;
      const frames = Math.floor(p.bytes.length / (bytesPerSample * p.channels));
      if (frames <= 0) return null;
      const buffer = new AudioBuffer({ length: frames, numberOfChannels: p.channels, sampleRate: p.rate });
      const view = new DataView(p.bytes.buffer, p.bytes.byteOffset, p.bytes.byteLength);
      for (let c = 0; c < p.channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let f = 0; f < frames; ++f) {
          const at = (f * p.channels + c) * bytesPerSample;
          out[f] = p.bits === 8 ? (view.getUint8(at) - 128) / 128 : view.getInt16(at, true) / 32768;
        }
      }
      this.buffers.set(id, buffer);
      return buffer;
    },
    play(channel, id, looped) {
      this.stop(channel);
      if (!audioContext || audioContext.state !== 'running') return;
      const buffer = this.buffer(id);
      if (!buffer) return;
      const source = audioContext.createBufferSource();
      source.buffer = buffer;
      source.loop = looped;
      source.connect(audioContext.destination);
      source.start();
      this.channels[channel] = source;
    },
    stop(channel) {
      const source = this.channels[channel];
      if (!source) return;
      this.channels[channel] = null;
      try { source.stop(); } catch (e) { /* never started */ }
      source.disconnect();
    },
  };

  // ------------------------------------------------------------------------------
  // Music: the tunes through a SoundFont synthesizer (synth/ beside the page). The game
  // keeps the piece's position on its own clock; the synthesizer follows what it is told.

  const music = {
    synth: null, sequencer: null, loading: null,
    bytes: null,            // the open file's MIDI bytes
    want: null,             // {fromMs, repeat} while it should sound
    loadedBytes: null,      // what the sequencer holds

    open(bytes) {
      this.pause();
      this.bytes = bytes;
    },
    play(fromMs, repeat) {
      this.want = { fromMs, repeat, at: performance.now() };
      this.apply();
    },
    pause() {
      this.want = null;
      if (this.sequencer) this.sequencer.pause();
    },
    async start() {
      if (this.loading) return this.loading;
      this.loading = (async () => {
        const lib = await import('./synth/spessasynth_lib/dist/index.js');
        await audioContext.audioWorklet.addModule('synth/spessasynth_lib/dist/spessasynth_processor.min.js');
        const synth = new lib.WorkletSynthesizer(audioContext);
        synth.connect(audioContext.destination);
        const font = await fetch('synth/soundfont.sf2');
        if (!font.ok) throw new Error('synth/soundfont.sf2: ' + font.status);
        await synth.soundBankManager.addSoundBank(await font.arrayBuffer(), 'main');
        await synth.isReady;
        this.synth = synth;
        this.sequencer = new lib.Sequencer(synth, { skipToFirstNoteOn: false });
        this.apply();
      })().catch((e) => console.warn('music: ' + e.message));
      return this.loading;
    },
    apply() {
      if (!this.sequencer || !this.want || !this.bytes) return;
      const seq = this.sequencer;
      if (this.loadedBytes !== this.bytes) {
        seq.loadNewSongList([{ binary: this.bytes.buffer.slice(this.bytes.byteOffset, this.bytes.byteOffset + this.bytes.byteLength) }]);
        this.loadedBytes = this.bytes;
      }
      seq.loopCount = this.want.repeat ? -1 : 0;
      // Where the game's clock says the piece is now (it went on while the synth loaded).
      const ms = this.want.fromMs + (performance.now() - this.want.at);
      seq.currentTime = ms / 1000;
      seq.play();
    },
  };

  function startAudio() {
    if (audioContext) {
      if (audioContext.state === 'suspended' && !state.hidden) audioContext.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audioContext = new Context();
    music.start();
  }

  // ------------------------------------------------------------------------------
  // Input: keys by place; the first gamepad (standard layout); touch buttons.

  const touchHeld = new Set();  // 'up', 'down', 'left', 'right', 'jump', 'fire'

  // The browser's standard gamepad layout by button index, as the game names the inputs
  // by place (media/platform/InputBindings.h, enum PadInput): South 1, East 2, West 3,
  // North 4, Back 5, Guide 6, Start 7, LeftStick 8, RightStick 9, LeftShoulder 10,
  // RightShoulder 11, DPadUp 12, DPadDown 13, DPadLeft 14, DPadRight 15. The triggers
  // (6, 7) go as values; the game's bindings decide what each input does.
  const kPadInputOfButton = [1, 2, 3, 4, 10, 11, 0, 0, 5, 7, 8, 9, 12, 13, 14, 15, 6];

  function gamepad() {
    const axis = (v) => Math.round(Math.max(-1, Math.min(1, v || 0)) * 1000);
    const pad = { present: false, buttons: 0, leftX: 0, leftY: 0, rightX: 0, rightY: 0, leftTrigger: 0, rightTrigger: 0 };
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const p of pads) {
      if (!p || !p.connected) continue;
      pad.present = true;
      p.buttons.forEach((button, i) => {
        const input = kPadInputOfButton[i];
        if (input && button && button.pressed) pad.buttons |= 1 << input;
      });
      pad.leftX = axis(p.axes[0]);
      pad.leftY = axis(p.axes[1]);
      pad.rightX = axis(p.axes[2]);
      pad.rightY = axis(p.axes[3]);
      pad.leftTrigger = p.buttons[6] ? Math.round(p.buttons[6].value * 1000) : 0;
      pad.rightTrigger = p.buttons[7] ? Math.round(p.buttons[7].value * 1000) : 0;
      break;
    }
    const touch = { present: false, x: 0, y: 0, buttons: 0 };
    if (touchHeld.size) {
      touch.present = true;
      if (touchHeld.has('left')) touch.x = -1000;
      if (touchHeld.has('right')) touch.x = 1000;
      if (touchHeld.has('up') || touchHeld.has('jump')) touch.y = -1000;
      if (touchHeld.has('down')) touch.y = 1000;
      if (touchHeld.has('fire')) touch.buttons |= 1 << 0;
    }
    return { touch, pad };
  }

  window.addEventListener('gamepadconnected', (e) => console.info('gamepad connected: ' + e.gamepad.id));
  window.addEventListener('gamepaddisconnected', (e) => console.info('gamepad gone: ' + e.gamepad.id));

  function withString(text, use) {
    const size = lengthBytesUTF8(text) + 1;
    const p = Module._malloc(size);
    stringToUTF8(text, p, size);
    try { return use(p); } finally { Module._free(p); }
  }

  function sendKey(name, down, e) {
    if (!state.started || state.scripted) return;
    withString(name, (p) => Module._zog_key(p, down ? 1 : 0, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0,
      e.altKey ? 1 : 0, e.getModifierState && e.getModifierState('CapsLock') ? 1 : 0));
  }

  function releaseKeys() {
    if (state.started) Module._zog_release_keys();
  }

  // Keys the browser would otherwise act on that the game uses.
  const gameKeys = new Set(['Up', 'Down', 'Left', 'Right', 'Space', 'Tab', 'Backspace', 'F1', 'F2', 'F3', 'F4', 'F5',
    'F6', 'F7', 'F8', 'F9', 'F10', 'Return', 'Escape', 'Left Alt', 'Right Alt']);

  window.addEventListener('keydown', (e) => {
    startAudio();
    if (state.boxOpen) return;  // the dialog has the keyboard
    const name = ZogKeys.gameKeyName(e.code, e.key);
    if (state.menuOpen) {
      // Esc closes the menu and does nothing else.
      if (name === 'Escape') {
        e.preventDefault();
        closeMenus();
      }
      return;
    }
    if (!name) return;
    if (gameKeys.has(name) || (e.altKey && name === 'Return')) e.preventDefault();
    if (!e.repeat) sendKey(name, true, e);
    const cp = ZogKeys.typedCodePoint(e);
    if (cp && state.started && !state.scripted) Module._zog_text(cp);
  });

  window.addEventListener('keyup', (e) => {
    const name = ZogKeys.gameKeyName(e.code, e.key);
    if (name) sendKey(name, false, e);
  });

  window.addEventListener('blur', releaseKeys);
  window.addEventListener('pointerdown', startAudio, true);
  window.addEventListener('touchstart', startAudio, { capture: true, passive: true });

  const touchPad = $('touch');
  function setUpTouch() {
    const touchDevice = matchMedia('(pointer: coarse)').matches || (navigator.maxTouchPoints || 0) > 0;
    touchPad.hidden = !touchDevice;
    touchPad.querySelectorAll('[data-touch]').forEach((button) => {
      const what = button.dataset.touch;
      const on = (e) => {
        e.preventDefault();
        startAudio();
        touchHeld.add(what);
        button.classList.add('held');
        // Fire also starts and confirms, as Space does.
        if (what === 'fire' && state.started && !state.scripted) withString('Space', (p) => Module._zog_key(p, 1, 0, 0, 0, 0));
      };
      const off = (e) => {
        e.preventDefault();
        touchHeld.delete(what);
        button.classList.remove('held');
        if (what === 'fire' && state.started && !state.scripted) withString('Space', (p) => Module._zog_key(p, 0, 0, 0, 0, 0));
      };
      button.addEventListener('pointerdown', on);
      button.addEventListener('pointerup', off);
      button.addEventListener('pointercancel', off);
      button.addEventListener('pointerleave', off);
    });
  }

  // ------------------------------------------------------------------------------
  // The stored folder: read before the game starts, written after each save of the
  // settings. IndexedDB stores a whole pass in one transaction, so a tab closed
  // meanwhile leaves the old file or the new one.

  let persisting = null, persistAgain = false;
  function persist() {
    if (persisting) {
      persistAgain = true;
      return persisting;
    }
    persisting = new Promise((resolve) => FS.syncfs(false, (err) => {
      if (err) console.warn('saving the settings folder: ' + err);
      resolve();
    })).then(() => {
      persisting = null;
      if (persistAgain) {
        persistAgain = false;
        return persist();
      }
    });
    return persisting;
  }

  function mountSaves() {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('zog-saves');
    FS.syncfs(true, (err) => {
      if (err) console.warn('reading the settings folder: ' + err);
      // A first visit gets the settings file the game ships with, as an installed game has.
      try {
        FS.stat(SAVE_DIR + '/zog.ini');
      } catch (e) {
        try { FS.writeFile(SAVE_DIR + '/zog.ini', FS.readFile(GAME_DIR + '/zog.ini')); } catch (e2) { /* none shipped */ }
      }
      removeRunDependency('zog-saves');
    });
    ENV.ZOG_HOME = SAVE_DIR;
    FS.chdir(GAME_DIR);
  }

  function saveNow() {
    if (state.running && !state.stepping && Module._zog_save()) persist();
  }

  // ------------------------------------------------------------------------------
  // The loop: the game's own timer decides when a frame is due; the page asks often
  // enough (a few milliseconds) to keep its rate. A scripted run goes on the virtual
  // clock, several frames per pass.

  function paused() {
    return state.hidden || state.boxOpen;
  }

  async function step() {
    await Module.ccall('zog_step', 'number', [], [], { async: true });
    // The program says whether it goes on: a step that waited (a fade, a box) hands its
    // return value back through the resumed call, which is not to be relied on.
    const result = Module._zog_running();
    if (!result) {
      state.running = false;
      state.done = true;
      closeMenus();
      await persist();
      if (!state.scripted) setLoading(1, 'The game has closed. Reload the page to play again.');
    }
    return result;
  }

  let barCheck = 0;  // passes since the menu bar was last compared with the game's

  async function loop() {
    if (!state.running) return;
    if (!state.stepping && !paused()) {
      state.stepping = true;
      try {
        const passes = state.scripted ? 20 : 1;
        for (let i = 0; i < passes && state.running; ++i) await step();
        if (state.running && Module._zog_save_due()) persist();
        if (state.running && ++barCheck % 16 === 0) buildMenuBar();
      } catch (e) {
        state.error = e;
        state.running = false;
        console.error('the game stopped: ' + (e && e.message ? e.message : e));
      } finally {
        state.stepping = false;
      }
    }
    if (state.running) setTimeout(loop, state.scripted ? 0 : 2);
  }

  document.addEventListener('visibilitychange', () => {
    state.hidden = document.hidden;
    if (!state.started) return;
    // A hidden tab pauses the game (as a window in the background does) and its sound.
    Module._zog_activate(state.hidden ? 0 : 1);
    if (state.hidden) {
      releaseKeys();
      saveNow();
      if (audioContext) audioContext.suspend();
    } else if (audioContext) {
      audioContext.resume();
    }
  });
  window.addEventListener('pagehide', saveNow);

  // ------------------------------------------------------------------------------
  // Start: the options from the address, a script written where the game reads it.

  async function scriptText(value) {
    // A script named by address (relative or absolute) is fetched; anything else is
    // the script itself.
    if (!/[\n ]/.test(value) && /(^https?:|^\.{0,2}\/|\.txt$|\.replay$)/.test(value)) {
      const response = await fetch(value);
      if (!response.ok) throw new Error('cannot fetch the script ' + value + ': ' + response.status);
      return await response.text();
    }
    return value;
  }

  async function options() {
    const lines = [];
    if (state.scripted) {
      FS.writeFile(SCRIPT_PATH, await scriptText(params.get('script')));
      lines.push('--input', SCRIPT_PATH);
    }
    for (const name of ['frames', 'level', 'scene', 'seed'])
      if (params.has(name)) lines.push('--' + name, params.get(name));
    return lines.join('\n');
  }

  async function start() {
    setLoading(1, 'Starting');
    try {
      await loadFonts();
      const args = await options();
      const status = await Module.ccall('zog_start', 'number', ['string'], [args], { async: true });
      if (status !== 0) throw new Error('the game refused to start (status ' + status + '); see the console');
      state.started = true;
      state.running = true;
      buildMenuBar();
      $('loading').hidden = true;
      canvas.focus();
      if (state.hidden) Module._zog_activate(0);
      loop();
    } catch (e) {
      state.error = e;
      setLoading(0, String(e.message || e));
      console.error(String(e.message || e));
    }
  }

  // ------------------------------------------------------------------------------
  // The loading bar and the game's own load gauge.

  function setLoading(fraction, text) {
    $('loading').hidden = false;
    $('loading-bar').style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    $('loading-text').textContent = text;
  }

  const splash = {
    show() { $('splash').hidden = false; },
    paint(position, max, text, back, bar) {
      const color = (c) => `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
      $('splash').style.background = color(back);
      $('splash-bar').style.background = color(bar);
      $('splash-bar').style.width = (max > 0 ? Math.round(100 * Math.max(0, Math.min(position, max)) / max) : 0) + '%';
      $('splash-text').textContent = text;
    },
    close() { $('splash').hidden = true; },
  };

  // ------------------------------------------------------------------------------
  // What the program calls, and what tests and the console may ask.

  window.ZogPage = {
    present,
    setCaption: (caption) => { document.title = caption || 'ZOG'; },
    setCursor: (visible) => { canvas.style.cursor = visible ? '' : 'none'; },
    setFullScreen,
    setMenuVisible,
    menuChanged: () => { if (state.started) buildMenuBar(); },
    menuOpen: () => state.menuOpen,
    active: () => !state.hidden && !state.boxOpen,
    gamepad,
    messageBox: boxes.messageBox,
    confirm: boxes.confirm,
    inputBox: boxes.inputBox,
    sleep: (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms))),
    rasterize,
    audio,
    music,
    splash,
    openUrl: (url) => { window.open(url, '_blank', 'noopener'); },
  };

  window.zog = {
    get ready() { return state.started && Module._zog_frames() > 0; },
    get done() { return state.done; },
    get error() { return state.error ? String(state.error.message || state.error) : null; },
    // The game waits: a menu or a dialog is open, or the tab is hidden.
    get waiting() { return state.menuOpen || state.boxOpen || state.hidden; },
    frames: () => (state.started ? Module._zog_frames() : 0),
    stateHash: () => (state.started ? UTF8ToString(Module._zog_state_hash()) : ''),
    // The last frame's trace line as --trace writes it (JSON text: scene, hero, player...).
    trace: () => (state.started ? UTF8ToString(Module._zog_trace()) : ''),
    // The game's surface, 320x240, four bytes a pixel (red, green, blue, 255).
    surface: () => (state.started ? HEAPU8.slice(Module._zog_surface_rgba(), Module._zog_surface_rgba() + WIDTH * HEIGHT * 4) : null),
    save: () => { saveNow(); return persisting || Promise.resolve(); },
    openMenu,
    closeMenus,
  };

  // ------------------------------------------------------------------------------
  // The program's settings (zog.js reads the global Module when it loads).

  window.Module = {
    preRun: [mountSaves],
    onRuntimeInitialized: () => { start(); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // "Downloading data... (12/345)" while the data comes in.
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) setLoading(Number(m[1]) / Number(m[2]), 'Loading ' + Math.round(Number(m[2]) / 1024) + ' KB');
      else if (text) setLoading(0, text);
    },
  };

  window.addEventListener('resize', fit);
  $('fullscreen').addEventListener('click', (e) => {
    e.stopPropagation();
    startAudio();
    clickMenu('OptionFullScreen');
  });
  setUpTouch();
  fit();
  setLoading(0, 'Loading');
})();
