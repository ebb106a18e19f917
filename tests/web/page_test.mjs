// The page in headless Chromium (Debian's, driven by playwright-core): its title frame is
// the native handheld's at 16-bit colour; a match played by touches reaches its first
// hand's summary; a reload offers "Continuar" and brings the same table back; an
// achievement survives a reload; a second tab on the profile is refused; the page loads
// with the server gone, and a new build replaces the cached one at the next visit; phone
// screens in portrait and landscape show the largest 4:3 picture and a touch on a card
// reaches that card; the page's files fit their budget. The game is waited for through its
// loop's counts (passes, held steps), never for fixed times.
// Usage: node page_test.mjs PAGE_DIRECTORY NATIVE_FRAMES MODULES: NATIVE_FRAMES holds the
// native null platform's title.ppm and dealt.ppm (the match seed 7 deals), MODULES
// node_modules/playwright-core.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

const [pageDirectory, nativeFrames, modules] = process.argv.slice(2);
// playwright-core, installed by npm from this directory's package-lock.json into MODULES.
const { chromium } = createRequire(resolve(modules, 'node_modules', 'x.js'))('playwright-core');
const here = dirname(fileURLToPath(import.meta.url));
const server = join(here, '../../tools/web/serve.mjs');
const Width = 320, Height = 240;
const Counts = '/tmp/loop-counts';
const SizeBudget = 600 * 1024;

// Chromium as the machine has it (MORLAVIA_CHROMIUM, or chromium on PATH), with nothing
// reaching for the network on its own (the machine's network is closed).
function chromiumPath() {
  if (process.env.MORLAVIA_CHROMIUM)
    return process.env.MORLAVIA_CHROMIUM;
  const found = spawnSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' });
  assert.ok(found.stdout.trim(), 'chromium is on PATH');
  return found.stdout.trim();
}
const browserFlags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// serve DIRECTORY: the page's server on a free port; its address and a stop function.
async function serve(directory) {
  const child = spawn(process.execPath, [server, directory, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    child.stdout.setEncoding('utf8');
    child.stdout.once('data', (line) => resolve(line.trim()));
    child.once('exit', (code) => reject(new Error('the server ended with status ' + code)));
  });
  return { address, stop: () => new Promise((resolve) => { child.once('exit', resolve); child.kill(); }) };
}

let browser, site;
before(async () => {
  browser = await chromium.launch({ executablePath: chromiumPath(), args: browserFlags });
  site = await serve(pageDirectory);
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

// The game's URL with its settings: the loop's counts kept in memory for the waits below,
// held screens of 1 ms, a fixed seed.
function gameUrl(address, settings = {}) {
  const query = new URLSearchParams({ MORLAVIA_LOOP_COUNTS: Counts, MORLAVIA_HOLD_MS: '1', ...settings });
  return address + '?' + query;
}

async function until(what, condition, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value)
      return value;
    if (Date.now() > end)
      assert.fail('gave up waiting for ' + what + ' after ' + seconds + ' s');
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// The loop's counts: passes, held steps (0 0 before the first pass).
async function counts(page) {
  const text = await page.evaluate((file) => {
    try { return new TextDecoder().decode(Module.FS.readFile(file)); } catch { return '0 0 0'; }
  }, Counts);
  const [passes, held] = text.trim().split(/\s+/).map(Number);
  return { passes, held };
}
async function started(page) {
  await until('the game\'s first frame', () => page.evaluate(() => typeof Module === 'object' && Module.firstFrameMs !== undefined));
}
// The game has taken what was sent and shown the frame after it: three more passes.
async function caughtUp(page) {
  const target = (await counts(page)).passes + 3;
  await until('pass ' + target, async () => (await counts(page)).passes >= target);
}
// The game waits for the player: five passes in a row without a held step.
async function idle(page) {
  let last = await counts(page), quietSince = last.passes;
  await until('the game to wait for the player', async () => {
    const now = await counts(page);
    if (now.held !== last.held)
      quietSince = now.passes;
    last = now;
    return now.passes - quietSince >= 5;
  });
}

// The screen as the game drew it: 320x240 RGB565 values.
async function frame(page) {
  return Uint16Array.from(await page.evaluate(([w, h]) => {
    const at = Module._morlavia_frame() >> 1;
    return Array.from(Module.HEAPU16.subarray(at, at + w * h));
  }, [Width, Height]));
}
const rgb565 = (r, g, b) => ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
// How many pixels of the rectangle have the colour (given as 8-bit channels).
function count(pixels, x, y, w, h, [r, g, b]) {
  const colour = rgb565(r, g, b);
  let n = 0;
  for (let row = y; row < y + h; ++row)
    for (let column = x; column < x + w; ++column)
      n += pixels[row * Width + column] === colour ? 1 : 0;
  return n;
}
function differing(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; ++i)
    n += a[i] !== b[i] ? 1 : 0;
  return n;
}
function sameRegion(a, b, x, y, w, h) {
  for (let row = y; row < y + h; ++row)
    for (let column = x; column < x + w; ++column)
      if (a[row * Width + column] !== b[row * Width + column])
        return false;
  return true;
}

// The screen's places (as the end-to-end tests know them): the banner's green box along
// the bottom, the summary box's top edge at y 45, "Continuar" under "Jugar", the human's
// three cards along the bottom.
const green = [101, 143, 101];
const bannerShown = (pixels) => count(pixels, 0, 200, Width, 40, green) > 0;
const summaryShown = (pixels) => count(pixels, 30, 45, 200, 1, green) > 150;
const continueOffered = (pixels) => count(pixels, 225, 191, 76, 11, [255, 255, 255]) > 10;
const handCards = [139, 172, 205];

// A touch at canvas pixel (x, y), wherever the canvas stands in the window.
async function touch(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + (x + 0.5) * box.width / Width, box.y + (y + 0.5) * box.height / Height);
  await caughtUp(page);
}
// Every store the game made has reached IndexedDB (the game asks for each itself).
async function synced(page) {
  await until('the profile to reach IndexedDB', () => page.evaluate(() => Module.morlaviaSynced()));
}
async function quietFrame(page) {
  let pixels;
  await until('the banner to go', async () => !bannerShown(pixels = await frame(page)));
  return pixels;
}

