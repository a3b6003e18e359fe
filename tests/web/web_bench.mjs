// `make web-bench`: in one chromium run, Enter of y = x ^ 2 - 4 to the curve
// on a 1000 x 1000 canvas, and the heaviest repaint (40 frozen sines) on the
// same canvas, each against the same work of the native build on this
// machine (bench/web_native_bench). A canvas read after each drawing makes
// the browser finish the pixels before the clock stops. Then the load of a
// first visit: its time and the bytes served.
//
//   node web_bench.mjs --site build-web/site --native build-bench/bench/web_native_bench
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import zlib from 'node:zlib';
import path from 'node:path';
import { argument, openPage, serve, startChromium } from './browser.mjs';

const site = argument('site', 'build-web/site');
const nativeBench = argument('native', 'build-bench/bench/web_native_bench');

const nativeRun = spawnSync(path.resolve(nativeBench), [], { encoding: 'utf8' });
if (nativeRun.status !== 0) throw new Error(`${nativeBench} failed: ${nativeRun.stderr}`);
const native = JSON.parse(nativeRun.stdout);

const started = await startChromium();
if (!started.browser) {
  console.log(`web-bench: chromium cannot start (${started.reason})`);
  process.exit(1);
}
const server = await serve(site);
const { page } = await openPage(started.browser, server.url, { width: 1100, height: 1100, ratio: 1 });
const browser = await page.evaluate(async (heaviest) => {
  const { Core } = await import('./core.js');
  const { replayOnCanvas } = await import('./replay.js');
  const size = 1000;
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = size;
  canvas.style.cssText = `position:fixed;left:0;top:0;width:${size}px;height:${size}px`;
  document.body.append(canvas);
  const ctx = canvas.getContext('2d');
  const paint = (core) => {
    const drawing = core.draw(size, size);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = 'rgb(192,192,192)';
    ctx.fillRect(0, 0, size, size);
    ctx.translate(drawing.shiftX, drawing.shiftY);
    replayOnCanvas(ctx, drawing.ops, drawing.fontPixels);
    ctx.getImageData(size / 2, size / 2, 1, 1);
    return drawing.side;
  };
  const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];

  const enterCore = await Core.start(null);
  const enterTimes = [];
  for (let i = 0; i < 200; ++i) {
    enterCore.type(1, 'y = x ^ 2 - 4', 0, 0);
    const start = performance.now();
    enterCore.enter(1);
    paint(enterCore);
    enterTimes.push(performance.now() - start);
  }

  const repaintCore = await Core.start(null);
  for (const text of heaviest) {
    repaintCore.type(1, text, 0, 0);
    repaintCore.enter(1);
    repaintCore.openTool(2);
    repaintCore.freeze(true);
    repaintCore.closeTool(2);
  }
  if (repaintCore.state().curves.length !== heaviest.length) throw new Error('the heaviest case did not enter');
  let side = 0;
  const repaintTimes = [];
  for (let i = 0; i < 40; ++i) {
    const start = performance.now();
    side = paint(repaintCore);
    repaintTimes.push(performance.now() - start);
  }
  return { enter: median(enterTimes), repaint: median(repaintTimes), side };
}, native.heaviest);

// A first visit, as a pupil's: a fresh browser context each time (no cache,
// no service worker) from the request to the page ready for input; the
// bytes are what the server sent, and what gzip would make of them.
const loads = [];
let served = [];
for (let i = 0; i < 5; ++i) {
  const context = await started.browser.createBrowserContext();
  const fresh = await context.newPage();
  await fresh.setViewport({ width: 1280, height: 1024 });
  const start = performance.now();
  await fresh.goto(server.url);
  await fresh.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  loads.push(performance.now() - start);
  served = await fresh.evaluate(() => [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
    .filter((e) => e.responseStatus === 200).map((e) => new URL(e.name).pathname));
  await context.close();
}
await started.browser.close();
server.close();
const files = [...new Set(served)].map((name) => path.join(site, name === '/' ? 'index.html' : name));
const bytes = files.reduce((sum, file) => sum + fs.statSync(file).size, 0);
const gzipped = files.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length, 0);

const line = (what, b, n, target) =>
  console.log(`web/${what}: browser ${b.toFixed(2)} ms, native ${n.toFixed(2)} ms, ratio: ${(b / n).toFixed(2)}   (${target})`);
console.log(`${os.cpus()[0].model}, ${os.cpus().length} cores; canvas 1000 x 1000, frame ${browser.side} (native ${native.side})`);
line('enter-to-curve', browser.enter, native.enter, 'target: under 16 ms');
line('heaviest-repaint', browser.repaint, native.repaint, 'target: ratio at most 4');
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
console.log(`web/load: ${loads.sort((a, b) => a - b)[2].toFixed(0)} ms to a page ready for input (median of 5 first visits), `
  + `${files.length} files, ${kb(bytes)} served (${kb(gzipped)} with gzip)`);
