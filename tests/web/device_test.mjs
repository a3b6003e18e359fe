// The page on a pupil's device: a phone and a tablet under a finger, a
// projector and a 4K screen, a screen reader and the keyboard alone, no
// network, and a server or a file that cannot start it. Driven in Debian's
// chromium through the DevTools protocol; the rectangles are measured.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { argument, serve, startChromium } from './browser.mjs';
import { enterCalcLine, pageState, press, setField } from './calc_lines.mjs';

const site = path.resolve(argument('site', 'build-web/site'));
const shots = argument('shots', null);
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let checks = 0;
let currentTest = '';
const failures = [];
function check(condition, what) {
  ++checks;
  if (!condition) failures.push(`${currentTest}: ${what}`);
}
function equal(got, expected, what) {
  check(JSON.stringify(got) === JSON.stringify(expected), `${what}: got ${JSON.stringify(got)}, expected ${JSON.stringify(expected)}`);
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneOnItsSide = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const desktops = [[1024, 768], [1280, 1024], [1920, 1080]].map(([width, height]) => ({ width, height, deviceScaleFactor: 1 }));

// The page with no standard setup next to it (asked for, and not there: no problem).
async function open(context, url, viewport = desktops[0], { askedBeforeLeaving = null } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('dialog', async (dialog) => {
    if (askedBeforeLeaving) askedBeforeLeaving.push(dialog.type());
    if (askedBeforeLeaving) await dialog.dismiss(); else await dialog.accept();
  });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('response', (response) => {
    if (response.status() >= 400 && !response.url().endsWith('/STANDARD.TVO')) problems.push(`${response.status()} ${response.url()}`);
  });
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { page, problems };
}

// The rectangles of the visible elements `selector` finds (in the open
// windows and the main window only).
function rectangles(page, selector) {
  return page.$$eval(selector, (elements) => elements.filter((e) => e.getClientRects().length && !e.closest('[hidden]'))
    .map((e) => { const r = e.getBoundingClientRect(); return { what: e.id || e.dataset.command || e.dataset.help || e.textContent.trim().slice(0, 20) || e.className, left: r.left, top: r.top, right: r.right, bottom: r.bottom }; }));
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const mainControls = '#equation1, #equation2, #x, #y, #enter, #signs button, .formula-button';
const toolWindows = ['axes', 'colors', 'buttons', 'decimals', 'log-file', 'sliders', 'table'];

async function openWindow(page, command) {
  await enterCalcLine(page, '>close');
  await press(page, `[data-command="${command}"]`);
}

// Where the page's fields' text stands against its graph's numbers: their font sizes in CSS pixels.
const fieldFontPixels = (page) => page.$eval('#equation1', (f) => parseFloat(getComputedStyle(f).fontSize));

const tests = {
  async 'on a phone and a tablet every target of a finger is 44 px and nothing scrolls sideways'(context, url) {
    for (const [name, viewport] of [['phone', phone], ['phone-landscape', phoneOnItsSide], ['tablet', tablet]]) {
      const { page, problems } = await open(context, url, viewport);
      equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, `${name}: a touch screen`);
      await enterCalcLine(page, 'y = x ^ 2 - 4');
      equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true, `${name}: no sideways scrolling`);
      for (const r of await rectangles(page, '#graph, #equation1, #x, #y, #enter')) {
        check(r.left >= 0 && r.right <= viewport.width + 0.5 && r.top >= 0 && r.bottom <= viewport.height + 0.5 && r.right > r.left,
          `${name}: ${r.what} on the screen ${JSON.stringify(r)}`);
      }
      const small = (list, minimum = 44) => list.filter((r) => r.right - r.left < minimum - 0.5 || r.bottom - r.top < minimum - 0.5).map((r) => r.what);
      equal(small(await rectangles(page, '#enter, #signs button, .formula-button, .menu-title')), [], `${name}: small main-window targets`);
      await press(page, '.menu-group .menu-title');
      equal(small(await rectangles(page, '.menu-items button')), [], `${name}: small menu items`);
      await page.keyboard.press('Escape');
      for (const command of toolWindows) {
        await openWindow(page, command);
        const section = `.tool:not([hidden])`;
        equal(small(await rectangles(page, `${section} button, ${section} input.formula`)), [], `${name} ${command}: small buttons or fields`);
        const rows = await rectangles(page, `${section} label.check, ${section} fieldset label, #log-window label`);
        equal(rows.filter((r) => r.bottom - r.top < 43.5).map((r) => r.what), [], `${name} ${command}: low check or radio rows`);
        // The window scrolls rather than runs off the screen.
        const box = (await rectangles(page, section))[0];
        check(box.bottom <= viewport.height + 0.5 && box.right <= viewport.width + 0.5, `${name} ${command}: on the screen ${JSON.stringify(box)}`);
        if (shots && command === 'axes') await page.screenshot({ path: path.join(shots, `device-${name}-axes.png`) });
      }
      equal(await page.evaluate(() => ['html', 'body'].map((e) => getComputedStyle(document.querySelector(e)).overscrollBehaviorY)),
        ['none', 'none'], `${name}: no pull-to-refresh`);
      if (shots) {
        await enterCalcLine(page, '>close');
        await page.screenshot({ path: path.join(shots, `device-${name}.png`) });
      }
      equal(problems, [], `${name}: page errors and missing files`);
      await page.close();
    }
  },

  async 'a tool window on the desktop keeps clear of the fields, Enter and the formula buttons and scrolls when tall'(context, url) {
    for (const viewport of [...desktops, { width: 1024, height: 420, deviceScaleFactor: 1 }]) {
      const { page } = await open(context, url, viewport);
      await enterCalcLine(page, '>button 1 line');
      await enterCalcLine(page, 'y = a * x + b, a = 1, b = 2');
      const controls = await rectangles(page, mainControls);
      check(controls.some((r) => r.what === 'line'), `${viewport.width}: a formula button to keep clear of`);
      for (const command of toolWindows) {
        await openWindow(page, command);
        const box = (await rectangles(page, '.tool:not([hidden])'))[0];
        equal(controls.filter((c) => overlap(c, box)).map((c) => c.what), [], `${viewport.width}x${viewport.height} ${command}: covered`);
        const scrolls = await page.$eval('.tool:not([hidden])', (s) => s.scrollHeight <= s.clientHeight || getComputedStyle(s).overflowY === 'auto');
        check(scrolls && box.bottom <= viewport.height + 0.5, `${viewport.width}x${viewport.height} ${command}: scrolls and stays on the screen`);
      }
      if (shots && viewport.width === 1920) await page.screenshot({ path: path.join(shots, 'device-projector-sliders.png') });
      await page.close();
    }
  },

  async 'text follows the browser font size and a setup font, and grows with a 4K screen'(context, url) {
    const { page } = await open(context, url, { width: 1920, height: 1080, deviceScaleFactor: 1 });
    const projector = await fieldFontPixels(page);
    const client = await page.createCDPSession();
    await client.send('Page.setFontSizes', { fontSizes: { standard: 32 } });
    const larger = await fieldFontPixels(page);
    check(larger > 1.9 * projector, `a font of 32 px instead of 16: ${projector} -> ${larger}`);
    await client.send('Page.setFontSizes', { fontSizes: { standard: 16 } });
    await page.setViewport({ width: 3840, height: 2160, deviceScaleFactor: 1 });
    const fourK = await fieldFontPixels(page);
    check(fourK > 1.9 * projector, `the fields' text at 4K: ${projector} -> ${fourK}`);
    // The graph is painted again once the page has seen its new size.
    const grown = await page.waitForFunction(() => document.getElementById('graph').clientHeight > 1.9 * 1080 * 0.7,
      { timeout: 5000 }).then(() => true, () => false);
    check(grown, `the graph fills a 4K screen too: ${await page.$eval('#graph', (c) => c.clientHeight)}`);
    if (shots) {
      await enterCalcLine(page, 'y = x ^ 2 - 4');
      await page.screenshot({ path: path.join(shots, 'device-4k.png') });
      await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
      await page.screenshot({ path: path.join(shots, 'device-projector.png') });
    }
    // A setup whose formula font is twice the standard height, in bold.
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
    const setup = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-font-')), 'big.tvo');
    fs.writeFileSync(setup, await setupWithFont(page, 44, 700));
    await (await page.$('#setup-file')).uploadFile(setup);
    await page.waitForFunction(() => window.plotvaneState().font[1] === 44, { timeout: 5000 });
    const font = await page.$eval('#equation1', (f) => [parseFloat(getComputedStyle(f).fontSize), getComputedStyle(f).fontWeight]);
    check(Math.abs(font[0] - 2 * projector) < 0.6 && font[1] === '700', `the setup's font: ${font}, standard ${projector}`);
  },

  async 'the status line covers no field or button'(context, url) {
    for (const viewport of [phone, phoneOnItsSide, desktops[0]]) {
      const { page } = await open(context, url, viewport);
      await enterCalcLine(page, 'y = x ^ 2');
      await page.evaluate(() => { document.getElementById('status').textContent = 'x'.repeat(400); });
      const [status] = await rectangles(page, '#status');
      equal((await rectangles(page, `${mainControls}, .menu-title`)).filter((c) => overlap(c, status)).map((c) => c.what), [],
        `${viewport.width}x${viewport.height}: under the status line`);
      await page.close();
    }
  },

  async 'answers and errors reach the live regions, and the field in error is marked and described'(context, url) {
    const { page } = await open(context, url);
    const regions = () => page.evaluate(() => ['answer-region', 'error-region'].map((id) => {
      const e = document.getElementById(id);
      return [e.getAttribute('aria-live'), e.textContent];
    }));
    equal(await regions(), [['polite', ''], ['assertive', '']], 'nothing said at the start');
    await enterCalcLine(page, 'y = x ^ 2');
    await enterCalcLine(page, '>x 3');
    equal((await regions())[0], ['polite', 'x = 3,  y = 9'], 'the answer');
    await enterCalcLine(page, '>x 5');
    equal((await regions())[0][1], 'x = 5,  y = 25', 'the next answer');
    await enterCalcLine(page, 'y = 2 3');
    const state = await pageState(page);
    equal((await regions())[1], ['assertive', state.error.message], 'the error at once');
    const marked = await page.$eval('#equation1', (f) => [f.getAttribute('aria-invalid'),
      document.getElementById(f.getAttribute('aria-describedby'))?.textContent]);
    equal(marked, ['true', state.error.message], 'the field is invalid and described by the explanation');
    await press(page, '#explanation-ok');
    await enterCalcLine(page, 'y = 2 * 3');
    equal(await page.$eval('#equation1', (f) => [f.hasAttribute('aria-invalid'), f.hasAttribute('aria-describedby')]),
      [false, false], 'corrected, the field is valid again');
    await enterCalcLine(page, 'y = 2 3');
    await press(page, '#explanation-ok');
    await enterCalcLine(page, 'y = 2 3');
    equal((await regions())[1][1], state.error.message, 'the same error again is said again');
  },

  async 'the graph in words follows every change'(context, url) {
    const { page } = await open(context, url);
    const said = () => page.$eval('#graph', (c) => [c.getAttribute('role'), document.getElementById(c.getAttribute('aria-describedby')).textContent]);
    equal(await said(), ['img', 'The graph shows x from -10 to 10 and y from -10 to 10.\nNo curve is drawn.'], 'empty');
    await enterCalcLine(page, 'y = x ^ 2\tx = y ^ 2');
    await enterCalcLine(page, '>axes -2 2 -1 4');
    equal((await said())[1], 'The graph shows x from -2 to 2 and y from -1 to 4.\ny = x ^ 2, drawn in black.\nx = y ^ 2, drawn in black.',
      'two curves in black and the new axes');
    await enterCalcLine(page, '>close');
    await enterCalcLine(page, 'y = x ^ 3, y = 8');
    await enterCalcLine(page, '>x 2');
    check((await said())[1].endsWith('\nThe marked point where two curves cross: x = 2, y = 8.'), `the crossing: ${(await said())[1]}`);
    await enterCalcLine(page, '>color 2');
    check((await said())[1].includes('y = 8, drawn in red.'), `a new color: ${(await said())[1]}`);
  },

  async 'the menus work with the keyboard and Alt with their letter'(context, url) {
    const { page } = await open(context, url);
    const focus = () => page.evaluate(() => {
      const e = document.activeElement;
      const title = e.closest('.menu-group')?.querySelector('.menu-title');
      return [e.textContent, e.getAttribute('role'), title?.getAttribute('aria-expanded') ?? null];
    });
    const titles = await page.$$eval('.menu-title', (all) => all.map((t) => [t.textContent, t.dataset.accessKey, Boolean(t.closest('.menu-group'))]));
    await page.focus('.menu-group .menu-title');
    await page.keyboard.press('ArrowDown');
    const items = await page.$$eval('.menu-group:first-child [role="menuitem"]', (all) => all.map((b) => b.textContent));
    equal(await focus(), [items[0], 'menuitem', 'true'], 'Down opens the first menu at its first item');
    await page.keyboard.press('ArrowDown');
    equal((await focus())[0], items[1], 'Down moves to the next item');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    equal((await focus())[0], items.at(-1), 'Up from the first goes round to the last');
    await page.keyboard.press('Home');
    equal((await focus())[0], items[0], 'Home');
    await page.keyboard.press('ArrowRight');
    const second = await page.$$eval('.menu-group:nth-child(2) [role="menuitem"]', (all) => all[0].textContent);
    equal(await focus(), [second, 'menuitem', 'true'], 'Right opens the next menu');
    equal(await page.$$eval('.menu-items:not([hidden])', (all) => all.length), 1, 'one menu open at a time');
    await page.keyboard.press('Escape');
    equal(await focus(), [titles[1][0], null, 'false'], 'Esc closes it and goes back to its title');
    await page.keyboard.press('ArrowRight');
    equal((await focus())[0], titles[2][0], 'Right on the menu bar: the next title');
    // Alt and each title's underlined letter: a menu opens, a command runs.
    equal(titles.map(([, letter]) => letter), ['f', 'd', 'a', 'c', 'h'], 'the letters');
    for (const [text, letter, hasMenu] of titles) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(`Key${letter.toUpperCase()}`);
      await page.keyboard.up('Alt');
      if (hasMenu) {
        equal((await focus()).slice(1), ['menuitem', 'true'], `Alt+${letter} opens ${text}`);
        await page.keyboard.press('Escape');
      } else {
        check((await pageState(page)).window !== null, `Alt+${letter} opens the window of ${text}`);
        await enterCalcLine(page, '>close');
      }
    }
    // Enter on an item runs it.
    await page.focus('.menu-group:nth-child(2) .menu-title');
    await page.keyboard.press('ArrowDown');
    while ((await page.evaluate(() => document.activeElement.dataset.command)) !== 'table') await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    equal((await pageState(page)).window, 'table', 'Enter on Table opens the Table window');
  },

  async "Help tells of the page's own keys"(context, url) {
    const { page } = await open(context, url);
    const topics = await page.$$eval('.menu-items [data-help]', (all) => all.map((b) => b.dataset.help));
    check(topics.length >= 8, `the Help menu's topics: ${topics}`);
    for (const topic of topics) {
      await press(page, `.menu-items [data-help="${topic}"]`);
      const text = await page.$eval('#help-text', (p) => p.textContent);
      check(text.length > 40 && !/Ctrl\+X|Ctrl\+Y|Alt\+Backspace|"Exit"/.test(text), `topic ${topic}: ${text.slice(0, 60)}`);
      await press(page, '#help-ok');
    }
  },

  async 'axe-core finds nothing on the main page, in the menus, the boxes and each tool window'(context, url) {
    const { page } = await open(context, url);
    await page.addScriptTag({ path: axePath });
    const violations = async (what) => {
      const found = await page.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      equal(found, [], `${what}: violations`);
    };
    await violations('the empty page');
    await enterCalcLine(page, 'y = a * x ^ 2, a = 1');
    await enterCalcLine(page, '>x 1');
    await violations('a curve and its answer');
    await press(page, '.menu-group .menu-title');
    await violations('the File menu open');
    await page.keyboard.press('Escape');
    for (const command of toolWindows) {
      await openWindow(page, command);
      await violations(`the ${command} window`);
    }
    await openWindow(page, 'about');
    await violations('the About box');
    await press(page, '#help-ok');
    await enterCalcLine(page, 'y = 2 3');
    await violations('the explanation of an error');
    await press(page, '#explanation-ok');
    await enterCalcLine(page, 'y = sin(x)');
    await enterCalcLine(page, '>y 0');
    await violations('the Solutions box');
  },

  async 'after the first visit the page opens and works with no network, and a new version replaces the old'(context, url, folder) {
    const { page, problems } = await open(context, url);
    await page.waitForSelector('html[data-offline="kept"]', { timeout: 20000 });
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
    await enterCalcLine(page, 'y = x ^ 2');
    await enterCalcLine(page, '>x 3');
    equal(await page.$eval('#y', (f) => f.value), 'y = 9', 'an answer with no network');
    const fresh = await context.newPage();
    await fresh.setOfflineMode(true);
    await fresh.goto(url);
    await fresh.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
    check(await fresh.$eval('#menu', (m) => m.children.length > 3), 'a new tab with no network has the whole page');
    await fresh.close();
    // A new version on the server: the next visit has it.
    const css = path.join(folder, 'plotvane.css');
    fs.appendFileSync(css, '\n#menu { --version: two; }\n');
    await page.setOfflineMode(false);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
    equal(await page.$eval('#menu', (m) => getComputedStyle(m).getPropertyValue('--version').trim()), 'two', 'the new style sheet');
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
    equal(await page.$eval('#menu', (m) => getComputedStyle(m).getPropertyValue('--version').trim()), 'two', 'kept in its place offline');
    equal(problems, [], 'page errors and missing files');
  },

  async 'installable: the manifest and its icons are served'(context, url) {
    const { page, problems } = await open(context, url);
    const found = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
      const sizes = [];
      for (const icon of manifest.icons) {
        const image = new Image();
        image.src = new URL(icon.src, document.baseURI).href;
        await image.decode();
        sizes.push(`${image.naturalWidth}x${image.naturalHeight}`);
      }
      const tab = new Image();
      tab.src = document.querySelector('link[rel="icon"]').href;
      await tab.decode();
      return { start: manifest.start_url, display: manifest.display, sizes, declared: manifest.icons.map((i) => i.sizes), tab: tab.naturalWidth };
    });
    equal(found.sizes, found.declared, 'each icon has its size');
    check(found.sizes.includes('192x192') && found.sizes.includes('512x512') && found.tab > 0, `the icons: ${JSON.stringify(found)}`);
    equal([found.start, found.display], ['./', 'standalone'], 'opens as an app');
    equal(problems, [], 'missing files');
  },

  async 'a page that cannot start says why'(context) {
    const page = await context.newPage();
    await page.goto(`file://${site}/index.html`);
    await page.waitForSelector('#start-failure:not([hidden])', { timeout: 10000 });
    const fileText = await page.$eval('#start-failure', (p) => p.textContent);
    check(/web server/.test(fileText), `opened as a file: ${fileText}`);
    for (const [what, types] of [['no type for .js', { '.js': 'application/octet-stream' }], ['no .wasm', { '.wasm': null }]]) {
      const server = await serveWith(site, types);
      await page.goto(server.url);
      await page.waitForSelector('#start-failure:not([hidden])', { timeout: 20000 });
      const text = await page.$eval('#start-failure', (p) => p.textContent);
      check(/application\/wasm/.test(text) && /text\/javascript/.test(text), `${what}: ${text}`);
      equal(await page.$eval('#window', (w) => w.hidden), true, `${what}: no dead window`);
      server.close();
    }
    await page.close();
  },

  async 'a reload with work on the page asks first'(context, url) {
    const asked = [];
    const { page } = await open(context, url, desktops[0], { askedBeforeLeaving: asked });
    await page.reload();
    equal(asked, [], 'nothing to lose: no question');
    await page.waitForSelector('body[data-ready="true"]');
    await enterCalcLine(page, 'y = x');
    await page.reload({ timeout: 3000 }).catch(() => {});
    equal(asked, ['beforeunload'], 'asked before the reload');
    equal((await pageState(page)).fields[0], 'y = x', 'kept when the pupil stays');
  },

  async 'File / Share link gives an address that brings the lesson back in a fresh browser'(context, url) {
    const { page } = await open(context, url);
    await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    for (const line of ['y = a * x ^ 2 + b, a = 1, b = -2', '>slider-range a 0 5 0,5', '>axes -4 4 -3 6', '>close',
      '>freeze on', '>close', 'y = sin(x)\tx = 2 * y']) await enterCalcLine(page, line);
    const lesson = (state) => ({ fields: state.fields, entries: state.entries, curves: state.curves, axes: state.axes,
      sliders: state.sliders });
    const before = lesson(await pageState(page));
    await press(page, '[data-command="share-link"]');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 5000 });
    const address = await page.evaluate(() => navigator.clipboard.readText());
    check(address.startsWith(`${url}#lesson=`) && /^[A-Za-z0-9_-]+$/.test(address.split('#lesson=')[1]), `the address: ${address}`);
    const elsewhere = await context.browser().createBrowserContext();
    try {
      const fresh = await elsewhere.newPage();
      await fresh.goto(address);
      await fresh.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
      equal(lesson(await pageState(fresh)), before, 'the same lesson in a fresh browser');
      // A link cut short is refused in words, and the page is as a fresh one.
      const cut = await elsewhere.newPage();
      await cut.goto(address.slice(0, -12));
      await cut.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
      const damaged = await pageState(cut);
      check(damaged.error && damaged.error.code >= 70 && damaged.error.code <= 73, `a damaged link: ${JSON.stringify(damaged.error)}`);
      equal(damaged.entries, 0, 'a damaged link changes nothing');
    } finally {
      await elsewhere.close();
    }
  },

  async 'a lesson too long for an address is saved as its file instead'(context, url) {
    const { page } = await open(context, url);
    // Frozen curves whose texts are long numbers of digits that no
    // compression makes short.
    let seed = 7;
    const digit = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return String(Math.floor(seed / 65536) % 10); };
    await enterCalcLine(page, '>freeze on');
    for (let entry = 0; entry < 40; ++entry) {
      const sum = () => { let text = 'y = 0,'; while (text.length < 190) text += digit(); return text; };
      await page.evaluate((a, b) => {
        for (const [id, text] of [['equation1', a], ['equation2', b]]) {
          const field = document.getElementById(id);
          field.value = text;
          field.dispatchEvent(new Event('input', { bubbles: true }));
        }
        document.getElementById('enter').click();
        const freeze = document.getElementById('freeze');
        if (!freeze.checked) freeze.click();
      }, sum(), sum());
    }
    const before = await pageState(page);
    check(before.entries >= 40 && !before.error, `the curves: ${before.entries} ${JSON.stringify(before.error)}`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-share-'));
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, browserContextId: context.id });
    await press(page, '[data-command="share-link"]');
    await page.waitForSelector('#help-box:not([hidden])', { timeout: 5000 });
    const said = await page.$eval('#help-text', (p) => p.textContent);
    check(/too long for a link/.test(said), `said: ${said}`);
    const files = () => fs.readdirSync(folder).filter((name) => name.endsWith('.pvl'));
    for (let k = 0; k < 100 && !files().length; ++k) await new Promise((resolve) => setTimeout(resolve, 50));
    equal(files(), ['lesson.pvl'], 'the lesson file instead');
    equal(await page.evaluate(() => location.hash), '', 'the address is left as it was');
  },
};

