// The page under test: build/web/page served on 127.0.0.1, Debian's chromium through
// playwright-core (never a browser of its own), real touch events and the colours on the screen.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { servePage } from '../../web/serve.mjs';

export const pageDir = process.env.BLOCKPAINT_PAGE_DIR ?? new URL('../../build/web/page/', import.meta.url).pathname;

// The page served as scripts/web.sh serves it.
export async function serve() {
  const server = await servePage(pageDir);
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => {
      server.closeAllConnections();
      server.close();
    },
  };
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
