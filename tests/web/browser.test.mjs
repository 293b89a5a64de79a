// The page in headless chromium (puppeteer-core): it loads to the title with no console
// error and no failed request; Space on the title leads to the letter and a scripted run of
// 1-1 gives the native headless run's state hash and pixels; a key moves the hero; an open
// menu pauses the game and an option clicked changes; the change survives a reload.
// Screenshots of the title, the letter, 1-1 and the open menu go to OUT.
//   node tests/web/browser.test.mjs SITE_DIR NATIVE_GAME_DIR SOURCE_DIR OUT_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const [site, nativeGame, source, out] = process.argv.slice(2);
if (!site || !nativeGame || !source || !out) {
  console.error('usage: browser.test.mjs SITE_DIR NATIVE_GAME_DIR SOURCE_DIR OUT_DIR');
  process.exit(2);
}
const require = createRequire(path.join(source, 'package.json'));
const puppeteer = require('puppeteer-core');
fs.mkdirSync(out, { recursive: true });

const kSceneMain = 4, kSceneLetter = 9;
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The site, and the test's own files under /test/, as a static server would serve them.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zog-browser-'));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.css': 'text/css', '.txt': 'text/plain', '.png': 'image/png' };
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  let file = decodeURIComponent(url.pathname);
  const root = file.startsWith('/test/') ? scratch : site;
  if (file.startsWith('/test/')) file = file.slice(5);
  if (file.endsWith('/')) file += 'index.html';
  const full = path.join(root, path.normalize(file));
  if (!full.startsWith(root) || !fs.existsSync(full) || !fs.statSync(full).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream' });
  fs.createReadStream(full).pipe(res);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// A PNG as the native game writes it (8-bit RGB, any row filter) into RGB bytes.
function decodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 3;
  const idat = [];
  while (at < bytes.length) {
    const len = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(body);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, rgb = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predictor) & 0xFF;
    }
    for (let x = 0; x < width; ++x) for (let k = 0; k < 3; ++k) rgb[(y * width + x) * 3 + k] = line[x * channels + k];
    prev = line;
  }
  return { width, height, rgb };
}

// The native headless run of a script: its state file and last frame.
function nativeRun(args) {
  const dir = fs.mkdtempSync(path.join(scratch, 'native-'));
  for (const f of fs.readdirSync(nativeGame))
    if (!['zog', 'zog.ini', 'Log.txt'].includes(f)) fs.symlinkSync(path.join(nativeGame, f), path.join(dir, f));
  fs.copyFileSync(path.join(source, 'assets/settings/zog.ini'), path.join(dir, 'zog.ini'));
  execFileSync(path.join(nativeGame, 'zog'), ['--headless', ...args, '--state', 'state.json', '--screenshot', 'last.png'],
               { cwd: dir, env: { ...process.env, ZOG_HOME: dir, SDL_AUDIODRIVER: 'dummy' }, stdio: 'inherit' });
  return { state: JSON.parse(fs.readFileSync(path.join(dir, 'state.json'), 'utf8')),
           picture: decodePng(fs.readFileSync(path.join(dir, 'last.png'))) };
}

const browser = await puppeteer.launch({
  executablePath: process.env.ZOG_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: path.join(scratch, 'profile'),
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--window-size=800,700'],
});

