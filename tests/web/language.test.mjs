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
