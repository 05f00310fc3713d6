// The web page in a real, headless Chromium:
//   browser_test.mjs PAGE_FOLDER SERVE_SCRIPT SOCCER_CGA DATA_FOLDER GOAL_KICK_SCRIPT
//
// A season saved in the page outlives the page: a club chosen and a loan taken, the
// game saved on A:, the page reloaded (a new game of another club), the game loaded,
// and the club and its money are back. Then the CGA page plays a watched SHORT game:
// the score line is on the pitch and the clock runs; there the keyboard swaps the
// palette and a tap of the touch screen chooses the club. The page draws only the parts
// of the picture that changed: after the palette swaps, the menus and the watched
// game's frames, its canvas is what a full redraw would show. F9 pauses the game (the
// mark shows, the clock stands) and goes on; F10 held runs the rest of the game fast,
// to its result; the session's recording downloads whole.
//
// Whether a live game ever stands waiting for the manager is chance (its random numbers
// mix in the clock, and the page's frames fall as they do), so the waiting hint is shown
// by a recording played back: SOCCER_CGA plays GOAL_KICK_SCRIPT headless and records it,
// a SHORT game whose side stands waiting at its goal kick in the fourth minute until
// the goalkeeper is sent on in the sixth, with a file of its own on drive A:. A page
// opened with ?replay plays it: F10 held runs it to the goal kick, the status line says
// that the game waits, and it goes on once the goalkeeper runs. What the page records of
// the replay is the recording it plays, record for record; the replay's file is on
// drives of its own, and the game saved in the browser is as it was.
//
// Last, the storage beside that saved game is damaged in one way after another (a drive
// stored as a file, an entry of no known kind, a date stored as a number, ...) before
// a page starts: the page mends it, says what it did, and finds the sound files; where
// a save failed before, the game saves, and a reload finds it kept with nothing to say.
// A browser that refuses storage altogether is still said to keep nothing.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { GamePage, launchBrowser, partTimer, serve } from './game_page.mjs';
import { splitRecording } from './recording_file.mjs';
import { readStoredDrives, storedFile, storedFolder, writeStoredDrives } from './stored_drives.mjs';

const kPausedMark = 'Paused (Pause or F9 goes on)';
const kScoreLine = 'LIVERPOOL      0   0    0 ARSENAL';
const kGoalKickHint = 'your goal kick: click a player, then where he is to run';
// The file the recording finds on drive A: and the replay puts on drives of its own.
const kReplayFile = 'REPLAY.TXT';
const kReplayFileText = 'on drive A: when the recording began\n';

const [pageFolder, serveScript, soccerCga, dataFolder, goalKickScript] = process.argv.slice(2);
if (!pageFolder || !serveScript || !soccerCga || !dataFolder || !goalKickScript) {
  console.error('usage: browser_test.mjs PAGE_FOLDER SERVE_SCRIPT SOCCER_CGA DATA_FOLDER GOAL_KICK_SCRIPT');
  process.exit(2);
}

const sha256 = (bytes) => crypto.createHash('sha256').update(Buffer.from(bytes)).digest('hex');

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

// From the season hub to the main menu, which shows no text of the game's font.
async function toMainMenu(game) {
  await game.topbar();
  await game.rest();
  await game.gone('MANAGERS RECORD');
}

// From the main menu: SAVE (button 3) or LOAD (2) on drive A:, back to the main menu.
async function onDriveA(game, button, prompt) {
  await game.button(button);
  await game.until(prompt);
  await game.line(5); // the prompt's SAVE GAME or LOAD GAME
  await game.rest();
  await game.gone(prompt);
  await game.absent('** DISK ERROR **');
}

// The drive folders as the page's game sees them (/drives: the browser's storage).
function driveFiles(game, folder) {
  return game.page.evaluate((f) => {
    const FS = window.Module.FS;
    if (!FS.analyzePath(f).exists) return null;
    return FS.readdir(f).filter((name) => name !== '.' && name !== '..').sort()
      .map((name) => ({ name, bytes: Array.from(FS.readFile(f + '/' + name)) }));
  }, folder);
}

