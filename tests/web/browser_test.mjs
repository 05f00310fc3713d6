// The web page in a real, headless Chromium: browser_test.mjs PAGE_FOLDER SERVE_SCRIPT.
//
// A season saved in the page outlives the page: a club chosen and a loan taken, the
// game saved on A:, the page reloaded (a new game of another club), the game loaded,
// and the club and its money are back. Then the CGA page plays a watched SHORT game
// for a few seconds: the score line is on the pitch and the clock runs; there the
// keyboard swaps the palette and a tap of the touch screen chooses the club. The page
// draws only the parts of the picture that changed: after the palette swaps, the menus
// and the watched game's frames, its canvas is what a full redraw would show. F9 pauses
// the game (the mark shows, the clock stands) and goes on; F10 held fast-forwards it
// until it stands waiting for the manager, which the status line says; the session's
// recording downloads whole.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { GamePage, launchBrowser, serve, sleep } from './game_page.mjs';

const window_mark_paused = 'Paused (Pause or F9 goes on)';

const [pageFolder, serveScript] = process.argv.slice(2);
if (!pageFolder || !serveScript) {
  console.error('usage: browser_test.mjs PAGE_FOLDER SERVE_SCRIPT');
  process.exit(2);
}

// The money figure shown after "MONEY AVAILABLE:" on the finances screen.
async function moneyAvailable(game) {
  await game.rest();
  const label = 'MONEY AVAILABLE:';
  const at = await game.until(label);
  return (await game.read(at.x + label.length * 8, at.y, 10)).trim();
}

// From the season hub: the office's finances, then back to the hub.
async function financesFromHub(game) {
  await game.button(2);
  await game.button(1);
  const money = await moneyAvailable(game);
  await game.topbar();
  await game.until('MANAGERS RECORD');
  return money;
}

// From the season hub: whether the pick list holds the goalkeeper named, then back.
async function pickListHolds(game, player) {
  await game.button(4);
  await game.button(2);
  await game.rest();
  await game.until('PLAYERS PICKED = 11');
  const holds = Boolean(await game.find(player));
  await game.line(1);
  await game.topbar();
  await game.until('MANAGERS RECORD');
  return holds;
}

async function savesOutliveThePage(browser, address) {
  const game = await GamePage.open(browser, address + '?display=ega');
  await game.until('CHOOSE TEAM', 30000);
  await game.line(4, 20); // LIVERPOOL
  await game.button(5);
  await game.until('MANAGERS RECORD');
  // A loan of 100000 makes the money one no new game has.
  await game.button(2);
  await game.button(2);
  await game.rest();
  await game.until('MAXIMUM ALLOWED:42000000');
  await game.line(8);
  await game.line(5);
  await game.line(5);
  await game.line(9);
  await game.button(1);
  const money = await moneyAvailable(game);
  assert.equal(money, '2100000');
  await game.topbar();
  await game.until('MANAGERS RECORD');
  assert.ok(await pickListHolds(game, 'B.GUNSHAW'), "LIVERPOOL's goalkeeper is in the pick list");
  await game.topbar(); // the main menu
  await game.rest();
  await game.absent('MANAGERS RECORD');

  await game.button(3); // SAVE
  await game.line(5); // on A:
  await game.rest();
  await game.absent('** DISK ERROR **');
  await game.page.waitForFunction(() => window.Gaffer.drivesSaved, { timeout: 10000 });
  assert.equal(await game.page.evaluate(() => window.Gaffer.unsavedChanges), false);

  // A saved game closes without a question (a question would be a dialog: a problem).
  await game.reload();
  await game.until('CHOOSE TEAM', 30000);
  await game.line(5, 20); // ARSENAL: a new game, not the saved one
  await game.button(5);
  await game.until('MANAGERS RECORD');
  assert.equal(await financesFromHub(game), '2000000');
  assert.ok(!(await pickListHolds(game, 'B.GUNSHAW')), "a new game of ARSENAL has ARSENAL's squad");
  await game.topbar();
  await game.rest();

  await game.button(2); // LOAD
  await game.line(5); // from A:
  await game.rest();
  await game.absent('** DISK ERROR **');
  await game.button(5);
  await game.until('MANAGERS RECORD');
  assert.equal(await financesFromHub(game), money, 'the money is back');
  assert.ok(await pickListHolds(game, 'B.GUNSHAW'), 'LIVERPOOL is back');
  assert.equal(await game.differingPixels(), 0, 'the canvas after the menus is the whole picture');
  assert.deepEqual(game.problems, []);
  const firstFrameMs = await game.page.evaluate(() => window.Gaffer.firstFrameMs);
  await game.page.close();
  return firstFrameMs;
}

// The score line's clock: "LIVERPOOL      0   2    0 ARSENAL" is at minute 2.
function clockOf(scoreLine) {
  const match = /^LIVERPOOL +(\d+) +(\d+) +(\d+) ARSENAL$/.exec(scoreLine);
  assert.ok(match, `a score line: "${scoreLine}"`);
  return Number(match[2]);
}

