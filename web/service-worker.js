// Keeps the page's files for use without a network. The build writes its version below, made from
// the files themselves, so a new build is a new worker: it fetches the new files and, once it is
// in charge, drops the old ones. Until then the old page keeps running from the old files.
"use strict";
const version = "@PAGE_VERSION@";
const files = @PAGE_FILES@;
const cacheName = `blockpaint-${version}`;

self.addEventListener("install", (event) => {
  // Revalidated with the server, so no file comes from an older build held in the HTTP cache.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("blockpaint-") && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache, everything else from the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept ?? fetch(request)));
});
