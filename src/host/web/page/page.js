// Gaffer in a web page: starts the game (gaffer.js, gaffer.wasm, gaffer.data), hands it
// the page's keys and pointer, shows its picture, and keeps the drive folders A: and B:
// in the browser's storage. The game calls the functions of `Gaffer` (host/web/browser.cpp).
'use strict';

(function () {
  const kWidth = 320;
  const kHeight = 200;
  const kEventFields = 6;
  // An animation frame this close before the game's next 60 Hz frame is that frame.
  const kFrameSlackMs = 8;
  // Enlargement by whole numbers before the page's smooth scaling, at most this much.
  const kMostEnlargement = 8;
  const Kind = { keyDown: 1, keyUp: 2, pointerMove: 3, buttonDown: 4, buttonUp: 5, lostFocus: 6,
    padButton: 7, padAxis: 8, pause: 9, fastForward: 10, hidden: 11 };
  // The page's own keys, which the game never sees: pause (laptops lack Pause, not F9)
  // and fast forward while held.
  const kPauseKeys = new Set(['Pause', 'F9']);
  const kFastForwardKeys = new Set(['F10', 'Tab']);

  const params = new URLSearchParams(location.search);
  const display = params.get('display') === 'cga' ? 'cga' : 'ega';
  // ?replay: the page plays a recording (Gaffer.replay) rather than a game of the player's.
  const replaying = params.has('replay');
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const statusLine = document.getElementById('status');
  const mark = document.getElementById('mark');
  const recordingButton = document.getElementById('recording');
  const fullscreenButton = document.getElementById('fullscreen');
  document.getElementById('display-' + display).setAttribute('aria-current', 'page');

  // The game's picture at 320x200, enlarged onto the canvas by whole numbers without
  // smoothing; the page then scales the canvas to its 4:3 box smoothly: sharp at any size.
  // Only the rectangles that changed are put and enlarged again.
  const picture = document.createElement('canvas');
  picture.width = kWidth;
  picture.height = kHeight;
  const pictureContext = picture.getContext('2d');
  const context = canvas.getContext('2d', { alpha: false });
  let frame = null; // the game's RGBA pixels, read in place in its memory

  const events = [];
  const usages = new Map(); // KeyboardEvent.code to USB usage ID, for the keys the game has
  const screenQuestions = []; // findText and readText calls waiting for a retrace
  let started = false;
  let running = false;
  let saving = false;
  let saveAgain = false;
  let recordingRequested = false;
  let wakeStill = null; // ends a still wait early: input came
  const fastForwardHeld = new Set(); // of kFastForwardKeys

  // `tone`: 'problem' (it stays, and no hint takes its place), 'note' (it stays until
  // a hint takes its place), or none (the first picture clears it).
  let statusTone = '';
  function setStatus(text, tone = '') {
    statusLine.textContent = text;
    statusTone = tone;
    statusLine.classList.toggle('problem', tone === 'problem');
    statusLine.classList.toggle('note', tone === 'note');
  }

  // Game pixels (x, y) to (x + w, y + h) onto the canvas.
  function drawPicture(x = 0, y = 0, w = kWidth, h = kHeight) {
    const across = canvas.width / kWidth;
    const down = canvas.height / kHeight;
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, x, y, w, h, x * across, y * down, w * across, h * down);
  }

  // The display pixels that differ from the whole picture `rgba` drawn afresh, for the
  // page's tests.
  function differencesFrom(rgba) {
    const fresh = document.createElement('canvas');
    fresh.width = kWidth;
    fresh.height = kHeight;
    fresh.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), kWidth, kHeight), 0, 0);
    const whole = document.createElement('canvas');
    whole.width = canvas.width;
    whole.height = canvas.height;
    const wholeContext = whole.getContext('2d', { alpha: false });
    wholeContext.imageSmoothingEnabled = false;
    wholeContext.drawImage(fresh, 0, 0, whole.width, whole.height);
    const expected = wholeContext.getImageData(0, 0, whole.width, whole.height).data;
    const shown = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    for (let i = 0; i < shown.length; i += 4) {
      if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) ++differing;
    }
    return differing;
  }

  function fitCanvas() {
    const box = canvas.getBoundingClientRect();
    const scale = window.devicePixelRatio || 1;
    const across = Math.min(kMostEnlargement, Math.max(1, Math.ceil((box.width * scale) / kWidth)));
    const down = Math.min(kMostEnlargement, Math.max(1, Math.ceil((box.height * scale) / kHeight)));
    if (canvas.width === across * kWidth && canvas.height === down * kHeight) return;
    canvas.width = across * kWidth;
    canvas.height = down * kHeight;
    drawPicture();
  }

  const Gaffer = {
    display,
    firstFrameMs: null, // page clock when the first picture was shown
    pictures: 0,        // pictures shown
    drivesSaved: true,  // the browser's storage holds the drives as the game left them
    ended: null,        // the game's exit status once it has ended
    retraces: 0,        // frames the game has waited for
    unsavedChanges: false,

    waitForFrame(deadlineMs, still) {
      ++this.retraces;
      if (still) {
        // The timer, or the player's input, whichever comes first.
        return new Promise((resolve) => {
          const timer = setTimeout(() => { wakeStill = null; resolve(); }, Math.max(0, deadlineMs - performance.now()));
          wakeStill = () => { clearTimeout(timer); wakeStill = null; resolve(); };
        });
      }
      return new Promise((resolve) => {
        const frame = () => {
          if (performance.now() >= deadlineMs - kFrameSlackMs) resolve();
          else requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
      });
    },

    takeEvents(heap, at, capacity) {
      if (window.GafferGamepad) window.GafferGamepad.poll((kind, a, x) => queue(kind, a, [x, 0, 0, 0]));
      const count = Math.min(events.length, capacity - (capacity % kEventFields));
      for (let i = 0; i < count; ++i) heap[at + i] = events[i];
      events.splice(0, count);
      return count;
    },

    // The game's whole picture lies in `buffer` from `at` on; `rects` holds x, y, w, h
    // of each part that changed. All are put before any is enlarged, so that the canvas
    // they are enlarged from changes once a picture, not between its draws.
    showPicture(buffer, at, rects) {
      if (!frame || frame.data.buffer !== buffer || frame.data.byteOffset !== at) {
        frame = new ImageData(new Uint8ClampedArray(buffer, at, kWidth * kHeight * 4), kWidth, kHeight);
      }
      for (let i = 0; i < rects.length; i += 4) pictureContext.putImageData(frame, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
      for (let i = 0; i < rects.length; i += 4) drawPicture(rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
      if (this.firstFrameMs === null) {
        this.firstFrameMs = performance.now();
        // The loading line goes; a problem or a note said while loading stays.
        if (statusTone === '') setStatus('');
      }
      ++this.pictures;
    },

    // Copies the drive folders to the browser's storage; a change made while a copy is
    // under way is copied once that one is done.
    saveDrives() {
      this.drivesSaved = false;
      if (saving) {
        saveAgain = true;
        return;
      }
      saving = true;
      Module.FS.syncfs(false, (error) => {
        saving = false;
        if (error) setStatus('Saved games could not be kept in this browser (' + describe(error) + ').', 'problem');
        if (saveAgain) {
          saveAgain = false;
          this.saveDrives();
        } else {
          this.drivesSaved = !error;
        }
      });
    },

    report(message) {
      console.error('gaffer: ' + message);
      setStatus(message, 'problem');
    },

    gameEnded(status) {
      running = false;
      for (const q of screenQuestions.splice(0)) q.resolve(null);
      this.ended = status;
      setStatus('The game has ended.');
      const again = document.createElement('button');
      again.type = 'button';
      again.textContent = 'Play again';
      again.addEventListener('click', () => location.reload());
      statusLine.append(again);
    },

    mark: '',  // the mark over the picture: paused, fast forward
    hint: '',  // what the watched game waits for

    showMark(text) {
      this.mark = text;
      mark.textContent = text;
      mark.hidden = text === '';
    },

    // The status line says what the game waits for, unless it tells of a problem; a
    // note stays until there is something to say.
    showHint(text) {
      this.hint = text;
      if (statusTone === 'problem' || this.ended !== null || (statusTone === 'note' && !text)) return;
      setStatus(text ? 'The game waits: ' + text + '.' : '');
    },

    takeRecordingRequest() {
      const asked = recordingRequested;
      recordingRequested = false;
      return asked;
    },

    // The session so far, as a file for a report or for --replay.
    offerRecording(bytes) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      link.download = 'gaffer-' + display + '-' + new Date().toISOString().replace(/[:.]/g, '-') + '.rec';
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      this.recordingsOffered = (this.recordingsOffered || 0) + 1;
      this.lastRecording = bytes;
    },

    // Plays the recording `bytes` (a Uint8Array), once, on a page opened with ?replay:
    // on drives of its own, in memory, never on the saved games kept in this browser.
    replay(bytes) {
      if (!replaying || started) throw new Error('a recording plays once, on a page opened with ?replay');
      setStatus('Loading the game\u2026');
      start(bytes);
    },

    addKey(code, usage) {
      usages.set(code, usage);
    },

    // For tests of the page, answered at the next retrace. findText resolves to where
    // the game's font shows `text` ({x, y} of its first character), or to null;
    // readText to the `count` characters shown from (x, y) on ('?' for a cell that is
    // no character); comparePicture to the number of the canvas's pixels that differ
    // from the game's whole picture drawn afresh.
    comparePicture() {
      return this.ask({ kind: 3 });
    },
    findText(text) {
      return this.ask({ kind: 1, text });
    },
    readText(x, y, count) {
      return this.ask({ kind: 2, x, y, count });
    },
    ask(question) {
      if (!running) return Promise.resolve(null);
      return new Promise((resolve) => screenQuestions.push({ ...question, resolve }));
    },
    takeScreenQuestion(writeText, setNumber) {
      if (screenQuestions.length === 0) return 0;
      const q = screenQuestions[0];
      if (q.kind === 1) writeText(q.text);
      else if (q.kind === 2) [q.x, q.y, q.count].forEach((n, i) => setNumber(i, n));
      return q.kind;
    },
    answerPictureQuestion(rgba) {
      screenQuestions.shift().resolve(differencesFrom(rgba));
    },
    answerScreenQuestion(at, text) {
      const q = screenQuestions.shift();
      if (q.kind === 2) q.resolve(text);
      else q.resolve(at < 0 ? null : { x: at % kWidth, y: Math.floor(at / kWidth) });
    },
  };
  window.Gaffer = Gaffer;

  function describe(error) {
    return (error && (error.message || error.name || error.errno)) || String(error);
  }

  // The drive folders come from the browser's storage before the game starts, once
  // any damage there is mended (storage.js).
  function mountDrives() {
    const FS = Module.FS;
    const IDBFS = FS.filesystems.IDBFS;
    FS.mkdir('/drives');
    FS.mount(IDBFS, {}, '/drives');
    Module.addRunDependency('drives');
    window.GafferStorage.mend(IDBFS, '/drives', (unchecked, told) => {
      FS.syncfs(true, (error) => {
        if (error && unchecked) {
          setStatus('This browser keeps no saved games here (' + describe(unchecked) + '): they last until the page closes.', 'problem');
        } else if (error) {
          setStatus('A saved game kept in this browser could not be loaded (' + describe(error) + '); the others are here, ' +
            'and new saves are kept.', 'problem');
        } else if (unchecked) {
          setStatus('The saved games kept in this browser could not be checked for damage (' + describe(unchecked) + ').', 'problem');
        } else if (told) {
          setStatus(told, 'note');
        }
        Module.removeRunDependency('drives');
      });
    });
  }

  // --- Input: queued as six numbers an event, taken by the game at each retrace.

  function queue(kind, a, point) {
    const p = point || [0, 0, 0, 0];
    events.push(kind, a, p[0], p[1], p[2], p[3]);
    if (wakeStill) wakeStill();
  }

  // A point in page pixels from the picture's top-left, with the picture's size.
  function picturePoint(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top),
      Math.round(box.width), Math.round(box.height)];
  }

  function keyUsage(code) {
    return running && usages.has(code) ? usages.get(code) : -1;
  }

  // The function keys stay the browser's (reload, full screen, its tools) as well.
  function keepFromBrowser(event) {
    return !/^F\d+$/.test(event.code);
  }

  window.addEventListener('keydown', (event) => {
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter')) {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    if (event.ctrlKey || event.metaKey) return; // the browser's own shortcuts
    if (running && kPauseKeys.has(event.code)) {
      event.preventDefault();
      if (!event.repeat) queue(Kind.pause, 0);
      return;
    }
    if (running && kFastForwardKeys.has(event.code)) {
      event.preventDefault();
      fastForwardHeld.add(event.code);
      queue(Kind.fastForward, 0, [1, 0, 0, 0]);
      return;
    }
    const usage = keyUsage(event.code);
    if (usage < 0) return;
    if (keepFromBrowser(event)) event.preventDefault();
    // The game's keyboard makes its own repeat, at the PC's rate.
    if (!event.repeat) queue(Kind.keyDown, usage);
  });
  window.addEventListener('keyup', (event) => {
    if (kPauseKeys.has(event.code)) return;
    if (kFastForwardKeys.has(event.code)) {
      event.preventDefault();
      fastForwardHeld.delete(event.code);
      if (fastForwardHeld.size === 0) queue(Kind.fastForward, 0, [0, 0, 0, 0]);
      return;
    }
    const usage = keyUsage(event.code);
    if (usage < 0) return;
    if (keepFromBrowser(event)) event.preventDefault();
    queue(Kind.keyUp, usage);
  });

  stage.addEventListener('mousemove', (event) => queue(Kind.pointerMove, 0, picturePoint(event)));
  stage.addEventListener('mousedown', (event) => {
    event.preventDefault();
    canvas.focus();
    queue(Kind.buttonDown, event.button, picturePoint(event));
  });
  // A button let go anywhere is let go: the game must not think it still held.
  window.addEventListener('mouseup', (event) => queue(Kind.buttonUp, event.button, picturePoint(event)));
  stage.addEventListener('contextmenu', (event) => event.preventDefault());

  // Touch and pen: the pointer follows the finger, and a tap is a click of the first button.
  function touchEvent(kind) {
    return (event) => {
      if (event.pointerType === 'mouse') return;
      event.preventDefault(); // and no mouse events made up from the touch
      const point = picturePoint(event);
      queue(Kind.pointerMove, 0, point);
      if (kind !== Kind.pointerMove) queue(kind, 0, point);
    };
  }
  stage.addEventListener('pointerdown', touchEvent(Kind.buttonDown));
  stage.addEventListener('pointermove', touchEvent(Kind.pointerMove));
  stage.addEventListener('pointerup', touchEvent(Kind.buttonUp));
  stage.addEventListener('pointercancel', touchEvent(Kind.buttonUp));

  // Fast forward's keys come up unseen too.
  function lostFocus() {
    queue(Kind.lostFocus, 0);
    if (fastForwardHeld.size > 0) {
      fastForwardHeld.clear();
      queue(Kind.fastForward, 0, [0, 0, 0, 0]);
    }
  }
  window.addEventListener('blur', lostFocus);
  // The game stands while the page is hidden, and goes on where it stood.
  document.addEventListener('visibilitychange', () => {
    const hidden = document.visibilityState === 'hidden';
    queue(Kind.hidden, 0, [hidden ? 1 : 0, 0, 0, 0]);
    if (!hidden) return;
    lostFocus();
    if (!Gaffer.drivesSaved && running) Gaffer.saveDrives();
  });

  // Closing the tab on a game changed since it was saved asks first, as the window does.
  window.addEventListener('beforeunload', (event) => {
    if (!running || !Gaffer.unsavedChanges) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // --- Full screen: the stage with the picture at 4:3 on black.

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }
  fullscreenButton.addEventListener('click', toggleFullscreen);
  recordingButton.addEventListener('click', () => {
    recordingRequested = running;
  });
  new ResizeObserver(fitCanvas).observe(canvas);

  // --- Start.

  // With `recording`, the game plays it back from a file of its own.
  function start(recording) {
    started = true;
    window.Module = {
      arguments: (display === 'cga' ? ['--cga'] : [])
        .concat(['2', 'max'].includes(params.get('fast')) ? ['--fast-forward-' + params.get('fast')] : [])
        .concat(recording ? ['--replay', '/recording'] : []),
      canvas,
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      preRun: [recording ? () => Module.FS.writeFile('/recording', recording) : mountDrives],
      onRuntimeInitialized: () => {
        running = true;
        canvas.focus();
      },
      onAbort: (what) => setStatus('The game stopped on a fault (' + what + '). Reload the page to play again.', 'problem'),
    };
    const script = document.createElement('script');
    script.src = 'gaffer.js';
    script.onerror = () => setStatus('The game could not be loaded (gaffer.js).', 'problem');
    document.body.append(script);
  }

  if (replaying) {
    // A replay touches no saved game, so it needs no claim on the drives.
    document.title = 'Gaffer - replay';
    // The recording chosen as a file, or dropped anywhere on the page.
    const play = async (files) => {
      if (files.length === 1 && !started) Gaffer.replay(new Uint8Array(await files[0].arrayBuffer()));
    };
    const chooser = document.createElement('input');
    chooser.type = 'file';
    chooser.id = 'replay-file';
    chooser.addEventListener('change', () => play(chooser.files));
    document.addEventListener('dragover', (event) => {
      if (started) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      if (event.dataTransfer) play(event.dataTransfer.files);
    });
    setStatus('A recording to play (or drop it on the page): ');
    statusLine.append(chooser);
  } else if (navigator.locks) {
    // Two pages on the same drives would overwrite each other's saved games: one plays.
    navigator.locks.request('gaffer-drives', { ifAvailable: true }, (lock) => {
      if (!lock) {
        setStatus('Gaffer is already open in another tab or window of this browser. Close it there to play here.', 'problem');
        return undefined;
      }
      start();
      return new Promise(() => {}); // held for as long as the page is open
    });
  } else {
    start();
  }
})();
