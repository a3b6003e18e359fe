// File / Share link: the lesson in the address itself, so that a link
// brings it back anywhere with no server. The fragment (which a browser
// never sends to a server) holds the lesson's bytes, as Save lesson writes
// them, compressed (deflate) and written in base64url; opening the address
// reads them as Read lesson does.
import { shareLinkMaxChars } from './tables.js';

const prefix = '#lesson=';

async function through(stream, bytes) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await out.arrayBuffer());
}

function base64url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  return Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
}

// The page's address with the lesson `bytes` in its fragment.
export async function addressOfLesson(bytes) {
  const packed = await through(new CompressionStream('deflate-raw'), bytes);
  return `${location.href.split('#')[0]}${prefix}${base64url(packed)}`;
}

// The lesson's bytes in the address the page was opened with; null when it
// holds none. A damaged fragment gives what it holds, which the core then
// refuses as no lesson.
export async function lessonOfAddress(hash = location.hash) {
  if (!hash.startsWith(prefix)) return null;
  let packed;
  try {
    packed = fromBase64url(hash.slice(prefix.length));
  } catch {
    return new TextEncoder().encode(hash);
  }
  try {
    return await through(new DecompressionStream('deflate-raw'), packed);
  } catch {
    return packed;
  }
}

// File / Share link: the address on the clipboard (or shown, where the
// browser refuses), or, when it is longer than an address may be where
// pupils paste it, the lesson file instead. `page` has core, act, status,
// showHelp and saveLesson.
export async function shareLesson(page) {
  let bytes = null;
  page.act(() => { bytes = page.core.saveLesson(); });
  const address = await addressOfLesson(bytes);
  const caption = document.querySelector('[data-command="share-link"]').textContent;
  if (address.length > shareLinkMaxChars) {
    page.showHelp(page.core.textWith(1197, address.length, shareLinkMaxChars), caption);
    page.saveLesson();
    return;
  }
  try {
    await navigator.clipboard.writeText(address);
    page.status(page.core.text(1196));
  } catch {
    page.showHelp(page.core.textWith(1198, address), caption);
  }
}

// The lesson of the address the page was opened with, read as Read lesson reads a file.
export async function readSharedLesson(page) {
  const bytes = await lessonOfAddress();
  if (bytes) page.act(() => page.core.readLesson(page.core.text(1199), bytes));
}