async function aWatchedGameRuns(browser, address) {
  const game = await GamePage.open(browser, address + '?display=cga&fast=max', { touch: true });
  await game.until('CHOOSE TEAM', 30000);
  // P swaps the CGA palette: the background's colour changes, and a second P brings it back.
  await game.rest();
  const background = await game.pixel(2, 2);
  await game.key('KeyP');
  const swapped = await game.pixel(2, 2);
  assert.notEqual(swapped, background, 'P swapped the palette');
  assert.equal(await game.differingPixels(), 0, 'the canvas in the swapped palette is the whole picture');
  await game.key('KeyP');
  assert.equal(await game.pixel(2, 2), background, 'a second P swapped it back');
  assert.equal(await game.differingPixels(), 0, 'the canvas swapped back is the whole picture');
  await game.tap(20, 19 + 9 * 4); // LIVERPOOL
  await game.rest();
  await game.absent('CHOOSE TEAM');
  await game.button(5);
  await game.until('MANAGERS RECORD');
  await game.toFirstLeagueGame();
  await game.line(9); // SHORT
  const at = await game.until('LIVERPOOL      0   0    0 ARSENAL');
  await game.expect('B.GUNSHAW');
  await game.expect('SUB');
  const length = 'LIVERPOOL      0   0    0 ARSENAL'.length;
  // The players walk on (the clock stands), then a minute of a SHORT game is about 3 seconds.
  const end = Date.now() + 40000;
  let clock = 0;
  while (clock < 2) {
    assert.ok(Date.now() < end, `the clock reached ${clock} in 40 seconds`);
    await game.frames(30);
    clock = clockOf(await game.read(at.x, at.y, length));
    assert.equal(await game.differingPixels(), 0, `the canvas at minute ${clock} is the whole picture`);
  }
  await pauseStopsTheClock(game, at, length);
  await theHintSaysTheGameWaits(game);
  await theRecordingDownloads(game);
  assert.deepEqual(game.problems, []);
  await game.page.close();
  return clock;
}

async function pauseStopsTheClock(game, at, length) {
  const page = game.page;
  await page.keyboard.press('F9');
  await page.waitForFunction(() => window.Gaffer.mark.startsWith('Paused'), { timeout: 5000 });
  assert.equal(await page.$eval('#mark', (m) => !m.hidden && m.textContent), window_mark_paused);
  const stood = await game.read(at.x, at.y, length);
  await sleep(4000); // more than a SHORT game's minute
  assert.equal(await game.read(at.x, at.y, length), stood, 'the clock stood while paused');
  await page.keyboard.press('F9');
  await page.waitForFunction(() => window.Gaffer.mark === '', { timeout: 5000 });
  assert.ok(await page.$eval('#mark', (m) => m.hidden), 'the mark went');
  const end = Date.now() + 20000;
  while ((await game.read(at.x, at.y, length)) === stood) {
    assert.ok(Date.now() < end, 'the clock went on after the second F9');
    await sleep(200);
  }
}

// Left alone, the manager's side lets the game stand: his goal kick, or a ball no one
// goes for. With fast forward held the page gets there in seconds.
async function theHintSaysTheGameWaits(game) {
  const page = game.page;
  await page.keyboard.down('F10');
  await page.waitForFunction(() => window.Gaffer.mark.startsWith('Fast forward'), { timeout: 5000 });
  await page.waitForFunction(() => window.Gaffer.hint !== '', { timeout: 120000, polling: 200 });
  await page.keyboard.up('F10');
  const hint = await page.evaluate(() => window.Gaffer.hint);
  assert.match(hint, /click a player, then where he is to run/);
  assert.equal(await page.$eval('#status', (s) => s.textContent), 'The game waits: ' + hint + '.');
  await page.waitForFunction(() => window.Gaffer.mark === '', { timeout: 5000 });
  return hint;
}

async function theRecordingDownloads(game) {
  const page = game.page;
  await page.click('#recording');
  await page.waitForFunction(() => window.Gaffer.recordingsOffered === 1, { timeout: 10000 });
  const bytes = Buffer.from(await page.evaluate(() => Array.from(window.Gaffer.lastRecording)));
  const head = bytes.subarray(0, 60).toString('latin1');
  assert.ok(head.startsWith('GAFFER SESSION RECORDING 1\nprogram soccer-cga\nbuild CGA\n'), head);
  // Kept for a look (or a replay with soccer-cga --replay) when asked for.
  if (process.env.GAFFER_PAGE_RECORDING) fs.writeFileSync(process.env.GAFFER_PAGE_RECORDING, bytes);
}

const server = await serve(serveScript, pageFolder);
const chromium = await launchBrowser();
try {
  const firstFrameMs = await savesOutliveThePage(chromium.browser, server.address);
  console.log(`saves outlive the page: ok (first frame ${Math.round(firstFrameMs)} ms after the page began loading)`);
  const clock = await aWatchedGameRuns(chromium.browser, server.address);
  console.log(`a watched game runs on the CGA page: ok (clock at ${clock})`);
} finally {
  await chromium.close();
  server.stop();
}
