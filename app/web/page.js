// The page: turns clicks, keys and touches into calls of the core and
// shows the state the core leaves. No rule of the program lives here.
// Text from the core or from files only ever reaches the page as
// textContent or as the value of a field.
import { Core, Mouse, Window } from './core.js';
import { commandOfKey } from './keys.js';
import { announceState, describeGraph, markInvalid } from './a11y.js';
import { buildMenu, closeMenus, wireMenuKeys } from './menu.js';
import { followGraphPlace, showFormulaFont } from './layout.js';
import { askBeforeLeaving, keepForOffline } from './offline.js';
import { readSharedLesson, shareLesson } from './share.js';
import { replayOnCanvas, svgOfRecording, pngOfRecording } from './replay.js';
import { Ring, menu, signs, windowHelp } from './tables.js';
import { wireToolPanels, showToolPanels, lessonErrorField } from './tool_panels.js';

const $ = (id) => document.getElementById(id);
const fieldIds = ['equation1', 'equation2', 'x', 'y'];  // fields 1 .. 4
const fields = fieldIds.map($);
const toolSections = { axes: 'axes-window', colors: 'colors-window', buttons: 'buttons-window', decimals: 'decimals-window', 'log-file': 'log-window', sliders: 'sliders-window', table: 'table-window' };
const background = 'rgb(192,192,192)';
const sessionLog = [];

let core;
let state;
let explanationField = null;  // the field whose marked characters the explanation is about
let shownReport = 0;

// --- start ------------------------------------------------------------------

// The language chosen in the Help menu (kept in the browser), else the
// browser's own; "system" follows the browser.
const languageKey = 'plotvane.language';
function pageLanguages() {
  let chosen = null;
  try { chosen = localStorage.getItem(languageKey); } catch { /* storage refused */ }
  const browser = navigator.languages || [navigator.language || 'en'];
  return chosen && chosen !== 'system' ? [chosen, ...browser] : [...browser];
}

function chooseLanguage(command) {
  try { localStorage.setItem(languageKey, command.slice('language-'.length)); } catch { /* storage refused */ }
  location.reload();
}

async function start() {
  document.documentElement.dataset.modules = 'started';
  // A school's standard setup next to the page is read as the desktop reads its own.
  let standard = null;
  try {
    const response = await fetch('STANDARD.TVO', { cache: 'no-cache' });
    if (response.ok) standard = new Uint8Array(await response.arrayBuffer());
  } catch { /* none offered */ }
  try {
    core = await Core.start(standard, pageLanguages());
  } catch (error) {
    globalThis.showStartFailure('core');
    throw error;
  }
  buildMenu($('menu'), (id) => core.text(id));
  // Each tool window's number and Help topic, as the core numbers them.
  for (const section of document.querySelectorAll('.tool[data-tool]')) {
    section.dataset.window = String(Window[section.dataset.tool]);
    section.querySelector('[data-help]').dataset.help = String(windowHelp[Window[section.dataset.tool]]);
  }
  showTexts();
  // The look of the last visit, kept by the browser as the desktop keeps it in the user's configuration.
  if (keptLook() === 'classroom') core.look(true);
  if (kept('plotvane.relations') === 'on') core.relations(true);
  makeColorButtons();
  wireMenu();
  wireFields();
  wireGraph();
  wireTools();
  wireToolPanels({ core, act, download, status, closeTool });
  wireKeys();
  new ResizeObserver(() => paint()).observe($('graph-box'));
  followGraphPlace($('graph-box'));
  askBeforeLeaving(() => state.entries > 0 || fieldTexts().some((text) => text !== ''));
  matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => paint());
  refresh();
  // The state after the last command, the object `plotvane --calc --json` prints, for tests and scripts.
  window.plotvaneState = () => structuredClone(state);
  fields[0].focus();
  await readSharedLesson({ core, act });
  document.body.dataset.ready = 'true';
  keepForOffline();
}

