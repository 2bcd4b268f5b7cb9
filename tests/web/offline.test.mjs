// The page as an app: installable from its manifest, and kept offline: after one visit it starts
// and paints with the network gone, and a new build's worker replaces the old build's files.
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { widget } from './layout.mjs';
import { colourAt, frames, gotoFirstFrame, openPhone, pageDir, phone, screenshotPath, sharedByTests, stroke, tap } from './page.mjs';

const webDir = new URL('../../web/', import.meta.url).pathname;
const near = (a, b, tolerance = 6) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

const shared = sharedByTests({ page: false });

// A server of its own for a copy of the page, so that a test can change the page or stop serving.
const serveCopy = () => shared.serve(shared.folder(pageDir));

// Waits for a condition that the page reaches in its own time.
async function until(condition, timeout = 20000) {
  for (const deadline = Date.now() + timeout; !(await condition());) {
    if (Date.now() > deadline) throw new Error(`not reached in ${timeout} ms: ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const workerInCharge = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);
const keptVersions = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('blockpaint-')));
const versionOf = (dir) => readFileSync(join(dir, 'service-worker.js'), 'utf8').match(/const version = "([0-9a-f]+)"/)[1];

// The width and height a PNG's header gives.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

test('the browser can install the page as an app: its manifest, icons and worker', async () => {
  const site = await serveCopy();
  const page = await openPhone(shared.browser, site.url);
  await workerInCharge(page);
  const cdp = await page.context().newCDPSession(page);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'blockpaint');
  assert.equal(manifest.short_name, 'blockpaint');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'any');
  assert.equal(manifest.theme_color, '#292b33');
  assert.equal(manifest.background_color, '#292b33');
  assert.deepEqual(manifest.icons.map((icon) => [icon.sizes, icon.purpose]),
    [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
  for (const icon of manifest.icons) {
    const side = Number(icon.sizes.split('x')[0]);
    assert.deepEqual(pngSize(readFileSync(join(site.dir, icon.src))), [side, side], icon.src);
  }
  // The maskable icon as the page serves it: slate to its edges, and the picture, every pixel of
  // another colour, inside the circle of 80 % of its side that any mask keeps.
  const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
  const { outside, picture, edges } = await page.evaluate(async (src) => {
    const response = await fetch(src);
    if (!response.ok) throw new Error(`${src}: ${response.status}`);
    const bitmap = await createImageBitmap(await response.blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const at = (x, y) => [...data.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)];
    const slate = at(0, 0);
    let outside = 0;
    let picture = 0;
    const edges = new Set();
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const pixel = at(x, y);
        if (x === 0 || y === 0 || x === width - 1 || y === height - 1) edges.add(pixel.join());
        if (pixel.every((v, i) => v === slate[i])) continue;
        ++picture;
        // The pixel's farthest corner from the centre.
        const dx = Math.max(Math.abs(x - width / 2), Math.abs(x + 1 - width / 2));
        const dy = Math.max(Math.abs(y - height / 2), Math.abs(y + 1 - height / 2));
        if (Math.hypot(dx, dy) > 0.4 * width) ++outside;
      }
    }
    return { outside, picture, edges: [...edges] };
  }, maskable.src);
  assert.deepEqual(edges, ['66,71,86,255'], 'the slate fills the maskable icon to its edges');
  assert.ok(picture > 512 * 512 / 10, `the picture shows (${picture} pixels)`);
  assert.equal(outside, 0, 'no pixel of the picture outside the safe circle');
  // The tests' browser profile is a private one, which alone keeps it from installing anything.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), [],
    'nothing in the page keeps the browser from installing it');
  await cdp.detach();
  await page.context().close();
});

test('after one visit the page starts and paints with the network off', async () => {
  const site = await serveCopy();
  const page = await openPhone(shared.browser, site.url);
  await workerInCharge(page);
  assert.deepEqual(await keptVersions(page), [`blockpaint-${versionOf(site.dir)}`]);

  await site.stop();
  await page.context().setOffline(true);
  const answered = [];
  page.on('response', (response) => answered.push([new URL(response.url()).pathname, response.fromServiceWorker()]));
  await gotoFirstFrame(page, site.url);
  for (const file of ['/', '/blockpaint.data', '/blockpaint.js', '/blockpaint.wasm']) {
    assert.ok(answered.some(([path]) => path === file), `${file} was asked for`);
  }
  assert.deepEqual(answered.filter(([, kept]) => !kept), [], 'every file from the kept copy');
  await tap(page, await widget(page, 'EditorButton'));
  await frames(page, 5);
  const model = { x: phone.width / 2, y: phone.height / 2 };
  const slot = await widget(page, 'Slot3');
  await tap(page, slot);
  const paint = await colourAt(page, { x: slot.x + 6, y: slot.y + 6 });
  await stroke(page, [model, { x: model.x + 2, y: model.y }]);
  assert.ok(near(await colourAt(page, model), paint), 'the stroke shows on the model, offline');
  await page.context().close();
});

test('a new build\'s worker takes over and drops the old build\'s files', async () => {
  const site = await serveCopy();
  const page = await openPhone(shared.browser, site.url);
  await workerInCharge(page);
  const old = versionOf(site.dir);

  // The next build: a changed page, finished as the build finishes it.
  const source = shared.folder();
  copyFileSync(join(webDir, 'service-worker.js'), join(source, 'service-worker.js'));
  writeFileSync(join(source, 'index.html'),
    readFileSync(join(webDir, 'index.html'), 'utf8').replace('<title>', '<meta name="build" content="next">\n<title>'));
  copyFileSync(join(webDir, 'manifest.webmanifest'), join(source, 'manifest.webmanifest'));
  execFileSync(process.execPath, [join(webDir, 'finish_page.mjs'), source, site.dir,
    'blockpaint.js', 'blockpaint.wasm', 'blockpaint.data', 'blockpaint-192.png', 'blockpaint-512.png',
    'blockpaint-maskable-512.png', '--', 'index.html', 'manifest.webmanifest']);
  const next = versionOf(site.dir);
  assert.notEqual(next, old);

  // The old page, still running, finds the new worker (as the browser does on a visit): it says
  // so in a note, and a tap on the note reloads into the new build.
  const note = page.locator('#blockpaint-update');
  assert.equal(await note.isVisible(), false, 'no note before a new version');
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await note.waitFor({ state: 'visible' });
  assert.equal(await note.textContent(), 'A new version of blockpaint is ready: tap to reload');
  const box = await note.boundingBox();
  assert.ok(box.width >= 44 && box.height >= 44, `the note is a finger's target (${box.width} x ${box.height})`);
  await page.screenshot({ path: screenshotPath('update-note-en.png') });
  await until(async () => (await keptVersions(page)).join() === `blockpaint-${next}`);
  const reloaded = page.waitForEvent('load');
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await reloaded;
  await page.waitForFunction(() => performance.getEntriesByName('blockpaint-first-frame').length > 0);
  assert.equal(await page.evaluate(() => document.querySelector('meta[name=build]')?.content), 'next');
  assert.equal(await note.isVisible(), false, 'the new version shows no note');
  await page.context().close();
});
