// Where the program shows its widgets, in the page's CSS pixels from the top-left, asked of the
// program itself: the tests tap what the user sees wherever the layout puts it.
//   widget(page, 'Slot3'), widget(page, 'NameField', 'SavePanel')
// Names: the main menu's EditorButton, ExitButton and LanguageSwitchButton; the editor's menu bar
// SaveFile, LoadFile and NewFile; the colour slots Slot0..; the file panels (SavePanel,
// LoadPanel) with their NameField, SaveBack/LoadBack, SaveButton/LoadButton and
// SaveToDevice/LoadFromDevice, the field's NameText and the panel's notice, TextureDirectory.
export async function widget(page, name, within = '') {
  const found = await page.evaluate(([n, w]) => {
    const answer = Module.ccall('blockpaint_widget_rect', 'string', ['string', 'string'], [n, w]);
    if (answer === '') return null;
    const [x, y, width, height] = answer.split(' ').map(Number);
    const box = Module.canvas.getBoundingClientRect();
    const scale = Module.canvas.width / box.width;
    return { x: box.left + (x + width / 2) / scale, y: box.top + (Module.canvas.height - y - height / 2) / scale,
      width: width / scale, height: height / scale };
  }, [name, within]);
  if (!found) throw new Error(`no widget ${name} is shown${within ? ` in ${within}` : ''}`);
  return found;
}

// Whether a widget of this name is shown at all.
export const shown = (page, name, within = '') => page.evaluate(([n, w]) =>
  Module.ccall('blockpaint_widget_rect', 'string', ['string', 'string'], [n, w]) !== '', [name, within]);

// What a shown widget's label says ('' when it has none).
export const widgetText = (page, name, within = '') => page.evaluate(([n, w]) =>
  Module.ccall('blockpaint_widget_text', 'string', ['string', 'string'], [n, w]), [name, within]);
