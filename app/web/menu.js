// The page's menu bar, built from the menu of the C++ command table
// (tables.js): the same popups, items and Help topics as the desktop's,
// less what a browser cannot do. Texts are the catalog's, asked of the
// core; the letter after the "&" that marks the desktop's Alt+letter is
// underlined, and Alt with it opens its menu where the browser leaves
// that key to the page. Each popup is a menu button's menu: arrows move
// in it and to the next menu, Home and End, Esc closes it.
import { menu } from './tables.js';

const shown = (text) => text.replace('&', '');

// The text with its Alt+letter underlined; the letter (lower case) or ''.
function writeTitle(button, text) {
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) {
    button.textContent = text;
    return '';
  }
  const letter = document.createElement('span');
  letter.className = 'access-key';
  letter.textContent = text[at + 1];
  button.append(text.slice(0, at), letter, text.slice(at + 2));
  return text[at + 1].toLowerCase();
}

function menuButton(entry, textOf) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = shown(textOf(entry.text));
  if (entry.help !== undefined) button.dataset.help = String(entry.help);
  else if (entry.command) button.dataset.command = entry.command;
  if (entry.check) {
    button.setAttribute('role', 'menuitemcheckbox');
    button.setAttribute('aria-checked', 'false');
  }
  return button;
}

// A title of the menu bar: a popup's, or a command of its own.
function menuTitle(entry, textOf) {
  const title = menuButton(entry, textOf);
  title.textContent = '';
  title.className = 'menu-title';
  const letter = writeTitle(title, textOf(entry.text));
  if (letter) {
    title.dataset.accessKey = letter;
    title.setAttribute('aria-keyshortcuts', `Alt+${letter.toUpperCase()}`);
  }
  return title;
}

function popup(entry, textOf, number) {
  const group = document.createElement('div');
  group.className = entry.atRightEnd ? 'menu-group menu-right' : 'menu-group';
  const title = menuTitle(entry, textOf);
  title.id = `menu-title-${number}`;
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  const items = document.createElement('div');
  items.className = 'menu-items';
  items.id = `menu-items-${number}`;
  items.setAttribute('role', 'menu');
  items.setAttribute('aria-labelledby', title.id);
  title.setAttribute('aria-controls', items.id);
  items.hidden = true;
  const itemOf = (item) => {
    const element = item.text ? menuButton(item, textOf) : document.createElement('hr');
    element.setAttribute('role', item.text ? 'menuitem' : 'separator');
    if (item.text) element.tabIndex = -1;
    return element;
  };
  for (const item of entry.items) {
    if (item.items) {
      // A popup within a popup (Help, Language) stands as a titled group.
      const heading = document.createElement('div');
      heading.className = 'menu-heading';
      heading.setAttribute('role', 'presentation');
      heading.textContent = shown(textOf(item.text));
      items.append(heading, ...item.items.filter((sub) => sub.text).map(itemOf));
    } else {
      items.append(itemOf(item));
    }
  }
  group.append(title, items);
  return group;
}

export function buildMenu(nav, textOf) {
  menu.forEach((entry, number) => {
    nav.append(entry.items ? popup(entry, textOf, number) : menuTitle(entry, textOf));
  });
}

export function closeMenus() {
  for (const group of document.querySelectorAll('.menu-group')) {
    group.querySelector('.menu-items').hidden = true;
    group.querySelector('.menu-title').setAttribute('aria-expanded', 'false');
  }
}

function entriesOf(group) { return [...group.querySelectorAll('[role="menuitem"]')]; }

// Opens the menu of `group`, its first (or last) item focused when asked.
function openMenu(group, focus) {
  closeMenus();
  group.querySelector('.menu-items').hidden = false;
  group.querySelector('.menu-title').setAttribute('aria-expanded', 'true');
  const entries = entriesOf(group);
  if (focus === 'first') entries[0]?.focus();
  if (focus === 'last') entries.at(-1)?.focus();
}

function groups(nav) { return [...nav.querySelectorAll('.menu-group')]; }

// The title `step` places on from `title` along the menu bar, round at the ends.
function nextTitle(nav, title, step) {
  const all = [...nav.querySelectorAll('.menu-title')];
  return all[(all.indexOf(title) + step + all.length) % all.length];
}

// On to the next title from an open menu: its menu opens, or a command's title takes the focus.
function goToTitle(title) {
  const group = title.closest('.menu-group');
  if (group) {
    openMenu(group, 'first');
  } else {
    closeMenus();
    title.focus();
  }
}

function keyInMenu(nav, event, group) {
  const entries = entriesOf(group);
  const at = entries.indexOf(document.activeElement);
  const moves = {
    ArrowDown: () => entries[(at + 1) % entries.length].focus(),
    ArrowUp: () => entries[(at - 1 + entries.length) % entries.length].focus(),
    Home: () => entries[0].focus(),
    End: () => entries.at(-1).focus(),
    ArrowRight: () => goToTitle(nextTitle(nav, group.querySelector('.menu-title'), 1)),
    ArrowLeft: () => goToTitle(nextTitle(nav, group.querySelector('.menu-title'), -1)),
    Escape: () => { closeMenus(); group.querySelector('.menu-title').focus(); },
    Tab: () => { closeMenus(); return false; },
  };
  return moves[event.key] ? moves[event.key]() !== false : false;
}

function keyOnTitle(nav, event, title) {
  const group = title.closest('.menu-group');
  const open = group && !group.querySelector('.menu-items').hidden;
  const moves = {
    ArrowDown: () => (group ? openMenu(group, 'first') : false),
    ArrowUp: () => (group ? openMenu(group, 'last') : false),
    ArrowRight: () => nextTitle(nav, title, 1).focus(),
    ArrowLeft: () => nextTitle(nav, title, -1).focus(),
    Escape: () => { if (!open) return false; closeMenus(); return true; },
  };
  return moves[event.key] ? moves[event.key]() !== false : false;
}

// The keys of the menu bar, and Alt with a menu's letter anywhere on the page.
export function wireMenuKeys(nav) {
  for (const group of groups(nav)) {
    group.querySelector('.menu-title').addEventListener('click', () => {
      if (group.querySelector('.menu-items').hidden) openMenu(group, null); else closeMenus();
    });
  }
  nav.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const inItems = event.target.closest('.menu-items');
    const title = event.target.closest('.menu-title');
    if (!inItems && !title) return;
    if (inItems ? keyInMenu(nav, event, inItems.closest('.menu-group')) : keyOnTitle(nav, event, title)) {
      event.preventDefault();
      event.stopPropagation();
    }
  });
  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || !/^Key[A-Z]$/.test(event.code)) return;
    const letter = event.code.slice(3).toLowerCase();
    const title = [...nav.querySelectorAll('.menu-title')].find((t) => t.dataset.accessKey === letter);
    if (!title) return;
    event.preventDefault();
    event.stopPropagation();
    const group = title.closest('.menu-group');
    if (group) openMenu(group, 'first'); else title.click();
  }, true);
}
