// What the browser tests and the browser benchmark share: the site served
// from a folder on a free port of localhost, and Debian's chromium started
// headless through puppeteer-core (no browser of its own is downloaded).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.tvo': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
};

export function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => server.close(),
  })));
}

// The browser, or null with the reason when it cannot start.
export async function startChromium() {
  const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';
  const args = ['--disable-gpu', '--font-render-hinting=none'];
  // The sandbox cannot run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  try {
    return { browser: await puppeteer.launch({ executablePath, headless: true, args, timeout: 60000 }) };
  } catch (error) {
    return { reason: `${executablePath}: ${error.message.split('\n')[0]}` };
  }
}

export async function openPage(browser, url, { width = 1000, height = 760, ratio = 2 } = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // A reload with work on the page asks first: the tests' reloads go on.
  page.on('dialog', (dialog) => { if (dialog.type() === 'beforeunload') dialog.accept(); });
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { page, problems };
}

export function argument(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? process.argv[at + 1] : fallback;
}