// Every text of the page from the catalog: contents, names for screen
// readers and tips.
function showTexts() {
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = core.text(Number(element.dataset.text));
  for (const element of document.querySelectorAll('[data-label]')) element.setAttribute('aria-label', core.text(Number(element.dataset.label)));
  for (const element of document.querySelectorAll('[data-title]')) element.title = core.text(Number(element.dataset.title));
}

// --- showing the state --------------------------------------------------------

function showField(input, text) {
  if (input.value !== text) input.value = text;
}

// The texts of the equation fields and the small fields, 1 .. 4.
function fieldTexts() {
  return [state.fields[0], state.fields[1], state.x, state.y];
}

// The page paints the graph again only when the core asked for it.
function refresh() {
  state = core.state();
  fieldTexts().forEach((text, i) => showField(fields[i], text));
  showButtons();
  showFormulaFont(state.font);
  showTools();
  showToolPanels(state);
  showError();
  announceState(state);
  showMessage();
  if (core.repaintNeeded()) paint();
}

function showButtons() {
  const row = $('formula-buttons');
  const names = state.buttons.map((b) => b.name);
  while (row.children.length > names.length) row.lastChild.remove();
  names.forEach((name, slot) => {
    let button = row.children[slot];
    if (!button) {
      button = document.createElement('button');
      button.type = 'button';
      button.className = 'formula-button';
      button.addEventListener('click', () => act(() => core.pressButton(slot), afterButton));
      row.append(button);
    }
    button.textContent = name;
    button.title = core.textWith(956, slot + 1);
  });
}

function afterButton() {
  focusField(Ring.firstField + 1, true);  // the second equation field
}

function showError() {
  const box = $('explanation');
  const error = state.error;
  if (!error) {
    box.hidden = true;
    markInvalid(null);
    return;
  }
  // A new report (not only a new box) takes the focus to its field.
  const wasHidden = box.hidden || state.reports !== shownReport;
  shownReport = state.reports;
  $('explanation-message').textContent = error.message;
  $('explanation-help').textContent = state.explanation;
  if (wasHidden) $('explanation-help').hidden = true;
  if (wasHidden) logLine(core.textWith(1120, error.code, error.message.replace(/\n+/g, ' ')));
  box.hidden = false;
  // The field keeps the focus, so that its marked characters show; the box stands next to it.
  const input = markError();
  markInvalid(input);
  if (input && wasHidden) input.focus();
  else if (wasHidden) $('explanation-ok').focus();
  explanationField = input;
  placeNextTo(box, input);
}

// The marked characters selected in the field that holds them.
function markError() {
  const error = state.error;
  if (!error) return;
  let input = null;
  if (error.field >= 1 && error.field <= 4) input = fields[error.field - 1];
  else if (error.window === 'axes' && error.limit >= 0) input = $(`axis${error.limit}`);
  else input = lessonErrorField(error);
  if (!input || error.start === undefined || error.start < 0) return null;
  if (error.field >= 1) {
    const [start, end] = state.selections[error.field - 1];
    showField(input, fieldTexts()[error.field - 1]);
    input.setSelectionRange(start, end);
  } else {
    if (error.window === 'axes') showField(input, state.tools.axes[error.limit].text);
    input.setSelectionRange(error.start, error.end);
  }
  return input;
}

// Just above the field, or below it where there is no room above.
function placeNextTo(box, input) {
  if (!input) {
    box.style.left = box.style.top = box.style.transform = '';
    return;
  }
  const at = input.getBoundingClientRect();
  const height = box.offsetHeight, width = box.offsetWidth;
  const top = at.top - height - 6 >= 0 ? at.top - height - 6 : Math.min(at.bottom + 6, innerHeight - height);
  box.style.transform = 'none';
  box.style.left = `${Math.max(0, Math.min(at.left, innerWidth - width))}px`;
  box.style.top = `${Math.max(0, top)}px`;
}

function showMessage() {
  if (state.box === undefined) return;
  $('solutions-title').textContent = state.boxCaption;
  $('solutions-text').textContent = state.box;
  $('solutions').hidden = false;
  logLine(`${state.boxCaption}: ${state.box.replace(/\s+/g, ' ')}`);
  core.messageShown();
  $('solutions-ok').focus();
}

