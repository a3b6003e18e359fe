// The page in a real browser: typing into the fields, Enter, clicks, the
// wheel and two fingers on the canvas, the tool windows, the files and the
// clipboard; the answers a pupil reads are compared with those of the
// native `plotvane --calc --json`, and the canvas is checked where the
// axes put the curve.
//
//   node browser_test.mjs --site build-web/site --native build/plotvane [--shots DIR]
//
// Exits 0 when every check holds, 1 otherwise, 77 (skipped) when chromium
// cannot start.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { argument, openPage, serve, startChromium } from './browser.mjs';
import { dismissBoxes, enterCalcLine, knownLine, pageState, pixelLines, press, setField as setFieldAt } from './calc_lines.mjs';

const site = argument('site', 'build-web/site');
const nativeProgram = argument('native', 'build/plotvane');
const shots = argument('shots', null);
const fieldIds = ['equation1', 'equation2', 'x', 'y'];

const failures = [];
let checks = 0;
let currentTest = '';
function check(condition, what) {
  ++checks;
  if (!condition) failures.push(`${currentTest}: ${what}`);
}
function equal(got, expected, what) {
  check(JSON.stringify(got) === JSON.stringify(expected), `${what}: ${JSON.stringify(got)} instead of ${JSON.stringify(expected)}`);
}

// The native program's JSON line for each input line, from a fresh start.
function native(lines, cwd = os.tmpdir()) {
  const run = spawnSync(path.resolve(nativeProgram), ['--calc', '--json', '--', ...lines], { cwd, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${nativeProgram} failed: ${run.stderr}`);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

const setField = (page, id, text) => setFieldAt(page, `#${id}`, text);

// One input line as the calculator takes it: ">x TEXT", ">y TEXT", or
// the equation fields (a tab between the two).
async function enterLine(page, line) {
  await dismissBoxes(page);
  const value = /^>([xy]) ?(.*)$/.exec(line);
  if (value) {
    await setField(page, value[1], value[2]);
  } else {
    const [first, second = ''] = line.split('\t');
    await setField(page, 'equation2', second);
    await setField(page, 'equation1', first);
  }
  await page.keyboard.press('Enter');
}

// What the pupil reads: the four fields, the explanation and its marked
// characters, and the box of several solutions.
function pageAnswer(page) {
  return page.evaluate((ids) => {
    const value = (id) => document.getElementById(id).value;
    const explanation = document.getElementById('explanation');
    const solutions = document.getElementById('solutions');
    const focused = document.activeElement;
    return {
      x: value('x'), y: value('y'), fields: [value('equation1'), value('equation2')],
      error: explanation.hidden ? null : {
        message: document.getElementById('explanation-message').textContent,
        field: ids.indexOf(focused.id) + 1, start: focused.selectionStart, end: focused.selectionEnd,
      },
      box: solutions.hidden ? null : document.getElementById('solutions-text').textContent,
    };
  }, fieldIds);
}

function expectedAnswer(json) {
  return {
    x: json.x, y: json.y, fields: json.fields,
    error: json.error ? { message: json.error.message, field: json.error.field, start: json.error.start, end: json.error.end } : null,
    box: json.box ?? null,
  };
}

async function session(browser, url, lines) {
  const { page, problems } = await openPage(browser, url);
  const expected = native(lines);
  for (let i = 0; i < lines.length; ++i) {
    await enterLine(page, lines[i]);
    const got = await pageAnswer(page);
    const want = expectedAnswer(expected[i]);
    // A reply to a sentence is chosen by the clock: any of the four will do.
    if (want.error && /^(I don't understand|What's that|That has nothing)/.test(want.error.message) && got.error &&
        /^(I don't understand|What's that|That has nothing)/.test(got.error.message)) {
      want.error.message = got.error.message;
    }
    equal(got, want, `after ${JSON.stringify(lines[i])}`);
  }
  equal(problems, [], 'page errors');
  return page;
}

// --- pixels ---------------------------------------------------------------------

async function frameOf(page) {
  return page.$eval('#graph', (canvas) => JSON.parse(canvas.dataset.frame));
}

// The canvas pixel of point (x, y) with the default axes -10 .. 10.
function pixelOf(frame, x, y) {
  return [frame.left + (x + 10) * (frame.right - frame.left) / 20, frame.bottom - (y + 10) * (frame.bottom - frame.top) / 20];
}

// The darkest and the reddest pixel within `radius` CSS pixels of (column, row).
function pixelsNear(page, column, row, radius = 2) {
  return page.$eval('#graph', (canvas, column, row, radius) => {
    const ratio = canvas.width / parseFloat(canvas.style.width);
    const size = Math.ceil(2 * radius * ratio) + 1;
    const left = Math.round((column - radius) * ratio), top = Math.round((row - radius) * ratio);
    const data = canvas.getContext('2d').getImageData(left, top, size, size).data;
    let darkest = 765, reddest = 0;
    for (let k = 0; k < data.length; k += 4) {
      darkest = Math.min(darkest, data[k] + data[k + 1] + data[k + 2]);
      reddest = Math.max(reddest, data[k] - (data[k + 1] + data[k + 2]) / 2);
    }
    return { darkest, reddest };
  }, column, row, radius);
}

async function clickGraph(page, column, row) {
  const box = await (await page.$('#graph')).boundingBox();
  await page.mouse.click(box.x + column + 0.5, box.y + row + 0.5);  // the middle of the unit
}

// Two fingers on the canvas: down `apart` CSS pixels either side of
// (column, row) on a level, moved in `steps` to `to` either side, and
// lifted. The fingers touch the middle of their units.
async function pinch(page, column, row, apart, to, steps = 6) {
  const box = await (await page.$('#graph')).boundingBox();
  const client = await page.createCDPSession();
  const fingers = (spread) => [-1, 1].map((side, id) => ({ x: box.x + column + 0.5 + side * spread, y: box.y + row + 0.5, id }));
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(apart) });
  for (let k = 1; k <= steps; ++k) {
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart + (to - apart) * k / steps) });
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await client.detach();
}

