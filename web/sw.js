// The game's service worker. It keeps every file of one build in a cache of its own and answers from it,
// so the game starts and plays with no network at all. scripts/web fills in the build and its files.
const BUILD = '@BUILD@';
const FILES = [@FILES@];
const CACHE = 'pocket-holdem-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

// A new build replaces the old one's cache, and takes over the pages already open.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('pocket-holdem-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The game's own files come from the cache. Requests to other sites (the promotion list and its
// pictures) are none of the worker's business: the browser makes them as it would without one.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)));
});
