// What the page's storage check (page/storage.js) makes of damaged records, in the
// cases the browser test does not write: damage nested under folders, keys that name
// no place, and several mends at once. storage_test.mjs PAGE_FOLDER

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

const [pageFolder] = process.argv.slice(2);
// The page's script as the page runs it, with a window of its own.
const page = {};
new Function('window', fs.readFileSync(path.join(pageFolder, 'storage.js'), 'utf8'))(page);
const { plan, describe } = page.GafferStorage;

const date = new Date(2026, 0, 1);
const file = (key, mode = 0o100666) => ({ key, value: { timestamp: date, mode, contents: new Uint8Array([1, 2]) } });
const folder = (key, mode = 0o40777) => ({ key, value: { timestamp: date, mode } });

// Each case: the records, then the keys dropped, the keys written (with their modes in
// octal) and what the player is told, in order.
const cases = [
  {
    name: 'sound records are left alone',
    records: [folder('/drives/A'), file('/drives/A/GAME.DAT'), folder('/drives/B'), file('/drives/OTHER')],
    drop: [], put: [], said: [],
  },
  {
    name: 'a damaged drive folder with a file in it is made a folder again, the file kept',
    records: [{ key: '/drives/B', value: { timestamp: date, mode: 0 } }, file('/drives/B/X/Y.DAT')],
    drop: [], put: ['/drives/B 40777', '/drives/B/X 40777'],
    said: ['drive B:, a damaged entry of no known kind where a folder belongs, was made a folder again',
      'the folder B:\\X, missing under the files kept in it, was made again'],
  },
  {
    name: 'a file where a folder of files belongs',
    records: [folder('/drives/A'), file('/drives/A/SUB'), file('/drives/A/SUB/Z.DAT')],
    drop: [], put: ['/drives/A/SUB 40777'],
    said: ['A:\\SUB was stored as a file where a folder belongs: the file was dropped and the folder made again'],
  },
  {
    name: 'keys that name no place on the drives',
    records: [file('/drives'), file('/drives/A/../B'), file('/drives//A'), file('/elsewhere/A'), file(7), file('/drives/A/')],
    drop: ['/drives', '/drives/A/../B', '/drives//A', '/elsewhere/A', 7, '/drives/A/'],
    put: [],
    said: ['/drives, a damaged entry that is no place on the drives, was dropped',
      'A:\\..\\B, a damaged entry that is no place on the drives, was dropped',
      '/drives//A, a damaged entry that is no place on the drives, was dropped',
      'and 3 more damaged entries were mended or dropped'],
  },
  {
    name: 'records of no kind, or files of no bytes',
    records: [{ key: '/drives/A/N', value: null }, { key: '/drives/A/S', value: 'GAME' },
      { key: '/drives/A/L', value: { timestamp: date, mode: 0o120777 } },
      { key: '/drives/A/T', value: { timestamp: date, mode: 0o100666, contents: 'text' } }],
    drop: ['/drives/A/N', '/drives/A/S', '/drives/A/L', '/drives/A/T'],
    // Their drive's folder was never stored: the game makes it, as on a fresh profile.
    put: [],
    said: ['A:\\N, a damaged entry of no known kind, was dropped', 'A:\\S, a damaged entry of no known kind, was dropped',
      'A:\\L, a damaged entry of no known kind, was dropped', 'and 1 more damaged entry was mended or dropped'],
  },
  {
    name: 'a date and a mode mended on one file',
    records: [folder('/drives/A'), { key: '/drives/A/GAME.DAT', value: { ...file('').value, timestamp: 'today', mode: 0o100000 } }],
    drop: [], put: ['/drives/A/GAME.DAT 100666'],
    said: ['A:\\GAME.DAT had a date that could not be read and was given today\'s',
      'A:\\GAME.DAT did not let the game read and write it, and now does'],
  },
  {
    name: 'a folder the game may read but not enter',
    records: [folder('/drives/A', 0o40666)],
    drop: [], put: ['/drives/A 40777'],
    said: ['drive A: did not let the game read and write it, and now does'],
  },
];

for (const c of cases) {
  const done = plan('/drives', c.records);
  assert.deepEqual(done.drop, c.drop, `${c.name}: dropped`);
  assert.deepEqual(done.put.map(({ key, value }) => `${key} ${value.mode.toString(8)}`), c.put, `${c.name}: written`);
  for (const { value } of done.put) assert.ok(value.timestamp instanceof Date && value.timestamp.getTime() > 0, c.name);
  const told = describe(done);
  if (c.said.length === 0) assert.equal(told, '', `${c.name}: nothing said`);
  else assert.equal(told, `This browser's saved games were mended: ${c.said.join('; ')}. Every sound saved game is kept, ` +
    'and saving works.', `${c.name}: what is said`);
  console.log(`${c.name}: ok`);
}