async function savesOutliveThePage(browser, address) {
  const game = await GamePage.open(browser, address + '?display=ega');
  await game.until('CHOOSE TEAM');
  assert.equal(await game.page.$eval('#version', (v) => v.textContent), process.env.GAFFER_VERSION,
    'the footer names the release');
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
  await toMainMenu(game);

  await onDriveA(game, 3, 'SAVE GAME');
  await savedOnA(game);
  const saved = await driveFiles(game, '/drives/A');

  // A saved game closes without a question (a question would be a dialog: a problem).
  await game.reload();
  await game.until('CHOOSE TEAM');
  await game.line(5, 20); // ARSENAL: a new game, not the saved one
  await game.button(5);
  await game.until('MANAGERS RECORD');
  assert.equal(await financesFromHub(game), '2000000');
  assert.ok(!(await pickListHolds(game, 'B.GUNSHAW')), "a new game of ARSENAL has ARSENAL's squad");
  await toMainMenu(game);

  await onDriveA(game, 2, 'LOAD GAME');
  await game.button(5);
  await game.until('MANAGERS RECORD');
  assert.equal(await financesFromHub(game), money, 'the money is back');
  assert.ok(await pickListHolds(game, 'B.GUNSHAW'), 'LIVERPOOL is back');
  assert.equal(await game.differingPixels(), 0, 'the canvas after the menus is the whole picture');
  assert.deepEqual(game.problems, []);
  const firstFrameMs = await game.page.evaluate(() => window.Gaffer.firstFrameMs);
  await game.page.close();
  return { firstFrameMs, saved, money };
}

// The score line's clock: "LIVERPOOL      0   2    0 ARSENAL" is at minute 2.
function clockOf(scoreLine) {
  const match = /^LIVERPOOL +(\d+) +(\d+) +(\d+) ARSENAL$/.exec(scoreLine ?? '');
  return match ? Number(match[2]) : null;
}

// The minute on the score line at `at`; fails unless a score line is there.
async function minuteAt(game, at) {
  const line = await game.read(at.x, at.y, kScoreLine.length);
  const minute = clockOf(line);
  assert.ok(minute !== null, `a score line at ${at.x},${at.y}: "${line}"`);
  return minute;
}

// Once the score line's clock shows `minute` or later; checks at each look that the
// canvas is the whole picture when `whole`.
function clockReaches(game, at, minute, whole = false) {
  return game.waitFor(`the clock at minute ${minute}`, async () => {
    const clock = clockOf(await game.read(at.x, at.y, kScoreLine.length));
    if (whole) assert.equal(await game.differingPixels(), 0, `the canvas at minute ${clock} is the whole picture`);
    return clock;
  }, (clock) => clock !== null && clock >= minute, { every: 500 });
}

async function aWatchedGameRuns(browser, address) {
  const game = await GamePage.open(browser, address + '?display=cga&fast=max', { touch: true });
  await game.until('CHOOSE TEAM');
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
  await game.gone('CHOOSE TEAM');
  await game.button(5);
  await game.until('MANAGERS RECORD');
  await game.toFirstLeagueGame();
  await game.line(9); // SHORT
  const at = await game.until(kScoreLine);
  await game.expect('B.GUNSHAW');
  await game.expect('SUB');
  // The players walk on (the clock stands), then a minute of a SHORT game is about 3 seconds.
  const clock = await clockReaches(game, at, 2, true);
  await pauseStopsTheClock(game, at);
  const fastFrom = Date.now();
  await fastForwardEndsTheGame(game);
  const fastMs = Date.now() - fastFrom;
  const bytes = await downloadRecording(game);
  const head = bytes.subarray(0, 60).toString('latin1');
  assert.ok(head.startsWith('GAFFER SESSION RECORDING 1\nprogram soccer-cga\nbuild CGA\n'), head);
  // Kept for a look (or a replay with soccer-cga --replay) when asked for.
  if (process.env.GAFFER_PAGE_RECORDING) fs.writeFileSync(process.env.GAFFER_PAGE_RECORDING, bytes);
  assert.deepEqual(game.problems, []);
  await game.page.close();
  return { clock, fastMs };
}