// The page's interface is window.zog (web/README.md): ready, done, error, waiting,
// frames(), stateHash(), surface() (RGBA), save(); trace() where the page gives it.
async function openPage(query = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  page.problems = [];
  page.on('console', m => { if (m.type() === 'error') page.problems.push(`console: ${m.text()}`); });
  page.on('pageerror', e => page.problems.push(`page error: ${e.message}`));
  page.on('requestfailed', r => page.problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', r => { if (r.status() >= 400) page.problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.goto(base + query, { waitUntil: 'load' });
  await waitReady(page);
  return page;
}
async function waitReady(page) {
  await page.waitForFunction(() => window.zog && (window.zog.ready || window.zog.error), { timeout: 90000 });
  const error = await page.evaluate(() => window.zog.error);
  if (error) throw new Error(`the page stopped: ${error}`);
}
const frames = page => page.evaluate(() => window.zog.frames());
const sleep = ms => new Promise(r => setTimeout(r, ms));
async function attempt(what, body) {
  try {
    await body();
  } catch (e) {
    check(false, `${what}: ${e.message}`);
  }
}

// The page's surface (RGBA) against a native screenshot (RGB): how many pixels differ.
function differingPixels(rgba, rgb) {
  let differ = 0;
  for (let i = 0; i < 320 * 240; ++i)
    for (let k = 0; k < 3; ++k) if (rgba[i * 4 + k] !== rgb[i * 3 + k]) { ++differ; break; }
  return differ;
}

// A script run on the page's virtual clock against the native headless run of the same
// script and frames: the same state hash and the same pixels, on the surface and on the canvas.
async function compareScripted(what, scriptFile, options, shot) {
  const native = nativeRun([...options, '--input', scriptFile, '--frames', String(options.frames)]);
  const query = new URLSearchParams({ script: `test/${path.basename(scriptFile)}`, frames: String(options.frames) });
  for (let i = 0; i + 1 < options.length; i += 2) query.set(options[i].replace(/^--/, ''), options[i + 1]);
  const page = await openPage(`?${query}`);
  await page.waitForFunction(() => window.zog.done || window.zog.error, { timeout: 180000 });
  const hash = await page.evaluate(() => window.zog.stateHash());
  check(hash === native.state.hash, `${what}: state hash page ${hash}, native ${native.state.hash}`);
  const surface = await page.evaluate(() => Array.from(window.zog.surface()));
  const onSurface = differingPixels(surface, native.picture.rgb);
  check(onSurface === 0, `${what}: the surface shows the native pixels (${onSurface} of 76800 differ)`);
  // The canvas shows the surface scaled by a whole number: one sample from each pixel's block.
  const canvas = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    const copy = document.createElement('canvas');
    copy.width = 320;
    copy.height = 240;
    const g = copy.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(c, 0, 0, c.width, c.height, 0, 0, 320, 240);
    return Array.from(g.getImageData(0, 0, 320, 240).data);
  });
  const onCanvas = differingPixels(canvas, native.picture.rgb);
  check(onCanvas === 0, `${what}: the canvas shows the native pixels (${onCanvas} of 76800 differ)`);
  await page.screenshot({ path: path.join(out, shot) });
  check(page.problems.length === 0, `${what}: no console error, no failed request${page.problems.length ? ': ' + page.problems.join('; ') : ''}`);
  await page.close();
  return native.state;
}

await attempt('the title', async () => {
  const page = await openPage();
  await sleep(1500);
  await page.screenshot({ path: path.join(out, 'title.png') });
  const f0 = await frames(page);
  await sleep(500);
  check(await frames(page) > f0, 'the title runs');
  check(page.problems.length === 0, `the title: no console error, no failed request${page.problems.length ? ': ' + page.problems.join('; ') : ''}`);
  await page.close();
});

await attempt('Space starts a game', async () => {
  // Space (Button1) held a moment on the title, as a script on both sides: the letter
  // follows (it shows from about frame 70 until the level starts near frame 90).
  fs.writeFileSync(path.join(scratch, 'space.txt'), '40 Button1\n44\n');
  const options = ['--seed', '1'];
  options.frames = 80;
  const state = await compareScripted('Space on the title', path.join(scratch, 'space.txt'), options, 'letter.png');
  check(state.scene === kSceneLetter, `Space on the title leads to the letter (scene ${state.scene})`);
});

await attempt('the scripted run of 1-1', async () => {
  fs.copyFileSync(path.join(source, 'assets/maps/scripts/1-1.txt'), path.join(scratch, '1-1.txt'));
  const options = ['--level', '0', '--scene', String(kSceneMain)];
  options.frames = 240;
  await compareScripted("1-1's first 240 frames", path.join(scratch, '1-1.txt'), options, '1-1-scripted.png');
});

