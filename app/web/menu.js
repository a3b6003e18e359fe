// The page's menu bar, built from the menu of the C++ command table
// (tables.js): the same popups, items and Help topics as the desktop's,
// less what a browser cannot do. Texts are the catalog's, asked of the
// core; the "&" that marks the desktop's Alt+letter is left out.
import { menu } from './tables.js';

const shown = (text) => text.replace('&', '');

function menuButton(entry, textOf) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = shown(textOf(entry.text));
  if (entry.help !== undefined) button.dataset.help = String(entry.help);
  else if (entry.command) button.dataset.command = entry.command;
  return button;
}

function popup(entry, textOf) {
  const group = document.createElement('div');
  group.className = entry.atRightEnd ? 'menu-group menu-right' : 'menu-group';
  const title = menuButton(entry, textOf);
  title.className = 'menu-title';
  title.setAttribute('aria-haspopup', 'true');
  const items = document.createElement('div');
  items.className = 'menu-items';
  items.hidden = true;
  for (const item of entry.items) items.append(item.text ? menuButton(item, textOf) : document.createElement('hr'));
  group.append(title, items);
  return group;
}

export function buildMenu(nav, textOf) {
  for (const entry of menu) {
    if (entry.items) {
      nav.append(popup(entry, textOf));
    } else {
      const title = menuButton(entry, textOf);
      title.className = 'menu-title';
      nav.append(title);
    }
  }
}
