// The page in headless chromium: keys typed on the page give the same
// pixels as the same keys in the desktop program's headless run, on every
// screen the reference scripts pass through; on an emulated phone, taps,
// swipes, the row of keys and the on-screen keyboard give the pixels of the
// keys they stand for; the page ends and starts again; it works offline
// once visited and takes a new version whole; the single file works from
// disk; a waiting page uses no CPU. Its loads, its answers to keys and taps
// and its size are reported beside their floors and goals.
//
// VORSA_WEB_BUILD names the browser build's folder (default build-web),
// VORSA_DESKTOP the desktop program (default build/vorsa), CHROMIUM the
// browser (default: chromium on PATH).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer, { KnownDevices } from 'puppeteer-core';
import { readPalettePng } from './png.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const webBuild = path.resolve(process.env.VORSA_WEB_BUILD ?? path.join(repository, 'build-web'));
const desktop = path.resolve(process.env.VORSA_DESKTOP ?? path.join(repository, 'build', 'vorsa'));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH; install it (tools/install-web-packages.sh) or set CHROMIUM');
}

// Script keys of the headless run as the keys a user presses on the page.
const namedKeys = {
  ENTER: 'Enter', ESC: 'Escape', BKSP: 'Backspace', TAB: 'Tab', UP: 'ArrowUp', DOWN: 'ArrowDown',
  LEFT: 'ArrowLeft', RIGHT: 'ArrowRight', HOME: 'Home', END: 'End', PGUP: 'PageUp', PGDN: 'PageDown',
  INS: 'Insert', DEL: 'Delete', LT: '<',
};
// [{ page: the DOM key value, desktop: the script text }] of a key text
// written as in a headless script.
function parseKeys(keys) {
  const parsed = [];
  for (let at = 0; at < keys.length; ) {
    const named = /^<([A-Z0-9]+)>/.exec(keys.slice(at));
    if (named) {
      const name = named[1];
      const value = namedKeys[name] ?? (/^F([1-9]|1[0-2])$/.test(name) ? name : null);
      if (!value) throw new Error(`unknown key <${name}> in a test`);
      parsed.push({ page: value, desktop: named[0] });
      at += named[0].length;
    } else {
      const character = String.fromCodePoint(keys.codePointAt(at));
      parsed.push({ page: character, desktop: character === '<' ? '<LT>' : character });
      at += character.length;
    }
  }
  return parsed;
}

// The desktop program's picture after the keys: RGB bytes.
function desktopPicture(keys) {
  const folder = mkdtempSync(path.join(tmpdir(), 'vorsa-shots-'));
  try {
    const script = parseKeys(keys).map((key) => key.desktop).join('') + '<SHOT expected>';
    // Started in its build folder, where the build puts the help text.
    const run = spawnSync(desktop, ['--headless', '-', '--out', folder], { input: script, cwd: path.dirname(desktop) });
    assert.equal(run.status, 3, `the desktop run should end when its keys run out: ${run.stderr}`);
    return readPalettePng(readFileSync(path.join(folder, 'expected.png')));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const buildFiles = ['vorsa.html', 'vorsa.js', 'vorsa.wasm', 'vorsa-sw.js', 'vorsa.webmanifest', 'icon-192.png',
  'icon-512.png'];

// Serves the browser build under /app/ on 127.0.0.1, with the floor page
// and an empty page outside the service worker's scope. Setting
// server.version serves another version: its worker names another cache,
// its page says the version on its root element. server.programType serves
// the program under another type, server.missing answers its names with
// 404. server.sent lists what was sent.
function serveBuild(port = 0) {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname;
    let body = null;
    if (name === '/probe.html') {
      body = Buffer.from('<!doctype html><title>probe</title>');
    } else if (name === '/floor.html') {
      body = readFileSync(path.join(repository, 'tests', 'web', 'floor.html'));
    } else if (name.startsWith('/app/') && buildFiles.includes(name.slice(5))) {
      body = readFileSync(path.join(webBuild, name.slice(5)));
      if (server.version && name === '/app/vorsa-sw.js') {
        body = Buffer.from(body.toString().replace(/const cacheName = 'vorsa-[^']*'/, `const cacheName = 'vorsa-${server.version}'`));
      } else if (server.version && name === '/app/vorsa.html') {
        body = Buffer.from(body.toString().replace('<html lang="es">', `<html lang="es" data-version="${server.version}">`));
      }
    }
    if (!body || server.missing.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    server.sent.push({ name, body });
    const type = (name.endsWith('.wasm') && server.programType) || contentTypes[path.extname(name)];
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    response.end(body);
  });
  server.sent = [];
  server.version = null;
  server.programType = null;
  server.missing = [];
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function stopServing(server) {
  server.close();
  server.closeAllConnections();
}

// Until the program waits for a key with every key given to it taken, or
// has ended; the page's own signal, watched as it changes.
async function untilIdle(page) {
  await page.waitForFunction(
    () => {
      const canvas = document.getElementById('pantalla');
      const state = canvas?.dataset.state;
      return (state === 'waiting' && canvas.dataset.keysTyped === canvas.dataset.keysTaken) || state === 'ended' ||
        state === 'failed';
    },
    { polling: 'mutation' },
  );
  assert.notEqual(await page.$eval('#pantalla', (canvas) => canvas.dataset.state), 'failed');
}

async function pressKeys(page, keys) {
  const session = await page.createCDPSession();
  for (const key of parseKeys(keys)) {
    await pressKey(page, session, key.page);
  }
  await session.detach();
}

async function pressKey(page, session, value) {
  if (value.length > 1 && /^[A-Z]/.test(value)) {
    await page.keyboard.press(value);
  } else {
    // A character as a keyboard that has it types it, Spanish letters too.
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: value, text: value });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: value });
  }
}

