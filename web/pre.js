// Runs inside the game's module before it starts: where its files live, and two helpers the SDL build
// expects from a newer compiler runtime.
Module.preRun = Module.preRun || [];

// SDL's Web Audio code resumes its audio context through this: browsers start one suspended until the
// player's first tap, click or key.
var autoResumeAudioContext = function(ctx, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'touchend'].forEach(function(event) {
    elements.forEach(function(element) {
      if (element) {
        element.addEventListener(event, function() {
          if (ctx.state === 'suspended') ctx.resume();
        }, { once: true });
      }
    });
  });
};
// SDL calls its audio callback through the function table with this.
var dynCall = function(sig, ptr, args) {
  return wasmTable.get(ptr).apply(null, args || []);
};

if (typeof process === 'object' && process.versions && process.versions.node) {
  // Under node (the tests) the machine's files are under /host: scripts, data folders, screenshots.
  Module.preRun.push(function() {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
  });
} else {
  // In a page the saves live in IndexedDB. The folder is read in before the game starts; every replaced
  // file brings a sync (one IndexedDB transaction for all changes), and so does leaving the page.
  Module.preRun.push(function() {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('quillon-save');
    FS.syncfs(true, function(error) {
      if (error) console.error('quillon: cannot read the saved games: ' + error);
      removeRunDependency('quillon-save');
    });
  });
  var syncing = false, again = false;
  Module.qlSyncSoon = function() {
    if (syncing) { again = true; return; }
    syncing = true;
    setTimeout(function() {
      FS.syncfs(false, function(error) {
        if (error) console.error('quillon: cannot save to IndexedDB: ' + error);
        syncing = false;
        if (again) { again = false; Module.qlSyncSoon(); }
        else if (Module.onSaved) Module.onSaved();
      });
    }, 0);
  };
  // Removed files and anything else not written through the game's file replacement.
  setInterval(function() { if (Module.calledRun) Module.qlSyncSoon(); }, 2000);
  addEventListener('pagehide', function() { Module.qlSyncSoon(); });
  addEventListener('visibilitychange', function() { if (document.visibilityState === 'hidden') Module.qlSyncSoon(); });
  if (!Module.arguments) {
    Module.arguments = ['--data-dir', '/save', '--assets', '/assets'];
    // "?trace" in the address: scene changes and the first frame go to the console (the browser test reads them).
    if (/[?&]trace\b/.test(location.search)) Module.arguments.push('--trace');
  }
}
