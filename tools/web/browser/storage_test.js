// The page's copies to IndexedDB: one at a time, and saves during one ask for exactly one
// more, whatever their number; a failed copy is said as such and the next still runs.
"use strict";
const assert = require("assert");
const { makeStorageSync } = require("../page/storage.js");

function harness() {
  const pending = [];
  const lines = [];
  const storage = makeStorageSync((done) => pending.push(done), (line) => lines.push(line));
  return { storage, pending, lines, finish: (error) => pending.shift()(error) };
}

// during[i]: how many saves arrive while copy i runs; one save starts the first copy.
const cases = [
  { name: "one save, one copy", during: [], copies: 1 },
  { name: "three saves during a copy make one more copy", during: [3], copies: 2 },
  { name: "saves during each copy", during: [1, 2], copies: 3 },
];
for (const c of cases) {
  const h = harness();
  h.storage.sync();
  let copies = 0;
  while (h.pending.length) {
    for (let s = 0; s < (c.during[copies] || 0); ++s) h.storage.sync();
    assert.strictEqual(h.pending.length, 1, c.name + ": a save during a copy started another at once");
    h.finish(null);
    ++copies;
  }
  assert.strictEqual(copies, c.copies, c.name);
  assert.deepStrictEqual(h.lines, Array(c.copies).fill("Storage: sync done"), c.name);
  assert.strictEqual(h.storage.isRunning(), false, c.name);
}

{
  const h = harness();
  h.storage.sync();
  h.storage.sync();
  h.finish("QuotaExceededError");
  assert.deepStrictEqual(h.lines, ["Storage: sync failed: QuotaExceededError"]);
  assert.strictEqual(h.pending.length, 1, "the save asked for during the failed copy still runs");
  h.finish(null);
  assert.deepStrictEqual(h.lines.slice(1), ["Storage: sync done"]);
}
console.log("storage test passed");
