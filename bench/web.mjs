// The web page's figures, in Debian's headless Chromium: the size of what a browser
// fetches, the time from the start of a page load to the game's first picture, and the
// CPU the browser spends on an idle menu, on a watched game's walk-on and on its steady
// play, beside a page that only moves one box on a canvas (the box page), measured the
// same way in the same run.
//
// usage: node bench/web.mjs BUILD_DIR [PAGE_FOLDER]
//   BUILD_DIR: the web preset's, with its browser test installed; PAGE_FOLDER: the page
//   to measure (default BUILD_DIR/page), such as a copy of an older build to compare.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const build = path.resolve(process.argv[2] || 'build/web');
const pageFolder = path.resolve(process.argv[3] || path.join(build, 'page'));
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const serveScript = path.join(root, 'scripts', 'serve-web');
const { GamePage, launchBrowser, serve, sleep } = await import(path.join(build, 'browser_test', 'game_page.mjs'));

const kLoads = 5;  // page loads timed
const kRuns = 3;   // runs of every CPU figure (each on a page loaded afresh)
const kIdleMs = 10000;
const kBoxMs = 8000;
// The players walk on for about 2.7 s from the pitch's first picture; the clock starts at
// the kick-off, a SHORT game's minute is 3 s, and left alone the managed side's first
// goal kick stands the game still at about minute 4.7: steady play is sampled from
// minute 1 on, for 8 s.
const kWalkOnMs = 2000;
const kSteadyMs = 8000;
const kScoreLine = 'LIVERPOOL      0   0    0 ARSENAL';

function sizes() {
  for (const name of ['gaffer.wasm', 'gaffer.data', 'gaffer.js', 'page.js', 'gamepad.js', 'storage.js', 'index.html', 'page.css']) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`  ${name.padEnd(12)} ${String(bytes.length).padStart(8)} bytes (${gzipped} gzipped)`);
  }
}

