// The browser's storage as a user meets it: two tabs never delete each other's files, a storage
// that fails is shown on the page in the user's language and tried again until it works, and a
// picked file the browser cannot read is answered on the panel.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { shown, widget, widgetText } from './layout.mjs';
import {
  frames, gotoFirstFrame, openPhone, phone, screenshotPath, sharedByTests, storedTextures, stroke, tap, writtenBack,
} from './page.mjs';

const shared = sharedByTests();

// A phone's browser whose first language is given; its tabs share their storage.
const phoneBrowser = async (language = 'en-US') => {
  const context = await shared.browser.newContext({ viewport: phone, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: language });
  await context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, [language]);
  return context;
};

async function tab(context, prepare) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  if (prepare) await page.addInitScript(prepare);
  await gotoFirstFrame(page, shared.url);
  return page;
}

async function saveAs(page, name) {
  if (await shown(page, 'EditorButton')) {
    await tap(page, await widget(page, 'EditorButton'));
    await frames(page, 5);
  }
  await tap(page, await widget(page, 'SaveFile'));
  await tap(page, await widget(page, 'NameField', 'SavePanel'));
  await page.keyboard.insertText(name);
  await frames(page);
  await tap(page, await widget(page, 'SaveButton'));
  await tap(page, await widget(page, 'SaveBack'));
}

const notice = (page) => page.evaluate(() => {
  const line = document.getElementById('blockpaint-notice');
  return line && !line.hidden ? line.textContent : '';
});
// Where the storage notice and the program's canvas lie on the page, and the canvas's own height.
const noticeAndCanvas = (page) => page.evaluate(() => {
  const line = document.getElementById('blockpaint-notice').getBoundingClientRect();
  const canvas = Module.canvas.getBoundingClientRect();
  return { noticeBottom: line.bottom, canvasTop: canvas.top, canvasBottom: canvas.bottom, pageBottom: innerHeight,
    canvasPixels: Module.canvas.height, canvasCssPixels: Math.round(canvas.height * devicePixelRatio) };
});
const problem = (page) => page.evaluate(() => Module.blockpaintStorage.problem);
// Run in a page before its scripts: the browser's storage refuses to open until the page sets
// window.storageAllowed.
const refuseStorageUntilAllowed = () => {
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    if (!window.storageAllowed) throw new DOMException('not now', 'SecurityError');
    return open.apply(this, args);
  };
};

test('two tabs each keep what the other saved', async () => {
  const context = await phoneBrowser();
  const a = await tab(context);
  const b = await tab(context);
  await saveAs(a, 'alpha');
  await writtenBack(a);
  await saveAs(b, 'beta');
  await writtenBack(b);
  assert.deepEqual((await storedTextures(b)).sort(), ['alpha_64x64.png', 'beta_64x64.png'], 'the second tab took in the first one\'s');
  const fresh = await tab(context);
  assert.deepEqual((await storedTextures(fresh)).sort(), ['alpha_64x64.png', 'beta_64x64.png'], 'a new visit finds both');
  await context.close();
});

test('a write-back the browser refuses is shown and tried again until it is kept', async () => {
  const context = await phoneBrowser();
  const page = await tab(context);
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('the quota is used up', 'QuotaExceededError');
    };
  });
  await saveAs(page, 'kept');
  await page.waitForFunction(() => Module.blockpaintStorage.problem !== null);
  await frames(page);
  assert.deepEqual(await problem(page), { reading: false, code: 1 });
  assert.equal(await notice(page), 'The latest changes are not kept in this browser: the disk is full. Trying again in a few seconds.');
  await page.screenshot({ path: screenshotPath('storage-full-english.png') });
  const strip = await noticeAndCanvas(page);
  assert.ok(strip.canvasTop >= strip.noticeBottom, 'the notice has a strip of its own and hides nothing');
  assert.equal(strip.canvasBottom, strip.pageBottom);
  assert.equal(strip.canvasPixels, strip.canvasCssPixels, 'the program draws for the room it has');

  await page.evaluate(() => {
    IDBObjectStore.prototype.put = window.realPut;
  });
  await page.waitForFunction(() => Module.blockpaintStorage.problem === null, null, { timeout: 20000 });
  await frames(page);
  assert.equal(await notice(page), '', 'the notice goes once the changes are kept');
  assert.equal((await noticeAndCanvas(page)).canvasTop, 0, 'the canvas takes the whole page again');
  const fresh = await tab(context);
  assert.ok((await storedTextures(fresh)).includes('kept_64x64.png'), 'the retried write-back kept the file');
  await context.close();
});

