// The browser build's figures: the busiest screen's frames on the wasm build (node, and the
// page in headless chromium) against the native build; the hosted folder's size, plain and
// gzip; the time from opening the page to the title. Run by hand after scripts/zog web:
//   node bench/web/figures.mjs [BUILD_DIR]        (default build; the browser build beside it)
// The busiest screen is the native benchmark's (BM_BusiestScreenFrame: the frame with the
// most sprites of all shipped levels); the frames around it are timed as the difference of
// two runs, to the frame before the window and to its end, so start-up and loading cancel.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const build = path.resolve(process.argv[2] || path.join(source, 'build'));
const web = `${build}-web`, site = path.join(web, 'site'), game = path.join(build, 'game');
const kWindow = 30;  // frames each side of the busiest, as the native benchmark times
const kRepeats = 3;  // the fastest of these counts: the machine is shared

function run(cmd, args, options = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', maxBuffer: 1 << 26, ...options });
  if (r.status !== 0) throw new Error(`${cmd} ${args.join(' ')}: ${r.stderr || r.status}`);
  return r.stdout;
}

// Which level and frame: the native benchmark's label "NAME frame N".
const benchOut = run(path.join(build, 'bench/zog_bench'), ['--benchmark_filter=BusiestScreen', '--benchmark_min_time=0.01'],
                     { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
const label = benchOut.match(/(\S+) frame (\d+)/);
if (!label) throw new Error(`no busiest screen in the benchmark's output:\n${benchOut}`);
const [, name, busiestText] = label;
const busiest = Number(busiestText);
const golden = fs.readFileSync(path.join(source, 'tests/golden/goldens.txt'), 'utf8').split('\n')
  .find(l => l.startsWith(name + ' ') && l.includes('--level'));
const level = golden.match(/--level (\d+)/)[1];
const script = path.join(source, 'assets/maps/scripts', `${name}.txt`);

// CPU seconds (user + system) of one headless run in a scratch folder holding the data files.
function cpuSeconds(program, frames) {
  const dir = fs.mkdtempSync('/tmp/zog-figures-');
  for (const f of fs.readdirSync(game))
    if (!['zog', 'zog.ini', 'Log.txt'].includes(f)) fs.symlinkSync(path.join(game, f), path.join(dir, f));
  fs.copyFileSync(path.join(source, 'assets/settings/zog.ini'), path.join(dir, 'zog.ini'));
  const args = ['--headless', '--level', level, '--scene', '4', '--input', script, '--frames', String(frames)];
  const cmd = program === 'native' ? [path.join(game, 'zog'), ...args] : ['node', path.join(web, 'node/zog-node.js'), ...args];
  const quoted = cmd.map(a => `'${a}'`).join(' ');
  const out = run('bash', ['-c', `cd '${dir}' && ZOG_HOME='${dir}' SDL_AUDIODRIVER=dummy ${quoted} >/dev/null; times`]);
  fs.rmSync(dir, { recursive: true, force: true });
  const children = out.trim().split('\n').pop().match(/(\d+)m([\d.]+)s (\d+)m([\d.]+)s/);
  return Number(children[1]) * 60 + Number(children[2]) + Number(children[3]) * 60 + Number(children[4]);
}
function perFrameMs(program) {
  const best = frames => Math.min(...Array.from({ length: kRepeats }, () => cpuSeconds(program, frames)));
  return (best(busiest + kWindow) - best(busiest - kWindow)) * 1000 / (2 * kWindow);
}

const native = perFrameMs('native');
const node = perFrameMs('node');

// The page: open to title, and the same frames on the virtual clock (wall time in the page).
const require = createRequire(path.join(source, 'package.json'));
const puppeteer = require('puppeteer-core');
let pageFrame = NaN, toTitle = NaN;
if (fs.existsSync(path.join(site, 'index.html'))) {
  const http = await import('node:http');
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.txt': 'text/plain' };
  const server = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const full = file.startsWith('/bench/') ? path.join(path.dirname(script), path.basename(file)) : path.join(site, path.normalize(file));
    if (!fs.existsSync(full)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream' });
    fs.createReadStream(full).pipe(res);
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  const titles = [], runs = {};
  for (let i = 0; i < kRepeats; ++i) {
    const page = await browser.newPage();
    const t0 = Date.now();
    await page.goto(base, { waitUntil: 'load' });
    await page.waitForFunction(() => window.zogTest && JSON.parse(window.zogTest.trace() || '{}').scene === 1, { timeout: 120000 });
    titles.push(Date.now() - t0);
    await page.close();
    for (const frames of [busiest - kWindow, busiest + kWindow]) {
      const p = await browser.newPage();
      await p.goto(`${base}?script=bench/${name}.txt&frames=${frames}&level=${level}&scene=4`, { waitUntil: 'load' });
      await p.waitForFunction(() => window.zogTest && window.zogTest.done(), { timeout: 600000, polling: 50 });
      const ms = await p.evaluate(() => performance.now());
      runs[frames] = Math.min(runs[frames] ?? Infinity, ms);
      await p.close();
    }
  }
  await browser.close();
  server.close();
  toTitle = Math.min(...titles);
  pageFrame = (runs[busiest + kWindow] - runs[busiest - kWindow]) / (2 * kWindow);
}

// The hosted folder, each file as is and gzip-compressed (what a server sends compressed).
let plain = 0, gzip = 0;
(function walk(dir) {
  if (!fs.existsSync(dir)) return;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) walk(full);
    else {
      const bytes = fs.readFileSync(full);
      plain += bytes.length;
      gzip += zlib.gzipSync(bytes, { level: 9 }).length;
    }
  }
})(site);

const ms = v => Number.isFinite(v) ? `${v.toFixed(3)} ms` : 'not measured (no page)';
console.log(`busiest screen: ${name} frame ${busiest}, frames ${busiest - kWindow}..${busiest + kWindow}`);
console.log(`  native          ${ms(native)} CPU a frame`);
console.log(`  wasm under node ${ms(node)} CPU a frame (${(node / native).toFixed(2)}x native)`);
console.log(`  wasm in the page ${ms(pageFrame)} a frame (${(pageFrame / native).toFixed(2)}x native)`);
console.log(`hosted folder: ${(plain / 1048576).toFixed(2)} MB plain, ${(gzip / 1048576).toFixed(2)} MB gzip`);
console.log(`page open to title: ${ms(toTitle)}`);