// Polls of its input that the page makes while paused (Gaffer.retraces counts each, and
// each waits 50 ms): some 5 s, more than the 3 s of a SHORT game's minute.
const kPausedPolls = 100;

async function pauseStopsTheClock(game, at) {
  const page = game.page;
  await page.keyboard.press('F9');
  await game.markIs((mark) => mark === kPausedMark, 'the paused mark');
  assert.equal(await page.$eval('#mark', (m) => !m.hidden && m.textContent), kPausedMark);
  const stood = await game.read(at.x, at.y, kScoreLine.length);
  const from = await game.retraces();
  await game.waitFor(`${kPausedPolls} polls while paused`, () => game.retraces(), (r) => r >= from + kPausedPolls,
    { frames: Infinity });
  assert.equal(await game.read(at.x, at.y, kScoreLine.length), stood, 'the clock stood while paused');
  await page.keyboard.press('F9');
  await game.markIs((mark) => mark === '', 'no mark');
  assert.ok(await page.$eval('#mark', (m) => m.hidden), 'the mark went');
  await game.waitFor('the clock going on after the second F9', () => game.read(at.x, at.y, kScoreLine.length),
    (line) => line !== stood);
}

// F10 held at ?fast=max: the rest of the game, as fast as it goes, to its result.
async function fastForwardEndsTheGame(game) {
  const page = game.page;
  await page.keyboard.down('F10');
  await game.markIs((mark) => mark === 'Fast forward (max)', 'the fast-forward mark');
  await game.until('LEAGUE GAME BETWEEN:');
  await page.keyboard.up('F10');
  await game.markIs((mark) => mark === '', 'no mark once F10 is let go');
}

// The session so far, as the page's button hands it over.
async function downloadRecording(game) {
  const offered = await game.page.evaluate(() => window.Gaffer.recordingsOffered || 0);
  await game.page.click('#recording');
  await game.waitFor('the recording offered', () => game.page.evaluate(() => window.Gaffer.recordingsOffered || 0),
    (n) => n === offered + 1);
  return Buffer.from(await game.page.evaluate(() => Array.from(window.Gaffer.lastRecording)));
}

// Made as the window's tests make theirs: the script played headless, recorded.
function recordGoalKick(folder) {
  const drives = path.join(folder, 'drives');
  fs.mkdirSync(path.join(drives, 'A'), { recursive: true });
  fs.writeFileSync(path.join(drives, 'A', kReplayFile), kReplayFileText);
  const file = path.join(folder, 'goal_kick.rec');
  const run = spawnSync(soccerCga, ['--data', dataFolder, '--headless', goalKickScript, '--drives', drives,
    '--record', file], { encoding: 'utf8' });
  assert.equal(run.status, 0, `${goalKickScript} played headless: ${run.error ?? ''}${run.stderr}`);
  return file;
}

// In the page: the page's pause key pressed the moment the status line changes and the
// page shows, with `picture`, its first picture, or else a waiting hint other than the
// one it shows now (or the game's end). The key is pressed before the game's next
// retrace, so the replay stands where that happened, whenever it does; what the page
// showed then goes into window.pausedAt. A replay gives the browser a turn at each of
// its frames and, running behind, every 12 ms: at 4x it stands a few retraces later at
// most, where a goal kick's wait lasts hundreds.
function pauseAt(game, { picture = false } = {}) {
  return game.page.evaluate((onPicture) => {
    const status = document.getElementById('status');
    const from = window.Gaffer.hint;
    const arrived = () => (onPicture ? window.Gaffer.firstFrameMs !== null
      : window.Gaffer.hint !== from || window.Gaffer.ended !== null);
    window.pausedAt = null;
    const observer = new MutationObserver(() => {
      if (!arrived()) return;
      observer.disconnect();
      window.pausedAt = { hint: window.Gaffer.hint, status: status.textContent, mark: window.Gaffer.mark,
        ended: window.Gaffer.ended };
      window.dispatchEvent(new KeyboardEvent('keydown', { code: 'F9' }));
    });
    observer.observe(status, { childList: true, characterData: true, subtree: true });
  }, picture);
}