// The site with some types changed (null: the files of that ending are missing).
function serveWith(folder, types) {
  const normal = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    const ending = path.extname(file);
    const type = ending in types ? types[ending] : normal[ending] || 'application/octet-stream';
    if (!file.startsWith(folder) || !fs.existsSync(file) || type === null) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(),
  })));
}

// The page's own saved setup with another formula font: saved as the menu
// saves it, its font line changed.
async function setupWithFont(page, height, weight) {
  const text = await page.evaluate(async () => {
    const blobs = [];
    const saved = URL.createObjectURL;
    URL.createObjectURL = (blob) => { blobs.push(blob); return saved.call(URL, blob); };
    document.querySelector('[data-command="save-setup"]').click();
    URL.createObjectURL = saved;
    return new TextDecoder('windows-1252').decode(await blobs[0].arrayBuffer());
  });
  return Buffer.from(text.replace(/^\d+ \d+(?=   )/m, `${height} ${weight}`), 'latin1');
}

// --- running ------------------------------------------------------------------------

const started = await startChromium();
if (!started.browser) {
  console.log(`device tests skipped: chromium cannot start (${started.reason})`);
  process.exit(77);
}
const { browser } = started;
if (shots) fs.mkdirSync(shots, { recursive: true });
try {
  for (const [name, test] of Object.entries(tests)) {
    currentTest = name;
    const before = failures.length;
    // Each test in a browser context of its own (its own service worker and
    // storage), on a copy of the site it may change.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plotvane-site-'));
    fs.cpSync(site, folder, { recursive: true });
    const server = await serve(folder);
    const context = await browser.createBrowserContext();
    try {
      await test(context, server.url, folder);
    } catch (error) {
      failures.push(`${name}: ${error.stack}`);
    } finally {
      await context.close();
      server.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
    console.log(`${failures.length === before ? 'ok  ' : 'FAIL'}  ${name}`);
  }
} finally {
  await browser.close();
}
console.log(`${checks} checks, ${failures.length} failed`);
for (const failure of failures) console.log(`  ${failure}`);
process.exit(failures.length ? 1 : 0);