function showTools() {
  for (const [name, id] of Object.entries(toolSections)) $(id).hidden = !state.open.includes(name);
  const tools = state.tools;
  tools.axes.forEach((f, i) => showField($(`axis${i}`), f.text));
  $('grid').checked = state.grid;
  $('classroom-look').checked = state.look === 'classroom';
  document.querySelector('[data-command="relations"]')?.setAttribute('aria-checked', String(state.relations));
  $('freeze').checked = state.freeze;
  $('derivative').checked = Boolean((state.curves[state.selected] || {}).derivative);
  showField($('button-number'), tools.buttonNumber.text);
  showField($('button-name'), tools.buttonName.text);
  showField($('digits'), tools.digits.text);
  // "format" is [digits, point, floating, power].
  ['point', 'floating', 'power'].forEach((group, k) => {
    for (const radio of document.getElementsByName(group)) radio.checked = (radio.value === '1') === (state.format[k + 1] === 1);
  });
  for (const radio of document.getElementsByName('log')) radio.checked = Number(radio.value) === tools.log;
  document.querySelectorAll('#color-buttons button').forEach((b, k) => b.classList.toggle('current', k === state.color));
}

// --- the graph ------------------------------------------------------------------

function paint() {
  if (!core) return;
  const canvas = $('graph');
  const box = $('graph-box');
  const width = Math.max(32, Math.floor(box.clientWidth)), height = Math.max(32, Math.floor(box.clientHeight));
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
  }
  const drawing = core.draw(width, height);
  const ctx = canvas.getContext('2d');
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.fillStyle = background;
  ctx.fillRect(0, 0, width, height);
  ctx.translate(drawing.shiftX, drawing.shiftY);
  replayOnCanvas(ctx, drawing.ops, drawing.fontPixels);
  // Where the frame and the axes are, for scripts that look at the picture.
  canvas.dataset.frame = JSON.stringify(drawing.frame);
  describeGraph(core.graphText());
}

function wireGraph() {
  const canvas = $('graph');
  const pointers = new Map();
  let pinch = null;
  const at = (event) => {
    const r = canvas.getBoundingClientRect();
    // The unit under the pointer: the one whose top left corner is at or before it.
    return [Math.floor(event.clientX - r.left), Math.floor(event.clientY - r.top)];
  };
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, at(event));
    if (pointers.size === 1) {
      act(() => core.mouse(Mouse.down, ...at(event)));
    } else if (pointers.size === 2) {
      // A second finger: no click and no drag, a pinch.
      act(() => core.mouse(Mouse.move, ...at(event), 0));
      // It zooms about the middle between the fingers as they come down: the
      // fingers' moves arrive one finger at a time, so a middle taken between
      // them would lean towards whichever finger moved last.
      const [a, b] = [...pointers.values()];
      pinch = { distance: Math.hypot(a[0] - b[0], a[1] - b[1]) || 1, notches: 0,
        centre: [Math.round((a[0] + b[0]) / 2), Math.round((a[1] + b[1]) / 2)] };
    }
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, at(event));
    if (pinch && pointers.size === 2) {
      const [a, b] = [...pointers.values()];
      // Each doubling of the distance between the fingers is one notch of the wheel forward.
      const notches = Math.trunc(Math.log2(Math.hypot(a[0] - b[0], a[1] - b[1]) / pinch.distance));
      if (notches !== pinch.notches) {
        act(() => core.mouse(Mouse.wheel, ...pinch.centre, 120 * (notches - pinch.notches)));
        pinch.notches = notches;
      }
    } else if (!pinch) {
      act(() => core.mouse(Mouse.move, ...at(event), 1));
    }
  });
  const release = (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.delete(event.pointerId);
    if (pinch) {
      if (pointers.size === 0) pinch = null;
      return;
    }
    act(() => core.mouse(event.type === 'pointerup' ? Mouse.up : Mouse.move, ...at(event), 0));
  };
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('dblclick', () => act(() => core.mouse(Mouse.doubleClick, 0, 0)));
  let wheelRest = 0;
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    // A wheel's click scrolls 50 pixels or more (or lines, or pages): one
    // notch; a touchpad's small steps add up, 100 pixels to a notch.
    // Forward zooms in.
    const whole = event.deltaMode !== 0 || Math.abs(event.deltaY) >= 50;
    wheelRest += whole ? -Math.sign(event.deltaY) * 120 : -event.deltaY * 120 / 100;
    const delta = Math.trunc(wheelRest);
    wheelRest -= delta;
    if (delta) act(() => core.mouse(Mouse.wheel, ...at(event), delta));
  }, { passive: false });
}

