// Plays the browser build in headless Chromium as a player would: loads the page from a local
// server on 127.0.0.1, sees the logo and then level 1's combat panel (a new player goes straight
// into the first level; not blank), drags and releases to fire a volley and checks that the score
// rose, takes the browser's back gesture as the back key (the pause popup) and resumes, switches
// sound with M (a flushed setting), reloads and checks that the save came back; opens the home
// screen and presses Play; plays a volley by touch on a phone-shaped page; checks that a refused storage and a
// missing WebAssembly each give one message. With --measure it also times the frames of 100-ball
// volleys; with --screenshot FILE it keeps the phone's first level.
//
// Usage: node web/smoke-test.mjs BUILD_DIR [--measure] [--screenshot FILE]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const args = process.argv.slice(2);
const buildDir = path.resolve(args[0] || 'build/web');
const measure = args.includes('--measure');
const shotAt = args.indexOf('--screenshot');
const screenshotFile = shotAt >= 0 ? path.resolve(args[shotAt + 1]) : '';
const width = 540, height = 1080;  // a phone's portrait window, half the reference screen

let passed = 0;  // checks passed so far; each note() closes one
function fail(text) {
  console.error('web smoke test: FAILED: ' + text);
  console.log(`smoke: ${passed} passed, 1 failed`);
  process.exit(1);
}
function note(text) {
  ++passed;
  info(text);
}
function info(text) { console.log('web smoke test: ' + text); }
const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

for (const f of ['rebound.html', 'rebound.js', 'rebound.wasm', 'rebound.data'])
  if (!fs.existsSync(path.join(buildDir, f))) fail(`${f} is missing in ${buildDir}: build first`);

