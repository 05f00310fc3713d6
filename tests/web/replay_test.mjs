// The page plays recordings back, in a real, headless Chromium:
//   replay_test.mjs PAGE_FOLDER SERVE_SCRIPT SOCCER_CGA DATA_FOLDER SCRIPT
//
// A recording the desktop build made (SOCCER_CGA playing SCRIPT headless with --record)
// is dropped on a page opened with ?replay; one the page made itself (a live session on
// the club choice, its download) is chosen with the page's file picker. Each plays with
// fast forward held to its end, and the page then shows the very picture that
// `soccer-cga --replay FILE --no-window --last-screen PNG` leaves: pixel for pixel.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { GamePage, launchBrowser, partTimer, serve } from './game_page.mjs';
import { readPng } from './png_file.mjs';

const [pageFolder, serveScript, soccerCga, dataFolder, script] = process.argv.slice(2);
if (!pageFolder || !serveScript || !soccerCga || !dataFolder || !script) {
  console.error('usage: replay_test.mjs PAGE_FOLDER SERVE_SCRIPT SOCCER_CGA DATA_FOLDER SCRIPT');
  process.exit(2);
}

function run(args, what) {
  const done = spawnSync(soccerCga, ['--data', dataFolder, ...args], { encoding: 'utf8' });
  assert.equal(done.status, 0, `${what}: ${done.error ?? ''}${done.stderr}`);
}

// The desktop build's recording of SCRIPT, played headless on drives of its own.
function recordScript(folder) {
  const drives = path.join(folder, 'drives');
  fs.mkdirSync(drives);
  const file = path.join(folder, 'desktop.rec');
  run(['--headless', script, '--drives', drives, '--record', file], `${script} recorded headless`);
  return file;
}

// The last screen of the recording as the desktop build replays it, as pixels.
function lastScreen(recording) {
  const png = recording.replace(/\.rec$/, '.png');
  run(['--replay', recording, '--no-window', '--last-screen', png], `${recording} replayed without a window`);
  return readPng(png);
}

// What the page shows, one colour a game pixel (each is a block of the canvas's pixels).
function shownPicture(game) {
  return game.page.$eval('#screen', (canvas) => {
    const across = canvas.width / 320;
    const down = canvas.height / 200;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = [];
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 320; ++x) {
        const at = (Math.floor((y + 0.5) * down) * canvas.width + Math.floor((x + 0.5) * across)) * 4;
        rgb.push(data[at], data[at + 1], data[at + 2]);
      }
    }
    return rgb;
  });
}

function samePicture(shown, expected, what) {
  assert.equal(expected.width, 320, `${what}: the last screen's width`);
  assert.equal(expected.height, 200, `${what}: the last screen's height`);
  const colours = new Set();
  for (let i = 0; i < 320 * 200; ++i) colours.add(expected.rgb.readUIntBE(i * 3, 3));
  assert.ok(colours.size > 1, `${what}: the last screen is of one colour, which shows nothing`);
  let differing = 0;
  let first = null;
  for (let i = 0; i < 320 * 200; ++i) {
    const a = shown.slice(i * 3, i * 3 + 3);
    const b = [...expected.rgb.subarray(i * 3, i * 3 + 3)];
    if (a[0] === b[0] && a[1] === b[1] && a[2] === b[2]) continue;
    ++differing;
    first ??= `(${i % 320}, ${Math.floor(i / 320)}) shows ${a} for ${b}`;
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ from the desktop replay's last screen; first ${first}`);
}

// Plays `recording` on a page opened with ?replay, handed over as `how` ('drop' or
// 'picker'), with fast forward held; resolves once the game has ended, to what it showed.
async function replayOnPage(browser, address, recording, how) {
  const game = await GamePage.open(browser, address + '?display=cga&replay');
  try {
    const chooser = await game.page.waitForSelector('#replay-file');
    if (how === 'drop') {
      const bytes = Array.from(fs.readFileSync(recording));
      await game.page.evaluate((list) => {
        const files = new DataTransfer();
        files.items.add(new File([new Uint8Array(list)], 'session.rec'));
        const over = new DragEvent('dragover', { dataTransfer: files, bubbles: true, cancelable: true });
        document.body.dispatchEvent(over);
        if (!over.defaultPrevented) throw new Error('the page takes no drop');
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
      }, bytes);
    } else {
      await chooser.uploadFile(recording);
    }
    // Fast forward, once the game runs and hears the page's keys.
    await game.waitFor('the replay started', () => game.retraces(), (n) => n > 0);
    await game.page.keyboard.down('F10');
    const ended = await game.waitFor(`the replay of ${path.basename(recording)} ended`,
      () => game.page.evaluate(() => window.Gaffer.ended), (status) => status !== null);
    assert.equal(ended, 0, 'the replay\'s exit status');
    await game.page.keyboard.up('F10');
    assert.deepEqual(game.problems, [], 'what the page said while it replayed');
    return await shownPicture(game);
  } finally {
    await game.page.close();
  }
}

// A live session on the CGA page, a club chosen and the main menu standing: its download.
async function recordOnPage(browser, address, folder) {
  const game = await GamePage.open(browser, address + '?display=cga');
  try {
    await game.until('CHOOSE TEAM');
    await game.line(4, 200);
    await game.gone('CHOOSE TEAM');
    await game.rest();
    await game.frames(120);
    await game.page.click('#recording');
    const bytes = await game.waitFor('the recording offered',
      () => game.page.evaluate(() => (window.Gaffer.lastRecording ? Array.from(window.Gaffer.lastRecording) : null)),
      Boolean);
    assert.deepEqual(game.problems, [], 'what the live page said');
    const file = path.join(folder, 'page.rec');
    fs.writeFileSync(file, Buffer.from(bytes));
    return file;
  } finally {
    await game.page.close();
  }
}

// Each part's time, for the log.
const took = partTimer();

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'gaffer-replay-test-'));
const server = await serve(serveScript, pageFolder);
const chromium = await launchBrowser();
try {
  const desktop = recordScript(work);
  samePicture(await replayOnPage(chromium.browser, server.address, desktop, 'drop'), lastScreen(desktop),
    'the desktop build\'s recording, dropped on the page');
  console.log(`the desktop build's recording, dropped on the page, ends on its last screen: ok (${took()})`);
  const own = await recordOnPage(chromium.browser, server.address, work);
  samePicture(await replayOnPage(chromium.browser, server.address, own, 'picker'), lastScreen(own),
    'the page\'s own recording, chosen with the picker');
  console.log(`the page's own recording, chosen with the picker, ends on its last screen: ok (${took()})`);
} finally {
  await chromium.close();
  server.stop();
  fs.rmSync(work, { recursive: true, force: true });
}