async function canvasPicture(page) {
  const rgba = Buffer.from(
    await page.$eval('#pantalla', (canvas) => {
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let binary = '';
      for (let at = 0; at < pixels.length; at += 0x8000) {
        binary += String.fromCharCode.apply(null, pixels.subarray(at, at + 0x8000));
      }
      return btoa(binary);
    }),
    'base64',
  );
  return rgba;
}

function assertSamePicture(rgba, expected) {
  assert.equal(rgba.length, expected.width * expected.height * 4, 'the canvas is 800x600');
  let differing = 0;
  let first = null;
  for (let pixel = 0; pixel < expected.width * expected.height; ++pixel) {
    for (let channel = 0; channel < 3; ++channel) {
      if (rgba[pixel * 4 + channel] !== expected.rgb[pixel * 3 + channel]) {
        ++differing;
        first ??= `x ${pixel % expected.width}, y ${Math.floor(pixel / expected.width)}`;
        break;
      }
    }
  }
  assert.equal(differing, 0, `${differing} pixels differ from the desktop picture, the first at ${first}`);
}

// A 32-bit hash of RGB pixels, four bytes a pixel on the canvas (rgba) or
// three in a decoded picture.
const hashPixels = `(pixels, step) => {
  let hash = 2166136261;
  for (let at = 0; at < pixels.length; at += step) {
    hash = Math.imul(hash ^ pixels[at], 16777619);
    hash = Math.imul(hash ^ pixels[at + 1], 16777619);
    hash = Math.imul(hash ^ pixels[at + 2], 16777619);
  }
  return hash >>> 0;
}`;
const hashOf = eval(hashPixels);

async function canvasHash(page) {
  return page.$eval('#pantalla', (canvas, hasher) => {
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return eval(hasher)(pixels, 4);
  }, hashPixels);
}

