// Keeps the site's own files, so that the calculator starts without the network once it has
// been opened. web.sh writes the version and the list of files. A new version is fetched from
// the network, never from the browser's HTTP cache (which may still hold the old files), and
// waits until the page asks for it at its next start.
"use strict";
const CACHE = "tabrelle-@VERSION@";
const FICHIERS = [/*@FICHIERS@*/];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) =>
    c.addAll(FICHIERS.map((f) => new Request(f, { cache: "reload" })))));
});

// The page takes a waiting version at its start, before it runs.
self.addEventListener("message", (e) => {
  if (e.data === "prends") self.skipWaiting();
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== self.location.origin) return;
  e.respondWith(caches.open(CACHE).then((c) =>
    c.match(e.request, { ignoreSearch: true }).then((r) => r || fetch(e.request))));
});
