// Drives the web page in Debian's Chromium, headless, through the DevTools protocol:
// the page's own server, a fresh browser profile, and the game's screen read through
// its own text reader (window.Gaffer). Used by the browser test and the web benchmark.
//
// Every wait is for a state of the page, never for a time. Its deadline is counted in
// the game's frames (Gaffer.retraces: a busy machine makes them slower, and the wait
// longer), with a generous backstop in real time for a slow, busy machine; a wait that
// fails says what it saw last, what the screen shows, and where a screenshot of the
// page is.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const kWidth = 320;
const kHeight = 200;
// What a wait allows by default: ten minutes of the game's frames at 60 a second, and
// three minutes of real time.
const kFrames = 36000;
const kMs = 180000;
// Screenshots of failed waits go beside this file, in the build folder.
const kFailureFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), 'failures');

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A clock for a test's log: each call says how long it is since the one before (or
// since the clock was made), as "1.5 s".
export function partTimer() {
  let partStart = Date.now();
  return () => {
    const seconds = ((Date.now() - partStart) / 1000).toFixed(1);
    partStart = Date.now();
    return `${seconds} s`;
  };
}

// Chromium from the CHROMIUM setting, else the first of its names on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// Serves `folder` with scripts/serve-web on a free port; resolves to its address (the
// first line it prints) and a stop function.
export function serve(serveScript, folder) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [serveScript, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let printed = '';
    const timer = setTimeout(() => {
      server.kill();
      reject(new Error(`serve-web printed no address in ${kMs / 1000} s, only ${JSON.stringify(printed)}`));
    }, kMs);
    server.once('error', (error) => {
      clearTimeout(timer);
      reject(error);
    });
    server.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`serve-web ended with ${code}, having printed ${JSON.stringify(printed)}`));
    });
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      printed += text;
      if (!printed.includes('\n')) return;
      clearTimeout(timer);
      resolve({ address: printed.slice(0, printed.indexOf('\n')).trim(), stop: () => server.kill() });
    });
  });
}

