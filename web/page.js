// The page's side of the game: the profile kept on IndexedDB, one tab at a time, the
// 16-bit screen copied to the canvas, touches, clicks and keys handed to the game in
// canvas pixels and key names, the full screen, leaving the page, and the service worker
// that keeps the game for playing offline. The game itself (morlavia.js, .wasm, .data)
// calls morlaviaPresent and morlaviaStored below; everything else it asks through
// the exported morlavia_* functions.
'use strict';

var Module = (function () {
  var Width = 320, Height = 240;
  var ProfileDirectory = '/profile';
  var OffCanvas = 0xffff;
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var picture = context.createImageData(Width, Height);
  var rgba = new Uint32Array(picture.data.buffer);
  var message = document.getElementById('message');
  var fullscreenButton = document.getElementById('fullscreen');
  var started = false;

  // The page's own words follow the language the address gives the game, else the
  // browser's (as a new profile does): English for any en..., Spanish otherwise.
  var asked = new URLSearchParams(location.search).get('MORLAVIA_LANGUAGE');
  var english = /^en/i.test(asked || navigator.language || '');
  if (english) {
    document.documentElement.lang = 'en';
    fullscreenButton.title = 'Full screen';
    fullscreenButton.setAttribute('aria-label', 'Full screen');
  }

  // Says a text (Spanish, English) where the game would be.
  function say(spanish, englishText) {
    var text = english ? englishText : spanish;
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
  }

  // RGB565 to the canvas's RGBA (little-endian words: A B G R), each channel widened by
  // repeating its top bits, as SDL does for a 16-bit screen.
  var widened = new Uint32Array(65536);
  for (var v = 0; v < 65536; ++v) {
    var r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    widened[v] = 0xff000000 | (((b << 3) | (b >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((r << 3) | (r >> 2));
  }

  // The game's screen rows top to bottom - 1 (RGB565 at pixels, pitch bytes a row) onto
  // the canvas.
  function present(pixels, pitch, top, bottom) {
    var heap = Module.HEAPU16;
    for (var y = top; y < bottom; ++y) {
      var from = (pixels + y * pitch) >> 1, to = y * Width;
      for (var x = 0; x < Width; ++x)
        rgba[to + x] = widened[heap[from + x]];
    }
    context.putImageData(picture, 0, 0, 0, top, Width, bottom - top);
    if (Module.firstFrameMs === undefined) {
      Module.firstFrameMs = performance.now();  // since the page's navigation began
      console.log('morlavia: first frame ' + Module.firstFrameMs.toFixed(0) + ' ms after the page began loading');
    }
  }

  // Keeping the profile: every store the game makes is written to IndexedDB at once, one
  // sync at a time (a store made during a sync is written by the next). A store answers
  // the outcome of the last sync that ended: a refused one (the browser's storage full or
  // gone) makes the game say it could not keep its files, as it does for a full card.
  // A database that could not be read is never written over (it may hold a profile the
  // game could not see): the game plays on, every store refused, as on a card that fails.
  var syncing = false, syncAgain = false, lastSyncFailed = false, unreadable = false;
  function syncProfile() {
    if (unreadable)
      return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, function (error) {
      syncing = false;
      if (error && !lastSyncFailed)  // said once, until a write works again
        console.error('morlavia: the profile could not be written to IndexedDB: ' + error);
      lastSyncFailed = !!error;
      if (syncAgain) {
        syncAgain = false;
        syncProfile();
      }
    });
  }
  function stored() {
    syncProfile();
    return lastSyncFailed || unreadable ? -1 : 0;
  }

  // One tab at a time on the profile: the lock is held for as long as the page lives.
  function holdProfile(granted) {
    if (!navigator.locks) {
      granted(true);  // no Web Locks (an old browser): nothing to exclude with
      return;
    }
    navigator.locks.request('morlavia-profile', { ifAvailable: true }, function (lock) {
      granted(!!lock);
      return lock ? new Promise(function () {}) : undefined;
    });
  }

  // The page's address may set the game's MORLAVIA_* variables (the tests' seed, held
  // screens and loop counts): ?MORLAVIA_SEED=7&MORLAVIA_HOLD_MS=1.
  function readSettings() {
    new URLSearchParams(location.search).forEach(function (value, name) {
      if (/^MORLAVIA_[A-Z_]+$/.test(name))
        Module.ENV[name] = value;
    });
  }

  // Told once, at a profile's first visit: what is kept lives in this browser, and goes
  // with the site's data. The first touch or key puts it away.
  function tellWhereTheProfileLives() {
    var note = document.getElementById('note');
    note.textContent = english
      ? 'Morlavia keeps your matches, statistics and achievements in this browser: clearing the site\'s data removes them.'
      : 'Morlavia guarda tus partidas, estadísticas y logros en este navegador: si borras los datos del sitio, se pierden.';
    note.hidden = false;
    var putAway = function () { note.hidden = true; };
    window.addEventListener('pointerdown', putAway, { once: true });
    window.addEventListener('keydown', putAway, { once: true });
  }

  // Before the game starts: the lock, then the profile read back from IndexedDB.
  function openProfile() {
    Module.addRunDependency('profile');
    holdProfile(function (granted) {
      if (!granted) {
        say('Morlavia ya está abierto en otra pestaña o ventana de este navegador. ' +
            'Ciérrala y vuelve a cargar esta página para jugar aquí.',
            'Morlavia is already open in another tab or window of this browser. ' +
            'Close it and reload this page to play here.');
        return;
      }
      var fs = Module.FS;
      fs.mkdir(ProfileDirectory);
      fs.mount(fs.filesystems.IDBFS, {}, ProfileDirectory);
      fs.syncfs(true, function (error) {
        if (error) {
          unreadable = true;
          console.error('morlavia: the profile could not be read from IndexedDB (' + error +
                        '): this visit keeps nothing, and leaves what the browser holds as it is');
        }
        else if (fs.readdir(ProfileDirectory).every(function (name) { return name === '.' || name === '..'; }))
          tellWhereTheProfileLives();  // nothing kept yet: the first visit
        if (navigator.storage && navigator.storage.persist)
          navigator.storage.persist();
        Module.removeRunDependency('profile');
      });
    });
  }

  // Pointer positions as canvas pixels; OffCanvas on the black border.
  function canvasPoint(event) {
    var box = canvas.getBoundingClientRect();
    var x = Math.floor((event.clientX - box.left) * Width / box.width);
    var y = Math.floor((event.clientY - box.top) * Height / box.height);
    if (x < 0 || y < 0 || x >= Width || y >= Height)
      return [OffCanvas, OffCanvas];
    return [x, y];
  }
  function onControl(event) {
    return fullscreenButton.contains(event.target);
  }
  // The keys whose browser meaning (scrolling, focus, going back, the browser's help)
  // would get in the game's way; every other key keeps its meaning too (F5, F12).
  var ownKeys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', ' ', 'Tab', 'Backspace', 'Enter',
                 'PageUp', 'PageDown', 'F1', 'Escape'];
  function listen() {
    window.addEventListener('pointermove', function (event) {
      if (!started) return;
      var at = canvasPoint(event);
      Module._morlavia_pointer(at[0], at[1]);
    });
    window.addEventListener('pointerdown', function (event) {
      if (onControl(event)) return;
      event.preventDefault();
    }, { passive: false });
    window.addEventListener('pointerup', function (event) {
      if (!started || onControl(event) || event.button !== 0) return;
      event.preventDefault();
      var at = canvasPoint(event);
      Module._morlavia_touch(at[0], at[1]);
    }, { passive: false });
    // No double-tap zoom, no long-press menu, no page scroll.
    ['touchstart', 'touchmove', 'dblclick', 'contextmenu', 'gesturestart', 'selectstart'].forEach(function (name) {
      window.addEventListener(name, function (event) {
        if (!onControl(event)) event.preventDefault();
      }, { passive: false });
    });
    window.addEventListener('keydown', function (event) {
      if (event.key === 'F11') {
        event.preventDefault();
        toggleFullscreen();
        return;
      }
      if (!started || event.ctrlKey || event.altKey || event.metaKey) return;
      if (ownKeys.indexOf(event.key) >= 0)
        event.preventDefault();
      Module.ccall('morlavia_key', null, ['string'], [event.code.indexOf('Numpad') === 0 ? 'Numpad' + event.key : event.key]);
    });
    window.addEventListener('resize', function () {
      if (started) Module._morlavia_redraw();
    });
    // Leaving the page (closing the tab, going to another app) ends no function of the
    // game's: what it keeps at its end is stored now, and written to IndexedDB.
    var leaving = function () {
      if (!started) return;
      Module._morlavia_page_hidden();
      syncProfile();
    };
    window.addEventListener('pagehide', leaving);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') leaving();
    });
  }

  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement;
  }
  function toggleFullscreen() {
    var root = document.documentElement;
    if (fullscreenElement())
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    else if (root.requestFullscreen)
      root.requestFullscreen().catch(function () {});
    else if (root.webkitRequestFullscreen)
      root.webkitRequestFullscreen();
  }
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
    fullscreenButton.hidden = false;
    fullscreenButton.addEventListener('click', toggleFullscreen);
  }

  // The service worker keeps the page's files for playing offline.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('morlavia: no offline copy: ' + error);
      });
    });
  }

  if (typeof WebAssembly !== 'object')
    say('Este navegador no puede ejecutar Morlavia: le falta WebAssembly.',
        'This browser cannot run Morlavia: it lacks WebAssembly.');

  listen();
  return {
    preRun: [readSettings, openProfile],
    onRuntimeInitialized: function () { started = true; },
    morlaviaPresent: present,
    morlaviaStored: stored,
    morlaviaToggleFullscreen: toggleFullscreen,
    morlaviaSynced: function () { return !syncing && !syncAgain; },
    morlaviaEnded: function () {
      started = false;
      syncProfile();
      say('Has salido de Morlavia. Vuelve a cargar la página para jugar otra vez.',
          'You have left Morlavia. Reload the page to play again.');
    },
    morlaviaFailed: function () {
      say('Morlavia no ha podido empezar en este navegador. La consola del navegador dice por qué.',
          'Morlavia could not start in this browser. The browser\'s console says why.');
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    onAbort: function (what) {
      say('Morlavia se ha detenido por un error (' + what + '). Vuelve a cargar la página.',
          'Morlavia stopped on an error (' + what + '). Reload the page.');
    },
  };
})();
