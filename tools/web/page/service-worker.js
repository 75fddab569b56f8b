// Keeps the game's files so it starts without a network after the first visit. The cache's
// name carries the build's stamp (tools/web.sh writes it), so a new build replaces the old
// files whole rather than mixing them.
"use strict";
const CACHE = "brindle-@BUILD@";
const FILES = ["./", "index.html", "storage.js", "page.js", "brindle.js", "brindle.wasm", "brindle.data",
               "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("brindle-") && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
