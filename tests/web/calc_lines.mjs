// The lines of `plotvane --calc` done on the page as a user does them:
// typing into the fields, the menu, the tool windows' controls, the mouse
// and the keys. A line of a tool window opens it first, closing another
// one with its Close (or OK) button, as the calculator does.
const windowOfLine = {
  '>axes': 'axes', '>axis': 'axes', '>step': 'axes', '>auto': 'axes',
  '>color': 'colors', '>freeze': 'colors', '>delete': 'colors', '>derivative': 'colors',
  '>button': 'buttons', '>unbutton': 'buttons', '>decimals': 'decimals', '>decimals-cancel': 'decimals',
  '>log': 'log-file', '>log-cancel': 'log-file',
  '>slider': 'sliders', '>slider-range': 'sliders', '>play': 'sliders', '>table': 'table', '>table-export': 'table',
};
const closeButtons = {
  axes: 'axes-close', colors: 'colors-close', buttons: 'buttons-cancel', decimals: 'decimals-ok',
  'log-file': 'log-cancel', sliders: 'sliders-close', table: 'table-close',
};
const menuCommands = { 'log-file': 'log-file', buttons: 'buttons', decimals: 'decimals', axes: 'axes', colors: 'colors', sliders: 'sliders', table: 'table' };

export function pageState(page) {
  return page.evaluate(() => window.plotvaneState());
}

// A control clicked as a click does, also in a menu that is folded away.
export function press(page, selector) {
  return page.$eval(selector, (element) => element.click());
}

export async function setField(page, selector, text) {
  await page.focus(selector);
  await page.$eval(selector, (input) => input.select());
  if (text) await page.keyboard.type(text);
  else await page.keyboard.press('Backspace');
}

export async function dismissBoxes(page) {
  await page.evaluate(() => {
    for (const id of ['solutions-ok', 'help-ok']) {
      const button = document.getElementById(id);
      if (!button.closest('section').hidden) button.click();
    }
  });
}

async function ensureOpen(page, window) {
  const open = (await pageState(page)).window;
  if (open === window) return;
  if (open) await press(page, `#${closeButtons[open]}`);
  await press(page, `[data-command="${menuCommands[window]}"]`);
}

async function frameAndAxes(page) {
  const frame = await page.$eval('#graph', (canvas) => JSON.parse(canvas.dataset.frame));
  const { axes } = await pageState(page);
  return { frame, axes };
}

// The canvas unit of the point (x, y).
async function unitOf(page, x, y) {
  const { frame, axes } = await frameAndAxes(page);
  const [xFrom, xTo] = axes.x, [yFrom, yTo] = axes.y;
  return [Math.round(frame.left + (x - xFrom) * (frame.right - frame.left) / (xTo - xFrom)),
    Math.round(frame.bottom - (y - yFrom) * (frame.bottom - frame.top) / (yTo - yFrom))];
}

async function mouseAt(page, column, row) {
  const box = await (await page.$('#graph')).boundingBox();
  return [box.x + column + 0.5, box.y + row + 0.5];
}

async function setCheck(page, selector, on) {
  await page.$eval(selector, (box, on) => { if (box.checked !== on) box.click(); }, on);
}

async function sliderField(page, letter, control) {
  return `.slider-row[data-letter="${letter}"] input[data-control="${control}"]`;
}

// Play until the slider has moved `frames` times, then Stop: the page
// counts its own frames, so that no frame slips in between.
async function play(page, letter, frames) {
  await page.evaluate((letter, frames) => new Promise((resolve) => {
    const value = () => window.plotvaneState().sliderControls.find((s) => s.letter === letter)?.texts[0];
    const button = document.querySelector(`.slider-row[data-letter="${letter}"] .play`);
    let last = value(), moved = 0;
    if (frames === 0) { resolve(); return; }
    button.click();
    const watch = setInterval(() => {
      const now = value();
      if (now !== last) { ++moved; last = now; }
      if (moved >= frames || window.plotvaneState().playing === null) {
        clearInterval(watch);
        if (window.plotvaneState().playing !== null) button.click();
        resolve();
      }
    }, 1);
  }), letter, frames);
}

