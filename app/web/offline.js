// The page as a school relies on it: kept by its service worker (sw.js)
// for use with no network, and a reload or a closed tab with work on the
// page asks first, as the desktop asks before Exit.

// Registers the worker and, on the first visit, hands it the files this
// load fetched before it served the page. Resolves when they are kept.
export async function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  try {
    // A page the worker served already had every file kept as it came.
    const served = Boolean(navigator.serviceWorker.controller);
    const registration = await navigator.serviceWorker.register('sw.js');
    await navigator.serviceWorker.ready;
    if (served) {
      document.documentElement.dataset.offline = 'kept';
      return;
    }
    const files = [location.href.split('#')[0], ...performance.getEntriesByType('resource').map((entry) => entry.name)];
    const done = new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('message', (event) => { if (event.data?.kept !== undefined) resolve(); });
    });
    (registration.active || navigator.serviceWorker.controller).postMessage({ keep: [...new Set(files)] });
    await done;
    document.documentElement.dataset.offline = 'kept';
  } catch { /* the page works, only not without a network */ }
}

// `hasWork()` says whether leaving the page would lose something.
export function askBeforeLeaving(hasWork) {
  addEventListener('beforeunload', (event) => {
    if (!hasWork()) return;
    event.preventDefault();
    event.returnValue = true;
  });
}