// Once the page stands paused where pauseAt pressed the key: what it showed then.
async function pausedAt(game, what) {
  const seen = await game.waitFor(what, () => game.page.evaluate(() => window.pausedAt), Boolean);
  assert.equal(seen.ended, null, `${what}: the replay ended first (${JSON.stringify(seen)})`);
  await game.markIs((mark) => mark === kPausedMark, `${what}: paused there`);
  return seen;
}

async function aReplayShowsTheWait(browser, address, recordingFile) {
  const recorded = fs.readFileSync(recordingFile);
  const game = await GamePage.open(browser, address + '?display=cga&replay');
  const page = game.page;
  assert.equal(await page.title(), 'Gaffer - replay');
  const chooser = await page.waitForSelector('#replay-file');
  // Paused at its first picture, the replay takes F10, held, before it plays on.
  await pauseAt(game, { picture: true });
  await chooser.uploadFile(recordingFile);
  await pausedAt(game, 'the replay\'s first picture');
  await page.keyboard.down('F10');
  await pauseAt(game);
  await page.keyboard.press('F9');
  const waits = await pausedAt(game, 'the goal-kick hint');
  assert.deepEqual(waits, { hint: kGoalKickHint, status: `The game waits: ${kGoalKickHint}.`,
    mark: 'Fast forward (4x)', ended: null });
  await page.keyboard.up('F10');
  const at = await game.until('LIVERPOOL');
  const waitedAt = await minuteAt(game, at);
  // The shot goes out in the fourth minute, and the goalkeeper is sent on in the sixth.
  assert.ok(waitedAt >= 4 && waitedAt < 6, `the hint came at minute ${waitedAt}`);
  // A paused replay stands too.
  const stood = await game.read(at.x, at.y, kScoreLine.length);
  const from = await game.retraces();
  await game.waitFor(`${kPausedPolls} polls while paused`, () => game.retraces(), (r) => r >= from + kPausedPolls,
    { frames: Infinity });
  assert.equal(await game.read(at.x, at.y, kScoreLine.length), stood, 'the replay stood while paused');
  assert.equal(await page.evaluate(() => window.Gaffer.hint), kGoalKickHint);
  // The player's own clicks and keys do not reach a replay's game: the page's recording
  // below would have them.
  await game.click(32, 62);
  await game.key('KeyP');

  await page.keyboard.down('F10');
  await pauseAt(game);
  await page.keyboard.press('F9');
  const goesOn = await pausedAt(game, 'the hint gone');
  assert.deepEqual(goesOn, { hint: '', status: '', mark: 'Fast forward (4x)', ended: null });
  await page.keyboard.up('F10');
  const sentAt = await minuteAt(game, at);
  assert.ok(sentAt >= 6, `the hint went at minute ${sentAt}, before the goalkeeper was sent on`);

  // What the page recorded of the replay is what it plays: the same header and saved
  // file, and the same chunks of input at the same retraces, up to the one it is in.
  const played = splitRecording(await downloadRecording(game));
  const original = splitRecording(recorded);
  assert.equal(played.header, original.header);
  const whole = played.records.slice(0, -2);
  assert.deepEqual(played.records.slice(-2).map((r) => r.type), ['C', 'E'],
    'a closed copy ends on a chunk and its end');
  assert.ok(whole.filter((r) => r.type === 'C').length >= 10, `${whole.length} records before the replay's last chunk`);
  whole.forEach((record, i) => assert.ok(record.bytes.equals(original.records[i].bytes),
    `record ${i} (${record.type}) of what the page recorded of the replay differs from the recording's`));

  // The replay's drives are its own: the recording's file is there, and the browser's
  // storage is not even mounted.
  assert.deepEqual((await driveFiles(game, '/replay/A')).map((f) => [f.name, Buffer.from(f.bytes).toString()]),
    [[kReplayFile, kReplayFileText]]);
  assert.equal(await driveFiles(game, '/drives/A'), null, 'the replay has no /drives');
  assert.deepEqual(game.problems, []);
  await page.close();
  return { waitedAt, sentAt, chunks: whole.length };
}