const lineActions = {
  async '>axes'(page, words) {
    for (let i = 0; i < 4; ++i) await setField(page, `#axis${i}`, words[i]);
    await page.keyboard.press('Enter');
  },
  async '>axis'(page, words) {
    await setField(page, `#axis${words[0]}`, words.slice(1).join(' '));
    await page.keyboard.press('Enter');
  },
  async '>step'(page, words) { await press(page, `[data-step="${words[0]}"][data-direction="${words[1] === 'up' ? 1 : -1}"]`); },
  async '>auto'(page) { await press(page, '#axes-auto'); },
  async '>regret'(page) {
    await press(page, (await pageState(page)).window === 'colors' ? '#colors-regret' : '#axes-regret');
  },
  async '>esc'(page, words) {
    const window = (await pageState(page)).window;
    await page.focus(words.length ? `#axis${words[0]}` : `#${closeButtons[window]}`);
    await page.keyboard.press('Escape');
  },
  async '>close'(page) {
    const window = (await pageState(page)).window;
    if (window) await press(page, `#${closeButtons[window]}`);
  },
  async '>zoom'(page, words) {
    const [x, y] = await mouseAt(page, ...await unitOf(page, Number(words[0]), Number(words[1])));
    await page.mouse.move(x, y);
    await page.mouse.wheel({ deltaY: Number(words[2]) < 1 ? -100 : 100 });
  },
  async '>pan'(page, words) {
    const { frame, axes } = await frameAndAxes(page);
    const perX = (frame.right - frame.left) / (axes.x[1] - axes.x[0]), perY = (frame.bottom - frame.top) / (axes.y[1] - axes.y[0]);
    const [x, y] = await mouseAt(page, Math.round((frame.left + frame.right) / 2), Math.round((frame.top + frame.bottom) / 2));
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x - Number(words[0]) * perX, y + Number(words[1]) * perY, { steps: 5 });
    await page.mouse.up();
  },
  async '>home'(page) {
    const [x, y] = await mouseAt(page, 20, 20);
    await page.mouse.click(x, y, { clickCount: 2 });
  },
  async '>grid'(page, words) { await setCheck(page, '#grid', words[0] === 'on'); },
  async '>look'(page, words) { await setCheck(page, '#classroom-look', words[0] === 'classroom'); },
  async '>click'(page, words) {
    const [x, y] = await mouseAt(page, ...await unitOf(page, Number(words[0]), Number(words[1])));
    await page.mouse.click(x, y);
  },
  async '>color'(page, words) { await press(page, `#color-buttons button:nth-child(${Number(words[0]) + 1})`); },
  async '>freeze'(page, words) { await setCheck(page, '#freeze', words[0] === 'on'); },
  async '>derivative'(page, words) { await setCheck(page, '#derivative', words[0] === 'on'); },
  async '>extrema'(page) { await press(page, '[data-command="turning-points"]'); },
  async '>delete'(page, words) { await press(page, words[0] === 'all' ? '#delete-all' : '#delete-curve'); },
  async '>button'(page, words, rest) {
    const [name, formula1 = '', formula2 = ''] = rest.slice(rest.indexOf(' ') + 1).split('\t');
    await setField(page, '#button-number', words[0]);
    await setField(page, '#button-name', name);
    await setField(page, '#equation1', formula1);
    await setField(page, '#equation2', formula2);
    await press(page, '#make-button');
  },
  async '>unbutton'(page, words) {
    await setField(page, '#button-number', words[0]);
    await press(page, '#delete-button');
  },
  async '>press'(page, words) { await press(page, `.formula-button:nth-child(${words[0]})`); },
  async '>decimals'(page, words, rest, cancel = false) {
    await setField(page, '#digits', words[0]);
    for (const [k, group] of ['point', 'floating', 'power'].entries()) await press(page, `input[name="${group}"][value="${words[k + 1]}"]`);
    await press(page, cancel ? '#decimals-cancel' : '#decimals-ok');
  },
  async '>decimals-cancel'(page, words, rest) { await lineActions['>decimals'](page, words, rest, true); },
  async '>copy'(page) { await press(page, '[data-command="copy-result"]'); },
  async '>slider'(page, words, rest) {
    const field = await sliderField(page, words[0], 0);
    await setField(page, field, rest.slice(rest.indexOf(words[0]) + 2));
    await page.keyboard.press('Enter');
  },
  async '>slider-range'(page, words) {
    for (let c = 1; c <= 3; ++c) await setField(page, await sliderField(page, words[0], c), words[c]);
    await page.keyboard.press('Enter');
  },
  async '>play'(page, words) { await play(page, words[0], Number(words[1])); },
  async '>table'(page, words) {
    for (let c = 0; c < 3; ++c) await setField(page, `#table${c}`, words[c]);
    await page.keyboard.press('Enter');
  },
  async '>tangent'(page, words) { await setCheck(page, '#tangent', words[0] !== 'off'); },
  async '>trace'(page, words) {
    await page.keyboard.down('Alt');
    if (words[0] === 'next' || words[0] === 'previous') {
      await page.keyboard.press(words[0] === 'next' ? 'PageDown' : 'PageUp');
    } else {
      for (let k = 0; k < Number(words[1]); ++k) await page.keyboard.press(words[0] === 'right' ? 'ArrowRight' : 'ArrowLeft');
    }
    await page.keyboard.up('Alt');
  },
};

// The lines whose answer follows the pixels of the frame the keys go
// through: the page's frame is as large as its window, the calculator's
// that of the desktop's window at its design size.
export const pixelLines = new Set(['>trace']);

// One line as the calculator takes it, done on the page.
export async function enterCalcLine(page, line) {
  await dismissBoxes(page);
  if (!line.startsWith('>') || /^>[xy]( |$)/.test(line)) {
    const value = /^>([xy]) ?(.*)$/.exec(line);
    if (value) {
      await setField(page, `#${value[1]}`, value[2]);
    } else {
      const [first, second = ''] = line.split('\t');
      await setField(page, '#equation2', second);
      await setField(page, '#equation1', first);
    }
    await page.keyboard.press('Enter');
    return;
  }
  const command = line.split(' ')[0];
  const rest = line.slice(command.length + 1);
  const words = rest.split(' ').filter((w) => w !== '');
  if (windowOfLine[command]) await ensureOpen(page, windowOfLine[command]);
  await lineActions[command](page, words, rest);
}

export function knownLine(line) {
  return !line.startsWith('>') || /^>[xy]( |$)/.test(line) || Boolean(lineActions[line.split(' ')[0]]);
}