// --- commands -----------------------------------------------------------------------

// One command of the core, then the page shows what it did.
function act(command, then) {
  command();
  refresh();
  if (then) then();
}

// The focused place as the core's focus ring numbers it, -1 outside it.
function focusIndex() {
  const active = document.activeElement;
  if (active === $('enter')) return Ring.enter;
  const field = fields.indexOf(active);
  if (field >= 0) return Ring.firstField + field;
  const button = [...$('formula-buttons').children].indexOf(active);
  return button >= 0 ? Ring.firstButton + button : -1;
}

const isField = (index) => index >= Ring.firstField && index <= Ring.lastField;

function focusField(index, caretToEnd) {
  const input = fields[index - Ring.firstField];
  input.focus();
  if (caretToEnd) input.setSelectionRange(input.value.length, input.value.length);
}

function enter(index = focusIndex()) {
  logLine(`> ${fields[0].value}${fields[1].value ? `   |   ${fields[1].value}` : ''}${fields[2].value ? `   x: ${fields[2].value}` : ''}${fields[3].value ? `   y: ${fields[3].value}` : ''}`);
  act(() => core.enter(index), () => {
    if (index < 0) $('enter').focus();
    if (!state.error) logLine(`  ${state.x}   ${state.y}`);
  });
}

function wireFields() {
  fields.forEach((input, i) => {
    input.addEventListener('input', () => core.type(i + 1, input.value, input.selectionStart, input.selectionEnd));
  });
  $('enter').addEventListener('click', () => {
    fields[0].focus();
    enter(1);
  });
  // Each sign button types what its key command types.
  for (const button of document.querySelectorAll('[data-sign]')) {
    button.textContent = signs[button.dataset.sign];
    button.addEventListener('mousedown', (event) => event.preventDefault());  // the field keeps the focus
    button.addEventListener('click', () => insertSign(signs[button.dataset.sign]));
  }
  $('explanation-ok').addEventListener('click', closeExplanation);
  $('explanation-help-button').addEventListener('click', () => {
    $('explanation-help').hidden = false;
    placeNextTo($('explanation'), explanationField);
    $('explanation-ok').focus();
  });
  $('solutions-ok').addEventListener('click', () => {
    $('solutions').hidden = true;
    fields[0].focus();
  });
  $('help-ok').addEventListener('click', () => { $('help-box').hidden = true; });
}

// The focus goes back to the field of the error, its marked characters
// still selected.
function closeExplanation() {
  const field = explanationField;
  core.closeError();
  refresh();
  if (field) field.focus();
}

