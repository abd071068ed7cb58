// The page offline: once opened from a web server, its own files are kept
// in the browser's cache and served from there, so it opens and steps with
// no network at all. Nothing else is fetched or kept. scripts/web.sh writes
// the site's digest into VERSION, so a new build replaces the files kept
// from an older one as soon as the page is next opened on the network.
const VERSION = "@SITE_VERSION@";
const CACHE = `hamming-${VERSION}`;
// The about page's pictures, listed by scripts/web.sh as it copies them.
const PICTURES = "@SITE_PICTURES@".split(" ").filter(Boolean);
const FILES = ["./", "index.html", "boot.js", "app.js", "style.css", "icon.svg", ...PICTURES];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

// The files of older builds go.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("hamming-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// The page's own files from the cache, the network only for what it lacks.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((kept) => kept ?? fetch(request)),
    ),
  );
});
