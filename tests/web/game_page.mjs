// Drives the web page in Debian's Chromium, headless, through the DevTools protocol:
// the page's own server, a fresh browser profile, and the game's screen read through
// its own text reader (window.Gaffer). Used by the browser test and the web benchmark.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kWidth = 320;
const kHeight = 200;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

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

// Serves `folder` with scripts/serve-web on a free port; resolves to its address and a stop function.
export function serve(serveScript, folder) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [serveScript, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error('serve-web ended with ' + code)));
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve({ address: line.trim(), stop: () => server.kill() }));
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

  // Resolves to {x, y} when the game shows `text` within `timeoutMs`; throws otherwise.
  async until(text, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const place = await this.find(text);
      if (place) return place;
      if (Date.now() > end) throw new Error(`"${text}" was not shown within ${timeoutMs} ms`);
      await sleep(50);
    }
  }

  async find(text) {
    return this.page.evaluate((t) => (window.Gaffer ? window.Gaffer.findText(t) : null), text);
  }

  async read(x, y, count) {
    return this.page.evaluate((a, b, n) => window.Gaffer.readText(a, b, n), x, y, count);
  }

  async expect(text) {
    if (!(await this.find(text))) throw new Error(`"${text}" is not shown`);
  }

  async absent(text) {
    if (await this.find(text)) throw new Error(`"${text}" is shown`);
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

  // From the season hub to the question before the first league game: the charity
  // shield comes first, and each press of NEXT GAME is clicked through.
  async toFirstLeagueGame() {
    const question = 'PLAY YOUR GAME:-';
    for (let i = 0; i < 5 && !(await this.find(question)); ++i) {
      await this.button(5);
      for (let j = 0; j < 3 && !(await this.find(question)); ++j) await this.line(1);
    }
    return this.until(question);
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

  async frames(count) {
    const start = await this.page.evaluate(() => (window.Gaffer ? window.Gaffer.retraces : 0));
    await this.page.waitForFunction((n) => window.Gaffer && window.Gaffer.retraces >= n, { polling: 'raf' }, start + count);
  }
}
