// The drive folders in the browser's storage: emscripten's IDBFS keeps the folder
// mounted at /drives as one IndexedDB record a file or folder, keyed by its path
// ({timestamp: Date, mode, contents: bytes for a file}). A record damaged there (by
// another program, a half-finished write, a browser's fault) would make IDBFS fail
// the whole load, or every save after it, or leave a drive that cannot be saved on;
// so before the drives are loaded the records are checked and mended in the storage
// itself, keeping every sound file, and the page says what was done.
'use strict';

window.GafferStorage = (function () {
  const kDrives = ['A', 'B'];
  const kTypeBits = 0o170000;
  const kFolderType = 0o040000;
  const kFileType = 0o100000;
  // What emscripten's own mkdir and writeFile give, and what the game needs of them.
  const kFolderMode = kFolderType | 0o777;
  const kFileMode = kFileType | 0o666;
  const kMostNamed = 3; // mends named in the status line; the rest are counted

  // A stored path as the player knows it: drive A:'s folder is "drive A:", a file on it
  // A:\GAME.DAT. Anything else as it is stored.
  function shown(mount, path) {
    const drive = new RegExp('^' + mount + '/([AB])(/.*)?$').exec(path);
    if (!drive) return String(path);
    return drive[2] ? drive[1] + ':' + drive[2].replace(/\//g, '\\') : 'drive ' + drive[1] + ':';
  }

  function isDate(value) {
    return value instanceof Date && !Number.isNaN(value.getTime());
  }

  // What is to be done to the records `records` ([{key, value}]) of the folder mounted
  // at `mount`: {drop: [key], put: [{key, value}], said: [what the player is told]}.
  function plan(mount, records) {
    const drop = new Map(); // key to why it cannot be kept
    const put = new Map(); // key to the record written in its place
    const said = [];
    const place = new RegExp('^' + mount + '(/[^/]+)+$');

    const kept = records.filter(({ key, value }) => {
      const why = damage(key, value);
      if (why) drop.set(key, why);
      return !why;
    });
    const isFolder = ({ value }) => (value.mode & kTypeBits) === kFolderType;
    // The drives, and every folder that holds something kept, are folders.
    const folders = new Set(kDrives.map((d) => mount + '/' + d).filter((d) => kept.some((r) => r.key === d)));
    for (const { key } of kept) {
      for (let at = key.lastIndexOf('/'); at > mount.length; at = key.lastIndexOf('/', at - 1)) folders.add(key.slice(0, at));
    }

    for (const [key, why] of drop) {
      if (!folders.has(key)) said.push(shown(mount, key) + ', a damaged ' + why + ', was dropped');
    }
    for (const record of kept) {
      const { key, value } = record;
      if (folders.has(key) && !isFolder(record)) continue; // made a folder below
      let mended = null;
      if (!isDate(value.timestamp)) {
        mended = { ...value, timestamp: new Date() };
        said.push(shown(mount, key) + ' had a date that could not be read and was given today\'s');
      }
      if (!usable(value.mode, isFolder(record))) {
        mended = { ...(mended || value), mode: isFolder(record) ? kFolderMode : kFileMode };
        said.push(shown(mount, key) + ' did not let the game read and write it, and now does');
      }
      if (mended) put.set(key, mended);
    }

    for (const folder of [...folders].sort()) {
      const record = kept.find((r) => r.key === folder);
      if (record && isFolder(record)) continue;
      put.set(folder, { timestamp: new Date(), mode: kFolderMode });
      const name = shown(mount, folder);
      if (drop.has(folder)) {
        said.push(name + ', a damaged ' + drop.get(folder) + ' where a folder belongs, was made a folder again');
      } else if (!record) {
        said.push((name.startsWith('drive ') ? name + '\'s folder' : 'the folder ' + name) +
          ', missing under the files kept in it, was made again');
      } else if (name.startsWith('drive ')) {
        said.push(name + ' was stored as a file, not a folder, so nothing could be saved on it: the file was dropped ' +
          'and the folder made again');
      } else {
        said.push(name + ' was stored as a file where a folder belongs: the file was dropped and the folder made again');
      }
    }
    return { drop: [...drop.keys()].filter((key) => !put.has(key)), put: [...put].map(([key, value]) => ({ key, value })), said };

    // Why a record cannot be kept at all, or null.
    function damage(key, value) {
      if (typeof key !== 'string' || !place.test(key) || key.split('/').some((part) => part === '.' || part === '..')) {
        return 'entry that is no place on the drives';
      }
      const type = value && typeof value === 'object' && typeof value.mode === 'number' ? value.mode & kTypeBits : null;
      if (type !== kFolderType && type !== kFileType) return 'entry of no known kind';
      if (type === kFileType && !ArrayBuffer.isView(value.contents)) return 'file that holds no bytes';
      return null;
    }
  }

  // The permissions the game's reading and writing are checked against (any of the
  // owner's, group's or others' bits will do, as emscripten checks them).
  function usable(mode, folder) {
    return (mode & 0o444) !== 0 && (mode & 0o222) !== 0 && (!folder || (mode & 0o111) !== 0);
  }

  // The status line's words for what `plan` did; empty when it did nothing.
  function describe(done) {
    if (done.said.length === 0) return '';
    const named = done.said.slice(0, kMostNamed);
    const more = done.said.length - named.length;
    if (more > 0) named.push('and ' + more + ' more damaged ' + (more === 1 ? 'entry was' : 'entries were') + ' mended or dropped');
    return 'This browser\'s saved games were mended: ' + named.join('; ') +
      '. Every sound saved game is kept, and saving works.';
  }

  // Checks and mends the records of the IDBFS folder mounted at `mount` (its database is
  // named after it), then calls back with (error) when the storage cannot be opened or
  // read, or with (null, what the player is to be told, or '').
  function mend(idbfs, mount, callback) {
    idbfs.getDB(mount, (error, db) => {
      if (error) return callback(error);
      let transaction;
      try {
        transaction = db.transaction([idbfs.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return callback(e);
      }
      const store = transaction.objectStore(idbfs.DB_STORE_NAME);
      const records = [];
      let told = '';
      let failed = null;
      transaction.oncomplete = () => callback(null, told);
      transaction.onabort = () => callback(failed || transaction.error || new Error('the storage could not be read'));
      const cursor = store.openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (at) {
          records.push({ key: at.key, value: at.value });
          at.continue();
          return;
        }
        try {
          const done = plan(mount, records);
          for (const key of done.drop) store.delete(key);
          for (const { key, value } of done.put) store.put(value, key);
          told = describe(done);
        } catch (e) {
          failed = e;
          transaction.abort();
        }
      };
    });
  }

  return { mend, plan, describe };
})();