test('files that cannot be read at the start are shown as such, in Russian, and come in when the storage works again', async () => {
  const context = await phoneBrowser('ru-RU');
  const first = await tab(context);
  await saveAs(first, 'старое');
  await writtenBack(first);
  await first.close();

  const page = await tab(context, refuseStorageUntilAllowed);
  await frames(page);
  assert.deepEqual(await problem(page), { reading: true, code: 2 });
  assert.equal(await notice(page),
    'Файлы, сохранённые в этом браузере, не прочитаны: нет разрешения на запись или чтение. Новая попытка — через несколько секунд.');
  assert.deepEqual(await storedTextures(page), []);
  await page.screenshot({ path: screenshotPath('storage-unread-russian.png') });

  await page.evaluate(() => {
    window.storageAllowed = true;
  });
  await page.waitForFunction(() => Module.blockpaintStorage.problem === null, null, { timeout: 20000 });
  await frames(page);
  assert.equal(await notice(page), '');
  assert.ok((await storedTextures(page)).includes('старое_64x64.png'), 'the earlier visit\'s file is there');
  await context.close();
});

test('a picked file the browser cannot read is answered on the panel', async () => {
  const page = await openPhone(shared.browser, shared.url);
  await page.evaluate(() => {
    File.prototype.arrayBuffer = () => Promise.reject(new DOMException('gone', 'NotReadableError'));
  });
  await tap(page, await widget(page, 'EditorButton'));
  await frames(page, 5);
  await tap(page, await widget(page, 'LoadFile'));
  const chooser = page.waitForEvent('filechooser');
  await tap(page, await widget(page, 'LoadFromDevice'));
  await (await chooser).setFiles({ name: 'gone_16x16.png', mimeType: 'image/png', buffer: Buffer.from('x') });
  await page.waitForFunction(() => Module.ccall('blockpaint_widget_text', 'string', ['string', 'string'],
    ['TextureDirectory', 'LoadPanel']).startsWith('The file was not taken'));
  assert.equal(await widgetText(page, 'TextureDirectory', 'LoadPanel'),
    'The file was not taken from the device: the system reported an error.');
  await page.context().close();
});

const dataDir = '/home/web_user/.local/share/blockpaint';
const palettesIn = (page) => page.evaluate((dir) => {
  const at = dir + '/Palitres';
  return Module.FS.analyzePath(at).exists ? Module.FS.readdir(at).filter((n) => n.endsWith('.pl')).sort() : [];
}, dataDir);
const toEditor = async (page) => {
  if (await shown(page, 'EditorButton')) {
    await tap(page, await widget(page, 'EditorButton'));
    await frames(page, 5);
  }
};

test('two tabs saving palettes at once keep every one: the later moves to the next free number', async () => {
  const context = await phoneBrowser();
  const a = await tab(context);
  const b = await tab(context);
  for (const page of [a, b]) {
    await toEditor(page);
    await tap(page, await widget(page, 'OpenPalitras'));
  }
  for (let i = 0; i < 3; ++i) {
    for (const page of [a, b]) await tap(page, await widget(page, 'PaletteSave'));
  }
  for (const page of [a, b]) await writtenBack(page);
  const fresh = await tab(context);
  assert.deepEqual(await palettesIn(fresh), ['3.pl', '4.pl', '5.pl', '6.pl', '7.pl', '8.pl']);
  await context.close();
});

