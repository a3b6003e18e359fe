// `make web-bench`: in one chromium run, Enter of y = x ^ 2 - 4 to the curve
// on a 1000 x 1000 canvas, and the heaviest repaint (40 frozen sines) on the
// same canvas, each against the same work of the native build on this
// machine (bench/web_native_bench). A canvas read after each drawing makes
// the browser finish the pixels before the clock stops.
//
//   node web_bench.mjs --site build-web/site --native build-bench/bench/web_native_bench
import { spawnSync } from 'node:child_process';
import os from 'node:os';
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
  if (repaintCore.state().curves !== heaviest.length) throw new Error('the heaviest case did not enter');
  let side = 0;
  const repaintTimes = [];
  for (let i = 0; i < 40; ++i) {
    const start = performance.now();
    side = paint(repaintCore);
    repaintTimes.push(performance.now() - start);
  }
  return { enter: median(enterTimes), repaint: median(repaintTimes), side };
}, native.heaviest);
await started.browser.close();
server.close();

const line = (what, b, n, target) =>
  console.log(`web/${what}: browser ${b.toFixed(2)} ms, native ${n.toFixed(2)} ms, ratio: ${(b / n).toFixed(2)}   (${target})`);
console.log(`${os.cpus()[0].model}, ${os.cpus().length} cores; canvas 1000 x 1000, frame ${browser.side} (native ${native.side})`);
line('enter-to-curve', browser.enter, native.enter, 'target: under 16 ms');
line('heaviest-repaint', browser.repaint, native.repaint, 'target: ratio at most 4');