// A sign typed in place of the selection, as typing it does.
function insertSign(sign) {
  const input = document.activeElement;
  if (!(input instanceof HTMLInputElement) || !input.classList.contains('formula')) return;
  input.setRangeText(sign, input.selectionStart, input.selectionEnd, 'end');
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

function showHelp(text, caption) {
  $('help-title').textContent = caption || core.text(793);
  $('help-text').textContent = text;
  $('help-box').hidden = false;
  $('help-ok').focus();
}

function openTool(window) {
  closeMenus();
  act(() => core.openTool(window));
  const section = document.querySelector(`.tool[data-window="${window}"]`);
  if (!section.hidden && !state.error) section.querySelector('button, input').focus();
}

function closeTool(window, cancel = false) {
  act(() => core.closeTool(window, cancel), () => {
    if (!state.error && !state.open.length) {
      const pending = state.pending;
      if (pending >= 1 && pending <= 4) fields[pending - 1].focus(); else fields[0].focus();
    }
  });
}

// Esc as the desktop has it: in a limit field of the Axes window it empties
// the field, elsewhere the core closes the window as its Esc does.
function escapeTool(window, target) {
  const limit = target.dataset && target.dataset.limit !== undefined ? Number(target.dataset.limit) : -1;
  let closed = false;
  act(() => { closed = core.escapeTool(window, limit); }, () => {
    if (closed) afterToolMaybeClosed();
  });
}

function wireTools() {
  for (let i = 0; i < 4; ++i) {
    const input = $(`axis${i}`);
    input.addEventListener('input', () => core.typeTool(Window.axes, i, input.value));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') { event.preventDefault(); event.stopPropagation(); act(() => core.axesEnter()); }
    });
  }
  for (const arrow of document.querySelectorAll('[data-step]')) {
    arrow.addEventListener('click', () => act(() => core.axesStep(Number(arrow.dataset.step), Number(arrow.dataset.direction)),
      () => $(`axis${arrow.dataset.step}`).focus()));
  }
  $('axes-close').addEventListener('click', () => closeTool(Window.axes));
  $('axes-regret').addEventListener('click', () => act(() => core.axesRegret()));
  $('axes-auto').addEventListener('click', () => act(() => core.axesAuto()));
  $('grid').addEventListener('change', () => act(() => core.grid($('grid').checked)));
  $('classroom-look').addEventListener('change', () => {
    const classroom = $('classroom-look').checked;
    act(() => core.look(classroom));
    keepLook(classroom);
  });

  $('freeze').addEventListener('change', () => act(() => core.freeze($('freeze').checked)));
  $('derivative').addEventListener('change', () => act(() => core.derivative($('derivative').checked)));
  $('colors-close').addEventListener('click', () => closeTool(Window.colors));
  $('colors-regret').addEventListener('click', () => act(() => core.colorsRegret()));
  $('delete-curve').addEventListener('click', () => act(() => core.deleteCurves(false)));
  $('delete-all').addEventListener('click', () => act(() => core.deleteCurves(true)));

  $('button-number').addEventListener('input', () => act(() => core.typeTool(Window.buttons, 0, $('button-number').value), null));
  $('button-name').addEventListener('input', () => core.typeTool(Window.buttons, 1, $('button-name').value));
  $('make-button').addEventListener('click', () => act(() => core.makeButton(), afterToolMaybeClosed));
  $('delete-button').addEventListener('click', () => act(() => core.deleteButton(), afterToolMaybeClosed));
  $('buttons-cancel').addEventListener('click', () => closeTool(Window.buttons, true));

  $('digits').addEventListener('input', () => act(() => core.typeTool(Window.decimals, 0, $('digits').value)));
  for (const group of ['point', 'floating', 'power']) {
    for (const radio of document.getElementsByName(group)) {
      radio.addEventListener('change', () => {
        const checked = (name) => document.querySelector(`input[name="${name}"]:checked`)?.value === '1';
        act(() => core.decimalsChoice(checked('point'), checked('floating'), checked('power')));
      });
    }
  }
  $('decimals-ok').addEventListener('click', () => closeTool(Window.decimals));
  $('decimals-cancel').addEventListener('click', () => closeTool(Window.decimals, true));

  $('log-ok').addEventListener('click', () => {
    const checked = document.querySelector('input[name="log"]:checked');
    act(() => (checked ? core.chooseLog(Number(checked.value)) : core.closeTool(Window.log)), afterToolMaybeClosed);
  });
  $('log-cancel').addEventListener('click', () => closeTool(Window.log, true));

  for (const help of document.querySelectorAll('[data-help]')) {
    help.addEventListener('click', () => { closeMenus(); showHelp(core.help(Number(help.dataset.help)), help.textContent); });
  }
}

