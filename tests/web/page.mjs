// The page under test: build/web/page served on 127.0.0.1, Debian's chromium through
// playwright-core (never a browser of its own), real touch events and the colours on the screen.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { servePage } from '../../web/serve.mjs';

export const pageDir = process.env.BLOCKPAINT_PAGE_DIR ?? new URL('../../build/web/page/', import.meta.url).pathname;
const screenshotDir = new URL('../../build/web/screenshots/', import.meta.url).pathname;

// Where a screenshot to look at goes (build/web/screenshots).
export function screenshotPath(name) {
  mkdirSync(screenshotDir, { recursive: true });
  return join(screenshotDir, name);
}

// A folder served as scripts/web.sh serves the page (the page itself unless another is given);
// stop() closes the server with its open connections and may be called more than once.
export async function serve(dir = pageDir) {
  const server = await servePage(dir);
  let stopped;
  return {
    dir,
    server,
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => {
      stopped ??= new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      });
      return stopped;
    },
  };
}

// What the tests of one file (or of one describe block) share, made before the first of them and
// ended after the last even when one fails: the browser and the page served, unless turned off,
// and every server and temporary folder the tests ask for while they run.
//   const shared = sharedByTests();  ... shared.browser, shared.url, shared.serve(dir), shared.folder()
export function sharedByTests({ browser = true, page = true } = {}) {
  const servers = [];
  const folders = [];
  const shared = {
    browser: null,
    url: null,
    async serve(dir) {
      const site = await serve(dir);
      servers.push(site);
      return site;
    },
    // A temporary folder: empty, or holding a copy of the folder given.
    folder(copyOf) {
      const dir = mkdtempSync(join(tmpdir(), 'page-'));
      folders.push(dir);
      if (copyOf) cpSync(copyOf, dir, { recursive: true });
      return dir;
    },
  };
  before(async () => {
    if (page) shared.url = (await shared.serve()).url;
    if (browser) shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await Promise.all(servers.map((site) => site.stop()));
    for (const dir of folders) rmSync(dir, { recursive: true, force: true });
  });
  return shared;
}

export async function launch() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, args });
}

// A phone held upright, as the tests see it: 390 x 844 points at three pixels a point.
export const phone = { width: 390, height: 844 };

export async function openPhone(browser, url, viewport = phone) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await gotoFirstFrame(page, url);
  return page;
}

// Navigates and waits for the program's first frame; gives its time on the page's clock (ms).
export async function gotoFirstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('blockpaint-first-frame').length > 0, null,
    { timeout: 30000 });
  return page.evaluate(() => performance.getEntriesByName('blockpaint-first-frame')[0].startTime);
}

// Frames pass while the page animates; the program sees one touch event a frame at most.
export const frames = (page, n = 3) => page.evaluate((count) => new Promise((resolve) => {
  const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
  step(count);
}), n);

// A finger down at the first point, through the others, and up: real touch events.
export async function stroke(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', points[0]);
  await frames(page);
  for (const p of points.slice(1)) {
    await touch('touchMove', p);
    await frames(page);
  }
  await touch('touchEnd');
  await frames(page);
  await cdp.detach();
}

export const tap = (page, point) => stroke(page, [point]);

// The colour shown at a point of the page, from a screenshot.
export async function colourAt(page, point) {
  const shot = await page.screenshot({ clip: { x: Math.floor(point.x), y: Math.floor(point.y), width: 1, height: 1 } });
  return page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const [r, g, b] = context.getImageData(bitmap.width >> 1, bitmap.height >> 1, 1, 1).data;
    return [r, g, b];
  }, shot.toString('base64'));
}

// The names in the program's texture directory, and whether a write-back to IndexedDB still runs.
export const storedTextures = (page) => page.evaluate(() => {
  const dir = '/home/web_user/.local/share/blockpaint/Textures';
  return Module.FS.analyzePath(dir).exists ? Module.FS.readdir(dir).filter((n) => !n.startsWith('.')) : [];
});
export const writtenBack = (page) => page.waitForFunction(() => Module.blockpaintStorage && !Module.blockpaintStorage.busy);
