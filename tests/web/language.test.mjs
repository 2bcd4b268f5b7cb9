// The page's first visit speaks the browser's first language: Russian where it is Russian,
// English elsewhere. The menu's buttons are compared as pictures: an English start switched once
// must show what a Russian start shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { widget } from './layout.mjs';
import { frames, gotoFirstFrame, phone, sharedByTests, tap } from './page.mjs';

const shared = sharedByTests();

// A first visit (a fresh context, so no stored options) with the browser's languages in this
// order; the page at its first frame.
async function firstVisit(languages) {
  const context = await shared.browser.newContext({
    viewport: phone, deviceScaleFactor: 1, isMobile: true, hasTouch: true, locale: languages[0],
  });
  await context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  const page = await context.newPage();
  await gotoFirstFrame(page, shared.url);
  await frames(page, 3);
  return page;
}

// The menu's Editor button and its label, as a picture.
async function editorLabel(page) {
  const { x, y } = await widget(page, 'EditorButton');
  return page.screenshot({ clip: { x: x - 100, y: y - 20, width: 200, height: 40 } });
}

test('a first visit speaks Russian when the browser puts Russian first, English otherwise', async () => {
  const russian = await firstVisit(['ru-RU', 'en-US']);
  const russianLabel = await editorLabel(russian);
  const english = await firstVisit(['en-US', 'ru-RU']);
  const englishLabel = await editorLabel(english);
  assert.notDeepEqual(englishLabel, russianLabel, 'an English and a Russian browser start alike');

  for (const languages of [['ru'], ['RU-ru', 'de']]) {
    const page = await firstVisit(languages);
    assert.deepEqual(await editorLabel(page), russianLabel, `${languages} should start in Russian`);
    await page.context().close();
  }
  for (const languages of [['de-DE', 'ru-RU'], ['uk-UA']]) {
    const page = await firstVisit(languages);
    assert.deepEqual(await editorLabel(page), englishLabel, `${languages} should start in English`);
    await page.context().close();
  }

  await tap(english, await widget(english, 'LanguageSwitchButton'));
  await frames(english, 3);
  assert.deepEqual(await editorLabel(english), russianLabel, 'the switch turns an English start Russian');
  await russian.context().close();
  await english.context().close();
});

// The page's own texts, as the status line shows them.
const statusText = (page) => page.evaluate(() => document.getElementById('status').textContent);
const pageTexts = {
  ru: {
    loading: 'Загрузка…', share: 'Загрузка… 40 %', noWebGL: 'blockpaint остановлен: в этом браузере нет WebGL 2',
    newVersion: 'Готова новая версия blockpaint: нажмите, чтобы перезагрузить',
  },
  en: {
    loading: 'Loading…', share: 'Loading… 40 %', noWebGL: 'blockpaint stopped: this browser has no WebGL 2',
    newVersion: 'A new version of blockpaint is ready: tap to reload',
  },
};

// A visit with these browser languages to the page alone: the program never comes.
async function bareVisit(languages, options = {}) {
  const context = await shared.browser.newContext({
    viewport: phone, isMobile: true, hasTouch: true, locale: languages[0], serviceWorkers: 'block', ...options,
  });
  await context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  await context.route('**/blockpaint.js', (route) => route.abort());
  const page = await context.newPage();
  await page.goto(shared.url);
  return page;
}

test('the page\'s own texts speak the browser\'s first language until the program tells its own', async () => {
  for (const [languages, expected] of [[['ru-RU', 'en-US'], 'ru'], [['en-US', 'ru-RU'], 'en'], [['de-DE', 'ru'], 'en']]) {
    // Without the program, the page's words stay: first the loader's, then why it cannot start.
    const bare = await bareVisit(languages);
    assert.equal(await statusText(bare), pageTexts[expected].loading, `${languages}: loading`);
    assert.equal(await bare.locator('#blockpaint-update').textContent(), pageTexts[expected].newVersion,
      `${languages}: the new version's note`);
    await bare.evaluate(() => Module.setStatus('Downloading data... (4/10)'));
    assert.equal(await statusText(bare), pageTexts[expected].share, `${languages}: the loader's share`);
    await bare.addInitScript(() => {
      HTMLCanvasElement.prototype.getContext = function () { return null; };
    });
    await bare.reload();
    assert.equal(await statusText(bare), pageTexts[expected].noWebGL, `${languages}: no WebGL 2`);
    await bare.context().close();
  }

  // An English start switched to Russian: the page speaks Russian at once, and from the next
  // visit's first text on, though the browser's language is English.
  const english = await firstVisit(['en-US']);
  assert.equal(await english.evaluate(() => document.documentElement.lang), 'en');
  await tap(english, await widget(english, 'LanguageSwitchButton'));
  await frames(english, 3);
  assert.equal(await english.evaluate(() => document.documentElement.lang), 'ru');
  await english.evaluate(() => Module.setStatus('Downloading data... (4/10)'));
  assert.equal(await statusText(english), pageTexts.ru.share);
  const next = await bareVisit(['en-US'], { storageState: await english.context().storageState() });
  assert.equal(await statusText(next), pageTexts.ru.loading, 'the next visit starts in the program\'s language');
  await english.context().close();
  await next.context().close();
});