// Installed in the page before its own script: the time from each keydown,
// and from each tap or touch of a key of the row, to the program waiting
// again with every key taken.
function timeKeys() {
  window.keyAnswerTimes = [];
  window.tapAnswerTimes = [];
  let pressedAt = null;
  let tappedAt = null;
  const canvas = () => document.getElementById('pantalla');
  document.addEventListener('keydown', () => { pressedAt ??= performance.now(); }, true);
  document.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse') tappedAt = { at: performance.now(), typed: Number(canvas().dataset.keysTyped) };
  }, true);
  new MutationObserver(() => {
    const { dataset } = canvas();
    if (dataset.state !== 'waiting' || dataset.keysTyped !== dataset.keysTaken) return;
    if (pressedAt !== null) {
      window.keyAnswerTimes.push(performance.now() - pressedAt);
      pressedAt = null;
    }
    // A tap that gave the program keys.
    if (tappedAt !== null && Number(dataset.keysTyped) > tappedAt.typed) {
      window.tapAnswerTimes.push(performance.now() - tappedAt.at);
      tappedAt = null;
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
}

// Until the page has seen a viewport set on it, and fitted the picture to
// it: the browser hands the page a new size at one of its frames, where the
// resize event comes before the animation frame callbacks; the frame after
// the one that shows the size has fitted it.
async function untilFitted(page, viewport) {
  await page.waitForFunction(
    (width, height, density) => innerWidth === width && innerHeight === height && devicePixelRatio === density,
    { polling: 'raf' }, viewport.width, viewport.height, viewport.deviceScaleFactor ?? 1);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
}

async function firstFrameTime(page) {
  const time = await page.evaluate(() => performance.getEntriesByName('vorsa-first-frame')[0]?.startTime);
  assert.ok(time !== undefined, 'the page marks its first frame');
  return time;
}

// What a goal's figure says beside it.
function verdict(met) {
  return met ? 'met' : 'not met';
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

describe('the page in a real browser', () => {
  let browser;
  let server;
  let address;
  let profile;
  const requested = [];
  const firstFrameTimes = [];
  const keyAnswerTimes = [];
  const tapAnswerTimes = [];

  before(async () => {
    profile = mkdtempSync(path.join(tmpdir(), 'vorsa-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    // Chromium's sandbox cannot run as root; users are not root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: findChromium(), ignoreDefaultArgs: true, pipe: true,
      args: [...args, 'about:blank'] });
    server = await serveBuild();
    address = `http://127.0.0.1:${server.address().port}/app/vorsa.html`;
  });

  after(async () => {
    await browser?.close();
    server?.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
  });

  // A page on the desktop's viewport, or on an emulated device.
  async function openPage(url = address, device = null) {
    const page = await browser.newPage();
    if (device) {
      await page.emulate(device);
    } else {
      await page.setViewport({ width: 1000, height: 760 });
    }
    page.on('request', (request) => requested.push(request.url()));
    await page.evaluateOnNewDocument(timeKeys);
    await page.goto(url);
    await untilIdle(page);
    firstFrameTimes.push(await firstFrameTime(page));
    return page;
  }

  async function closePage(page) {
    keyAnswerTimes.push(...(await page.evaluate(() => window.keyAnswerTimes)));
    tapAnswerTimes.push(...(await page.evaluate(() => window.tapAnswerTimes)));
    await page.close();
  }

  const screens = [
    { name: 'the main menu', keys: '' },
    { name: 'a typed noun declined', keys: '33rosa<ENTER>rosae<ENTER>2' },
    { name: 'a typed verb, present system, subjunctive', keys: '43amo<ENTER>amavi<ENTER>amatum<ENTER><ENTER><RIGHT>' },
    { name: 'the first page of the help text', keys: '2' },
    // Editing keys, Spanish letters, a capital and a vowel with a macron the
    // code page lacks, and a Delete at the end of the line, which beeps.
    { name: 'line editing', keys: '33año<LEFT><BKSP>ñ<HOME>¿<END>á<LEFT><DEL>é¡Áā <END><DEL>' },
  ];
  for (const screen of screens) {
    test(`${screen.name} is drawn as on the desktop`, async () => {
      const page = await openPage();
      await pressKeys(page, screen.keys);
      await untilIdle(page);
      assertSamePicture(await canvasPicture(page), desktopPicture(screen.keys));
      await closePage(page);
    });
  }

  test('leaving the program says so on the page and starts again', async () => {
    const page = await openPage();
    await pressKeys(page, '4<ESC>');
    await untilIdle(page);
    assert.equal(await page.$eval('#pantalla', (canvas) => canvas.dataset.state), 'waiting');
    await pressKeys(page, '<ESC>');
    await untilIdle(page);
    assert.equal(await page.$eval('#pantalla', (canvas) => canvas.dataset.state), 'ended');
    assert.equal(await page.$eval('#pantalla', (canvas) => canvas.dataset.exitStatus), '0');
    assert.equal(await page.$eval('#fin', (line) => line.hidden), false);
    // The last frame stays: the main menu the user left from.
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    // Keys now belong to the page: ENTER presses the focused button.
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await untilIdle(page);
    assert.equal(await page.$eval('#pantalla', (canvas) => canvas.dataset.state), 'waiting');
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    await closePage(page);
  });

  test('the picture is scaled in whole steps where they fit, centred, its shape kept', async () => {
    const page = await openPage();
    // Sizes in device pixels: whole steps of them, on high-density screens too.
    const cases = [
      { viewport: { width: 1000, height: 760 }, size: [800, 600] },
      { viewport: { width: 1700, height: 1300 }, size: [1600, 1200] },
      // The density alone changes.
      { viewport: { width: 1700, height: 1300, deviceScaleFactor: 2 }, size: [3200, 2400] },
      { viewport: { width: 2600, height: 1900 }, size: [2400, 1800] },
      { viewport: { width: 1000, height: 760, deviceScaleFactor: 1.5 }, size: [800, 600] },
      { viewport: { width: 640, height: 540 }, aspect: 4 / 3 },
    ];
    for (const { viewport, size, aspect } of cases) {
      await page.setViewport(viewport);
      // The page fits the picture on a resize or a change of density.
      await untilFitted(page, viewport);
      const box = await page.$eval('#pantalla', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return { left: rect.left, width: rect.width, height: rect.height, rendering: getComputedStyle(canvas).imageRendering };
      });
      const seen = `${JSON.stringify(viewport)}: ${JSON.stringify(box)}`;
      const density = viewport.deviceScaleFactor ?? 1;
      if (size) {
        assert.deepEqual([Math.round(box.width * density), Math.round(box.height * density)], size, seen);
      } else {
        assert.ok(box.width <= viewport.width && Math.abs(box.width / box.height - aspect) < 0.01, seen);
      }
      assert.ok(Math.abs(box.left - (viewport.width - box.width) / 2) <= 1, `centred: ${seen}`);
      assert.equal(box.rendering, 'pixelated', seen);
    }
    await closePage(page);
  });

  test('F11 shows the picture full screen and back', async () => {
    const page = await openPage();
    await pressKeys(page, '<F11>');
    // Entering full screen changes no element, so the wait looks again every 50 ms.
    await page.waitForFunction(() => document.fullscreenElement?.id === 'marco', { polling: 50 });
    await pressKeys(page, '<F11>');
    await page.waitForFunction(() => document.fullscreenElement === null, { polling: 50 });
    await closePage(page);
  });

  test('leaving the program in full screen leaves full screen, where "Empezar de nuevo" is seen and focused', async () => {
    const page = await openPage();
    await pressKeys(page, '<F11>');
    // Entering full screen changes no element, so the wait looks again every 50 ms.
    await page.waitForFunction(() => document.fullscreenElement?.id === 'marco', { polling: 50 });
    await pressKeys(page, '<ESC>');
    await untilIdle(page);
    assert.equal(await page.$eval('#pantalla', (canvas) => canvas.dataset.state), 'ended');
    // Every 50 ms, not at every animation frame: a page that is not the
    // browser's front one draws no frames.
    await page.waitForFunction(() => document.fullscreenElement === null && document.activeElement?.id === 'empezar',
      { polling: 50 });
    const box = await page.$eval('#empezar', (button) => {
      const rect = button.getBoundingClientRect();
      return { top: rect.top, bottom: rect.bottom, height: innerHeight, width: rect.width };
    });
    assert.ok(box.width > 0 && box.top >= 0 && box.bottom <= box.height, JSON.stringify(box));
    await closePage(page);
  });

  test('a keyboard and mouse screen gets no row of keys', async () => {
    const page = await openPage();
    assert.deepEqual(await page.evaluate(() => [document.getElementById('botones').hidden,
      document.getElementById('teclas').hidden]), [true, false]);
    await closePage(page);
  });

  test('every screen of the reference scripts is drawn as the reference pictures show it', async () => {
    // Every wait for a key that the screens have is reached here, so each
    // function on the way to one is known to be able to sleep.
    const folder = path.join(repository, 'tests', 'reference');
    const scripts = readdirSync(folder).filter((name) => name.endsWith('.keys')).sort();
    assert.ok(scripts.length > 0);
    let shots = 0;
    for (const script of scripts) {
      const name = script.slice(0, -'.keys'.length);
      // The practice's rounds from the seed the desktop's headless runs take.
      const page = await openPage(`${address}?semilla=1`);
      const session = await page.createCDPSession();
      const text = readFileSync(path.join(folder, script), 'utf8').replace(/\n/g, '');
      let sinceIdle = 0;
      for (let at = 0; at < text.length; ) {
        const shot = /^<SHOT ([^>]+)>/.exec(text.slice(at));
        if (shot) {
          await untilIdle(page);
          const expected = readPalettePng(readFileSync(path.join(folder, name, `${shot[1]}.png`)));
          if ((await canvasHash(page)) !== hashOf(expected.rgb, 3)) {
            const picture = await canvasPicture(page);
            await page.evaluate(() => localStorage.clear());
            assert.doesNotThrow(() => assertSamePicture(picture, expected), `${script}, shot ${shot[1]}`);
          }
          ++shots;
          at += shot[0].length;
          continue;
        }
        const token = /^<[A-Z0-9]+(?: [^>]*)?>|^./su.exec(text.slice(at))[0];
        // A close request ends the run; a page has no key for a raw code.
        if (token === '<CLOSE>') break;
        if (token.startsWith('<') && token.includes(' ')) throw new Error(`${script}: the page has no key ${token}`);
        const [key] = parseKeys(token);
        await pressKey(page, session, key.page);
        at += token.length;
        // Never more keys ahead than the program keeps.
        if (++sinceIdle === 8 || key.page.length > 1) {
          await untilIdle(page);
          sinceIdle = 0;
        }
      }
      await session.detach();
      // Each script starts from the initial choices, as on the desktop.
      await page.evaluate(() => localStorage.clear());
      await closePage(page);
    }
    assert.ok(shots > 100, `${shots} pictures compared`);
  });

  test('the single file shows the main menu opened from disk', async () => {
    const page = await openPage(`file://${path.join(webBuild, 'vorsa-single.html')}`);
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    await pressKeys(page, '2');
    await untilIdle(page);
    assertSamePicture(await canvasPicture(page), desktopPicture('2'));
    await closePage(page);
  });

  // The page unpacks its lexicon at the first word looked up, makes the
  // part of its index of stems that a form needs when it is first read, and
  // its meaning index at the first meaning looked up: the ENTER that asks
  // for each, on a fresh page, waits for that work.
  test('the first word offered and the first form read, on a fresh page, reported', async (context) => {
    const cases = [
      { name: 'first word offered from the lexicon (rosa)', keys: '33rosa<ENTER>' },
      // Two of the index's groups of stems, by their first two letters.
      { name: 'first form read (amavissent)', keys: '7amavissent<ENTER>' },
      { name: 'first form read (pugnabant)', keys: '7pugnabant<ENTER>' },
      // Read as a form, then looked up among the meanings, whose index is made then.
      { name: 'first meaning looked up (guerra)', keys: '7guerra<ENTER>' },
    ];
    for (const { name, keys } of cases) {
      const times = [];
      for (let round = 0; round < 5; ++round) {
        const page = await openPage();
        await pressKeys(page, keys);
        await untilIdle(page);
        times.push((await page.evaluate(() => window.keyAnswerTimes)).at(-1));
        if (round === 0) assertSamePicture(await canvasPicture(page), desktopPicture(keys));
        await page.close();
      }
      context.diagnostic(`${name}, ENTER to its answer: median ${median(times).toFixed(1)} ms, ` +
        `worst ${Math.max(...times).toFixed(1)} ms (${times.length} fresh pages; goal: well under 100 ms)`);
    }
  });

  test('the page that needs a web server says so opened from disk', async () => {
    const page = await browser.newPage();
    await page.goto(`file://${path.join(webBuild, 'vorsa.html')}`);
    await page.waitForFunction(() => document.getElementById('pantalla').dataset.state === 'failed',
      { polling: 'mutation' });
    assert.match(await page.$eval('#aviso', (notice) => (notice.hidden ? '' : notice.textContent)), /vorsa-single\.html/);
    await page.close();
  });

  test('a page waiting for a key uses no CPU', async (context) => {
    const page = await openPage();
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const busy = async () => {
      const { metrics } = await session.send('Performance.getMetrics');
      return metrics.find((metric) => metric.name === 'TaskDuration').value;
    };
    const before = await busy();
    // The measure itself: five seconds of the page left alone.
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const used = (await busy()) - before;
    context.diagnostic(`CPU of the waiting page over 5 s: ${(used * 1000).toFixed(1)} ms`);
    assert.ok(used < 0.05, `the waiting page used ${(used * 1000).toFixed(1)} ms of CPU in 5 s`);
    await session.detach();
    await closePage(page);
  });

  test('the page asks no other site and keeps nothing in the browser but changed settings and its own files', async () => {
    const page = await openPage();
    // The configuration screen left without a change keeps nothing.
    await pressKeys(page, '6<ESC>');
    await untilIdle(page);
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.equal(await page.evaluate(() => document.cookie), '');
    // The service worker's cache holds the page's files, nothing else.
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const urls = [];
      for (const name of names) {
        for (const request of await (await caches.open(name)).keys()) urls.push(new URL(request.url).pathname);
      }
      return { names, urls: urls.sort() };
    });
    assert.equal(kept.names.length, 1);
    assert.match(kept.names[0], /^vorsa-\d+\.\d+-[0-9a-f]{12}$/);
    assert.deepEqual(kept.urls, buildFiles.filter((name) => name !== 'vorsa-sw.js').map((name) => `/app/${name}`).sort());
    await closePage(page);
    const origin = new URL(address).origin;
    const foreign = requested.filter((url) => !url.startsWith(`${origin}/`) && !/^(data|file|about):/.test(url));
    assert.deepEqual(foreign, []);
  });

  test('the choices of the configuration screen outlast a reload, in localStorage alone', async () => {
    const page = await openPage();
    // The accusative singular of i-stems in -im, and the next letter style.
    await pressKeys(page, '618<ENTER>');
    await untilIdle(page);
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ['vorsa-ajustes']);
    assert.match(await page.evaluate(() => localStorage.getItem('vorsa-ajustes')), /^estilo_letra = 0$/m);
    await page.reload();
    await untilIdle(page);
    await pressKeys(page, '6');
    await untilIdle(page);
    assertSamePicture(await canvasPicture(page), desktopPicture('618<ENTER>6'));
    // The storage of this origin outlasts the page: the tests after this
    // one start from nothing kept.
    await page.evaluate(() => localStorage.clear());
    await closePage(page);
  });

  // A phone held upright and on its side: the row of keys, taps, swipes and
  // the on-screen keyboard, each answer drawn as the desktop program draws
  // the keys it stands for.
  for (const device of [KnownDevices['Pixel 5'], KnownDevices['Pixel 5 landscape']]) {
    describe(`on a phone, ${device.viewport.isLandscape ? 'on its side' : 'upright'}`, () => {
      async function canvasBox(page) {
        return page.$eval('#pantalla', (canvas) => {
          const rect = canvas.getBoundingClientRect();
          return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
        });
      }
      // A tap on the middle of a cell of the text grid.
      async function tapCell(page, row, column) {
        const box = await canvasBox(page);
        await page.touchscreen.tap(box.left + (column - 0.5) * 8 * box.width / 800,
          box.top + (row - 0.5) * 16 * box.height / 600);
        await untilIdle(page);
      }
      async function swipe(page, dx, dy) {
        const box = await canvasBox(page);
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        await page.touchscreen.touchStart(x, y);
        await page.touchscreen.touchMove(x + dx / 2, y + dy / 2);
        await page.touchscreen.touchMove(x + dx, y + dy);
        await page.touchscreen.touchEnd();
        await untilIdle(page);
      }
      async function tapKey(page, label) {
        const button = await page.$(`#botones ::-p-text(${label})`);
        assert.ok(button, `a key ${label}`);
        const box = await button.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await untilIdle(page);
      }
      async function drawnAs(page, keys) {
        assertSamePicture(await canvasPicture(page), desktopPicture(keys));
      }

      test('the picture keeps its shape, as large as fits above the row of keys, which is large enough for a thumb', async () => {
        const page = await openPage(address, device);
        const layout = await page.evaluate(() => {
          const canvas = document.getElementById('pantalla').getBoundingClientRect();
          const row = document.getElementById('botones');
          return {
            canvas: { left: canvas.left, top: canvas.top, width: canvas.width, height: canvas.height },
            rowTop: row.getBoundingClientRect().top,
            rowHidden: row.hidden,
            namesHidden: document.getElementById('teclas').hidden,
            keys: [...row.querySelectorAll('button')].map((button) => {
              const rect = button.getBoundingClientRect();
              return { label: button.textContent, width: rect.width, height: rect.height };
            }),
            viewport: { width: innerWidth, height: innerHeight },
          };
        });
        const seen = JSON.stringify(layout);
        assert.equal(layout.rowHidden, false, seen);
        assert.equal(layout.namesHidden, true, seen);
        assert.deepEqual(layout.keys.map((key) => key.label), ['ESC', '←', '↑', '↓', '→', 'ENTER', 'Teclado']);
        for (const key of layout.keys) assert.ok(key.width >= 44 && key.height >= 44, seen);
        assert.ok(Math.abs(layout.canvas.width / layout.canvas.height - 4 / 3) < 0.01, seen);
        assert.ok(layout.canvas.top + layout.canvas.height <= layout.rowTop, seen);
        // As large as fits: the width or the height left above the keys.
        const fitsWidth = Math.abs(layout.canvas.width - layout.viewport.width) < 1;
        const fitsHeight = layout.canvas.height > layout.viewport.height - layout.keys[0].height * 4;
        assert.ok(fitsWidth || fitsHeight, seen);
        // Turned, it fits the other way at once, with no key pressed.
        const turned = device.viewport.isLandscape ? KnownDevices['Pixel 5'] : KnownDevices['Pixel 5 landscape'];
        await page.setViewport(turned.viewport);
        await untilFitted(page, turned.viewport);
        const box = await canvasBox(page);
        assert.ok(box.width <= turned.viewport.width + 0.5 && Math.abs(box.width / box.height - 4 / 3) < 0.01,
          JSON.stringify(box));
        assert.notEqual(Math.round(box.width), Math.round(layout.canvas.width));
        await closePage(page);
      });

      test('each key of the row is its key', async () => {
        const page = await openPage(address, device);
        let keys = '';
        for (const [label, key] of [['↓', '<DOWN>'], ['↑', '<UP>'], ['ENTER', '<ENTER>'], ['←', '<LEFT>'],
          ['→', '<RIGHT>'], ['ESC', '<ESC>']]) {
          await tapKey(page, label);
          keys += key;
          await drawnAs(page, keys);
        }
        await closePage(page);
      });

      test('a tap chooses a menu option; the on-screen keyboard types puella and puellae', async () => {
        const page = await openPage(address, device);
        // "Flexión  nominal", one above the highlighted option, then
        // "Introducir  una  palabra", one below it.
        await tapCell(page, 17, 45);
        await drawnAs(page, '<UP><ENTER>');
        await tapCell(page, 18, 45);
        const entry = '<UP><ENTER><DOWN><ENTER>';
        await drawnAs(page, entry);
        // A tap on the entry screen opens the keyboard.
        await tapCell(page, 20, 50);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'escritura');
        const session = await page.createCDPSession();
        await session.send('Input.insertText', { text: 'puella' });
        await untilIdle(page);
        await drawnAs(page, `${entry}puella`);
        await tapKey(page, 'ENTER');
        // A keyboard that composes the word, with a slip mended on the way.
        for (const word of ['p', 'pu', 'pue', 'puel', 'puela', 'puel', 'puell', 'puella', 'puellae']) {
          await session.send('Input.imeSetComposition', { text: word, selectionStart: word.length, selectionEnd: word.length });
        }
        await session.send('Input.insertText', { text: 'puellae' });
        await untilIdle(page);
        await drawnAs(page, `${entry}puella<ENTER>puellae`);
        // Backspace from the keyboard takes the last letter; a character no
        // Latin entry holds is refused as the window refuses it.
        await session.send('Input.insertText', { text: '€x' });
        await untilIdle(page);
        await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229 });
        await page.evaluate(() => {
          const input = document.getElementById('escritura');
          input.value = '';
          input.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
        });
        await untilIdle(page);
        await drawnAs(page, `${entry}puella<ENTER>puellae`);
        await tapKey(page, 'ENTER');
        await drawnAs(page, `${entry}puella<ENTER>puellae<ENTER>`);
        await session.detach();
        await closePage(page);
      });

      test('swipes move through a table, and a tap leaves it', async () => {
        const page = await openPage(address, device);
        const verb = '<ENTER>3amo<ENTER>1amavi<ENTER>amatum<ENTER><ENTER>';
        await pressKeys(page, verb);
        await untilIdle(page);
        await drawnAs(page, verb);
        let keys = verb;
        for (const [dx, dy, key] of [[120, 0, '<RIGHT>'], [120, 10, '<RIGHT>'], [-120, 0, '<LEFT>'], [0, 80, '<DOWN>'],
          [5, -80, '<UP>']]) {
          await swipe(page, dx, dy);
          keys += key;
          await drawnAs(page, keys);
        }
        await tapCell(page, 20, 50);
        await drawnAs(page, `${keys}<ENTER>`);
        await closePage(page);
      });
    });
  }

  test('the page starts from a server that does not say its program is WebAssembly, and says it stopped when the program is missing', async () => {
    // A server of its own for each: the first visit's worker would keep the program.
    const untyped = await serveBuild();
    untyped.programType = 'application/octet-stream';
    const page = await openPage(`http://127.0.0.1:${untyped.address().port}/app/vorsa.html`);
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    await closePage(page);
    stopServing(untyped);

    const without = await serveBuild();
    without.missing = ['/app/vorsa.wasm'];
    const broken = await browser.newPage();
    await broken.goto(`http://127.0.0.1:${without.address().port}/app/vorsa.html`);
    await broken.waitForFunction(() => document.getElementById('pantalla').dataset.state === 'failed',
      { polling: 'mutation' });
    assert.equal(await broken.$eval('#aviso', (notice) => notice.hidden), false);
    await broken.close();
    stopServing(without);
  });

  test('once visited, the page opens with no network, and a new version replaces the old at the next visit', async (context) => {
    // A server of its own: an origin of its own, with a worker of its own.
    const own = await serveBuild();
    const root = `http://127.0.0.1:${own.address().port}`;
    const page = await openPage(`${root}/app/vorsa.html`);
    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active.state === 'activated',
      { polling: 50 });
    // What the first visit downloaded, the worker's copy included, as a
    // server compressing each answer would send it.
    const compressed = own.sent.reduce((sum, sent) => sum + gzipSync(sent.body, { level: 9 }).length, 0);
    const whole = own.sent.reduce((sum, sent) => sum + sent.body.length, 0);
    context.diagnostic(`first visit: ${own.sent.length} answers, ${(whole / 1024).toFixed(0)} KiB, ` +
      `${(compressed / 1024).toFixed(0)} KiB compressed (goal: under 1 MiB, ${verdict(compressed < 1024 * 1024)})`);
    assert.ok(compressed < 1024 * 1024);

    // No network at all: the page starts, draws the main menu, and has
    // its help.
    stopServing(own);
    await page.reload();
    await untilIdle(page);
    const fromWorker = await firstFrameTime(page);
    context.diagnostic(`load from the service worker to the first frame: ${fromWorker.toFixed(1)} ms ` +
      `(goal: 150 ms, ${verdict(fromWorker <= 150)})`);
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    await pressKeys(page, '2');
    await untilIdle(page);
    assertSamePicture(await canvasPicture(page), desktopPicture('2'));
    await closePage(page);

    // The next version on the same address, seen from a page outside the
    // worker's scope, which holds nothing back.
    const again = await serveBuild(Number(new URL(root).port));
    again.version = 'next';
    const probe = await browser.newPage();
    await probe.goto(`${root}/probe.html`);
    // A visit while the old version is kept: all of it the old version.
    const old = await openPage(`${root}/app/vorsa.html`);
    assert.equal(await old.evaluate(() => document.documentElement.dataset.version), undefined);
    await probe.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration('/app/');
      return registration?.waiting?.state === 'installed';
    }, { polling: 50 });
    const both = await probe.evaluate(() => caches.keys());
    assert.ok(both.length === 2 && both.includes('vorsa-next'), JSON.stringify(both));
    await closePage(old);
    // With no page of the old version open, the new one takes over whole.
    await probe.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'vorsa-next';
    }, { polling: 50 });
    const renewed = await openPage(`${root}/app/vorsa.html`);
    assert.equal(await renewed.evaluate(() => document.documentElement.dataset.version), 'next');
    assertSamePicture(await canvasPicture(renewed), desktopPicture(''));
    await closePage(renewed);
    await probe.close();
    stopServing(again);
  });

  test('the practice\'s progress is kept after every answer and read again after a reload', async () => {
    const page = await openPage();
    const boxes = async () =>
      (await page.evaluate(() => localStorage.getItem('vorsa-progreso') ?? '')).match(/^caja .*$/gm) ?? [];
    // One answer of "Escribir formas", whatever form the page's seed asks.
    await pressKeys(page, '52rosarum<ENTER>');
    await untilIdle(page);
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), ['vorsa-progreso']);
    assert.equal((await boxes()).length, 1);
    assert.match((await boxes())[0], /^caja 1 \d{4}-\d\d-\d\d 1 [01] \S+ \S/);
    // After a reload the page starts from what it kept: a new answer adds
    // to the first instead of writing it over.
    await page.reload();
    await untilIdle(page);
    await pressKeys(page, '52rosa<ENTER>');
    await untilIdle(page);
    assert.equal((await boxes()).length, 2);
    await page.evaluate(() => localStorage.clear());
    await closePage(page);
  });

  test('the timings and the size of the page, reported beside their floors', async (context) => {
    // Loads with nothing kept, the page and the floor page in turns.
    const pageLoads = [];
    const floorLoads = [];
    const root = new URL(address).origin;
    for (let round = 0; round < 7; ++round) {
      const fresh = await browser.createBrowserContext();
      for (const [url, loads] of [[address, pageLoads], [`${root}/floor.html`, floorLoads]]) {
        const page = await fresh.newPage();
        await page.setViewport({ width: 1000, height: 760 });
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('vorsa-first-frame').length > 0,
          { polling: 'raf' });
        loads.push(await firstFrameTime(page));
        await page.close();
      }
      await fresh.close();
    }
    const load = median(pageLoads);
    const floor = median(floorLoads);
    context.diagnostic(`page load to its first frame, nothing kept: median ${load.toFixed(1)} ms; floor (a minimal ` +
      `page drawing one palette frame): ${floor.toFixed(1)} ms; ${(load / floor).toFixed(2)}x ` +
      `(goal: 1.5x, ${verdict(load <= 1.5 * floor)})`);
    const program = statSync(path.join(webBuild, 'vorsa.wasm')).size;
    const uninstrumented = statSync(path.join(webBuild, 'uninstrumented', 'vorsa-floor.wasm')).size;
    context.diagnostic(`page program: vorsa.wasm ${(program / 1000).toFixed(0)} KB; floor (the same link without ` +
      `ASYNCIFY): ${(uninstrumented / 1000).toFixed(0)} KB; ${(program / uninstrumented).toFixed(2)}x ` +
      `(goal: 600 KB, ${verdict(program <= 600 * 1000)})`);
    context.diagnostic(`first frame after loading, all loads: median ${median(firstFrameTimes).toFixed(1)} ms, ` +
      `worst ${Math.max(...firstFrameTimes).toFixed(1)} ms (${firstFrameTimes.length} loads)`);
    context.diagnostic(`key to answer: median ${median(keyAnswerTimes).toFixed(2)} ms, ` +
      `worst ${Math.max(...keyAnswerTimes).toFixed(2)} ms (${keyAnswerTimes.length} keys)`);
    const tap = median(tapAnswerTimes);
    context.diagnostic(`tap to its answer drawn, emulated phone: median ${tap.toFixed(2)} ms, ` +
      `worst ${Math.max(...tapAnswerTimes).toFixed(2)} ms (${tapAnswerTimes.length} taps; goal: 16 ms, ` +
      `${verdict(tap <= 16)})`);
  });
});
