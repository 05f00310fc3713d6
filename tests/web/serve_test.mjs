// scripts/serve-web serves its folder's own files and nothing else: serve_test.mjs SERVE_SCRIPT.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from './game_page.mjs';

const [serveScript] = process.argv.slice(2);
const top = fs.mkdtempSync(path.join(os.tmpdir(), 'gaffer-serve-'));
const folder = path.join(top, 'page');
fs.mkdirSync(path.join(folder, 'sub'), { recursive: true });
fs.writeFileSync(path.join(folder, 'index.html'), '<p>page</p>');
fs.writeFileSync(path.join(folder, 'game.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
fs.writeFileSync(path.join(folder, '.hidden'), 'secret');
fs.writeFileSync(path.join(top, 'outside.txt'), 'outside');
fs.symlinkSync(path.join(top, 'outside.txt'), path.join(folder, 'link.txt'));

const server = await serve(serveScript, folder);
try {
  const get = (name, method = 'GET') => fetch(new URL(name, server.address), { method });
  const cases = [
    ['', 200, 'text/html; charset=utf-8'],
    ['index.html', 200, 'text/html; charset=utf-8'],
    ['game.wasm', 200, 'application/wasm'],
    ['missing.js', 404],
    ['sub', 404],                  // a folder is not a file
    ['.hidden', 404],
    ['%2e%2e/outside.txt', 404],   // nothing above the folder, however it is written
    ['..%2foutside.txt', 404],
    ['sub/..%2f..%2foutside.txt', 404],
    ['%E0%A4%A', 400],             // not a name at all
  ];
  for (const [name, status, type] of cases) {
    const response = await get(name);
    assert.equal(response.status, status, name);
    if (type) assert.equal(response.headers.get('content-type'), type, name);
  }
  assert.equal(await (await get('index.html')).text(), '<p>page</p>');
  assert.equal((await get('index.html', 'POST')).status, 405);
  assert.equal((await get('link.txt')).status, 404); // a link out of the folder
  assert.equal((await get('game.wasm', 'HEAD')).headers.get('content-length'), '4');
  console.log('serve-web: ok');
} finally {
  server.stop();
  fs.rmSync(top, { recursive: true, force: true });
}
