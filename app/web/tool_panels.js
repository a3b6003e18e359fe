// The Sliders window (with the Tangent box) and the Table window of the
// page. Each control is one call of the core; what the panels show is the
// state the core leaves. Texts from the core only ever reach the page as
// textContent or as the value of a field.
import { Window } from './core.js';

const $ = (id) => document.getElementById(id);
const sliderControls = ['value', 'from', 'to', 'step'];
const tableControls = ['from', 'step', 'rows'];
// The rows the page lays out; Copy and Export give them all.
const shownTableRows = 1000;

let page;  // { core, act, download, status, closeTool }
let playTimer = null;
let shownTable = '';

export function wireToolPanels(pageCalls) {
  page = pageCalls;
  const { core, act } = page;
  $('sliders-close').addEventListener('click', () => page.closeTool(Window.sliders));
  $('tangent').addEventListener('change', () => act(() => core.tangent($('tangent').checked)));
  for (let c = 0; c < tableControls.length; ++c) {
    const input = $(`table${c}`);
    input.addEventListener('input', () => { input.dataset.typed = '1'; });
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      event.stopPropagation();
      act(() => {
        for (let k = 0; k < tableControls.length; ++k) {
          const field = $(`table${k}`);
          if (field.dataset.typed) core.typeTool(Window.table, k, field.value);
          delete field.dataset.typed;
        }
        core.tableEnter();
      });
    });
  }
  $('table-copy').addEventListener('click', copyTable);
  $('table-export').addEventListener('click', exportTable);
  $('table-close').addEventListener('click', () => page.closeTool(Window.table));
}

export function showToolPanels(state) {
  showSliders(state);
  showTable(state);
}

// The field that holds the marker of an error in the Sliders or Table window.
export function lessonErrorField(error) {
  if (error.window === 'table') return $(`table${tableControls.indexOf(error.control)}`);
  if (error.window !== 'sliders') return null;
  const row = [...$('slider-rows').children].find((r) => r.dataset.letter === error.letter);
  return row ? row.querySelector(`[data-control="${sliderControls.indexOf(error.control)}"]`) : null;
}

// --- Sliders ---------------------------------------------------------------------

function showSliders(state) {
  const open = state.open.includes('sliders');
  const list = state.sliderControls;
  const box = $('slider-rows');
  const letters = list.map((s) => s.letter).join(' ');
  if (box.dataset.letters !== letters) buildSliderRows(list, state);
  $('sliders-empty').hidden = list.length > 0;
  for (const slider of list) {
    const row = [...box.children].find((r) => r.dataset.letter === slider.letter);
    const range = row.querySelector('input[type="range"]');
    range.max = String(slider.last);
    if (Number(range.value) !== slider.position) range.value = String(slider.position);
    // A field the user is typing into keeps its text until Enter; after an
    // error in the row its fields show what was read, the marker in one.
    const inputs = row.querySelectorAll('input.formula');
    const marked = state.error?.window === 'sliders' && state.error.letter === slider.letter;
    const texts = marked ? state.tools.slider.map((f) => f.text) : slider.texts;
    if (marked || ![...inputs].some((input) => input.dataset.typed)) {
      inputs.forEach((input, c) => { if (input.value !== texts[c]) input.value = texts[c]; });
    }
    row.querySelector('.play').textContent = page.core.text(state.playing === slider.letter ? 828 : 827);
  }
  $('tangent').checked = state.tangent !== undefined;
  $('slope').textContent = state.tangentText ?? '';
  keepPlaying(open && state.playing !== null);
}

function buildSliderRows(list, state) {
  const box = $('slider-rows');
  box.replaceChildren();
  box.dataset.letters = list.map((s) => s.letter).join(' ');
  if (list.length) box.append(sliderHead());
  for (const slider of list) box.append(sliderRow(slider.letter));
}