// The four limits of the Axes window, which it opens.
async function axesLimits(page) {
  if (await page.$eval('#axes-window', (w) => w.hidden)) await page.click('[data-command="axes"]');
  return page.evaluate(() => [0, 1, 2, 3].map((i) => Number(document.getElementById(`axis${i}`).value)));
}

function nativeLimits(axes) {
  return [axes.x[0], axes.x[1], axes.y[0], axes.y[1]];
}

// --- the tests ---------------------------------------------------------------------

const tests = {
  async 'the page state is the native JSON key for key'(browser, url) {
    for (const file of ['readme.txt', 'lessons.txt', 'wrong.txt']) await compareSession(browser, url, file);
  },

  async 'the example sessions of the README give the native answers'(browser, url) {
    await session(browser, url, ['a = 10 - 2 * 3', 'b = a + 1']);
    await session(browser, url, ['y = x ^ 2 - 4', '>y 0', '>x 3', '>y 5', '>y -4']);
    await session(browser, url, ['y = x ^ 3 - 2 * x\ta = 1', '>x 1.5', '>y 1', 'y = a * x + b, a = 2, b = -3', '>y 0']);
  },

  async 'numbers are written with the same digits'(browser, url) {
    await session(browser, url, ['a = 1 / 3', 'b = 2 ^ 0.5', 'c = 10 ^ 20 / 7', 'd = sin(1) * 1000', 'f = 1e-7 / 3',
      'g = 2 ^ 0.5 * 10 ^ 15', 'h = exp(1)', 'k = 1 / 7 * 10 ^ 300', 'm = 2 ^ 1000', 'n = 1 / 0', 'p = sqr(-1)',
      'q = 0,1 + 0,2', 'r = 12345678 * 9', 's = -2,5E-3 * 4']);
  },

  async 'every error gives the native message and marker'(browser, url) {
    await session(browser, url, ['y = 2 3', 'y = 2 ·', 'y = 3 * (4 - x', 'y = squareroot x', 'y = abx', 'x = x + 2',
      'a = b - 1, b = a * 2', 'y = x ** 2', 'y = 2 * 1 - x)', '1,000.00', 'y + 1 = 2 * x', 'what is 2 + 2?',
      'y = x * ,', 'what is the answer to everything?', 'this sentence has nothing to do with it', 'y = x §',
      'y = (x', '>x a = 3', '>y x', '>x 2 +']);
  },

  async 'the explanation shows the marked characters and its help'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = 2 3');
    const shown = await page.evaluate(() => {
      const field = document.getElementById('equation1');
      return { visible: !document.getElementById('explanation').hidden, focus: document.activeElement.id,
        marked: field.value.slice(field.selectionStart, field.selectionEnd) };
    });
    equal(shown, { visible: true, focus: 'equation1', marked: ' ' }, 'the blank between the numbers');
    await page.click('#explanation-help-button');
    const help = await page.$eval('#explanation-help', (p) => ({ hidden: p.hidden, text: p.textContent }));
    check(!help.hidden && help.text.startsWith('You have probably written two numbers'), `the explanation: ${help.text}`);
    await page.click('#explanation-ok');
    equal(await page.$eval('#explanation', (box) => box.hidden), true, 'OK closes it');
    equal(await page.evaluate(() => document.activeElement.id), 'equation1', 'the focus goes back to the field');
    await setField(page, 'equation1', 'y = 2 * x');
    await page.keyboard.press('Enter');
    equal(await page.$eval('#explanation', (box) => box.hidden), true, 'a correct Enter shows no explanation');
  },

  async 'the curve is drawn where the axes put it'(browser, url) {
    const { page } = await openPage(browser, url);
    const empty = await frameOf(page);
    check(empty.right - empty.left > 500, `the frame fills the canvas: ${JSON.stringify(empty)}`);
    equal(empty.right - empty.left, empty.bottom - empty.top, 'the frame is square');
    const offCurve = pixelOf(empty, 2, 0);
    check((await pixelsNear(page, offCurve[0], offCurve[1] - 6, 1)).darkest > 600, 'nothing above (2, 0) before Enter');
    await enterLine(page, 'y = x ^ 2 - 4');
    const frame = await frameOf(page);
    for (const x of [-3, -2, -1, 0, 1, 2, 3]) {
      const [column, row] = pixelOf(frame, x, x * x - 4);
      check((await pixelsNear(page, column, row)).darkest < 200, `the curve passes (${x}, ${x * x - 4})`);
    }
    for (const [x, y] of [[5, -5], [-6, 3], [0.5, 5]]) {
      const [column, row] = pixelOf(frame, x, y);
      check((await pixelsNear(page, column, row)).darkest > 700, `white paper at (${x}, ${y})`);
    }
    const axisRow = pixelsNear(page, frame.left + 0.37 * (frame.right - frame.left), frame.xAxis, 1);
    check((await axisRow).darkest < 300, 'the x axis line');
    equal(frame.xAxis - frame.top, Math.round((frame.bottom - frame.top) / 2), 'the x axis halfway down');
    if (shots) await page.screenshot({ path: path.join(shots, 'parabola.png') });
  },

  async 'a click on the curve reads the point the native click reads'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = x ^ 2 - 4');
    const frame = await frameOf(page);
    const [column, row] = pixelOf(frame, 2, 0);
    await clickGraph(page, Math.round(column), Math.round(row));
    const expected = native(['y = x ^ 2 - 4', '>click 2 0'])[1];
    equal(await page.$eval('#x', (f) => f.value), expected.x, 'the x field');
    equal(await page.$eval('#y', (f) => f.value), expected.y, 'the y field');
    // The point on the axis is marked in blue.
    const mark = await pixelsNear(page, column, row, 4);
    check(mark.darkest < 400, 'the mark is drawn');
  },

  async 'the wheel zooms, a drag pans and a double click goes home'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = x');
    const frame = await frameOf(page);
    const [column, row] = [frame.yAxis + 0.5, frame.xAxis + 0.5];  // the middle of the origin's unit
    const box = await (await page.$('#graph')).boundingBox();
    await page.mouse.move(box.x + column, box.y + row);
    await page.mouse.wheel({ deltaY: -100 });
    await page.click('[data-command="axes"]');
    const limits = () => page.evaluate(() => [0, 1, 2, 3].map((i) => document.getElementById(`axis${i}`).value));
    const zoomed = native(['y = x', '>zoom 0 0 0.5'])[1].axes;
    equal((await limits()).map(Number), [zoomed.x[0], zoomed.x[1], zoomed.y[0], zoomed.y[1]], 'one notch forward, as >zoom 0 0 0.5');
    await page.mouse.move(box.x + column, box.y + row);
    await page.mouse.down();
    await page.mouse.move(box.x + column - 100, box.y + row, { steps: 5 });
    await page.mouse.up();
    const afterPan = await limits();
    check(Number(afterPan[0]) > -5, `a drag to the left shows more of the right: ${afterPan}`);
    await page.mouse.click(box.x + column, box.y + row, { clickCount: 2 });
    equal(await limits(), ['-10', '10', '-10', '10'], 'a double click goes home');
  },

  async 'two fingers moving apart zoom in as the wheel does, and moving together zoom out'(browser, url) {
    const { page, problems } = await openPage(browser, url);
    await enterLine(page, 'y = x');
    // The origin's unit, looked up for each pinch as the labels may move the frame.
    const origin = async () => { const frame = await frameOf(page); return [frame.yAxis, frame.xAxis]; };
    equal(await axesLimits(page), [-10, 10, -10, 10], 'the axes before');
    await page.click('#axes-close');
    // 2 x 30 pixels apart to 2 x 70: more than double and less than four
    // times the distance, one notch of the wheel forward about the middle.
    await pinch(page, ...await origin(), 30, 70);
    const zoomedIn = native(['y = x', '>zoom 0 0 0.5'])[1].axes;
    equal(await axesLimits(page), nativeLimits(zoomedIn), 'apart: as >zoom 0 0 0.5');
    equal(await page.$eval('#x', (f) => f.value), '', 'a pinch picks no point');
    await page.click('#axes-close');
    await pinch(page, ...await origin(), 70, 30);
    const zoomedOut = native(['y = x', '>zoom 0 0 0.5', '>zoom 0 0 2'])[2].axes;
    equal(await axesLimits(page), nativeLimits(zoomedOut), 'together: as >zoom 0 0 2');
    await page.click('#axes-close');
    // Off the origin the middle between the fingers stays where it is.
    const [x, y] = [4, -2];
    const [offColumn, offRow] = pixelOf(await frameOf(page), x, y).map(Math.round);
    await pinch(page, offColumn, offRow, 25, 60);
    const aside = native(['y = x', `>zoom ${x} ${y} 0.5`])[1].axes;
    equal(await axesLimits(page), nativeLimits(aside), `apart about (${x}, ${y}): as >zoom ${x} ${y} 0.5`);
    equal(problems, [], 'page errors');
  },

  async 'the tool windows call the core as the desktop windows do'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = x ^ 2 - 4');
    // Axes: four limits and Enter, as >axes does.
    await page.click('[data-command="axes"]');
    for (const [i, text] of ['0', '7', '0', '7'].entries()) await setField(page, `axis${i}`, text);
    await page.keyboard.press('Enter');
    await page.click('#axes-close');
    const axesExpected = native(['y = x ^ 2 - 4', '>axes 0 7 0 7'])[1].axes;
    const frame = await frameOf(page);
    equal(await page.$eval('#axes-window', (w) => w.hidden), true, 'Close closes the Axes window');
    // With 0 .. 7 on both axes the point (3, 5) of the curve is at 3/7 and 5/7 of the frame.
    const column = frame.left + 3 / axesExpected.x[1] * (frame.right - frame.left);
    const row = frame.bottom - 5 / axesExpected.y[1] * (frame.bottom - frame.top);
    check((await pixelsNear(page, column, row)).darkest < 200, 'the curve with the new axes');
    // An axis limit that is no number: error 38 with the whole text marked in its field.
    await page.click('[data-command="axes"]');
    await setField(page, 'axis1', 'x');
    await page.keyboard.press('Enter');
    const axisError = await page.evaluate(() => ({
      message: document.getElementById('explanation-message').textContent,
      marked: [document.getElementById('axis1').selectionStart, document.getElementById('axis1').selectionEnd],
    }));
    const nativeError = native(['>axes 0 x 0 7'])[0].error;
    equal(axisError, { message: nativeError.message, marked: [nativeError.start, nativeError.end] }, 'error 38');
    await page.keyboard.press('Escape');
    await setField(page, 'axis1', '7');
    await page.keyboard.press('Enter');
    await page.click('#axes-close');
    // Colors / Freeze: red for the next curve.
    await page.click('[data-command="colors"]');
    await page.click('#color-buttons button:nth-child(3)');
    await page.click('#colors-close');
    await enterLine(page, 'y = 2');
    const redFrame = await frameOf(page);
    const redRow = redFrame.bottom - 2 / 7 * (redFrame.bottom - redFrame.top);
    check((await pixelsNear(page, redFrame.left + 0.5 * (redFrame.right - redFrame.left), redRow)).reddest > 150,
      'the new curve is red');
    // Decimals: three significant digits, as >decimals 3 0 1 1 does.
    await page.click('.menu-group:nth-child(2) .menu-title');
    await page.click('[data-command="decimals"]');
    await setField(page, 'digits', '3');
    await page.click('#decimals-ok');
    await enterLine(page, 'a = 1 / 3');
    equal(await page.$eval('#y', (f) => f.value), native(['>decimals 3 0 1 1', 'a = 1 / 3'])[1].y, 'three digits');
    // Define button: the equation fields become button 2.
    await setField(page, 'equation1', 'y = sin(x)');
    await page.click('.menu-group:nth-child(2) .menu-title');
    await page.click('[data-command="buttons"]');
    await setField(page, 'button-name', 'Sine');
    await page.click('#make-button');
    equal(await page.$$eval('.formula-button', (b) => b.map((x) => x.textContent)), ['Line', 'Sine'], 'the buttons');
    await page.click('.formula-button');
    equal(await page.$eval('#equation1', (f) => f.value), 'y   =   a * x  +  b', 'a formula button fills the fields');
  },

  async 'setup files are read and saved with the desktop bytes, and nothing in them runs'(browser, url) {
    const { page } = await openPage(browser, url);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-downloads-'));
    const chosen = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-chosen-'));
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    const downloaded = async (name) => {
      for (let k = 0; k < 100 && !fs.existsSync(path.join(folder, name)); ++k) await new Promise((r) => setTimeout(r, 50));
      return fs.existsSync(path.join(folder, name)) ? fs.readFileSync(path.join(folder, name)) : null;
    };
    // A setup whose button name is markup: shown as text, never run.
    const setup = 'Tarvo setup "lesson"\r\n""   Font name\r\n22 500   Font height and thickness\r\n-5 5 -2 8   Axes\r\n' +
      '2   Color\r\n0   Log-file\r\n3 1 1 0   Number format\r\nButton number 1:\r\n\r\n' +
      '"<img src=x onerror=window.ran=1>"   Name\r\n"y = x ^ 2"   Formula 1\r\n""   Formula 2';
    fs.writeFileSync(path.join(chosen, 'lesson.tvo'), setup, 'latin1');
    const chooser = await page.$('#setup-file');
    await chooser.uploadFile(path.join(chosen, 'lesson.tvo'));
    await page.waitForFunction(() => document.querySelector('.formula-button')?.textContent.startsWith('<img'));
    equal(await page.evaluate(() => [window.ran, document.querySelectorAll('#formula-buttons img').length]), [undefined, 0],
      'the name is text');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="save-setup"]');
    const saved = await downloaded('lesson.tvo');
    const nativeFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-native-'));
    fs.writeFileSync(path.join(nativeFolder, 'in.tvo'), setup, 'latin1');
    native(['>read in', '>save lesson'], nativeFolder);
    const nativeBytes = fs.readFileSync(path.join(nativeFolder, 'lesson.tvo'));
    check(saved && saved.equals(nativeBytes), `the saved setup has the native bytes:\n${saved}\n---\n${nativeBytes}`);
    // A file that is no setup: error 50 and the buttons stay.
    fs.writeFileSync(path.join(chosen, 'notes.txt'), 'Dear parents,\n<b>the trip</b>\n');
    await chooser.uploadFile(path.join(chosen, 'notes.txt'));
    await page.waitForFunction(() => !document.getElementById('explanation').hidden);
    equal(await page.$eval('#explanation-message', (p) => p.textContent), 'Error:\n\nCannot read file\nnotes.txt', 'error 50');
    equal(await page.$$eval('.formula-button', (b) => b.length), 1, 'the buttons stay');
    await page.click('#explanation-ok');
    // Export: PNG and SVG downloads of the large picture.
    await enterLine(page, 'y = x ^ 2 - 4');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="export-png"]');
    const png = await downloaded('graph.png');
    check(png && png.subarray(1, 4).toString() === 'PNG' && png.length > 5000, 'a PNG picture');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="export-svg"]');
    const svg = (await downloaded('graph.svg'))?.toString() ?? '';
    check(svg.startsWith('<?xml') && svg.includes('<polyline') && svg.includes('>X    5<'), 'an SVG picture with the curve and labels');
    // Export without a curve: error 47.
    await enterLine(page, 'a = 1');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="export-svg"]');
    equal(await page.$eval('#explanation-message', (p) => p.textContent), 'There is no curve to export.', 'error 47');
  },

  async 'a lesson of the desktop reads on the page, which saves the same bytes'(browser, url) {
    const { page } = await openPage(browser, url);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-downloads-'));
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    // Two curves, the first frozen in red, a slider range and the classroom look.
    const nativeFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-native-'));
    const lines = ['y = a * x ^ 2 + b, a = 1, b = -2', '>freeze on', '>color 2', '>close', 'y = c * sin(x), c = 2',
      '>slider-range c -4 4 0.5', '>close', '>look classroom', '>save-lesson made'];
    native(lines, nativeFolder);
    const made = fs.readFileSync(path.join(nativeFolder, 'made.pvl'));
    const expected = native(['>read-lesson made'], nativeFolder)[0];
    await (await page.$('#lesson-file')).uploadFile(path.join(nativeFolder, 'made.pvl'));
    await page.waitForFunction(() => window.plotvaneState().entries === 2);
    const state = await page.evaluate(() => window.plotvaneState());
    equal([state.fields, state.curves, state.look], [expected.fields, expected.curves, expected.look],
      'the page makes the entries again as the desktop does');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="save-lesson"]');
    const file = path.join(folder, 'lesson.pvl');
    for (let k = 0; k < 100 && !fs.existsSync(file); ++k) await new Promise((r) => setTimeout(r, 50));
    const saved = fs.existsSync(file) ? fs.readFileSync(file) : null;
    check(saved && saved.equals(made), `the page saves the desktop's bytes:\n${saved}\n---\n${made}`);
    // A setup chosen as a lesson: error 70, and the curves stay.
    fs.writeFileSync(path.join(nativeFolder, 'setup.pvl'), 'Tarvo setup "lesson"\r\n');
    await (await page.$('#lesson-file')).uploadFile(path.join(nativeFolder, 'setup.pvl'));
    await page.waitForFunction(() => !document.getElementById('explanation').hidden);
    equal(await page.$eval('#explanation-message', (p) => p.textContent), 'This file is no Plotvane lesson:\nsetup.pvl',
      'error 70');
    equal(await page.evaluate(() => window.plotvaneState().entries), 2, 'the curves stay');
  },

  async 'a tap picks and the keys a browser leaves to the page work'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = x ^ 2 - 4');
    const frame = await frameOf(page);
    const [column, row] = pixelOf(frame, -2, 0);
    const box = await (await page.$('#graph')).boundingBox();
    await page.touchscreen.tap(box.x + column + 0.5, box.y + row + 0.5);
    equal(await page.$eval('#x', (f) => f.value), native(['y = x ^ 2 - 4', '>click -2 0'])[1].x, 'a tap picks');
    // Alt+Right moves the mark one pixel column along the curve.
    await page.keyboard.down('Alt');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.up('Alt');
    const traced = await page.$eval('#x', (f) => f.value);
    check(traced !== '' && traced !== 'x = -2', `Alt+Right moves the mark: ${traced}`);
    await setField(page, 'equation1', 'y = 2');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyX');
    await page.keyboard.up('Alt');
    await page.keyboard.type(' x');
    equal(await page.$eval('#equation1', (f) => f.value), 'y = 2× x', 'Alt+x types the multiplication sign');
    await page.keyboard.press('Enter');
    equal(await page.$eval('#explanation', (b) => b.hidden), true, 'and the core reads it');
    await page.keyboard.press('F1');
    equal(await page.$eval('#equation1', (f) => f.value), 'y   =   a * x  +  b', 'F1 presses formula button 1');
    equal(await page.$eval('#equation2', (f) => f.value), 'a = 2,   b = -3', 'with both formulas');
    await page.keyboard.press('ArrowUp');
    equal(await page.evaluate(() => document.activeElement.id), 'equation1', 'Up goes to the field above');
    await page.keyboard.press('ArrowUp');
    equal(await page.evaluate(() => document.activeElement.id), 'y', 'and from the first to the y field');
    await page.keyboard.press('Escape');
    equal(await page.$eval('#y', (f) => f.value), '', 'Esc clears the field');
  },

  async 'the classroom look is chosen in the Axes window and kept for the next visit'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterLine(page, 'y = x ^ 2 - 4');
    await page.click('[data-command="axes"]');
    await page.click('#classroom-look');
    equal(await page.$eval('#grid', (box) => box.checked), true, 'the classroom look switches the grid on');
    equal(await page.evaluate(() => localStorage.getItem('plotvane.look')), 'classroom', 'kept by the browser');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('[data-command="axes"]');
    equal(await page.$eval('#classroom-look', (box) => box.checked), true, 'the next visit starts in it');
    await page.click('#classroom-look');
    await page.click('#axes-close');
  },

  async 'the log file is kept in the browser and downloaded'(browser, url) {
    const { page } = await openPage(browser, url);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-log-'));
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="log-file"]');
    await page.click('input[name="log"][value="0"]');  // Save all equations
    await page.click('#log-ok');
    equal(await page.$eval('#log-window', (w) => w.hidden), true, 'OK closes the Log-file window');
    await enterLine(page, 'a = 10 - 2 * 3');
    await enterLine(page, 'y = 2 3');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="download-log"]');
    const file = path.join(folder, 'TARVO.LOG');
    for (let k = 0; k < 100 && !fs.existsSync(file); ++k) await new Promise((r) => setTimeout(r, 50));
    const log = fs.existsSync(file) ? fs.readFileSync(file, 'latin1') : '';
    check(log.includes('a = 10 - 2 * 3') && log.includes('y = 2 3') && log.includes('\r\n'), `the log:\n${log}`);
  },

  async 'Copy result puts the result on the clipboard as the desktop does'(browser, url) {
    const { page, problems } = await openPage(browser, url);
    await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.evaluate(() => navigator.clipboard.writeText('nothing copied yet'));
    await enterLine(page, 'a = 10 - 2 * 3');
    await page.click('.menu-group:nth-child(1) .menu-title');
    await page.click('[data-command="copy-result"]');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 5000 });
    const expected = native(['a = 10 - 2 * 3', '>copy result'])[1].clipboard;
    check(typeof expected === 'string' && expected !== '', `the native clipboard: ${JSON.stringify(expected)}`);
    equal(await page.evaluate(() => navigator.clipboard.readText()), expected, 'the clipboard');
    equal(await page.$eval('#status', (p) => p.textContent), `copied: ${expected}`, 'the status line');
    equal(problems, [], 'page errors');
  },

  async 'the menu, the keys and the texts are those of the C++ tables'(browser, url) {
    const { page } = await openPage(browser, url);
    const found = await page.evaluate(async () => {
      const { menu, keys } = await import('./tables.js');
      const { Core } = await import('./core.js');
      const core = await Core.start(null);
      const shown = (entry) => core.text(entry.text).replace('&', '');
      const item = (entry) => (entry.text ? [shown(entry), entry.help ?? entry.command] : ['-']);
      // A popup within a popup stands as its heading and its items.
      const items = (entries) => entries.flatMap((e) => (e.items ? [[shown(e), undefined], ...e.items.filter((s) => s.text).map(item)] : [item(e)]));
      const expected = JSON.parse(JSON.stringify(menu.map((entry) => [item(entry), items(entry.items || [])])));
      const nodeItem = (node) => (node.tagName === 'HR' ? ['-']
        : [node.textContent, node.dataset.help !== undefined ? Number(node.dataset.help) : node.dataset.command]);
      const got = [...document.getElementById('menu').children].map((node) => {
        const title = node.classList.contains('menu-group') ? node.querySelector('.menu-title') : node;
        const items = node.querySelector('.menu-items');
        return [nodeItem(title), items ? [...items.children].map(nodeItem) : []];
      });
      const wrongTexts = [];
      for (const [attribute, read] of [['text', (e) => e.textContent], ['label', (e) => e.getAttribute('aria-label')],
        ['title', (e) => e.title]]) {
        for (const element of document.querySelectorAll(`[data-${attribute}]`)) {
          const want = core.text(Number(element.dataset[attribute]));
          if (!want || read(element) !== want) wrongTexts.push(`${element.outerHTML.slice(0, 60)}: ${read(element)}`);
        }
      }
      const handled = window.plotvaneCommands();
      const menuCommands = [];
      const collect = (entries) => entries.forEach((e) => { if (e.command && e.help === undefined) menuCommands.push(e.command); collect(e.items || []); });
      collect(menu);
      return { expected, got, wrongTexts, unhandled: [...new Set(keys.map((k) => k.command))].filter((c) => !handled.keys.includes(c)),
        menuUnhandled: menuCommands.filter((c) => !handled.menu.includes(c)),
        file: [...document.querySelectorAll('#menu .menu-group:first-child .menu-items button')].map((b) => b.textContent) };
    });
    equal(found.got, found.expected, 'the menu built from the table');
    equal(found.file, ['Read setup', 'Save setup', 'Read lesson', 'Save lesson', 'Share link', 'Log-file', 'Download log',
      'Export as PNG', 'Export as SVG', 'Copy result'], 'the File menu');
    equal(found.wrongTexts, [], 'texts, names and tips that are not the catalog\'s');
    equal(found.unhandled, [], 'commands of the key table that the page does not carry out');
    equal(found.menuUnhandled, [], 'commands of the menu table that the page does not carry out');
    // A key outside the table does nothing: only F1 alone presses button 1.
    await setField(page, 'equation1', 'y = 1');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F1');
    await page.keyboard.up('Shift');
    equal(await page.$eval('#equation1', (f) => f.value), 'y = 1', 'Shift+F1 is no key of the table');
    await page.keyboard.down('Alt');
    await page.keyboard.press('Digit1');
    await page.keyboard.up('Alt');
    equal(await page.$eval('#equation1', (f) => f.value), 'y   =   a * x  +  b', 'Alt+1 presses formula button 1');
  },

  async 'Help topics come from the catalog of texts'(browser, url) {
    const { page } = await openPage(browser, url);
    await page.click('.menu-right .menu-title');
    await page.click('[data-help="24"]');
    const text = await page.$eval('#help-text', (p) => p.textContent);
    check(!(await page.$eval('#help-box', (b) => b.hidden)) && text.length > 100, `the pocket calculator topic: ${text}`);
    if (shots) await page.screenshot({ path: path.join(shots, 'help.png') });
  },
};

