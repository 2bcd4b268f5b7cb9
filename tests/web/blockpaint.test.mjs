// The browser build on a phone: touch painting, saving that outlives a reload, files to and from
// the device, and the interface in both orientations (screenshots in build/web/screenshots).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { shown, widget, widgetText } from './layout.mjs';
import {
  colourAt, frames, gotoFirstFrame, openPhone, pageDir, phone, screenshotPath, sharedByTests, storedTextures,
  stroke, tap, writtenBack,
} from './page.mjs';

const near = (a, b, tolerance = 6) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
const centre = (viewport) => ({ x: viewport.width / 2, y: viewport.height / 2 });

// A 2 x 3 PNG with one colour, made here so that the test needs no picture files.
function tinyPng() {
  return Buffer.from(
    'iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAYAAAC56t6BAAAAEUlEQVR42mM4oSH3H4QZMBgApGcMT7lsI/0AAAAASUVORK5CYII=',
    'base64');
}

const shared = sharedByTests();

async function openEditor(page) {
  await tap(page, await widget(page, 'EditorButton'));
  await frames(page, 5);
}

describe('the page on a phone', () => {
  test('paints with a finger, saves under a name, and finds the work and the file again after a reload', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    const model = centre(phone);
    const before = await colourAt(page, model);
    const slot = await widget(page, 'Slot3');
    await tap(page, slot);
    const paint = await colourAt(page, { x: slot.x + 6, y: slot.y + 6 });
    assert.ok(!near(before, paint), `slot 3's colour ${paint} should differ from the model's ${before}`);

    await stroke(page, [model, { x: model.x + 2, y: model.y }, { x: model.x + 4, y: model.y }]);
    assert.ok(near(await colourAt(page, model), paint), 'the stroke shows the slot\'s colour on the model');
    assert.match(await page.title(), /^(untitled|без имени) • — blockpaint$/, 'the tab\'s title marks the unsaved picture');

    await tap(page, await widget(page, 'SaveFile'));
    await tap(page, await widget(page, 'NameField', 'SavePanel'));
    await page.keyboard.type('phone');
    await frames(page);
    await tap(page, await widget(page, 'SaveButton'));
    await writtenBack(page);
    assert.deepEqual(await storedTextures(page), ['phone_64x64.png']);

    await gotoFirstFrame(page, shared.url);
    await openEditor(page);
    // The painting was not saved under its name when the tab went, but it is kept for a new visit.
    assert.ok(near(await colourAt(page, model), paint), 'a new visit brings back the unsaved painting');
    await tap(page, await widget(page, 'NewFile'));
    await tap(page, await widget(page, 'NewFileYes'));
    assert.ok(near(await colourAt(page, model), before), 'a fresh texture');
    await tap(page, await widget(page, 'LoadFile'));
    assert.deepEqual(await storedTextures(page), ['phone_64x64.png']);
    await tap(page, await widget(page, 'LoadButton'));
    assert.ok(near(await colourAt(page, model), paint), 'the file listed after the reload loads the painting');
    await page.context().close();
  });

  test('takes a PNG from the device under a safe name, and refuses a file that is not one', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    await tap(page, await widget(page, 'LoadFile'));
    const fromDevice = await widget(page, 'LoadFromDevice');
    const choose = async (file) => {
      const chooser = page.waitForEvent('filechooser');
      await tap(page, fromDevice);
      await (await chooser).setFiles(file);
      await frames(page, 5);
      await writtenBack(page);
    };
    await choose({ name: 'evil:name?_2x3.png', mimeType: 'image/png', buffer: tinyPng() });
    await choose({ name: 'notes.png', mimeType: 'image/png', buffer: Buffer.from('not a picture') });
    await choose({ name: 'evil:name?_2x3.png', mimeType: 'image/png', buffer: tinyPng() });
    assert.deepEqual((await storedTextures(page)).sort(), ['evilname-2_2x3.png', 'evilname_2x3.png']);
    await page.context().close();
  });

  test('the palette library takes a GIMP palette from the device and hands the slots back as one', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    await tap(page, await widget(page, 'OpenPalitras'));
    const chooser = page.waitForEvent('filechooser');
    await tap(page, await widget(page, 'PaletteFromDevice'));
    await (await chooser).setFiles({
      name: 'sunset.gpl', mimeType: 'text/plain',
      buffer: Buffer.from('GIMP Palette\nName: sunset\n255 0 0 red\n0 0 255 blue\n'),
    });
    await frames(page, 5);
    await writtenBack(page);
    const palettes = await page.evaluate(() => {
      const dir = '/home/web_user/.local/share/blockpaint/Palitres';
      return Module.FS.analyzePath(dir).exists ? Module.FS.readdir(dir).filter((n) => !n.startsWith('.')) : [];
    });
    assert.deepEqual(palettes, ['sunset.gpl']);

    const download = page.waitForEvent('download');
    await tap(page, await widget(page, 'PaletteExport'));
    const file = await download;
    assert.equal(file.suggestedFilename(), 'palette.gpl');
    const text = readFileSync(await file.path(), 'utf8');
    assert.match(text, /^GIMP Palette\n/);
    assert.match(text, /\n255 {3}0 {3}0\t#FF0000\n {2}0 {3}0 255\t#0000FF\n/, 'the slots took the palette');
    await page.context().close();
  });

  test('a name field brings up the keyboard, and text a phone\'s keyboard composes reaches it', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    const keyboardUp = () => page.evaluate(() => document.activeElement?.id === 'blockpaint-text-entry');
    await tap(page, await widget(page, 'SaveFile'));
    assert.equal(await keyboardUp(), true, 'the panel opens with the caret in the name: the page\'s text input has the focus');
    await tap(page, await widget(page, 'NameField', 'SavePanel'));
    assert.equal(await keyboardUp(), true, 'editing the name keeps the focus');
    // Text that arrives without key events, as from an Android keyboard.
    await page.keyboard.insertText('телефон');
    await frames(page);
    await tap(page, await widget(page, 'SaveButton'));
    await writtenBack(page);
    assert.deepEqual(await storedTextures(page), ['телефон_64x64.png']);
    await tap(page, await widget(page, 'SaveBack'));
    assert.equal(await keyboardUp(), false, 'the keyboard goes with the panel');
    await page.context().close();
  });

  test('keys and text typed within one frame reach the field in the order they came', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    await tap(page, await widget(page, 'SaveFile'));
    await frames(page);
    // All within one task, so within one frame: text from the page's input, a Backspace that SDL
    // reports as a key, and more text.
    await page.evaluate(() => {
      const input = document.getElementById('blockpaint-text-entry');
      const typeText = (text) => {
        input.value = text;
        input.dispatchEvent(new InputEvent('input', { data: text, inputType: 'insertText' }));
      };
      const key = (type) => window.dispatchEvent(new KeyboardEvent(type, {
        key: 'Backspace', code: 'Backspace', keyCode: 8, which: 8, bubbles: true,
      }));
      typeText('ab');
      key('keydown');
      key('keyup');
      typeText('й');
      typeText('cd');
    });
    await frames(page);
    assert.equal(await widgetText(page, 'NameText', 'SavePanel'), 'aйcd');
    await page.context().close();
  });

  test('a word a phone keyboard composes shows in the name field, and Enter saves under the name', async () => {
    const page = await openPhone(shared.browser, shared.url);
    await openEditor(page);
    await tap(page, await widget(page, 'SaveFile'));
    await tap(page, await widget(page, 'NameField', 'SavePanel'));
    const cdp = await page.context().newCDPSession(page);
    for (const word of ['д', 'до', 'дом']) {
      await cdp.send('Input.imeSetComposition', { text: word, selectionStart: word.length, selectionEnd: word.length });
      await frames(page);
      assert.equal(await widgetText(page, 'NameText', 'SavePanel'), word, 'the composition as it grows');
    }
    await cdp.send('Input.insertText', { text: 'дом' });
    await frames(page);
    assert.equal(await widgetText(page, 'NameText', 'SavePanel'), 'дом', 'committed, the word shows once');
    await page.keyboard.press('Enter');
    await frames(page);
    await writtenBack(page);
    assert.deepEqual(await storedTextures(page), ['дом_64x64.png']);
    await cdp.detach();
    await page.context().close();
  });

  test('no Quit in the browser, and the file panels say the files are kept in the browser, in both languages', async () => {
    const page = await openPhone(shared.browser, shared.url);
    assert.equal(await shown(page, 'ExitButton'), false);
    assert.equal(await shown(page, 'LanguageSwitchButton'), true);
    await page.screenshot({ path: screenshotPath('menu-english.png') });
    await openEditor(page);
    await tap(page, await widget(page, 'SaveFile'));
    assert.equal(await widgetText(page, 'TextureDirectory', 'SavePanel'), 'Files are kept in this browser (0 in all)');
    await tap(page, await widget(page, 'SaveButton'));
    await writtenBack(page);
    assert.equal(await widgetText(page, 'TextureDirectory', 'SavePanel'), 'Saved as _64x64.png.', 'the save names its file');
    await page.screenshot({ path: screenshotPath('save-english.png') });

    await tap(page, await widget(page, 'SaveBack'));
    await tap(page, await widget(page, 'LoadMenu'));
    await frames(page, 5);
    await tap(page, await widget(page, 'LanguageSwitchButton'));
    await page.screenshot({ path: screenshotPath('menu-russian.png') });
    await openEditor(page);
    await tap(page, await widget(page, 'LoadFile'));
    assert.equal(await widgetText(page, 'TextureDirectory', 'LoadPanel'), 'Файлы хранятся в этом браузере (всего: 1)');
    await page.screenshot({ path: screenshotPath('load-russian.png') });
    await page.context().close();
  });

  test('sound starts with the first touch, and the paint sound loops on the page\'s audio nodes while a finger stays on the model', async () => {
    const page = await openPhone(shared.browser, shared.url);
    const voices = () => page.evaluate(() => {
      const sound = Module.blockpaintSound;
      return sound ? { state: sound.context.state, loops: [...sound.voices.values()].filter((v) => v.node.loop).length } : null;
    });
    assert.equal(await voices(), null, 'no sound before the first gesture');
    await openEditor(page);
    await page.waitForFunction(() => Module.blockpaintSound?.context.state === 'running');
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ ...p, id: 1 }] : [] });
    await touch('touchStart', centre(phone));
    await frames(page, 10);
    // Long after the program has drawn its last frame of the stroke and rests.
    await page.waitForTimeout(1000);
    assert.deepEqual(await voices(), { state: 'running', loops: 1 }, 'the paint sound plays while the finger rests');
    await touch('touchEnd');
    await frames(page, 5);
    assert.deepEqual(await voices(), { state: 'running', loops: 0 }, 'the paint sound stops as the finger lifts');
    await cdp.detach();
    await page.context().close();
  });

  test('the canvas fills the screen in both orientations; screenshots to look at', async () => {
    const landscape = { width: phone.height, height: phone.width };
    for (const [name, viewport] of [['portrait', phone], ['landscape', landscape]]) {
      const page = await openPhone(shared.browser, shared.url, viewport);
      const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(size, [viewport.width * 3, viewport.height * 3], `${name}: one canvas pixel a screen pixel`);
      await page.screenshot({ path: screenshotPath(`menu-${name}.png`) });
      await openEditor(page);
      await page.screenshot({ path: screenshotPath(`editor-${name}.png`) });
      for (const panel of ['Save', 'Load']) {
        await tap(page, await widget(page, `${panel}File`));
        if (panel === 'Save') await tap(page, await widget(page, 'SaveButton'));  // a file for the lists
        await page.screenshot({ path: screenshotPath(`${panel.toLowerCase()}-${name}.png`) });
        await tap(page, await widget(page, `${panel}Back`));
      }
      // Turning the phone: the canvas follows.
      const turned = { width: viewport.height, height: viewport.width };
      await page.setViewportSize(turned);
      await frames(page, 5);
      const turnedSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(turnedSize, [turned.width * 3, turned.height * 3], `${name}, turned`);
      await page.screenshot({ path: screenshotPath(`editor-${name}-turned.png`) });
      await page.context().close();
    }
  });
});

test('measures: the page\'s files gzipped, the bytes a first visit takes and the time to the first frame', async () => {
  const sizes = ['index.html', 'blockpaint.js', 'blockpaint.wasm', 'blockpaint.data'].map((name) => {
    const bytes = readFileSync(join(pageDir, name));
    return `${name} ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzipped`;
  });
  const page = await (await shared.browser.newContext({ viewport: phone, deviceScaleFactor: 3, isMobile: true, hasTouch: true })).newPage();
  // What came over the network for the page itself, as sent (compressed, with headers).
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  let wire = 0;
  cdp.on('Network.loadingFinished', (event) => { wire += event.encodedDataLength; });
  const firstFrame = await gotoFirstFrame(page, shared.url);
  console.log(`page files: ${sizes.join('; ')}`);
  console.log(`first visit: ${wire} bytes on the wire to the first frame, ${firstFrame.toFixed(0)} ms after navigation`);
  await cdp.detach();
  await page.context().close();
});
