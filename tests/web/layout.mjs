// Where the program puts its widgets, in the page's CSS pixels from the top-left, worked out from
// the same asset data and layout rules as the scenes (scenes/*.cpp): the canvas unit is a point
// zoomed so that the screen's shorter side is referenceShortSide units, within minZoom..maxZoom.
import { readFileSync } from 'node:fs';

const assets = new URL('../../assets/', import.meta.url);
const editor = JSON.parse(readFileSync(new URL('editor.json', assets)));
const menu = JSON.parse(readFileSync(new URL('menu.json', assets)));

function unit(viewport, canvas) {
  const short = Math.min(viewport.width, viewport.height);
  return Math.min(Math.max(short / canvas.referenceShortSide, canvas.minZoom), canvas.maxZoom);
}

// The main menu's Editor button: the second row of the column, which stands at the top in
// portrait and fills the left half in landscape.
export function editorButton(viewport) {
  return menuButton(viewport, 0);
}

// The main menu's language switch: two buttons below the Editor button.
export function languageButton(viewport) {
  return menuButton(viewport, 2);
}

// The main menu's buttons, from the top of the column: Editor 0, Quit 1, the language switch 2.
function menuButton(viewport, index) {
  const u = unit(viewport, menu.canvas);
  const m = menu.margin;
  const y = m + m + menu.title.height + m + index * (menu.buttonHeight + m) + menu.buttonHeight / 2;
  return { x: viewport.width / (viewport.width > viewport.height ? 4 : 2), y: y * u };
}

// A button of the editor's menu bar, by its place in the bar (SaveFile 0, LoadFile 1, NewFile 2).
export function menuBarButton(viewport, index) {
  const u = unit(viewport, editor.canvas);
  const { buttonWidth, buttonHeight, margin } = editor.menuPanel;
  const x = margin + index * (buttonWidth + margin) + buttonWidth / 2;
  return { x: x * u, y: (margin + buttonHeight / 2) * u };
}

// The centre of colour slot i in the row along the bottom.
export function colourSlot(viewport, index) {
  const u = unit(viewport, editor.canvas);
  const { slotSize, slotCount, margin } = editor.toolPanel;
  const rowWidth = slotCount * (slotSize + margin) + margin;
  const x = viewport.width / 2 / u - rowWidth / 2 + margin + slotSize / 2 + index * (slotSize + margin);
  const yFromBottom = margin + margin + slotSize / 2;
  return { x: x * u, y: viewport.height - yFromBottom * u };
}

// The file panels' dialog, centred: its name (or filter) field and its top-right buttons, counted
// from the right (back 0, save or load 1, the device's button 2).
export function fileDialog(viewport) {
  const u = unit(viewport, editor.canvas);
  const p = editor.filePanels;
  const left = viewport.width / 2 / u - p.dialogWidth / 2;
  const right = left + p.dialogWidth;
  const top = viewport.height / 2 / u - p.dialogHeight / 2;
  const rowY = (top + p.margin + p.buttonSize / 2) * u;
  return {
    field: { x: (left + p.margin + 20) * u, y: rowY },
    button: (fromRight) => ({
      x: (right - p.margin - fromRight * (p.buttonSize + p.margin) - p.buttonSize / 2) * u,
      y: rowY,
    }),
  };
}
