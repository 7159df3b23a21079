// Keeps the page, its program (with the help text built in), its manifest
// and its icons after the first visit, so the page opens with no network.
// The cache is named by the version and the files: a new version is kept
// whole in a cache of its own, and takes over once no page of the old one
// is open, at the next visit, when the old cache is removed. Until then every page is
// served by the worker it started with, from its own cache: never a mix.
const cacheName = '@VORSA_CACHE_NAME@';
const files = ['@VORSA_WEB_FILE_LIST@'];

self.addEventListener('install', (event) => {
  // Past the browser's own cache: the files as the server has them now.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('vorsa-') && name !== cacheName).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