function sliderHead() {
  const head = document.createElement('div');
  head.className = 'slider-row slider-head';
  for (const id of [0, 0, 0, 824, 825, 826, 0]) {
    const cell = document.createElement('span');
    if (id) cell.textContent = page.core.text(id);
    head.append(cell);
  }
  return head;
}

function sliderRow(letter) {
  const { core, act } = page;
  const row = document.createElement('div');
  row.className = 'slider-row';
  row.dataset.letter = letter;
  const name = document.createElement('span');
  name.textContent = core.textWith(1134, letter);
  const fields = sliderControls.map((control, c) => {
    const input = document.createElement('input');
    input.className = 'formula';
    input.maxLength = 39;
    input.dataset.control = String(c);
    input.setAttribute('aria-label', c === 0 ? letter : `${letter} ${core.text(823 + c)}`);
    input.addEventListener('input', () => { input.dataset.typed = '1'; });
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      event.stopPropagation();
      act(() => enterSliderRow(row, fields));
    });
    return input;
  });
  const range = document.createElement('input');
  range.type = 'range';
  range.min = '0';
  range.step = '1';
  range.setAttribute('aria-label', letter);
  // Keys, the mouse and touch move it alike.
  range.addEventListener('input', () => act(() => core.sliderMoved(letter, Number(range.value))));
  const play = document.createElement('button');
  play.type = 'button';
  play.className = 'play';
  play.addEventListener('click', () => act(() => core.sliderPlay(letter)));
  row.append(name, fields[0], range, fields[1], fields[2], fields[3], play);
  return row;
}

// The row's fields as the slider is now, what the user typed over them, and Enter.
function enterSliderRow(row, fields) {
  const { core } = page;
  const letter = row.dataset.letter;
  core.sliderRow(letter);
  fields.forEach((input, c) => {
    if (input.dataset.typed) core.typeTool(Window.sliders, c, input.value);
    delete input.dataset.typed;
  });
  core.sliderEnter(letter);
}

// Play: one frame of the core's at its pace, while a letter plays.
function keepPlaying(playing) {
  if (playing && !playTimer) {
    playTimer = setInterval(() => page.act(() => page.core.playFrame()), page.core.playFrameMilliseconds);
  } else if (!playing && playTimer) {
    clearInterval(playTimer);
    playTimer = null;
  }
}

// --- Table -----------------------------------------------------------------------

function showTable(state) {
  if (!state.open.includes('table')) {
    shownTable = '';
    return;
  }
  state.tools.table.forEach((field, c) => {
    const input = $(`table${c}`);
    if (!input.dataset.typed && input.value !== field.text) input.value = field.text;
  });
  const text = page.core.tableView();
  if (text === shownTable) return;
  shownTable = text;
  const lines = text.split('\r\n').filter((line) => line !== '');
  const [head = '', ...rows] = lines;
  const headRow = document.createElement('tr');
  for (const cell of head.split('\t')) {
    const th = document.createElement('th');
    th.textContent = cell;
    headRow.append(th);
  }
  $('value-table').tHead.replaceChildren(headRow);
  const body = document.createDocumentFragment();
  for (const line of rows.slice(0, shownTableRows)) {
    const tr = document.createElement('tr');
    for (const cell of line.split('\t')) {
      const td = document.createElement('td');
      td.textContent = cell;
      tr.append(td);
    }
    body.append(tr);
  }
  $('value-table').tBodies[0].replaceChildren(body);
  $('table-more').hidden = rows.length <= shownTableRows;
  $('table-more').textContent = page.core.textWith(1132, shownTableRows);
}

async function copyTable() {
  let text = '';
  page.act(() => { text = page.core.tableText(false); });
  if (!text) return;
  try {
    await navigator.clipboard.writeText(text);
    page.status(page.core.text(1130));
  } catch {
    page.status(page.core.text(1131));
  }
}

function exportTable() {
  let text = '';
  page.act(() => { text = page.core.tableText(true); });
  if (text) page.download(page.core.text(1133), new Blob([text], { type: 'text/csv;charset=utf-8' }));
}