export async function launchBrowser() {
  // Without the networking flags Chromium keeps reaching for its own servers, which a
  // closed network refuses. The sandbox cannot start as root, and only then is it off.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gaffer-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    timeout: kMs,
    args,
    userDataDir: profile,
    defaultViewport: { width: 1000, height: 800 },
  });
  return {
    browser,
    pid: browser.process()?.pid,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One tab of the game's page, with the runner's steps: clicks on game pixels through
// the real mouse events, and the screen's text read at the game's retraces.
export class GamePage {
  constructor(page) {
    this.page = page;
    // Loads, reloads and puppeteer's own waits, on a busy machine.
    page.setDefaultTimeout(kMs);
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push('page error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('console: ' + message.text());
    });
    page.on('dialog', async (dialog) => {
      this.problems.push('dialog: ' + dialog.type() + ' ' + dialog.message());
      await dialog.dismiss();
    });
  }

  // With `touch`, the page has a touch screen as well as the mouse.
  static async open(browser, address, { touch = false } = {}) {
    const gamePage = new GamePage(await browser.newPage());
    if (touch) await gamePage.page.setViewport({ width: 1000, height: 800, hasTouch: true });
    await gamePage.page.goto(address);
    return gamePage;
  }

  async reload() {
    await this.page.reload();
  }

  // Frames the game has waited for so far (0 before it starts).
  retraces() {
    return this.page.evaluate(() => (window.Gaffer ? window.Gaffer.retraces : 0));
  }

  // Resolves to what `read()` gives once `done` holds for it. Throws once the game has
  // gone through `frames` more frames, or `ms` of real time have passed, without it:
  // `what` is what was waited for. `read` runs in this process (it may ask the page).
  async waitFor(what, read, done, { frames = kFrames, ms = kMs, every = 50 } = {}) {
    const start = Date.now();
    const first = await this.retraces();
    for (;;) {
      const seen = await read();
      if (done(seen)) return seen;
      const passed = (await this.retraces()) - first;
      // A page that reported a problem (a fault, an error) is not waited for.
      if (passed > frames || Date.now() - start > ms || this.problems.length > 0) {
        const seconds = Math.round((Date.now() - start) / 1000);
        throw new Error(`${what}: not so after ${passed} of the game's frames and ${seconds} s; ` +
          `last seen: ${JSON.stringify(seen)}; problems: ${JSON.stringify(this.problems)}; ` +
          await this.describe(what));
      }
      await sleep(every);
    }
  }

  // What the page shows, for a failure's message: the status line, the mark, the
  // screen's lines of text, and a screenshot written under the build folder.
  async describe(what = 'failure') {
    const parts = [];
    try {
      const state = await this.page.evaluate(() => ({
        status: document.getElementById('status').textContent,
        mark: window.Gaffer ? window.Gaffer.mark : null,
        hint: window.Gaffer ? window.Gaffer.hint : null,
        ended: window.Gaffer ? window.Gaffer.ended : null,
        retraces: window.Gaffer ? window.Gaffer.retraces : null,
      }));
      parts.push(`the page: ${JSON.stringify(state)}`);
      parts.push(`the screen's text: ${JSON.stringify(await this.screenText())}`);
    } catch (error) {
      parts.push(`the page cannot be read (${error.message})`);
    }
    try {
      fs.mkdirSync(kFailureFolder, { recursive: true });
      const file = path.join(kFailureFolder, `${what.replace(/[^A-Za-z0-9]+/g, '_').slice(0, 60)}-${Date.now()}.png`);
      await this.page.screenshot({ path: file });
      parts.push(`screenshot ${file}`);
    } catch (error) {
      parts.push(`no screenshot (${error.message})`);
    }
    return parts.join('; ');
  }

  // Every line of text the game's font shows, top to bottom (EGA text stands in
  // 8-pixel columns, CGA text in 4-pixel ones; other rows read as '?').
  async screenText() {
    const lines = await this.page.evaluate(async () => {
      const reads = [];
      for (let y = 0; y <= 192; ++y) for (const x of [0, 4]) reads.push(window.Gaffer.readText(x, y, 40 - x / 4));
      return Promise.all(reads);
    });
    if (lines.every((line) => line === null)) return ['(the game is not running)'];
    return lines.filter((line) => line && /[A-Z0-9].*[A-Z0-9].*[A-Z0-9]/.test(line.replace(/\?/g, '')))
      .map((line) => line.replace(/\?+/g, '?').trim());
  }

  // Resolves to {x, y} once the game shows `text`. `limits`: as waitFor's, or a number
  // of milliseconds.
  until(text, limits = {}) {
    const given = typeof limits === 'number' ? { ms: limits } : limits;
    return this.waitFor(`"${text}" shown`, () => this.find(text), Boolean, given);
  }

  async find(text) {
    return this.page.evaluate((t) => (window.Gaffer ? window.Gaffer.findText(t) : null), text);
  }

  async read(x, y, count) {
    return this.page.evaluate((a, b, n) => window.Gaffer.readText(a, b, n), x, y, count);
  }

  async expect(text) {
    if (!(await this.find(text))) throw new Error(`"${text}" is not shown; ${await this.describe(`${text} shown`)}`);
  }

  async absent(text) {
    if (await this.find(text)) throw new Error(`"${text}" is shown; ${await this.describe(`${text} absent`)}`);
  }

  // Once the game no longer shows `text`.
  gone(text, limits = {}) {
    return this.waitFor(`"${text}" gone`, () => this.find(text), (place) => !place, limits);
  }

  // The page point at the middle of game pixel (x, y), wherever the picture is.
  async pagePoint(x, y) {
    const box = await this.page.$eval('#screen', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    return { x: box.left + ((x + 0.5) * box.width) / kWidth, y: box.top + ((y + 0.5) * box.height) / kHeight };
  }

  async move(x, y) {
    const p = await this.pagePoint(x, y);
    await this.page.mouse.move(p.x, p.y);
    await this.frames(3);
  }

  async click(x, y, button = 'left') {
    await this.move(x, y);
    await this.page.mouse.down({ button });
    await this.frames(2);
    await this.page.mouse.up({ button });
    await this.frames(2);
  }

  // A tap of the touch screen on game pixel (x, y): a click, for tablets.
  async tap(x, y) {
    const p = await this.pagePoint(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
    await this.frames(4);
  }

  // A key by its KeyboardEvent.code (where it sits on the keyboard), pressed and let go.
  async key(code) {
    await this.page.keyboard.down(code);
    await this.frames(2);
    await this.page.keyboard.up(code);
    await this.frames(2);
  }

  // The colour shown at game pixel (x, y), as RRGGBB.
  async pixel(x, y) {
    return this.page.$eval('#screen', (canvas, gx, gy) => {
      const px = Math.floor(((gx + 0.5) * canvas.width) / 320);
      const py = Math.floor(((gy + 0.5) * canvas.height) / 200);
      const [r, g, b] = canvas.getContext('2d').getImageData(px, py, 1, 1).data;
      return ((r << 16) | (g << 8) | b).toString(16).padStart(6, '0');
    }, x, y);
  }

  line(n, x = 160) {
    return this.click(x, 19 + 9 * n);
  }

  button(n) {
    return this.click(2 + 62 * (n - 1) + 30, 17);
  }

  topbar() {
    return this.click(160, 5);
  }

  // From the season hub of a new game of LIVERPOOL to the question before its first
  // league game: the first press of NEXT GAME passes the charity shield, in which
  // LIVERPOOL do not play.
  async toFirstLeagueGame() {
    await this.button(5);
    return this.until('PLAY YOUR GAME:-');
  }

  // How many of the canvas's pixels differ from the game's whole picture drawn afresh
  // (at the game's normal speed, where each retrace shows its picture): the page draws
  // only what changed, and that must leave what a full redraw would.
  differingPixels() {
    return this.page.evaluate(() => window.Gaffer.comparePicture());
  }

  // The pointer off the text, so that it covers none of what is read.
  rest() {
    return this.move(300, 190);
  }

  // Once the game has waited for `count` more frames.
  async frames(count) {
    const start = await this.retraces();
    try {
      await this.page.waitForFunction((n) => window.Gaffer && window.Gaffer.retraces >= n,
        { polling: 'raf', timeout: kMs }, start + count);
    } catch (error) {
      throw new Error(`${count} frames from frame ${start}: ${error.message}; ` +
        await this.describe(`${count} frames`));
    }
  }

  // Once the mark over the picture ("Paused ...", "Fast forward ...", or none: '')
  // passes `test`; `what` names it for a failure.
  markIs(test, what) {
    return this.waitFor(what, () => this.page.evaluate(() => window.Gaffer.mark), test);
  }
}
