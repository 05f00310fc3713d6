// The page's drives as the browser stores them: emscripten's IDBFS keeps the folder
// mounted at /drives in the IndexedDB database "/drives", one record a file or folder,
// keyed by its path ({timestamp: Date, mode, contents: Uint8Array for a file}). Read
// and written here from a page of the game's own address opened with ?replay, which
// never touches the drives, so that a test can set the storage up as it likes before
// the game's page starts on it.

const kDatabase = '/drives';
const kVersion = 21;
const kStore = 'FILE_DATA';

// Records as plain data: a Date becomes {date: ms}, a Uint8Array {bytes: [...]}, so that
// they pass between this process and the page; anything else passes as it is.
function inPage(database, version, storeName, action, records) {
  const fromPlain = (v) => {
    if (v && typeof v === 'object' && 'date' in v) return new Date(v.date);
    if (v && typeof v === 'object' && 'bytes' in v) return new Uint8Array(v.bytes);
    if (v && typeof v === 'object') return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, fromPlain(x)]));
    return v;
  };
  const toPlain = (v) => {
    if (v instanceof Date) return { date: v.getTime() };
    if (ArrayBuffer.isView(v)) return { bytes: Array.from(new Uint8Array(v.buffer, v.byteOffset, v.byteLength)) };
    if (v && typeof v === 'object') return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, toPlain(x)]));
    return v;
  };
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(database, version);
    open.onupgradeneeded = () => {
      // As IDBFS makes it on a fresh profile.
      const store = open.result.createObjectStore(storeName);
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(new Error('cannot open ' + database + ': ' + open.error));
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction([storeName], action === 'read' ? 'readonly' : 'readwrite');
      const store = transaction.objectStore(storeName);
      const read = [];
      if (action === 'read') {
        store.openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          read.push({ key: cursor.key, value: toPlain(cursor.value) });
          cursor.continue();
        };
      } else {
        store.clear();
        for (const { key, value } of records) store.put(fromPlain(value), key);
      }
      transaction.oncomplete = () => {
        db.close();
        resolve(read);
      };
      transaction.onerror = () => {
        db.close();
        reject(new Error(action + ' ' + database + ': ' + transaction.error));
      };
    };
  });
}

async function withStoragePage(browser, address, action, records = []) {
  const page = await browser.newPage();
  try {
    await page.goto(address + '?replay');
    return await page.evaluate(inPage, kDatabase, kVersion, kStore, action, records);
  } finally {
    await page.close();
  }
}

// Every record kept, as [{key, value}] in plain data, in the order of their keys.
export function readStoredDrives(browser, address) {
  return withStoragePage(browser, address, 'read');
}

// Replaces every record kept with `records` ([{key, value}] in plain data).
export async function writeStoredDrives(browser, address, records) {
  await withStoragePage(browser, address, 'write', records);
}

// Plain records, for the cases a test writes.
export const storedFolder = (key, mode = 0o40777) => ({ key, value: { timestamp: { date: Date.now() }, mode } });
export const storedFile = (key, bytes, mode = 0o100666) =>
  ({ key, value: { timestamp: { date: Date.now() }, mode, contents: { bytes: Array.from(bytes) } } });
