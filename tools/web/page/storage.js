// Copies of the game's files to the browser's IndexedDB, one at a time: a save while a copy
// runs asks for one more after it (several saves then make one copy), so the last save always
// reaches the storage and no two copies overlap. Each copy is one IndexedDB transaction, which
// completes whole or not at all: a tab closed during it keeps the state of the copy before.
"use strict";

// syncfs(callback): starts one copy, calling callback(error) when it is stored or failed.
function makeStorageSync(syncfs, log) {
  let running = false;
  let again = false;
  function sync() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    syncfs((error) => {
      running = false;
      log(error ? "Storage: sync failed: " + error : "Storage: sync done");
      if (again) {
        again = false;
        sync();
      }
    });
  }
  return { sync, isRunning: () => running };
}

if (typeof module !== "undefined") module.exports = { makeStorageSync };
