// The page's service worker: the site keeps working with no network.
// Every file comes from the network while there is one, so that a new
// version replaces the old one at the next visit; each answer is kept, and
// with no network the kept one is served.
const kept = 'plotvane-site';

self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

const ours = (url) => new URL(url).origin === self.location.origin;

async function keep(cache, request, response) {
  if (response.ok && response.type === 'basic') await cache.put(request, response.clone());
  return response;
}

async function fromNetworkOrKept(request) {
  const cache = await caches.open(kept);
  try {
    // Asked again of the server each time (a page's request cannot take new options: its address can).
    return await keep(cache, request, await fetch(request.url, { cache: 'no-cache', credentials: 'same-origin' }));
  } catch (offline) {
    const answer = await cache.match(request, { ignoreSearch: true });
    if (answer) return answer;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || !ours(event.request.url)) return;
  event.respondWith(fromNetworkOrKept(event.request));
});

// The files the page loaded before this worker served it, to keep too.
self.addEventListener('message', (event) => {
  const files = Array.isArray(event.data?.keep) ? event.data.keep.filter(ours) : [];
  event.waitUntil(caches.open(kept).then((cache) => Promise.all(files.map(async (file) => {
    try {
      await keep(cache, file, await fetch(file));
    } catch { /* kept at the next visit */ }
  }))).then(() => event.source?.postMessage({ kept: files.length })));
});
