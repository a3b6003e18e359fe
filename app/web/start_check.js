// A plain script, so that it runs where the page's modules cannot: opened
// as a file, the browser refuses every module, and the page would stay
// dead without a word. The words are the catalog's (start_texts.js).
'use strict';

// Shows why the page cannot start, in place of the window.
function showStartFailure(which) {
  const all = self.plotvaneStartTexts || {};
  // The first of the reader's languages that has the texts ("pt-BR" finds "pt_BR", then "pt").
  const wanted = [...(navigator.languages || []), 'en'].flatMap((tag) => [tag.replace('-', '_'), tag.split('-')[0]]);
  const texts = all[wanted.find((code) => all[code])] || {};
  const box = document.getElementById('start-failure');
  if (!box || !texts[which]) return;
  box.textContent = texts[which];
  box.hidden = false;
  const window = document.getElementById('window');
  if (window) window.hidden = true;
}

if (location.protocol === 'file:') document.addEventListener('DOMContentLoaded', () => showStartFailure('file'));

// The page's modules mark the page as they start; a server that sends them
// with a type other than JavaScript leaves it unmarked.
addEventListener('load', () => {
  if (!document.documentElement.dataset.modules) showStartFailure('core');
});