async function newGame(settings, options = {}) {
  const context = await browser.newContext({ hasTouch: true, viewport: { width: 960, height: 720 }, ...options });
  const page = await context.newPage();
  await page.goto(gameUrl(site.address, settings));
  await started(page);
  await idle(page);
  return { context, page };
}

// The binary PPM the native null platform wrote, as RGB565.
function readPpm(file) {
  const bytes = readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  assert.ok(header, file + ' is a binary PPM');
  assert.deepEqual([Number(header[1]), Number(header[2])], [Width, Height]);
  const pixels = new Uint16Array(Width * Height);
  for (let i = 0, at = header[0].length; i < pixels.length; ++i, at += 3)
    pixels[i] = rgb565(bytes[at], bytes[at + 1], bytes[at + 2]);
  return pixels;
}

describe('the page', () => {
  it('draws the title as the native handheld does, pixel for pixel at 16-bit colour', async () => {
    // In Spanish, as the native frames were drawn (a browser's own language would choose
    // the language of the profile the game makes).
    const { context, page } = await newGame({ MORLAVIA_LANGUAGE: 'es' });
    // The sign-in's banner slides over the bottom of the first frames (the native frame is
    // drawn 6 s after its start, when the banner has gone).
    await until('the sign-in banner', async () => bannerShown(await frame(page)));
    const drawn = await quietFrame(page);
    const native = readPpm(join(nativeFrames, 'title.ppm'));
    assert.equal(differing(drawn, native), 0, 'pixels differ from the native title');
    console.log('first frame ' + (await page.evaluate(() => Module.firstFrameMs)).toFixed(0) +
                ' ms after the page began loading');
    assert.equal(await page.title(), 'Morlavia');

    // Keys by name: L opens the achievements list, Escape closes it, and Escape on the
    // title ends the game, which the page then says.
    await page.keyboard.press('l');
    await caughtUp(page);
    assert.ok(!sameRegion(await frame(page), native, 0, 0, Width, 200), 'the L key opens the list');
    await page.keyboard.press('Escape');
    await caughtUp(page);
    assert.ok(sameRegion(await frame(page), native, 0, 0, Width, 200), 'Escape closes it');
    await page.keyboard.press('Escape');
    await until('the page to say the game has ended', () => page.locator('#message').isVisible());
    assert.match(await page.locator('#message').textContent(), /Has salido de Morlavia/);
    await context.close();
  });

  it('deals the match of a seed as the native program does', async () => {
    const { context, page } = await newGame({ MORLAVIA_SEED: '7', MORLAVIA_LANGUAGE: 'es' });
    await until('the sign-in banner', async () => bannerShown(await frame(page)));
    await quietFrame(page);
    await touch(page, 260, 180);  // Jugar
    await idle(page);
    const dealt = await quietFrame(page);
    assert.equal(differing(dealt, readPpm(join(nativeFrames, 'dealt.ppm'))), 0, 'pixels differ from the native deal');
    await context.close();
  });

  it('plays a match by touches to its first hand\'s summary, then offers it again after a reload', async () => {
    const { context, page } = await newGame({ MORLAVIA_SEED: '5' });
    await touch(page, 260, 180);  // Jugar
    await idle(page);
    await touch(page, handCards[0], 232);
    await idle(page);
    const table = await quietFrame(page);

    await synced(page);
    await page.reload();
    await started(page);
    await idle(page);
    assert.ok(continueOffered(await frame(page)), 'the title offers "Continuar" after a reload');
    await touch(page, 260, 196);  // Continuar
    await idle(page);
    const back = await quietFrame(page);
    assert.ok(sameRegion(table, back, 0, 0, Width, 200), 'the same table is back');

    let summary = false;
    for (let round = 0; round < 40 && !summary; ++round)
      for (const x of handCards) {
        await touch(page, x, 232);
        if ((summary = summaryShown(await frame(page))))
          break;
      }
    assert.ok(summary, 'the first hand\'s summary shows');
    await context.close();
  });

  it('tells once, at the first visit, that the browser keeps the profile', async () => {
    const { context, page } = await newGame({ MORLAVIA_LANGUAGE: 'es' });
    const note = page.locator('#note');
    assert.ok(await note.isVisible(), 'told at the first visit');
    assert.match(await note.textContent(), /en este navegador: si borras los datos del sitio, se pierden/);
    await touch(page, 60, 120);
    assert.ok(!(await note.isVisible()), 'the first touch puts it away');
    await synced(page);
    await page.reload();
    await started(page);
    assert.ok(!(await note.isVisible()), 'not told again once the profile is kept');
    await context.close();
  });

  it('keeps an achievement across a reload', async () => {
    const { context, page } = await newGame({});
    const profile = await page.evaluate(() => {
      const user = new TextDecoder().decode(Module.FS.readFile('/profile/morlavia/exp/activeexp')).trim();
      return '/profile/morlavia/exp/' + user + '/velmor_morlavia/exp.dat';
    });
    const unlocked = (number) => page.evaluate(([file, n]) => {
      try {
        const records = new Uint32Array(Module.FS.readFile(file).slice().buffer);
        for (let i = 0; i + 3 < records.length; i += 4)
          if (records[i] === n && records[i + 3] === 1) return true;
      } catch {}
      return false;
    }, [profile, number]);
    await touch(page, 260, 180);  // Jugar
    let done = false;
    for (let round = 0; round < 300 && !done; ++round)
      for (const x of handCards) {
        await touch(page, x, 232);
        if ((done = await unlocked(11)))
          break;
      }
    assert.ok(done, 'a deal without any take unlocks "100 por 100 legal." (11)');
    await synced(page);
    await page.reload();
    await started(page);
    assert.ok(await unlocked(11), 'the reloaded page reads it back from IndexedDB');
    await context.close();
  });

  it('says a store the browser\'s database refused as a full card\'s, and stores again once it takes them', async () => {
    const { context, page } = await newGame({ MORLAVIA_SEED: '5' });
    const said = [];
    page.on('console', (message) => said.push(message.text()));
    // The database refuses every write from now on, as a browser whose storage is full.
    await page.evaluate(() => {
      const real = Module.FS.syncfs;
      window.realSyncfs = real;
      Module.FS.syncfs = (populate, done) => populate ? real(populate, done)
        : setTimeout(() => done(new Error('QuotaExceededError')), 0);
    });
    const refused = () => said.some((line) => /cannot store \/profile\/.*: No space left on device/.test(line));
    await touch(page, 260, 180);  // Jugar: the options and the match are stored
    for (let round = 0; round < 20 && !refused(); ++round) {
      await touch(page, handCards[round % 3], 232);
      await synced(page);
    }
    assert.ok(refused(), 'the refusal is said (said: ' + said.slice(-3).join(' | ') + ')');
    await page.evaluate(() => { Module.FS.syncfs = window.realSyncfs; });
    const again = () => said.some((line) => /storing \/profile\/.* works again/.test(line));
    await until('a store to work again', async () => {
      await touch(page, handCards[0], 232);
      return again();
    });
    await context.close();
  });

  it('stores what waits, the match\'s last moves, when the page is left', async () => {
    const context = await browser.newContext({ hasTouch: true, viewport: { width: 960, height: 720 } });
    const page = await context.newPage();
    await page.goto(gameUrl(site.address, { MORLAVIA_SEED: '5' }));
    await started(page);
    await idle(page);
    await touch(page, 260, 180);  // Jugar
    await idle(page);
    // The database refuses the writes for a while: the stores fail and wait longer after
    // each failure (up to 8 s), as on a failing card.
    await page.evaluate(() => {
      const real = Module.FS.syncfs;
      window.realSyncfs = real;
      Module.FS.syncfs = (populate, done) => populate ? real(populate, done)
        : setTimeout(() => done(new Error('QuotaExceededError')), 0);
    });
    const end = Date.now() + 9000;
    for (let round = 0; Date.now() < end; ++round) {
      await touch(page, handCards[round % 3], 232);
      await idle(page);
    }
    // It takes them again, but the game's stores still wait: a move now is not stored yet.
    await page.evaluate(() => { Module.FS.syncfs = window.realSyncfs; });
    await touch(page, handCards[0], 232);
    await touch(page, handCards[1], 232);
    await idle(page);
    const table = await quietFrame(page);
    await page.evaluate(() => {  // the tab goes to the background, as when it is closed on a phone
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await synced(page);
    await page.close();

    const again = await context.newPage();
    await again.goto(gameUrl(site.address));
    await started(again);
    await idle(again);
    assert.ok(continueOffered(await frame(again)), 'the match is offered');
    await touch(again, 260, 196);  // Continuar
    await idle(again);
    assert.ok(sameRegion(table, await quietFrame(again), 0, 0, Width, 200), 'with its last moves');
    await context.close();
  });

  it('never takes a database it cannot read for an empty one', async () => {
    const context = await browser.newContext({ hasTouch: true, viewport: { width: 960, height: 720 } });
    const visit = async (broken) => {
      const page = await context.newPage();
      if (broken)
        await page.addInitScript(() => {  // the first read fails, later writes would not
          const open = indexedDB.open.bind(indexedDB);
          let opened = 0;
          indexedDB.open = (...what) => {
            if (opened++ === 0)
              throw new Error('unreadable');
            return open(...what);
          };
        });
      const said = [];
      page.on('console', (message) => said.push(message.text()));
      await page.goto(gameUrl(site.address, { MORLAVIA_SEED: '5' }));
      await started(page);
      await idle(page);
      return { page, said };
    };
    const first = await visit(false);
    await touch(first.page, 260, 180);  // Jugar
    await idle(first.page);
    await touch(first.page, handCards[0], 232);
    await idle(first.page);
    await synced(first.page);
    await first.page.close();

    const broken = await visit(true);
    assert.ok(broken.said.some((line) => /could not be read from IndexedDB/.test(line)), 'the page says so');
    assert.ok(!continueOffered(await frame(broken.page)), 'the game sees no profile');
    await touch(broken.page, 260, 180);  // Jugar: its stores are refused
    await idle(broken.page);
    await touch(broken.page, handCards[1], 232);
    await until('the refusal to be said', () => broken.said.some((line) => /cannot store \/profile\//.test(line)));
    await broken.page.close();

    const again = await visit(false);
    assert.ok(continueOffered(await frame(again.page)), 'the first visit\'s match is still there');
    await context.close();
  });

  it('refuses a second tab on the same profile and goes on in the first', async () => {
    const { context, page } = await newGame({});
    const second = await context.newPage();
    await second.goto(gameUrl(site.address));
    await until('the refusal', () => second.locator('#message').isVisible());
    const english = /^en/i.test(await second.evaluate(() => navigator.language));
    assert.match(await second.locator('#message').textContent(),
                 english ? /already open in another tab/ : /ya está abierto en otra pestaña/,
                 'in the browser\'s language');
    assert.equal(await second.evaluate(() => Module.firstFrameMs), undefined, 'the second tab never starts');
    await page.bringToFront();
    const before = (await counts(page)).passes;
    await until('the first tab to go on', async () => (await counts(page)).passes > before + 10);
    await context.close();
  });

  for (const [name, width, height] of [['portrait', 412, 915], ['landscape', 915, 412]]) {
    it(`fills a phone's ${name} screen (${width}x${height}) at 4:3 and maps a touch on a card to that card`, async () => {
      const { context, page } = await newGame({ MORLAVIA_SEED: '7' },
        { viewport: { width, height }, isMobile: true, deviceScaleFactor: 2.625 });
      const box = await page.locator('#screen').boundingBox();
      const scale = Math.min(width / Width, height / Height);
      assert.ok(Math.abs(box.width - Width * scale) < 1 && Math.abs(box.height - Height * scale) < 1,
                `the canvas is ${box.width}x${box.height}, the largest 4:3 is ${Width * scale}x${Height * scale}`);
      assert.ok(Math.abs(box.x - (width - box.width) / 2) < 1 && Math.abs(box.y - (height - box.height) / 2) < 1,
                'and centred');
      const style = await page.evaluate(() => {
        const body = getComputedStyle(document.body), canvas = getComputedStyle(document.getElementById('screen'));
        return { select: body.userSelect, touch: body.touchAction, overflow: body.overflow, rendering: canvas.imageRendering,
                 viewport: document.querySelector('meta[name=viewport]').content };
      });
      assert.deepEqual([style.select, style.touch, style.overflow, style.rendering], ['none', 'none', 'hidden', 'pixelated']);
      assert.match(style.viewport, /user-scalable=no/);
      await page.locator('#fullscreen').tap();
      await until('the full screen', () => page.evaluate(() => document.fullscreenElement === document.documentElement));
      await page.locator('#fullscreen').tap();
      await until('the window again', () => page.evaluate(() => document.fullscreenElement === null));

      await touch(page, 260, 180);  // Jugar
      await idle(page);
      const dealt = await quietFrame(page);
      await touch(page, handCards[1], 232);  // the middle card
      await idle(page);
      const played = await quietFrame(page);
      const slot = (x) => [x - 14, 205, 28, 35];
      assert.ok(!sameRegion(dealt, played, ...slot(handCards[1])), 'the middle card left the hand');
      assert.ok(sameRegion(dealt, played, ...slot(handCards[0])) && sameRegion(dealt, played, ...slot(handCards[2])),
                'the other two stayed');
      await context.close();
    });
  }

  it('loads with the server gone once visited, and a new build replaces the cached one at the next visit', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'morlavia-page-'));
    cpSync(pageDirectory, copy, { recursive: true });
    const own = await serve(copy);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(gameUrl(own.address));
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until('the service worker to control the page', () => page.evaluate(() => !!navigator.serviceWorker.controller));
    const devtools = await context.newCDPSession(page);
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    const errors = installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(errors, [], 'Chromium finds the page installable (a test\'s context is incognito)');

    // A new build: another page.js (so another version in sw.js).
    const worker = join(copy, 'sw.js');
    writeFileSync(join(copy, 'page.js'), readFileSync(join(copy, 'page.js'), 'utf8') + '\nwindow.morlaviaBuild = 2;\n');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const Version = '([^']*)'/, "const Version = '$1-2'"));
    await page.reload();  // the visit that finds the new worker
    await started(page);
    await until('the new version\'s cache alone', () => page.evaluate(async () => {
      const kept = (await caches.keys()).filter((name) => name.startsWith('morlavia-'));
      return kept.length === 1 && kept[0].endsWith('-2');
    }));
    await own.stop();
    await page.reload();  // the next visit, with no server at all
    await started(page);
    assert.equal(await page.evaluate(() => window.morlaviaBuild), 2, 'the new build plays, from the cache');
    await context.close();
    rmSync(copy, { recursive: true, force: true });
  });

  it('names itself and its icons in its manifest, as an installable app does', () => {
    const manifest = JSON.parse(readFileSync(join(pageDirectory, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Morlavia');
    assert.equal(manifest.start_url, './');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
    const sizes = manifest.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), 'icons of 192 and 512 pixels: ' + sizes);
    for (const icon of manifest.icons) {
      const png = readFileSync(join(pageDirectory, icon.src));
      assert.equal(png.toString('latin1', 1, 4), 'PNG', icon.src);
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src + ' is as large as it says');
    }
    const index = readFileSync(join(pageDirectory, 'index.html'), 'utf8');
    assert.match(index, /<link rel="manifest" href="manifest.webmanifest">/);
  });

  it('fits its files in 600 KB gzip', () => {
    let total = 0;
    for (const file of readdirSync(pageDirectory, { recursive: true })) {
      const path = join(pageDirectory, file);
      if (!statSync(path).isFile())
        continue;
      const size = gzipSync(readFileSync(path), { level: 9 }).length;
      console.log(`${file}: ${statSync(path).size} bytes, ${size} gzip`);
      total += size;
    }
    console.log(`all: ${total} bytes gzip`);
    assert.ok(total <= SizeBudget, `${total} bytes gzip, more than ${SizeBudget}`);
  });
});
