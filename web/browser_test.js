// Chromium plays the browser build as a player would: the title, a click to start, the hub, the world map,
// a tap on level 1, the battle with keys held. It checks that each screen is drawn (a screenshot that is
// not flat), and that what the game saved is still there, byte for byte, after a reload.
// Usage: node web/browser_test.js BUILD_DIR OUT_DIR     (needs puppeteer-core on NODE_PATH, chromium)
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [buildDir, outDir] = process.argv.slice(2);
const chromium = process.env.QUILLON_CHROMIUM || '/usr/bin/chromium';

function fail(message) {
  console.log('FAIL ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

// The spread of grey levels over a PNG's pixels: 0 for a flat picture.
function spread(png) {
  let pos = 8, width = 0, height = 0, depth = 0, colour = 0;
  const idat = [];
  while (pos < png.length) {
    const len = png.readUInt32BE(pos), type = png.toString('ascii', pos + 4, pos + 8);
    const data = png.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') { width = data.readUInt32BE(0); height = data.readUInt32BE(4); depth = data[8]; colour = data[9]; }
    if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  if (depth !== 8 || (colour !== 2 && colour !== 6)) return 255;  // not the layout Chromium writes: do not judge
  const bpp = colour === 6 ? 4 : 3, stride = width * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const prev = Buffer.alloc(stride), line = Buffer.alloc(stride);
  let min = 255, max = 0;
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= bpp ? line[x - bpp] : 0, b = prev[x], c = x >= bpp ? prev[x - bpp] : 0;
      let out = v;
      if (filter === 1) out = v + a;
      else if (filter === 2) out = v + b;
      else if (filter === 3) out = v + ((a + b) >> 1);
      else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); out = v + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c); }
      line[x] = out & 255;
    }
    for (let x = 0; x < width; x += 7) {
      const g = (line[x * bpp] + line[x * bpp + 1] + line[x * bpp + 2]) / 3;
      if (g < min) min = g;
      if (g > max) max = g;
    }
    line.copy(prev);
  }
  return max - min;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = spawn('python3', [path.join(__dirname, 'serve.py'), buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(String(d).trim()));
    server.once('exit', () => reject(new Error('the server stopped')));
  });
  const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=user-gesture-required'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    const scenes = [];
    let firstFrameAt = null;
    const errors = [];
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('{"event"')) {
        const e = JSON.parse(text);
        if (e.event === 'loaded' || e.event === 'load') scenes.push(e.scene);
        if (e.event === 'first-frame' && firstFrameAt === null) firstFrameAt = Date.now();
      } else if (m.type() === 'error') errors.push(text);
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    const waitFor = async (what, test, seconds) => {
      const until = Date.now() + seconds * 1000;
      while (!test()) {
        if (Date.now() > until) fail(`${what} did not happen within ${seconds} s (scenes: ${scenes.join(', ')}; errors: ${errors.join(' | ')})`);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    const shot = async (name) => {
      const file = path.join(outDir, name + '.png');
      await page.screenshot({ path: file });
      const s = spread(fs.readFileSync(file));
      if (s < 24) fail(`the ${name} screenshot is flat (grey spread ${s})`);
      console.log(`ok   ${name}: ${file} (grey spread ${Math.round(s)})`);
    };
    const saved = () => page.evaluate(() => {
      const files = {};
      const walk = (dir) => {
        for (const name of Module.FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const p = dir + '/' + name;
          if (Module.FS.isDir(Module.FS.stat(p).mode)) walk(p);
          else files[p] = Array.from(Module.FS.readFile(p)).join(',');
        }
      };
      walk('/save');
      return files;
    });
    const settle = async () => {  // every change is in IndexedDB
      await page.evaluate(() => new Promise((resolve) => {
        Module.onSaved = () => { Module.onSaved = null; resolve(); };
        Module.qlSyncSoon();
      }));
    };

    const start = Date.now();
    await page.goto(address + '?trace', { waitUntil: 'load' });
    await waitFor('the title', () => firstFrameAt !== null, 30);
    console.log(`ok   page load to the drawn title: ${firstFrameAt - start} ms`);
    await waitFor('the title scene', () => scenes.includes('StartGame'), 20);
    await new Promise((r) => setTimeout(r, 800));
    await shot('title');

    await page.mouse.click(640, 500);  // a click (the mouse) anywhere starts
    await waitFor('the hub after a click', () => scenes.includes('MainMenu'), 20);
    await new Promise((r) => setTimeout(r, 800));
    await shot('hub');

    await page.mouse.click(505, 170);  // PLAY
    await waitFor('the world map', () => scenes.includes('MapMenu'), 20);
    await new Promise((r) => setTimeout(r, 800));
    await page.touchscreen.tap(170, 545);  // level 1, by touch
    await waitFor('the battle', () => scenes.includes('Game'), 40);
    await new Promise((r) => setTimeout(r, 1500));
    await page.keyboard.down('KeyD');  // the keys move the hero
    await new Promise((r) => setTimeout(r, 1200));
    await page.keyboard.press('KeyJ');
    await page.keyboard.up('KeyD');
    await shot('battle');

    await settle();
    const before = await saved();
    const names = Object.keys(before).filter((p) => !p.endsWith('.tmp'));
    if (names.length === 0) fail('nothing was saved in /save');
    scenes.length = 0;
    firstFrameAt = null;
    await page.reload({ waitUntil: 'load' });
    await waitFor('the title after the reload', () => firstFrameAt !== null, 30);
    const after = await saved();
    for (const p of names) {
      if (after[p] !== before[p]) fail(`${p} is not the same after the reload`);
    }
    console.log(`ok   ${names.length} saved files are the same after a reload (${names.slice(0, 4).join(', ')}…)`);
    if (errors.length) console.log('page errors (not failing): ' + errors.join(' | '));
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  if (!process.exitCode) console.log('FAIL ' + e.message);
  process.exitCode = 1;
});