// The run time so far of each thread of a process and every process under it, in ns
// (/proc/PID/task/TID/schedstat), by "pid/tid".
function treeThreads(pid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const threads = new Map();
  for (const process of parents.keys()) {
    let p = process;
    while (p > 1 && p !== pid) p = parents.get(p) ?? 0;
    if (p !== pid) continue;
    try {
      for (const tid of fs.readdirSync(`/proc/${process}/task`)) {
        const ns = Number(fs.readFileSync(`/proc/${process}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
        threads.set(`${process}/${tid}`, ns);
      }
    } catch {
      // gone meanwhile
    }
  }
  return threads;
}

// The browser's CPU (a share of one core) and what a page counted (`counters` returns
// the counts, in the page), over `ms`. A thread
// that ends within the sample takes its time with it: those are counted, to be told.
async function sample(pid, page, counters, ms) {
  const count = () => page.evaluate(counters);
  const startThreads = treeThreads(pid);
  const startCounts = await count();
  const start = process.hrtime.bigint();
  await sleep(ms);
  const endCounts = await count();
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const endThreads = treeThreads(pid);
  let ns = 0;
  for (const [thread, now] of endThreads) ns += now - (startThreads.get(thread) ?? 0);
  const ended = [...startThreads.keys()].filter((t) => !endThreads.has(t)).length;
  return {
    percent: (ns / 1e9 / seconds) * 100,
    rates: endCounts.map((n, i) => (n - startCounts[i]) / seconds),
    ended,
    seconds,
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function spread(values, digits, unit = '') {
  const sorted = [...values].sort((a, b) => a - b);
  return `${median(values).toFixed(digits)}${unit} (${sorted[0].toFixed(digits)}-${sorted[sorted.length - 1].toFixed(digits)})`;
}

// One line of a CPU figure over its runs: the browser's share, then each counter a second.
function report(label, runs, rateNames, ms) {
  const cpu = spread(runs.map((r) => r.percent), 1, '%');
  const rates = rateNames.map((name, i) => `${spread(runs.map((r) => r.rates[i]), 1)} ${name}/s`).join(', ');
  const ended = runs.reduce((n, r) => n + r.ended, 0);
  console.log(`  ${label.padEnd(32)} ${cpu} of a core, ${rates}` +
    ` (${runs.length} runs of ${ms / 1000} s${ended ? `; ${ended} threads ended within them, uncounted` : ''})`);
}

// The box page: the game page's layout and canvas (page.css, the same whole-number
// enlargement), where each animation frame moves a box of 16x16 game pixels one pixel
// on. ?draw=whole: the canvas is cleared and the box drawn (as such a page usually
// does); ?draw=box: only the box's old and new place are drawn; ?draw=boxes: eleven
// boxes, a watched game's dozen changed places, each one's old and new place drawn.
const kBoxPages = [
  ['whole', 'box page, canvas redrawn:'],
  ['box', 'box page, box drawn:'],
  ['boxes', 'box page, 11 boxes drawn:'],
];
function writeBoxPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gaffer-box-page-'));
  fs.copyFileSync(path.join(pageFolder, 'page.css'), path.join(folder, 'page.css'));
  fs.writeFileSync(path.join(folder, 'index.html'), `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Box</title><link rel="stylesheet" href="page.css"></head>
<body><header><h1>Box</h1></header>
<main><div id="stage"><canvas id="screen" width="320" height="200"></canvas></div><p id="status"></p></main>
<script src="box.js"></script></body></html>
`);
  fs.writeFileSync(path.join(folder, 'box.js'), `'use strict';
const draw = new URLSearchParams(location.search).get('draw');
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', { alpha: false });
const box = canvas.getBoundingClientRect();
const scale = window.devicePixelRatio || 1;
canvas.width = Math.min(8, Math.max(1, Math.ceil((box.width * scale) / 320))) * 320;
canvas.height = Math.min(8, Math.max(1, Math.ceil((box.height * scale) / 200))) * 200;
const across = canvas.width / 320;
const down = canvas.height / 200;
const boxes = draw === 'boxes' ? 11 : 1;
window.Box = { frames: 0 };
let x = 0, y = 0, dx = 1, dy = 1;
// Box k's place: the boxes spread over a third of the picture, as players do.
const place = (k) => [(x + (k % 4) * 40) % 304, (y + Math.floor(k / 4) * 40) % 184];
function fill(colour, k) {
  const [bx, by] = place(k);
  context.fillStyle = colour;
  context.fillRect(bx * across, by * down, 16 * across, 16 * down);
}
function frame() {
  if (draw === 'whole') {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
  } else {
    for (let k = 0; k < boxes; ++k) fill('#000', k);
  }
  if (x + dx < 0 || x + dx > 304) dx = -dx;
  if (y + dy < 0 || y + dy > 184) dy = -dy;
  x += dx;
  y += dy;
  for (let k = 0; k < boxes; ++k) fill('#fff', k);
  ++window.Box.frames;
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
`);
  return folder;
}

const boxFolder = writeBoxPage();
const server = await serve(serveScript, pageFolder);
const boxServer = await serve(serveScript, boxFolder);
const chromium = await launchBrowser();
const gameCounters = () => [window.Gaffer.pictures, window.Gaffer.retraces];
const gameRates = ['pictures', 'retraces'];
try {
  console.log(`web page (${path.relative(process.cwd(), pageFolder) || '.'}), headless Chromium, viewport 1000x800:`);
  sizes();
  for (const display of ['ega', 'cga']) {
    const firstFrames = [];
    const menus = [];
    const figures = { idle: [], walkOn: [], steady: [], whole: [], box: [], boxes: [] };
    let canvasSize = '';
    for (let i = 0; i < kLoads; ++i) {
      const game = await GamePage.open(chromium.browser, `${server.address}?display=${display}`);
      await game.page.waitForFunction(() => window.Gaffer && window.Gaffer.firstFrameMs !== null);
      firstFrames.push(await game.page.evaluate(() => window.Gaffer.firstFrameMs));
      await game.until('CHOOSE TEAM', 30000);
      menus.push(await game.page.evaluate(() => performance.now()));
      if (i >= kRuns) {
        await game.page.close();
        continue;
      }
      canvasSize = await game.page.$eval('#screen', (c) => `${c.width}x${c.height} shown at ${Math.round(c.getBoundingClientRect().width)}x${Math.round(c.getBoundingClientRect().height)}`);
      await game.rest();
      figures.idle.push(await sample(chromium.pid, game.page, gameCounters, kIdleMs));
      await game.line(4, 20);
      await game.button(5);
      await game.until('MANAGERS RECORD');
      await game.toFirstLeagueGame();
      await game.line(9); // SHORT
      const at = await game.until(kScoreLine);
      figures.walkOn.push(await sample(chromium.pid, game.page, gameCounters, kWalkOnMs));
      await game.until(kScoreLine.replace('0   0    0', '0   1    0'));
      const steady = await sample(chromium.pid, game.page, gameCounters, kSteadyMs);
      const hint = await game.page.evaluate(() => window.Gaffer.hint);
      if (hint) throw new Error(`the watched game stood waiting within its steady play (${hint}, at "${await game.read(at.x, at.y, kScoreLine.length)}")`);
      figures.steady.push(steady);
      await game.page.close();
      for (const [draw] of kBoxPages) {
        const boxPage = await chromium.browser.newPage();
        await boxPage.goto(new URL(`?draw=${draw}`, boxServer.address).href);
        await boxPage.waitForFunction(() => window.Box && window.Box.frames > 30);
        figures[draw].push(await sample(chromium.pid, boxPage, () => [window.Box.frames], kBoxMs));
        await boxPage.close();
      }
    }
    const loads = spread(firstFrames, 0, ' ms');
    console.log(`  ${display}: page load to first picture ${loads}, to the club choice ${spread(menus, 0, ' ms')} (${kLoads} loads)`);
    console.log(`  ${display}: canvas ${canvasSize}`);
    report(`${display}: idle club choice:`, figures.idle, gameRates, kIdleMs);
    report(`${display}: watched game, walk-on:`, figures.walkOn, gameRates, kWalkOnMs);
    report(`${display}: watched game, play:`, figures.steady, gameRates, kSteadyMs);
    for (const [draw, label] of kBoxPages) report(`${display}: ${label}`, figures[draw], ['frames'], kBoxMs);
  }
  console.log('  (each figure: median (range) of its runs, one watched SHORT game and each box page a run, side by side;');
  console.log('  the CPU of the browser and all its processes from each thread\'s run time in ns, /proc/PID/task/TID/schedstat,');
  console.log('  resolves 0.01% of a core; a count a second resolves one over the run: 0.5/s over 2 s, 0.1/s over 10 s)');
} finally {
  await chromium.close();
  server.stop();
  boxServer.stop();
  fs.rmSync(boxFolder, { recursive: true, force: true });
}
