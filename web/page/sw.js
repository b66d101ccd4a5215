// The page's service worker: keeps every file of the page in a cache of its own, so that a page
// once opened from a web server opens and calculates without it. The build puts the list of the
// page's files and their content's hash in front of this text (web/make-offline-list.py): a new
// build's worker fills a new cache and drops the old ones.
"use strict";

const cacheName = "ferolka-" + FerolkaPageVersion;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(FerolkaPageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    const dropOld = caches.keys().then((names) => Promise.all(
        names.filter((name) => name.startsWith("ferolka-") && name !== cacheName).map((name) => caches.delete(name))));
    event.waitUntil(dropOld.then(() => self.clients.claim()));
});

// The cached file first (the page's files change only with a new build, and so a new worker);
// what the cache does not hold comes from the server.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.open(cacheName).then((cache) => cache.match(event.request, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(event.request)));
});