// The sessions of tools/sessions, line by line on the page, each state
// against the native line's JSON key for key. Lines the page has no
// command for (a path to read, a line the calculator rejects, Close with
// no window open) are left out; the explanations they showed natively are
// counted off "reports". After the tracing keys, which go a number of
// pixel columns of the frame the page has, the point they reached and
// what follows from it are the page's own.
const pointKeys = ['x', 'y', 'results', 'mark', 'tangent', 'tangentText', 'selections'];
async function compareSession(browser, url, file) {
  const lines = fs.readFileSync(new URL(`../../tools/sessions/${file}`, import.meta.url), 'utf8').split('\n').filter((l) => l !== '');
  const { page, problems } = await openPage(browser, url);
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const expected = native(lines);
  let reportsLeftOut = 0, reports = 0, traced = false, compared = 0;
  for (let i = 0; i < lines.length; ++i) {
    const want = { ...expected[i] };
    const nothingOpen = lines[i] === '>close' && (await pageState(page)).window === null;
    if (want.rejected !== undefined || !knownLine(lines[i]) || nothingOpen) {
      if (want.reports !== undefined) reportsLeftOut += want.reports - reports;
      continue;
    }
    reports = want.reports;
    await enterCalcLine(page, lines[i]);
    const got = await pageState(page);
    got.reports += reportsLeftOut;
    traced = traced || pixelLines.has(lines[i].split(' ')[0]);
    if (traced) for (const key of pointKeys) { delete got[key]; delete want[key]; }
    const keys = [...new Set([...Object.keys(want), ...Object.keys(got)])];
    equal(keys.filter((k) => JSON.stringify(got[k]) !== JSON.stringify(want[k])).map((k) => [k, got[k], want[k]]), [],
      `${file} line ${i + 1} ${JSON.stringify(lines[i])}: the keys that differ [key, page, native]`);
    ++compared;
  }
  check(compared > 0.7 * lines.length, `${file}: ${compared} of ${lines.length} lines compared`);
  equal(problems, [], 'page errors');
}

