// The page around the game: the persistent storage, the back button, the first touch (sound,
// full screen, landscape), the request to turn the device, and the offline cache.
"use strict";

const TURN_TEXTS = {
  en: "Please turn your device to landscape.",
  de: "Bitte dreh dein Gerät ins Querformat.",
  es: "Gira tu dispositivo a horizontal, por favor.",
  fr: "Tourne ton appareil en mode paysage, s'il te plaît.",
  it: "Ruota il dispositivo in orizzontale, per favore.",
  pt: "Gira o teu dispositivo para a horizontal, por favor.",
};
(function showTurnText() {
  const language = (navigator.language || "en").slice(0, 2).toLowerCase();
  document.getElementById("turn-text").textContent = TURN_TEXTS[language] || TURN_TEXTS.en;
  document.documentElement.lang = TURN_TEXTS[language] ? language : "en";
})();

// Where the game keeps its files; the browser's IndexedDB holds them between visits.
const DATA_FOLDER = "/data";

// The copies to IndexedDB (storage.js), started once the file system is there.
const storage = makeStorageSync((done) => FS.syncfs(false, done), (line) => console.log(line));

var Module = {
  canvas: document.getElementById("canvas"),
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  // When the first picture was shown, in ms of performance.now() (the benchmark reads it).
  onFirstPicture: () => { Module.firstPictureAt = performance.now(); },
  preRun: [() => {
    FS.mkdir(DATA_FOLDER);
    FS.mount(IDBFS, {}, DATA_FOLDER);
    Module.addRunDependency("stored files");
    FS.syncfs(true, (error) => {
      if (error) console.log("Storage: cannot read the stored files: " + error);
      Module.removeRunDependency("stored files");
    });
    // Every file the game writes is renamed into place when complete (the atomic write), so
    // a rename into the data folder is the moment a save is done.
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (String(to).startsWith(DATA_FOLDER + "/")) storage.sync();
      return result;
    };
  }],
};

document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden" && typeof FS !== "undefined") storage.sync();
});
window.addEventListener("pagehide", () => { if (typeof FS !== "undefined") storage.sync(); });

// The browser's back button or gesture is the game's back key. The page keeps one entry of
// its own in the history, so going back stays on the page.
history.pushState({ brindle: true }, "");
window.addEventListener("popstate", () => {
  history.pushState({ brindle: true }, "");
  if (Module._brindle_back) Module._brindle_back();
});

// Browsers start sound only after a touch or a press, and allow full screen and the
// orientation lock only then.
function firstTouch() {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === "suspended") audio.resume();
  if (matchMedia("(pointer: coarse)").matches && document.documentElement.requestFullscreen && !document.fullscreenElement) {
    document.documentElement.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock("landscape") : null)
      .catch(() => {});
  }
}
for (const type of ["touchend", "pointerup", "keydown"]) window.addEventListener(type, firstTouch, { passive: true });

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  navigator.serviceWorker.register("service-worker.js").catch((error) => console.log("Offline cache: " + error));
}