// The saved games kept in the browser, as a new page of the player's finds them.
async function keptDrive(browser, address) {
  const game = await GamePage.open(browser, address + '?display=ega');
  await game.until('CHOOSE TEAM');
  const files = await driveFiles(game, '/drives/A');
  assert.deepEqual(game.problems, []);
  await game.page.close();
  return files;
}

// --- Damaged records in the browser's storage, beside the saved game kept there.

// What the page says when it mended the storage before the game started.
const mended = (...items) => `This browser's saved games were mended: ${items.join('; ')}. ` +
  'Every sound saved game is kept, and saving works.';
const kDriveAFile = "drive A: was stored as a file, not a folder, so nothing could be saved on it: the file was " +
  'dropped and the folder made again';
const kJunk = new TextEncoder().encode('not a folder\n');
const kOldFile = new TextEncoder().encode('kept since long ago\n');

// The page's status line as the game shows its first screen: its words and its tone.
async function statusAtStart(game) {
  await game.until('CHOOSE TEAM');
  return game.page.$eval('#status', (s) => ({ text: s.textContent, tone: s.className }));
}

// The game's files on both drives, by path in the drive and SHA-256, as the page's game
// finds them (folders are gone into).
async function gameFiles(game) {
  const files = async (folder) => {
    const found = await game.page.evaluate((top) => {
      const FS = window.Module.FS;
      const into = (at, shownAs) => FS.readdir(at).filter((n) => n !== '.' && n !== '..').sort().flatMap((name) => {
        const whole = at + '/' + name;
        return FS.isDir(FS.stat(whole).mode) ? into(whole, shownAs + name + '/')
          : [[shownAs + name, Array.from(FS.readFile(whole))]];
      });
      return FS.analyzePath(top).exists ? into(top, '') : [];
    }, folder);
    return found.map(([name, bytes]) => [name, sha256(bytes)]);
  };
  return { A: await files('/drives/A'), B: await files('/drives/B') };
}

// A new game saved on A: (`over` the game saved there, once the game has asked), and
// kept: a reload finds it there, with nothing to say.
async function aSaveIsKept(game, { over = false } = {}) {
  await game.line(4, 20); // LIVERPOOL
  await game.button(5);
  await game.until('MANAGERS RECORD');
  await toMainMenu(game);
  await onDriveA(game, 3, 'SAVE GAME');
  if (over) {
    const question = 'GAME FILE ALREADY EXISTS. OVERWRITE?';
    await game.until(question);
    const yes = await game.until('YES');
    await game.click(yes.x + 8, yes.y + 3);
    await game.rest();
    await game.gone(question);
    await game.absent('** DISK ERROR **');
  }
  await savedAndKept(game);
}

// The game saved before (a loan of 100000 taken) loads from A:, and is saved again, and kept.
async function theSaveLoadsAndIsKept(game, money) {
  await game.line(5, 20); // ARSENAL: a new game, not the saved one
  await game.button(5);
  await game.until('MANAGERS RECORD');
  await toMainMenu(game);
  await onDriveA(game, 2, 'LOAD GAME');
  await game.button(5);
  await game.until('MANAGERS RECORD');
  assert.equal(await financesFromHub(game), money, 'the saved game loaded');
  await toMainMenu(game);
  await onDriveA(game, 3, 'SAVE GAME');
  await savedAndKept(game);
}