test('a damaged record in the storage is skipped and named on the page, and every other file reads and writes', async () => {
  const context = await phoneBrowser();
  const first = await tab(context);
  await saveAs(first, 'good');
  await writtenBack(first);
  await first.evaluate((dir) => new Promise((resolve, reject) => {
    const open = indexedDB.open(dir);
    open.onsuccess = () => {
      const transaction = open.result.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: 12345, mode: 33206, contents: new Uint8Array([1]) },
        dir + '/Textures/bad_64x64.png');
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    };
    open.onerror = () => reject(open.error);
  }), dataDir);
  await first.close();

  const page = await tab(context);
  await frames(page);
  assert.equal(await notice(page), 'Damaged records in this browser\'s storage were skipped: Textures/bad_64x64.png.');
  assert.deepEqual(await storedTextures(page), ['good_64x64.png'], 'the other files are read');
  await saveAs(page, 'after');
  await writtenBack(page);
  const fresh = await tab(context);
  assert.deepEqual((await storedTextures(fresh)).sort(), ['after_64x64.png', 'good_64x64.png'], 'saves reach the store');
  await page.screenshot({ path: screenshotPath('storage-damaged-record-english.png') });
  await context.close();
});

// Each tab's recovery folder, with the bytes of its skin picture.
const recoveryFolders = (page) => page.evaluate((dir) => {
  const at = dir + '/Recovery';
  if (!Module.FS.analyzePath(at).exists) return {};
  const found = {};
  for (const name of Module.FS.readdir(at)) {
    const skin = at + '/' + name + '/skin.png';
    if (name.startsWith('run-') && Module.FS.analyzePath(skin).exists) found[name] = Array.from(Module.FS.readFile(skin)).join(',');
  }
  return found;
}, dataDir);
// A short stroke on the model, lower by the given share of the screen.
const paint = async (page, lower = 0) => {
  await toEditor(page);
  const model = { x: phone.width / 2, y: phone.height * (0.5 + lower) };
  await stroke(page, [model, { x: model.x + 4, y: model.y }]);
  await frames(page);
};

test('a tab whose first read failed never writes over the unsaved work of the last visit, and a later tab brings it back', async () => {
  const context = await phoneBrowser();
  const first = await tab(context);
  await paint(first);
  await writtenBack(first);
  const left = await recoveryFolders(first);
  assert.equal(Object.keys(left).length, 1, 'the first tab keeps its work in a folder of its own');
  await first.close();

  const page = await tab(context, refuseStorageUntilAllowed);
  await paint(page);
  await page.evaluate(() => { window.storageAllowed = true; });
  await page.waitForFunction(() => Module.blockpaintStorage.problem === null, null, { timeout: 20000 });
  await writtenBack(page);
  const both = await recoveryFolders(page);
  for (const [folder, bytes] of Object.entries(left)) assert.equal(both[folder], bytes, 'the last visit\'s work is as it was');
  assert.equal(Object.keys(both).length, 2);

  // The second tab is still open: a third brings back the first tab's work only.
  const third = await tab(context);
  await toEditor(third);
  await writtenBack(third);
  const now = await recoveryFolders(third);
  assert.ok(!(Object.keys(left)[0] in now), 'the ended tab\'s folder is taken');
  assert.ok(Object.keys(now).some((folder) => both[folder] !== undefined && !(folder in left)), 'the open tab\'s folder stays');
  assert.ok(Object.values(now).includes(Object.values(left)[0]), 'the work comes back into the new tab\'s folder');
  await context.close();
});

test('two tabs paint at once; each closed tab\'s work comes back in the next tab, and none is lost', async () => {
  const context = await phoneBrowser();
  const a = await tab(context);
  const b = await tab(context);
  await paint(a);
  await paint(b, 0.1);
  for (const page of [a, b]) await writtenBack(page);
  const painted = [...Object.values(await recoveryFolders(a)), ...Object.values(await recoveryFolders(b))];
  assert.equal(new Set(painted).size, 2, 'each tab keeps its own work');
  await a.close();
  const c = await tab(context);
  await toEditor(c);
  await writtenBack(c);
  await b.close();
  const d = await tab(context);
  await toEditor(d);
  await writtenBack(d);
  // The folders the open tabs hold, by name.
  const held = async (page) => page.evaluate(() => Object.keys(Module.blockpaintStorage.myLocks).map((key) => key.slice(key.lastIndexOf('/') + 1)));
  const open = [...await held(c), ...await held(d)];
  assert.equal(open.length, 2, 'each open tab holds its own folder, and no other');
  const folders = await recoveryFolders(d);
  assert.deepEqual(Object.keys(folders).sort(), open.sort(), 'the closed tabs\' folders are gone');
  for (const work of painted) assert.ok(Object.values(folders).includes(work), 'every tab\'s work is kept in a folder of a tab open now');
  await context.close();
});
