// Runs before the game starts in the page (emscripten --pre-js).

// The data folder (saves, slot pictures, settings) is kept in the browser's IndexedDB:
// it is read in before main() and each finished write is copied back (hwPersist, called
// by the program after every atomic write or delete).
Module['arguments'] = ['--data-dir', '/data'];
// index.html?scene=N starts in scene N (as --scene N does), for trying a scene out.
(function () {
  var m = /[?&]scene=(\d+)/.exec(location.search);
  if (m) Module['arguments'].push('--scene', m[1]);
})();
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('hw-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('hellworks: the saved data could not be read: ' + err);
    removeRunDependency('hw-data');
  });
});

(function () {
  var busy = false;
  var again = false;
  Module['hwPersisted'] = 0;  // copies finished (the browser test waits on it)
  Module['hwPersist'] = function persist() {
    if (busy) {  // one copy at a time; the last write is always copied after
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('hellworks: the data could not be stored: ' + err);
      else Module['hwPersisted']++;
      if (again) {
        again = false;
        persist();
      }
    });
  };
})();

// The build index of the scene shown (-1 while none is), for the page and its test.
Module['hwBuildIndex'] = function () {
  if (!calledRun) return -1;  // the program is not running yet
  return Module['_hw_web_build_index']();
};

// Browsers keep audio silent until a gesture: the first tap, click or key resumes it.
(function () {
  function unlock() {
    var sdl = Module['SDL2'];
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (ctx && ctx.state !== 'suspended') {
      ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (t) {
        window.removeEventListener(t, unlock, true);
      });
    }
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (t) {
    window.addEventListener(t, unlock, true);
  });
})();