// The lines on a fresh page; the last state against the native one, key for key.
async function lastStateAsNative(browser, url, lines) {
  const { page, problems } = await openPage(browser, url);
  for (const line of lines) await enterCalcLine(page, line);
  const got = await pageState(page), want = native(lines).at(-1);
  const keys = [...new Set([...Object.keys(want), ...Object.keys(got)])];
  equal(keys.filter((k) => JSON.stringify(got[k]) !== JSON.stringify(want[k])).map((k) => [k, got[k], want[k]]), [],
    `${JSON.stringify(lines)}: the keys that differ [key, page, native]`);
  equal(problems, [], 'page errors');
  return { page, state: got };
}

const lessonTests = {
  async 'the sliders, table and tangent sessions of the calculator give the native state'(browser, url) {
    for (const lines of [
      ['y = x ^ 2', '>click 3 9', '>tangent'],
      ['y = abs(x)', '>click 0 0', '>tangent'],
      ['y = x ^ 2', '>click 3 9', '>tangent', '>tangent off'],
      ['y = a * x ^ 2 + b, a = 1, b = -2', '>slider a 2 * 1,5'],
      ['y = k * x, k = 0', '>slider-range k 0 2 1', '>play k 5'],
      ['y = a * x, a = 1', '>slider-range a 5 -5 1'],
      ['y = a * x, a = 1', '>slider-range a 0 5 0'],
      ['y = 1 / x', '>table -1 1 3'],
      ['y = x', '>table 0 1 100001'],
    ]) await lastStateAsNative(browser, url, lines);
    // The tangent's numbers, worked out by hand: y = x ^ 2 at x = 3.
    const { state } = await lastStateAsNative(browser, url, ['y = x ^ 2', '>x 3', '>tangent']);
    equal(state.tangent, { x: 3, y: 9, slope: 6 }, 'the tangent of x ^ 2 at 3');
  },

  async 'the marker of an error in the Sliders and Table windows is in its field'(browser, url) {
    const { page } = await lastStateAsNative(browser, url, ['y = x', '>table 0 1 100001']);
    equal(await page.evaluate(() => { const f = document.activeElement; return [f.id, f.selectionStart, f.selectionEnd]; }),
      ['table2', 0, 6], 'the rows field, all of 100001 marked');
    const sliders = await lastStateAsNative(browser, url, ['y = a * x, a = 1', '>slider-range a 0 5 0']);
    equal(await sliders.page.evaluate(() => { const f = document.activeElement; return [f.closest('.slider-row')?.dataset.letter, f.dataset.control, f.value]; }),
      ['a', '3', '0'], 'the step field of a');
  },

  async 'the table shows its cells, and Copy and Export give them as the desktop does'(browser, url) {
    const { page } = await lastStateAsNative(browser, url, ['y = x ^ 2', '>table 0 0,5 3']);
    equal(await page.$$eval('#value-table tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent))),
      [['x', 'y = x ^ 2'], ['0', '0'], ['0,5', '0,25'], ['1', '1']], 'the cells');
    await browser.defaultBrowserContext().overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.click('#table-copy');
    await page.waitForFunction(() => document.getElementById('status').textContent === 'table copied', { timeout: 5000 });
    equal(await page.evaluate(() => navigator.clipboard.readText()), 'x\ty = x ^ 2\r\n0\t0\r\n0,5\t0,25\r\n1\t1\r\n', 'Copy');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-table-'));
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click('#table-export');
    const file = path.join(folder, 'table.csv');
    for (let k = 0; k < 100 && !fs.existsSync(file); ++k) await new Promise((r) => setTimeout(r, 50));
    const nativeFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-native-table-'));
    native(['y = x ^ 2', '>table 0 0,5 3', '>table-export table'], nativeFolder);
    const csv = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    check(csv.equals(fs.readFileSync(path.join(nativeFolder, 'table.csv'))) && csv.toString() === 'x,y = x ^ 2\r\n0,0\r\n0.5,0.25\r\n1,1\r\n',
      `Export: ${JSON.stringify(csv.toString())}`);
  },

  async 'a slider moves with the keys as the native slider line does, and Esc closes the Sliders window'(browser, url) {
    const { page } = await lastStateAsNative(browser, url, ['y = a * x, a = 1', '>slider-range a 0 5 0,5']);
    await page.focus('.slider-row[data-letter="a"] input[type="range"]');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const moved = await pageState(page);
    const want = native(['y = a * x, a = 1', '>slider-range a 0 5 0,5', '>slider a 2']).at(-1);
    equal([moved.fields, moved.sliders], [want.fields, want.sliders], 'two steps right: a = 2');
    // A finger on the right end of the slider: a = To.
    const track = await (await page.$('.slider-row[data-letter="a"] input[type="range"]')).boundingBox();
    await page.touchscreen.tap(track.x + track.width - 1, track.y + track.height / 2);
    const tapped = await pageState(page);
    const atTo = native(['y = a * x, a = 1', '>slider-range a 0 5 0,5', '>slider a 5']).at(-1);
    equal([tapped.fields, tapped.sliders], [atTo.fields, atTo.sliders], 'a tap at the end: a = 5');
    await page.focus('.slider-row[data-letter="a"] input[type="range"]');
    await page.keyboard.press('Escape');
    equal((await pageState(page)).window, null, 'Esc closes the window');
    if (shots) {
      for (const [width, height] of [[1280, 1024], [390, 844]]) {
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        await enterCalcLine(page, '>slider-range a 0 5 0,5');
        await enterCalcLine(page, 'y = a * x ^ 2 + b, a = 1, b = -2');
        await enterCalcLine(page, '>tangent');
        await page.screenshot({ path: path.join(shots, `sliders-${width}.png`) });
        await enterCalcLine(page, '>table -2 0,5 9');
        await page.screenshot({ path: path.join(shots, `table-${width}.png`) });
      }
    }
  },

  async 'Esc in an Axes limit field empties it, elsewhere in the window it closes it'(browser, url) {
    const { page } = await lastStateAsNative(browser, url, ['y = x', '>axes -5 5 -5 5', '>esc 1']);
    equal(await page.$eval('#axis1', (f) => f.value), '', 'the field is empty');
    await page.keyboard.press('Enter');  // an empty limit is written again
    const after = native(['y = x', '>axes -5 5 -5 5', '>esc 1', '>axis 1']).at(-1);
    equal([(await pageState(page)).axes, (await pageState(page)).tools.axes[1].text], [after.axes, after.tools.axes[1].text],
      'Enter after Esc as the native >axis 1 with nothing typed');
    await lastStateAsNative(browser, url, ['y = x', '>axes -5 5 -5 5', '>esc']);
  },

  async 'the graph is painted again only when the core asks for it'(browser, url) {
    const { page } = await openPage(browser, url);
    await enterCalcLine(page, 'y = x');
    await page.evaluate(() => {
      window.paints = 0;
      new MutationObserver((records) => { window.paints += records.length; })
        .observe(document.getElementById('graph'), { attributes: true, attributeFilter: ['data-frame'] });
    });
    await press(page, '[data-command="buttons"]');
    await setField(page, 'button-number', '12345');
    equal(await page.evaluate(() => window.paints), 0, 'five keys in the number field of Define button');
    await enterCalcLine(page, 'y = 2 * x');
    check(await page.evaluate(() => window.paints) >= 1, 'Enter of a new curve paints');
  },
};

// --- running ---------------------------------------------------------------------------

Object.assign(tests, lessonTests);

const started = await startChromium();
if (!started.browser) {
  console.log(`browser tests skipped: chromium cannot start (${started.reason})`);
  process.exit(77);
}
const { browser } = started;
const server = await serve(site);
if (shots) fs.mkdirSync(shots, { recursive: true });
try {
  for (const [name, test] of Object.entries(tests)) {
    currentTest = name;
    const before = failures.length;
    try {
      await test(browser, server.url);
    } catch (error) {
      failures.push(`${name}: ${error.stack}`);
    }
    console.log(`${failures.length === before ? 'ok  ' : 'FAIL'}  ${name}`);
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`${checks} checks, ${failures.length} failed`);
for (const failure of failures) console.log(`  ${failure}`);
process.exit(failures.length ? 1 : 0);