// Saved once GAME.DAT is on A:, the browser's storage holds it, and the page knows.
async function savedOnA(game) {
  await game.waitFor('the game saved on A: and kept in the browser',
    () => game.page.evaluate(() => ({
      file: window.Module.FS.analyzePath('/drives/A/GAME.DAT').exists,
      kept: window.Gaffer.drivesSaved,
      unsaved: window.Gaffer.unsavedChanges,
    })),
    (s) => s.file && s.kept && !s.unsaved);
}

async function savedAndKept(game) {
  await savedOnA(game);
  const saved = (await gameFiles(game)).A.find(([name]) => name === 'GAME.DAT');
  await game.reload();
  assert.deepEqual(await statusAtStart(game), { text: '', tone: '' }, 'after the save, a reload has nothing to say');
  assert.deepEqual((await gameFiles(game)).A.find(([name]) => name === 'GAME.DAT'), saved, 'the save was kept');
}

// Each case: the records written over the sound ones (`sound`, as the first part left
// them: A:, its GAME.DAT and B:), what the status line then says, the files the game
// finds, the keys the storage holds once the page has mended it, and what is played then.
function damageCases(sound, money) {
  const gameDat = sound.find((r) => r.key === '/drives/A/GAME.DAT');
  const savedFile = ['GAME.DAT', sha256(gameDat.value.contents.bytes)];
  const soundKeys = sound.map((r) => r.key);
  const withoutA = sound.filter((r) => r.key !== '/drives/A');
  const dated = (record, timestamp) => ({ key: record.key, value: { ...record.value, timestamp } });
  return [
    {
      name: 'drive A: stored as a file, with no saved game',
      records: [storedFile('/drives/A', kJunk), storedFolder('/drives/B')],
      status: mended(kDriveAFile),
      files: { A: [], B: [] },
      stored: ['/drives/A', '/drives/B'],
      then: aSaveIsKept,
    },
    {
      name: 'drive A: stored as a file over the saved game on it',
      records: [...withoutA, storedFile('/drives/A', kJunk)],
      status: mended(kDriveAFile),
      files: { A: [savedFile], B: [] },
      stored: soundKeys,
    },
    {
      name: 'an entry of no known kind beside the saved game',
      records: [...sound, { key: '/drives/B/JUNK', value: { timestamp: { date: Date.now() }, mode: 0 } }],
      status: mended('B:\\JUNK, a damaged entry of no known kind, was dropped'),
      files: { A: [savedFile], B: [] },
      stored: soundKeys,
      then: (game) => theSaveLoadsAndIsKept(game, money),
    },
    {
      name: 'a file that holds no bytes, and the drives\' own folder stored as a file',
      records: [...sound, { key: '/drives/B/NOTES.TXT', value: { timestamp: { date: Date.now() }, mode: 0o100666, contents: 42 } },
        storedFile('/drives', kJunk)],
      status: mended('/drives, a damaged entry that is no place on the drives, was dropped',
        'B:\\NOTES.TXT, a damaged file that holds no bytes, was dropped'),
      files: { A: [savedFile], B: [] },
      stored: soundKeys,
    },
    {
      // A date stored as a number is a key IDBFS reads, and then fails on at every save.
      name: 'the saved game\'s date stored as a number',
      records: [...sound.filter((r) => r !== gameDat), dated(gameDat, 1234567)],
      status: mended('A:\\GAME.DAT had a date that could not be read and was given today\'s'),
      files: { A: [savedFile], B: [] },
      stored: soundKeys,
      then: (game) => aSaveIsKept(game, { over: true }),
    },
    {
      name: 'a file stored without its folder, and one with no date',
      records: [...sound, storedFile('/drives/B/OLD/KEPT.TXT', kOldFile),
        dated(storedFile('/drives/B/UNDATED.TXT', kOldFile), undefined)],
      status: mended('B:\\UNDATED.TXT had a date that could not be read and was given today\'s',
        'the folder B:\\OLD, missing under the files kept in it, was made again'),
      files: { A: [savedFile], B: [['OLD/KEPT.TXT', sha256(kOldFile)], ['UNDATED.TXT', sha256(kOldFile)]] },
      stored: [...soundKeys, '/drives/B/OLD', '/drives/B/OLD/KEPT.TXT', '/drives/B/UNDATED.TXT'],
    },
    {
      name: 'drive A: stored as a folder the game may not write in',
      records: [...withoutA, storedFolder('/drives/A', 0o40555)],
      status: mended('drive A: did not let the game read and write it, and now does'),
      files: { A: [savedFile], B: [] },
      stored: soundKeys,
      then: (game) => aSaveIsKept(game, { over: true }),
    },
  ];
}