await attempt('play in the page', async () => {
  const page = await openPage(`?level=0&scene=${kSceneMain}`);
  await sleep(1500);
  // A key moves the hero: where the page gives its trace, the hero's x; else how much of
  // the picture changes while Right is held, against as long a time without a key.
  const hasTrace = await page.evaluate(() => typeof window.zog.trace === 'function');
  const heroX = async () => JSON.parse(await page.evaluate(() => window.zog.trace())).hero?.x;
  const rgb = async () => Buffer.from((await page.evaluate(() => Array.from(window.zog.surface()))).filter((_, i) => i % 4 !== 3));
  const changedOver = async (ms, key) => {
    const before = hasTrace ? await heroX() : await rgb();
    if (key) await page.keyboard.down(key);
    await sleep(ms);
    if (key) await page.keyboard.up(key);
    if (hasTrace) return (await heroX()) - before;
    return differingPixels(await page.evaluate(() => Array.from(window.zog.surface())), before);
  };
  const still = await changedOver(1500, null);
  const moved = await changedOver(1500, 'ArrowRight');
  if (hasTrace)
    check(moved > 8 && Math.abs(still) < 1, `Right moves the hero (${moved} pixels; ${still} without a key)`);
  else
    check(moved > still + 300, `Right moves the hero: ${moved} pixels change, ${still} without a key`);
  await page.screenshot({ path: path.join(out, '1-1.png') });

  // A menu opened: the game waits; an option clicked changes; it survives a reload.
  await page.click('#menubar .top[data-name=MenuOptions] > button');
  await sleep(300);
  const f0 = await frames(page);
  await sleep(700);
  const f1 = await frames(page);
  const waiting = await page.evaluate(() => window.zog.waiting);
  check(waiting && f0 === f1, `an open menu pauses the game (waiting ${waiting}, frames ${f0} then ${f1})`);
  await page.screenshot({ path: path.join(out, 'menu.png') });
  await page.keyboard.press('Escape');
  await sleep(300);
  // A kept option: typing "dbug" opens the Debug menu, whose plug-in levels mark
  // ("使用外挂关卡") the settings file keeps; clicked, saved, it survives a reload.
  const item = 'li[data-name=OptionMoreLevel]';
  // The mark as the menu shows it: true or false, null while the item is not in the page.
  const checkedNow = () => page.evaluate(sel => {
    const li = document.querySelector(sel);
    return li ? li.getAttribute('aria-checked') === 'true' : null;
  }, item);
  const openDebugMenu = async () => {
    await page.click('#menubar .top[data-name=MenuDebug] > button');
    await sleep(300);
    await page.click('li[data-name=MenuOther]');  // the mark's submenu ("其它")
    await sleep(300);
  };
  const openDebug = async () => {
    await page.keyboard.type('dbug');
    await sleep(300);
    await openDebugMenu();
  };
  await openDebug();
  const was = await checkedNow();
  await page.click(item);
  await sleep(300);
  await page.evaluate(() => window.zog.save());
  await openDebugMenu();
  const now = await checkedNow();
  check(was !== null && now !== null && was !== now, `clicking the plug-in levels mark changes it (${was} to ${now})`);
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  await openDebug();
  const reloaded = await checkedNow();
  check(reloaded === now, `the plug-in levels mark is still ${now} after a reload (${reloaded})`);
  check(page.problems.length === 0, `in play: no console error, no failed request${page.problems.length ? ': ' + page.problems.join('; ') : ''}`);
  await page.close();
});

await browser.close();
server.close();
fs.rmSync(scratch, { recursive: true, force: true });
console.log(failures.length ? `${failures.length} check(s) failed` : 'every check passed');
process.exit(failures.length ? 1 : 0);