function afterToolMaybeClosed() {
  if (!state.error && !state.open.length) fields[0].focus();
}

function makeColorButtons() {
  const row = $('color-buttons');
  for (let k = 0; k < 9; ++k) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'color';
    button.style.backgroundColor = `#${core.palette(k).toString(16).padStart(6, '0')}`;
    button.setAttribute('aria-label', core.textWith(1111, k));
    button.addEventListener('click', () => act(() => core.color(k)));
    row.append(button);
  }
}

// --- the menu and files -----------------------------------------------------------

// What each command of the menu table does on the page.
const menuCommands = {
  'read-setup': () => $('setup-file').click(),
  'save-setup': saveSetup,
  'read-lesson': () => $('lesson-file').click(),
  'save-lesson': saveLesson,
  'share-link': () => shareLesson({ core, act, status, showHelp, saveLesson }),
  'log-file': () => openTool(Window.log),
  'download-log': downloadLog,
  'export-png': () => exportPicture(false),
  'export-svg': () => exportPicture(true),
  'copy-result': copyResult,
  decimals: () => openTool(Window.decimals),
  buttons: () => openTool(Window.buttons),
  axes: () => openTool(Window.axes),
  colors: () => openTool(Window.colors),
  sliders: () => openTool(Window.sliders),
  table: () => openTool(Window.table),
  'turning-points': () => act(() => core.turningPoints()),
  relations: switchRelations,
  about: () => showHelp(core.about(), document.querySelector('[data-command="about"]').textContent),
};

// The Language popup's commands ("language-de", "language-system").
const menuLanguages = (entries) => entries.flatMap((e) => [
  ...(e.command && e.command.startsWith('language-') ? [e.command] : []), ...menuLanguages(e.items || [])]);
for (const command of menuLanguages(menu)) menuCommands[command] = () => chooseLanguage(command);

function wireMenu() {
  wireMenuKeys($('menu'));
  document.addEventListener('click', (event) => { if (!event.target.closest('.menu-group')) closeMenus(); });
  for (const item of document.querySelectorAll('[data-command]')) {
    item.addEventListener('click', () => { closeMenus(); menuCommands[item.dataset.command](); });
  }
  $('setup-file').addEventListener('change', async () => {
    const file = $('setup-file').files[0];
    $('setup-file').value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    act(() => core.readSetup(file.name, bytes));
    status(state.error ? '' : core.textWith(1112, file.name));
  });
  $('lesson-file').addEventListener('change', async () => {
    const file = $('lesson-file').files[0];
    $('lesson-file').value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    act(() => core.readLesson(file.name, bytes));
    status(state.error ? '' : core.textWith(1112, file.name));
  });
}

function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  status(core.textWith(1113, name));
}

function status(text) { $('status').textContent = text; }

function saveSetup() {
  const name = state.file && !state.file.startsWith('*') ? state.file : core.text(1116);
  let bytes = null;
  act(() => { bytes = core.saveSetup(name); });
  if (bytes) download(state.file || name, new Blob([bytes], { type: 'application/octet-stream' }));
}

function saveLesson() {
  let bytes = null;
  act(() => { bytes = core.saveLesson(); });
  download(core.text(1135), new Blob([bytes], { type: 'application/x-plotvane-lesson' }));
}

async function exportPicture(svg) {
  let picture = null;
  act(() => { picture = core.exportPicture(svg); });
  if (!picture) return;
  if (svg) download(core.text(1118), new Blob([svgOfRecording(picture)], { type: 'image/svg+xml' }));
  else download(core.text(1117), await pngOfRecording(picture));
}

async function copyResult() {
  let copied = false;
  act(() => { copied = core.copyResult(); });
  if (!copied) return;
  try {
    await navigator.clipboard.writeText(state.clipboard);
    status(core.textWith(1114, state.clipboard));
  } catch {
    status(core.textWith(1115, state.clipboard));
  }
}

