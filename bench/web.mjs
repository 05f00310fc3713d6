// The web page's figures: the size of what a browser fetches, the time from the start of
// a page load to the game's first picture, and the CPU the browser spends on an idle
// menu and on a watched game, in Debian's headless Chromium.
//
// usage: node bench/web.mjs BUILD_DIR   (the web preset's, with its browser test installed)

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const build = path.resolve(process.argv[2] || 'build/web');
const pageFolder = path.join(build, 'page');
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const { GamePage, launchBrowser, serve, sleep } = await import(path.join(build, 'browser_test', 'game_page.mjs'));

const kLoads = 5;
const kSampleMs = 10000;
const clockTicks = 100; // USER_HZ: /proc counts CPU time in these

function sizes() {
  for (const name of ['gaffer.wasm', 'gaffer.data', 'gaffer.js', 'page.js', 'index.html', 'page.css']) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`  ${name.padEnd(12)} ${String(bytes.length).padStart(8)} bytes (${gzipped} gzipped)`);
  }
}

// CPU seconds so far of a process and every process under it.
function treeCpuSeconds(pid) {
  const parents = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / clockTicks);
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  for (const [process, seconds] of cpu) {
    for (let p = process; p > 1; p = parents.get(p) ?? 0) {
      if (p === pid) {
        total += seconds;
        break;
      }
    }
  }
  return total;
}

async function cpuShare(pid, game) {
  const startCpu = treeCpuSeconds(pid);
  const startFrames = await game.page.evaluate(() => window.Gaffer.retraces);
  const start = Date.now();
  await sleep(kSampleMs);
  const seconds = (Date.now() - start) / 1000;
  const frames = (await game.page.evaluate(() => window.Gaffer.retraces)) - startFrames;
  return { percent: ((treeCpuSeconds(pid) - startCpu) / seconds) * 100, fps: frames / seconds };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(path.join(root, 'scripts', 'serve-web'), pageFolder);
const chromium = await launchBrowser();
try {
  console.log('web page (build/web/page):');
  sizes();
  for (const display of ['ega', 'cga']) {
    const firstFrames = [];
    const menus = [];
    for (let i = 0; i < kLoads; ++i) {
      const game = await GamePage.open(chromium.browser, `${server.address}?display=${display}`);
      await game.page.waitForFunction(() => window.Gaffer && window.Gaffer.firstFrameMs !== null);
      firstFrames.push(await game.page.evaluate(() => window.Gaffer.firstFrameMs));
      await game.until('CHOOSE TEAM', 30000);
      menus.push(await game.page.evaluate(() => performance.now()));
      if (i < kLoads - 1) await game.page.close();
      else {
        await game.rest();
        const idle = await cpuShare(chromium.pid, game);
        console.log(`  ${display}: page load to first picture ${Math.round(median(firstFrames))} ms (median of ${kLoads};`
          + ` ${firstFrames.map(Math.round).join(', ')}), to the club choice ${Math.round(median(menus))} ms`);
        console.log(`  ${display}: idle club choice: browser ${idle.percent.toFixed(1)}% of a core, ${idle.fps.toFixed(1)} frames/s`);
        await game.line(4, 20);
        await game.button(5);
        await game.until('MANAGERS RECORD');
        await game.toFirstLeagueGame();
        await game.line(9);
        await game.until('SUB');
        const match = await cpuShare(chromium.pid, game);
        console.log(`  ${display}: watched game: browser ${match.percent.toFixed(1)}% of a core, ${match.fps.toFixed(1)} frames/s`);
        await game.page.close();
      }
    }
  }
} finally {
  await chromium.close();
  server.stop();
}