// --- A static server on the loopback address, on a free port -------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
  const file = path.join(buildDir, name || 'rebound.html');
  if (!file.startsWith(buildDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                       'Cache-Control': 'max-age=3600' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${server.address().port}/rebound.html`;

// --- The browser ----------------------------------------------------------------------------
const candidates = [process.env.REBOUND_CHROMIUM, '/usr/bin/chromium-headless-shell',
                    '/usr/bin/chromium'].filter(Boolean);
const executablePath = candidates.find((p) => fs.existsSync(p));
if (!executablePath) fail('no Chromium found (install chromium-headless-shell; scripts/web test does)');
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rebound-chromium-'));
const browser = await puppeteer.launch({
  executablePath,
  headless: true,
  userDataDir: profile,
  args: [
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--no-first-run', '--disable-features=Translate,MediaRouter',
    '--autoplay-policy=no-user-gesture-required', `--window-size=${width},${height}`,
  ],
});

const lines = [];
let page;
// `prepare` runs in the page before its own scripts (to take a browser feature away).
async function openPage(query, prepare, viewport = { width, height, deviceScaleFactor: 1 }) {
  if (page) await page.close();
  page = await browser.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.setViewport(viewport);
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  const started = Date.now();
  await page.goto(base + query, { waitUntil: 'load' });
  return started;
}
// Resolves once `test` holds for a line printed since `from`; fails after `ms`.
async function waitForLine(from, test, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    const hit = lines.slice(from).find(test);
    if (hit) return hit;
    if (Date.now() > end) fail(`${what} did not happen in ${ms / 1000} s. Console:\n` + lines.slice(-30).join('\n'));
    await pause(50);
  }
}
async function waitForFrames(count, ms) {
  await page.waitForFunction((n) => window.Module && Module.reboundFrames && Module.reboundFrames.length >= n,
                             { timeout: ms, polling: 50 }, count)
    .catch(() => fail(`the game drew fewer than ${count} frames. Console:\n` + lines.slice(-30).join('\n')));
}
function turnLines(from) {
  return lines.slice(from).filter((l) => l.startsWith('{"event":"turn"')).map((l) => JSON.parse(l));
}

// A PNG of the page decoded just enough to see whether anything was drawn: the share of pixels
// that differ from the most common colour, and the number of colours.
function pictureFigures(png) {
  let at = 8, w = 0, h = 0, bpp = 0;
  const idat = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      w = body.readUInt32BE(0); h = body.readUInt32BE(4);
      bpp = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !bpp || body[12] !== 0) fail('unexpected screenshot format');
    } else if (type === 'IDAT') idat.push(body);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = w * bpp, px = Buffer.alloc(stride * h);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? px[y * stride + x - bpp] : 0, b = y ? px[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y ? px[(y - 1) * stride + x - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      px[y * stride + x] = (src[x] + pred) & 255;
    }
  }
  const counts = new Map();
  for (let i = 0; i < px.length; i += bpp) {
    const key = (px[i] << 16) | (px[i + 1] << 8) | px[i + 2];
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const top = Math.max(...counts.values());
  return { colours: counts.size, drawn: 1 - top / (w * h) };
}

// Reference-screen pixels (1080 x 2160, y from the top) to page pixels: the game letterboxes its
// portrait screen in whatever shape the page has.
function toPage(x, y) {
  const { width: w, height: h } = page.viewport();
  const s = Math.min(w / 1080, h / 2160);
  return [(w - 1080 * s) / 2 + x * s, (h - 2160 * s) / 2 + y * s];
}
// The one pointer, driven as a mouse or as a finger (page pixels).
function mouse() {
  return { down: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
           move: (x, y) => page.mouse.move(x, y), up: () => page.mouse.up() };
}
async function finger() {
  const touch = await page.target().createCDPSession();
  const send = (type, points) => touch.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return { down: (x, y) => send('touchStart', [{ x, y }]), move: (x, y) => send('touchMove', [{ x, y }]),
           up: () => send('touchEnd', []) };
}
async function drag(pointer, from, to) {  // reference pixels
  const [x0, y0] = toPage(...from), [x1, y1] = toPage(...to);
  await pointer.down(x0, y0);
  for (let i = 1; i <= 8; ++i) {
    await pointer.move(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
    await pause(16);
  }
  await pause(200);
  await pointer.up();
}
async function tap(pointer, at) {  // reference pixels
  const [x, y] = toPage(...at);
  await pointer.down(x, y);
  await pause(60);
  await pointer.up();
}
// The frame lines since `from` (each {"event":"frame","name":..,"shown":..,"buttons":[..]}).
function frameLines(from) {
  return lines.slice(from).filter((l) => l.startsWith('{"event":"frame"')).map((l) => JSON.parse(l));
}
// The first frame named `frame` shown since `from`; fails after `ms`.
async function shownFrame(from, frame, ms) {
  const line = await waitForLine(from, (l) => l.startsWith('{"event":"frame"') && l.includes('"shown":true') &&
                                 JSON.parse(l).name === frame, ms, `${frame} shown`);
  return JSON.parse(line);
}
// The centre of the button `name` on the first showing of `frame` since `from`.
async function shownButton(from, frame, name, ms) {
  const shown = await shownFrame(from, frame, ms);
  const button = shown.buttons.find((b) => b.name === name);
  if (!button || !button.rect) fail(`${frame} came up without ${name}: ` + JSON.stringify(shown.buttons));
  const [x, y, w, h] = button.rect;
  return [x + w / 2, y + h / 2];
}
// A new player's visit: the logo first, then level 1's combat panel, with nothing between.
async function levelOneAtStart(from, ms) {
  await shownFrame(from, 'CombatPanel', ms);
  const shown = frameLines(from).filter((f) => f.shown).map((f) => f.name);
  const at = shown.indexOf('CombatPanel');
  if (shown[0] !== 'LogoScene') fail(`the visit did not open on the logo (frames shown: ${shown.join(', ')})`);
  if (shown.slice(1, at).some((n) => n !== 'SceneLoader'))
    fail(`a new player did not go from the logo into level 1 (frames shown: ${shown.join(', ')})`);
}
// A drag up and to the left and a release fire a volley. The turn's report line.
async function volley(pointer, what) {
  const from = lines.length;
  await pause(500);
  await drag(pointer, [540, 1500], [380, 800]);
  const turn = JSON.parse(await waitForLine(from, (l) => l.startsWith('{"event":"turn"'), 60000, what));
  if (!(turn.score > 0)) fail(`${what} scored nothing: ` + JSON.stringify(turn));
  return turn;
}
async function pressKey(key) {
  await page.keyboard.down(key);
  await pause(50);
  await page.keyboard.up(key);
}

try {
  // First visit: a new player.
  let from = lines.length;
  await openPage('?report');
  await levelOneAtStart(from, 30000);
  if (await page.evaluate(() => Module.reboundStorageProblem || ''))
    fail('the page got no storage: ' + await page.evaluate(() => Module.reboundStorageProblem));
  if (await page.evaluate(() => Module.reboundSaveRestored)) fail('a new profile already had a save');
  await pause(300);
  const before = pictureFigures(await page.screenshot({ type: 'png' }));
  if (before.drawn < 0.05 || before.colours < 8)
    fail(`the picture is blank (${(before.drawn * 100).toFixed(1)} % drawn, ${before.colours} colours)`);
  note(`logo, then level 1's panel drawn: ${(before.drawn * 100).toFixed(1)} % of pixels off the background, ${before.colours} colours`);

  const turn = await volley(mouse(), 'the volley');
  if (turn.level !== 0) fail('a new player\'s first volley was not in level 1: ' + JSON.stringify(turn));
  note(`a volley by mouse in level 1: score ${turn.score}, turn ${turn.turn}`);

  // The browser's back gesture is the game's back key: in a level it pauses the play.
  from = lines.length;
  await page.evaluate(() => history.back());
  const resume = await shownButton(from, 'PausePopup', 'resumeButton', 10000);
  if (!page.url().startsWith(base)) fail('the back gesture left the page for ' + page.url());
  from = lines.length;
  await tap(mouse(), resume);
  await waitForLine(from, (l) => l.startsWith('{"event":"frame"') && /"name":"PausePopup"/.test(l) &&
                    JSON.parse(l).shown === false, 10000, 'the pause popup closing on Resume');
  note('back gesture: the pause popup, the page stays; Resume closes it');

  // A setting the game flushes at once: sound effects on.
  from = lines.length;
  await pressKey('m');
  await waitForLine(from, (l) => /sound effects on/.test(l), 5000, 'switching sound on with M');
  await page.waitForFunction(() => !Module.reboundSaving(), { timeout: 10000, polling: 50 });

  // Second visit: the same profile, the files now in the browser's cache.
  from = lines.length;
  const reloaded = await openPage('?report');
  await waitForFrames(1, 20000);
  // performance.now() counts from the start of the navigation.
  const firstFrameMs = await page.evaluate(() => Module.reboundFirstFrame);
  if (!(await page.evaluate(() => Module.reboundSaveRestored))) fail('the save did not come back after the reload');
  await levelOneAtStart(from, 30000);
  const levelMs = Date.now() - reloaded;  // within the 50 ms of a poll
  from = lines.length;
  await pressKey('m');
  await waitForLine(from, (l) => /sound effects (on|off)/.test(l), 5000, 'switching sound with M after the reload');
  if (!lines.slice(from).some((l) => /sound effects off/.test(l)))
    fail('after the reload the sound setting was back to its default: the save was lost');
  note(`reload kept the save (sound setting restored); cached page: first frame (the logo) ${firstFrameMs.toFixed(0)} ms, level 1 ready ${levelMs} ms after navigation`);

  // Home's Play (the home scene flag opens home for this player): with no level won yet, the
  // first level starts at once, without waiting on its start popup.
  from = lines.length;
  await openPage('?report&scene=home');
  const homePlay = await shownButton(from, 'HomeFrame', 'btnPlay', 30000);
  await pause(300);
  from = lines.length;
  await tap(mouse(), homePlay);
  await shownFrame(from, 'CombatPanel', 10000);
  note("home's Play by mouse: level 1's panel");

  // A phone: a portrait screen of another shape at three device pixels a point, played with a
  // finger. The game is letterboxed in it, and the touch is the same one pointer as the mouse.
  from = lines.length;
  await openPage('?report', null, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                                    hasTouch: true });
  const pointer = await finger();
  await levelOneAtStart(from, 30000);
  if (screenshotFile) {  // the phone's first level
    await pause(500);
    fs.writeFileSync(screenshotFile, await page.screenshot({ type: 'png' }));
    info('phone screenshot written to ' + screenshotFile);
  }
  const phoneTurn = await volley(pointer, 'the volley fired by touch');
  note(`logo, level 1 and a volley by touch on a 390 x 844 phone at 3x: score ${phoneTurn.score}`);

  // A browser that refuses storage (as some private modes do): one notice, and play goes on.
  from = lines.length;
  await openPage('', () => { IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); }; });
  await waitForFrames(30, 20000);
  const refused = await page.$eval('#notice', (n) => n.style.display !== 'none' ? n.textContent : '');
  if (!/progress will not be kept/.test(refused)) fail('a refused storage gave no notice in the page');
  if (lines.slice(from).filter((l) => /progress will not be kept/.test(l)).length !== 1)
    fail('a refused storage should log exactly one line');
  note('refused storage: the page says "' + refused + '" and the game plays on');

  // A browser without WebAssembly: one readable message instead of a blank page.
  await openPage('', () => { delete window.WebAssembly; });
  const message = await page.$eval('#message', (m) => m.textContent);
  if (!/WebAssembly/.test(message)) fail('a browser without WebAssembly got no message: ' + message);
  note('no WebAssembly: the page says "' + message + '"');

  if (measure) {
    const figures = (times) => {
      const d = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
      const q = (f) => d[Math.min(d.length - 1, Math.floor(f * d.length))];
      return { frames: d.length, medianMs: +q(0.5).toFixed(2), p95Ms: +q(0.95).toFixed(2),
               p99Ms: +q(0.99).toFixed(2), fps: +(1000 * d.length / (times.at(-1) - times[0])).toFixed(1) };
    };
    // The stress scene: a full board of tough bricks and 100-ball volleys, one after another.
    await openPage('?stress=100&profile');
    await waitForFrames(1, 20000);
    await pause(1000);
    const start = await page.evaluate(() => Module.reboundFrames.length);
    await pause(10000);
    const times = await page.evaluate((s) => Module.reboundFrames.slice(s), start);
    const from = lines.length;
    await page.evaluate(() => Module._rebound_print_profile());
    const full = await waitForLine(from, (l) => /"event":"profileFullVolley"/.test(l), 5000,
                                   'the profile figures');
    info('browser frames over 10 s of 100-ball volleys: ' + JSON.stringify(figures(times)));
    info("the game's own cost of the frames with all 100 balls in flight: " + full);
    if (screenshotFile) {
      const file = screenshotFile.replace(/(\.png)?$/, '-stress.png');
      fs.writeFileSync(file, await page.screenshot({ type: 'png' }));
      info('screenshot of the stress scene written to ' + file);
    }
  }
  const errors = lines.filter((l) => l.startsWith('pageerror'));
  if (errors.length) fail('the page threw: ' + errors.join('\n'));
  console.log(`smoke: ${passed} passed, 0 failed`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