// The log of this session: the log file the core writes when one is
// chosen, else what was typed and answered on this page.
function downloadLog() {
  const bytes = core.logBytes();
  const blob = bytes.length ? new Blob([bytes], { type: 'text/plain' })
    : new Blob([`${sessionLog.join('\r\n')}\r\n`], { type: 'text/plain;charset=utf-8' });
  download(core.text(bytes.length ? 820 : 1119), blob);
}

function logLine(line) {
  sessionLog.push(`${new Date().toISOString().slice(11, 19)}  ${line}`);
}

// --- keys ----------------------------------------------------------------------------

function kept(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}

function keptLook() { return kept('plotvane.look'); }

// The Relations switch, kept by the browser as the look is.
function switchRelations() {
  const on = !state.relations;
  act(() => core.relations(on));
  try { localStorage.setItem('plotvane.relations', on ? 'on' : 'off'); } catch { /* not kept */ }
}

function keepLook(classroom) {
  try { localStorage.setItem('plotvane.look', classroom ? 'classroom' : 'program'); } catch { /* not kept */ }
}

const traceSteps = { 'trace-left': -1, 'trace-right': 1, 'trace-left-ten': -10, 'trace-right-ten': 10 };

// What each command of the key table does on the page; false where the
// key is left to the browser.
function keyHandlers(event) {
  const inTool = event.target.closest && event.target.closest('.tool, .box');
  const index = focusIndex();
  const handlers = {
    enter() {
      if (inTool || event.target.closest('#menu')) return false;
      if (!(index >= Ring.firstButton || event.target === $('enter') || index < 0 || fields.includes(event.target))) return false;
      enter(index);
      return true;
    },
    'clear-field'() {
      escape(event, index);
      return false;
    },
    'previous-field'() { return moveField(inTool, index, false); },
    'next-field'() { return moveField(inTool, index, true); },
    'trace-previous-curve'() { act(() => core.traceToCurve(-1)); return true; },
    'trace-next-curve'() { act(() => core.traceToCurve(1)); return true; },
    'home-axes'() { act(() => core.mouse(Mouse.doubleClick, 0, 0)); return true; },
    nothing() { return !inTool; },
  };
  for (const [command, sign] of Object.entries(signs)) handlers[command] = () => { insertSign(sign); return true; };
  for (const [command, steps] of Object.entries(traceSteps)) handlers[command] = () => { act(() => core.trace(steps)); return true; };
  for (let slot = 0; slot < 8; ++slot) handlers[`formula-button-${slot + 1}`] = () => { pressButtonKey(slot); return true; };
  return handlers;
}

function escape(event, index) {
  if (!$('explanation').hidden) { closeExplanation(); return; }
  if (!$('solutions').hidden) { $('solutions').hidden = true; return; }
  if (!$('help-box').hidden) { $('help-box').hidden = true; return; }
  const tool = event.target.closest && event.target.closest('.tool');
  if (tool) { escapeTool(Number(tool.dataset.window), event.target); return; }
  if (isField(index)) {
    // Cleared through the edit itself, so that undo brings the text back.
    event.target.select();
    if (!document.execCommand('delete')) { event.target.value = ''; }
    event.target.dispatchEvent(new Event('input', { bubbles: true }));
  }
}

function moveField(inTool, index, forward) {
  if (inTool || !isField(index)) return false;
  focusField(core.nextField(index, forward), true);
  return true;
}

function pressButtonKey(slot) {
  act(() => core.pressButton(slot), () => { if (slot < state.buttons.length && !state.open.includes('buttons')) afterButton(); });
}

function wireKeys() {
  document.addEventListener('keydown', (event) => {
    const command = commandOfKey(event);
    if (!command) return;
    const handler = keyHandlers(event)[command];
    if (handler && handler()) event.preventDefault();
  });
}

// The commands of the menu and key tables that the page carries out, for
// scripts and tests.
window.plotvaneCommands = () => ({ menu: Object.keys(menuCommands), keys: Object.keys(keyHandlers({ target: document.body })) });

start();