async function damagedStorageIsMended(browser, address, money) {
  const sound = await readStoredDrives(browser, address);
  assert.deepEqual(sound.map((r) => r.key), ['/drives/A', '/drives/A/GAME.DAT', '/drives/B'],
    'the storage as the saved game left it');
  const seen = [];
  for (const damage of damageCases(sound, money)) {
    await writeStoredDrives(browser, address, damage.records);
    const game = await GamePage.open(browser, address + '?display=ega');
    try {
      assert.deepEqual(await statusAtStart(game), { text: damage.status, tone: 'note' }, `${damage.name}: the status line`);
      assert.deepEqual(await gameFiles(game), damage.files, `${damage.name}: the files the game finds`);
      assert.deepEqual((await readStoredDrives(browser, address)).map((r) => r.key), [...damage.stored].sort(),
        `${damage.name}: what the storage holds once mended`);
      if (damage.then) await damage.then(game);
      assert.deepEqual(game.problems, [], damage.name);
    } finally {
      await game.page.close();
    }
    seen.push(damage.name);
  }
  await writeStoredDrives(browser, address, sound);

  // Where the browser gives no storage at all, the page says that, and nothing else.
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('refused by the test', 'SecurityError');
    };
  });
  const game = new GamePage(page);
  try {
    await page.goto(address + '?display=ega');
    assert.deepEqual(await statusAtStart(game), {
      text: 'This browser keeps no saved games here (refused by the test): they last until the page closes.',
      tone: 'problem',
    }, 'the status line without storage');
    assert.deepEqual(game.problems, []);
  } finally {
    await page.close();
  }
  seen.push('no storage at all');
  return seen;
}

// Each part's time, for the log.
const took = partTimer();

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'gaffer-browser-test-'));
const server = await serve(serveScript, pageFolder);
const chromium = await launchBrowser();
try {
  const recording = recordGoalKick(work);
  console.log(`the goal kick recorded headless: ok (${took()})`);
  const { firstFrameMs, saved, money } = await savesOutliveThePage(chromium.browser, server.address);
  console.log(`saves outlive the page: ok (first frame ${Math.round(firstFrameMs)} ms after the page began ` +
    `loading; ${took()})`);
  const { clock, fastMs } = await aWatchedGameRuns(chromium.browser, server.address);
  console.log(`a watched game runs on the CGA page: ok (clock at ${clock}, then F10 held to the end in ` +
    `${(fastMs / 1000).toFixed(1)} s; ${took()})`);
  const replayed = await aReplayShowsTheWait(chromium.browser, server.address, recording);
  console.log(`a replay on the CGA page stands waiting at the goal kick: ok (minute ${replayed.waitedAt} to ` +
    `${replayed.sentAt}, ${replayed.chunks} records the same as the recording's; ${took()})`);
  const kept = await keptDrive(chromium.browser, server.address);
  assert.deepEqual(kept.map((f) => f.name), ['GAME.DAT'], 'only the saved game is on the browser\'s A:');
  assert.equal(sha256(kept[0].bytes), sha256(saved.find((f) => f.name === 'GAME.DAT').bytes),
    'the saved game is as it was saved');
  console.log(`the replay left the saved games kept in the browser as they were: ok (${took()})`);
  const cases = await damagedStorageIsMended(chromium.browser, server.address, money);
  console.log(`damaged storage mended before the game starts, its saves kept: ok (${cases.join('; ')}; ${took()})`);
} finally {
  await chromium.close();
  server.stop();
  fs.rmSync(work, { recursive: true, force: true });
}
