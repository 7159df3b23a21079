// The page in headless chromium: keys typed on the page give the same
// pixels as the same keys in the desktop program's headless run; the page
// ends and starts again; the single file works from disk; a waiting page
// uses no CPU. The page's first frame and its answer to a key are timed and
// reported.
//
// VORSA_WEB_BUILD names the browser build's folder (default build-web),
// VORSA_DESKTOP the desktop program (default build/vorsa), CHROMIUM the
// browser (default: chromium on PATH).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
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

const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves the browser build's page, script and program on 127.0.0.1.
function serveBuild() {
  const files = ['vorsa.html', 'vorsa.js', 'vorsa.wasm'];
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1);
    if (!files.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': contentTypes[path.extname(name)], 'Cache-Control': 'no-store' });
    response.end(readFileSync(path.join(webBuild, name)));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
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
    if (key.page.length > 1 && /^[A-Z]/.test(key.page)) {
      await page.keyboard.press(key.page);
    } else {
      // A character as a keyboard that has it types it, Spanish letters too.
      await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: key.page, text: key.page });
      await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: key.page });
    }
  }
  await session.detach();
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

// Installed in the page before its own script: the time from each keydown to
// the program waiting again with every key taken.
function timeKeys() {
  window.keyAnswerTimes = [];
  let pressedAt = null;
  document.addEventListener('keydown', () => { pressedAt ??= performance.now(); }, true);
  new MutationObserver(() => {
    const canvas = document.getElementById('pantalla');
    if (pressedAt !== null && canvas.dataset.state === 'waiting' &&
        canvas.dataset.keysTyped === canvas.dataset.keysTaken) {
      window.keyAnswerTimes.push(performance.now() - pressedAt);
      pressedAt = null;
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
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

  before(async () => {
    profile = mkdtempSync(path.join(tmpdir(), 'vorsa-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    // Chromium's sandbox cannot run as root; users are not root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: findChromium(), ignoreDefaultArgs: true, pipe: true,
      args: [...args, 'about:blank'] });
    server = await serveBuild();
    address = `http://127.0.0.1:${server.address().port}/vorsa.html`;
  });

  after(async () => {
    await browser?.close();
    server?.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
  });

  async function openPage(url = address) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 760 });
    page.on('request', (request) => requested.push(request.url()));
    await page.evaluateOnNewDocument(timeKeys);
    await page.goto(url);
    await untilIdle(page);
    const firstFrame = await page.evaluate(() => performance.getEntriesByName('vorsa-first-frame')[0]?.startTime);
    assert.ok(firstFrame !== undefined, 'the page marks its first frame');
    firstFrameTimes.push(firstFrame);
    return page;
  }

  async function closePage(page) {
    keyAnswerTimes.push(...(await page.evaluate(() => window.keyAnswerTimes)));
    await page.close();
  }

  const screens = [
    { name: 'the main menu', keys: '' },
    { name: 'a typed noun declined', keys: '33rosa<ENTER>rosae<ENTER>2' },
    { name: 'a typed verb, present system, subjunctive', keys: '43amo<ENTER>1amavi<ENTER>amatum<ENTER><ENTER><RIGHT>' },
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
      // The page fits the picture on a resize or a change of density, both
      // handled before the next animation frame.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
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
    await page.waitForFunction(() => document.fullscreenElement?.id === 'marco', { polling: 'mutation' });
    await pressKeys(page, '<F11>');
    await page.waitForFunction(() => document.fullscreenElement === null, { polling: 'mutation' });
    await closePage(page);
  });

  test('the program is under 1 MB', () => {
    assert.ok(statSync(path.join(webBuild, 'vorsa.wasm')).size < 1024 * 1024);
  });

  test('the single file shows the main menu opened from disk', async () => {
    const page = await openPage(`file://${path.join(webBuild, 'vorsa-single.html')}`);
    assertSamePicture(await canvasPicture(page), desktopPicture(''));
    await pressKeys(page, '2');
    await untilIdle(page);
    assertSamePicture(await canvasPicture(page), desktopPicture('2'));
    await closePage(page);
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

  test('the page asks no other site and keeps nothing in the browser but changed settings', async () => {
    const page = await openPage();
    // The configuration screen left without a change keeps nothing.
    await pressKeys(page, '6<ESC>');
    await untilIdle(page);
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
    assert.equal(await page.evaluate(() => document.cookie), '');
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

  test('the timings of the page, reported', (context) => {
    context.diagnostic(`first frame after loading: median ${median(firstFrameTimes).toFixed(1)} ms, ` +
      `worst ${Math.max(...firstFrameTimes).toFixed(1)} ms (${firstFrameTimes.length} loads)`);
    context.diagnostic(`key to answer: median ${median(keyAnswerTimes).toFixed(2)} ms, ` +
      `worst ${Math.max(...keyAnswerTimes).toFixed(2)} ms (${keyAnswerTimes.length} keys)`);
  });
});
