// The page in headless chromium (puppeteer-core): it loads to the title with no console
// error and no failed request; Space starts a game; a scripted run of 1-1 gives the native
// headless run's state hash and pixels; a key moves the hero; an open menu pauses the game
// and an option clicked changes; the change survives a reload. Screenshots go to OUT.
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

const kSceneTitle = 1, kSceneMain = 4, kSceneLetter = 9;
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

async function openPage(query = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  page.problems = [];
  page.on('console', m => { if (m.type() === 'error') page.problems.push(`console: ${m.text()}`); });
  page.on('pageerror', e => page.problems.push(`page error: ${e.message}`));
  page.on('requestfailed', r => page.problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', r => { if (r.status() >= 400) page.problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.goto(base + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.zogTest && window.zogTest.trace(), { timeout: 60000 });
  return page;
}
const trace = page => page.evaluate(() => JSON.parse(window.zogTest.trace()));
const waitScene = (page, scene, timeout = 30000) =>
  page.waitForFunction(s => JSON.parse(window.zogTest.trace()).scene === s, { timeout }, scene);
async function attempt(what, body) {
  try {
    await body();
  } catch (e) {
    check(false, `${what}: ${e.message}`);
  }
}

await attempt('the title', async () => {
  const page = await openPage();
  await waitScene(page, kSceneTitle);
  await page.screenshot({ path: path.join(out, 'title.png') });
  await page.keyboard.press('Space');
  await waitScene(page, kSceneLetter);
  await new Promise(r => setTimeout(r, 1000));
  await page.screenshot({ path: path.join(out, 'letter.png') });
  check(true, 'the page shows the title, and Space leads to the letter');
  check(page.problems.length === 0, `no console error, no failed request${page.problems.length ? ': ' + page.problems.join('; ') : ''}`);
  await page.close();
});

await attempt('the scripted run', async () => {
  const frames = 240;
  fs.copyFileSync(path.join(source, 'assets/maps/scripts/1-1.txt'), path.join(scratch, '1-1.txt'));
  const native = nativeRun(['--level', '0', '--scene', '4', '--input', path.join(scratch, '1-1.txt'), '--frames', String(frames)]);
  const page = await openPage(`?script=test/1-1.txt&frames=${frames}&level=0&scene=4`);
  await page.waitForFunction(() => window.zogTest.done(), { timeout: 120000 });
  const last = await trace(page);
  check(last.frame === native.state.frame, `the page ran ${last.frame} frames, the native run ${native.state.frame}`);
  check(last.hash === native.state.hash, `state hash after ${frames} frames: page ${last.hash}, native ${native.state.hash}`);
  const surface = Buffer.from(await page.evaluate(() => Array.from(window.zogTest.surface())));
  check(surface.equals(native.picture.rgb), 'the surface equals the native screenshot, pixel for pixel');
  // The canvas shows the surface scaled by a whole number: each surface pixel's block.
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
  let differ = 0;
  for (let i = 0; i < 320 * 240; ++i)
    for (let k = 0; k < 3; ++k) if (canvas[i * 4 + k] !== native.picture.rgb[i * 3 + k]) { ++differ; break; }
  check(differ === 0, `the canvas shows the native pixels (${differ} of 76800 differ)`);
  await page.screenshot({ path: path.join(out, '1-1-scripted.png') });
  await page.close();
});

await attempt('a key moves the hero', async () => {
  const page = await openPage('?level=0&scene=4');
  await waitScene(page, kSceneMain);
  await page.waitForFunction(() => JSON.parse(window.zogTest.trace()).hero !== null, { timeout: 30000 });
  const before = (await trace(page)).hero.x;
  await page.keyboard.down('ArrowRight');
  await new Promise(r => setTimeout(r, 1500));
  await page.keyboard.up('ArrowRight');
  const after = (await trace(page)).hero.x;
  check(after > before + 8, `Right moves the hero (x ${before} to ${after})`);
  await page.screenshot({ path: path.join(out, '1-1.png') });

  // A menu opened: the game waits; an option clicked changes; it survives a reload.
  const menu = await page.$('[data-menu]');
  await menu.click();
  await new Promise(r => setTimeout(r, 300));
  const f0 = (await trace(page)).frame;
  await new Promise(r => setTimeout(r, 700));
  const f1 = (await trace(page)).frame;
  check(await page.evaluate(() => window.zogTest.paused()) && f0 === f1, `an open menu pauses the game (frames ${f0}, ${f1})`);
  await page.screenshot({ path: path.join(out, 'menu.png') });
  const item = 'OptionBeautifulFont';
  const checkedNow = () => page.evaluate(n => document.querySelector(`[data-item="${n}"]`).getAttribute('aria-checked'), item);
  const was = await checkedNow();
  await page.evaluate(n => document.querySelector(`[data-item="${n}"]`).click(), item);
  await new Promise(r => setTimeout(r, 500));
  const now = await checkedNow();
  check(was !== now, `clicking ${item} changes it (${was} to ${now})`);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.zogTest && window.zogTest.trace(), { timeout: 60000 });
  await new Promise(r => setTimeout(r, 500));
  check(await checkedNow() === now, `${item} is still ${now} after a reload`);
  check(page.problems.length === 0, `no console error, no failed request in play${page.problems.length ? ': ' + page.problems.join('; ') : ''}`);
  await page.close();
});

await browser.close();
server.close();
fs.rmSync(scratch, { recursive: true, force: true });
console.log(failures.length ? `${failures.length} check(s) failed` : 'every check passed');
process.exit(failures.length ? 1 : 0);
