#!/usr/bin/env python3
"""Draws the interface's icons into assets/icons/ (run again after changing a picture).

Every icon is 24 x 24 pixels. Its picture is a text file of its own, scripts/icons/NAME.txt:
lines starting with "#" say what it shows, then come one or more layers of 24 rows of 24
characters, bottom layer first, a blank line between two layers. Redo is undo's picture
mirrored, and each body part lights its part of figure.txt (of figure_slim.txt for a skin with
slim arms). Each layer gets a dark one-pixel
outline round its shapes and is then painted over the layers before it, so a later layer
stands out from the earlier ones by its outline. sheet.png shows every icon at 3x, on the dark
button and on the amber one.

Legend: "." clear, "o" dark line (makes no outline of its own), the other letters are
the colours in PALETTE; "H" (the colour wheel) is coloured by hue_wheel().
"""
import colorsys
import math
from pathlib import Path

from png_writer import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "icons"
PICTURES = Path(__file__).resolve().parent / "icons"
SIZE = 24

PALETTE = {
    "W": (244, 244, 238, 255),  # the glyph
    "s": (188, 195, 210, 255),  # glyph in shade
    "m": (128, 136, 154, 255),  # dim parts, metal, the darkest face
    "o": (26, 28, 36, 255),     # outline and inner dark lines
    "A": (78, 200, 248, 255),   # accent: paint, the highlighted part
    "R": (232, 72, 64, 255),    # paints on the palette
    "Y": (250, 212, 64, 255),
    "G": (88, 196, 92, 255),
    "B": (72, 118, 236, 255),
}
CLEAR = (0, 0, 0, 0)


def grid(text):
    rows = [row.strip() for row in text.strip("\n").split("\n")]
    assert len(rows) == SIZE and all(len(row) == SIZE for row in rows), text
    return rows


def outline(rows):
    """The clear pixels of a layer that touch one of its drawn pixels, sideways or diagonally."""
    drawn = [(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch not in ".o"]
    return {
        (x + dx, y + dy)
        for x, y in drawn
        for dx in (-1, 0, 1)
        for dy in (-1, 0, 1)
        if 0 <= x + dx < SIZE and 0 <= y + dy < SIZE and rows[y + dy][x + dx] == "."
    }


def render(*layers, colour=None):
    """RGBA rows of an icon; colour(ch, x, y) gives the pixels whose letter is not in PALETTE."""
    img = [[CLEAR] * SIZE for _ in range(SIZE)]
    for layer in layers:
        rows = grid(layer)
        for x, y in outline(rows):
            img[y][x] = PALETTE["o"]
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != ".":
                    img[y][x] = PALETTE[ch] if ch in PALETTE else colour(ch, x, y)
    return img


def mirrored(text):
    return "\n".join(row[::-1] for row in grid(text))


def hue_wheel(ch, x, y):
    """H: hue by angle round the wheel's centre, from white in the middle to full colour at the rim."""
    dx, dy = x + 0.5 - 12, y + 0.5 - 12
    hue = (math.atan2(-dy, dx) / (2 * math.pi)) % 1.0
    sat = min(1.0, math.hypot(dx, dy) / 8.0)
    r, g, b = colorsys.hsv_to_rgb(hue, sat, 1.0)
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def picture(name):
    """The layers of scripts/icons/NAME.txt, bottom first."""
    text = (PICTURES / f"{name}.txt").read_text()
    rows = [line.strip() for line in text.split("\n") if not line.startswith("#")]
    layers, layer = [], []
    for row in rows + [""]:
        if row:
            layer.append(row)
        elif layer:
            layers.append("\n".join(layer))
            layer = []
    assert layers, f"{name}.txt holds no picture"
    return tuple(layers)


# The body-part icons light one part of the figure's picture: its letters name the parts.
PARTS = {"head": "H", "body": "B", "right_arm": "R", "left_arm": "L", "right_leg": "r", "left_leg": "l"}


def figure(lit, name="figure"):
    """The figure (figure.txt, or figure_slim.txt with slim arms) with the parts lettered in lit
    in the accent colour."""
    (layer,) = picture(name)
    return "\n".join(
        "".join("." if ch == "." else ("A" if ch in lit else "m") for ch in row) for row in grid(layer)
    )


def icons():
    out = {
        "brush": render(*picture("brush")),
        "eyedropper": render(*picture("eyedropper")),
        "fill": render(*picture("fill")),
        "eraser": render(*picture("eraser")),
        "undo": render(*picture("undo")),
        "redo": render(*(mirrored(layer) for layer in picture("undo"))),
        "picker": render(*picture("picker"), colour=hue_wheel),
        "palettes": render(*picture("palettes")),
        "save": render(*picture("save")),
        "load": render(*picture("load")),
        "new": render(*picture("new")),
        "skin": render(*picture("skin")),
        "item": render(*picture("item")),
        "block": render(*picture("block")),
    }
    for part, letter in PARTS.items():
        out[part] = render(figure(letter))
        out[part + "_slim"] = render(figure(letter, "figure_slim"))
    # The arms switch shows the arms the skin has now.
    out["arms_classic"] = render(figure("RL"))
    out["arms_slim"] = render(figure("RL", "figure_slim"))
    out.update({
        "layer": render(*picture("layer")),
        "layer_outer": render(*picture("layer_outer")),
        "layer_inner": render(*picture("layer_inner")),
        "uv": render(*picture("uv")),
        "preview": render(*picture("preview")),
        "reset_camera": render(*picture("reset_camera")),
        "close": render(*picture("close")),
        "bin": render(*picture("bin")),
        "back": render(*picture("back")),
        "hidden": render(*picture("hidden")),
        "check": render(*picture("check")),
        "mirror": render(*picture("mirror")),
        "folder": render(*picture("folder")),
        "grid": render(*picture("grid")),
        "lighten": render(*picture("lighten")),
        "darken": render(*picture("darken")),
        "noise": render(*picture("noise")),
        "replace": render(*picture("replace")),
        "previous_tool": render(*picture("previous_tool")),
        "faces": render(*picture("faces")),
    })
    return out


SLATE, AMBER = (66, 71, 86), (242, 181, 51)


def sheet(images, scale=3, pad=6, columns=6):
    """Every icon in turn, each twice side by side: on the slate button, then on the amber one."""
    cell = SIZE * scale + 2 * pad
    rows = (len(images) + columns - 1) // columns
    w, h = columns * 2 * cell, rows * cell
    px = [[(24, 26, 32, 255)] * w for _ in range(h)]
    for i, img in enumerate(images):
        cx, cy = (i % columns) * 2 * cell, (i // columns) * cell
        for k, bg in enumerate((SLATE, AMBER)):
            ox = cx + k * cell
            for y in range(2, cell - 2):
                for x in range(2, cell - 2):
                    px[cy + y][ox + x] = bg + (255,)
            for y in range(SIZE * scale):
                for x in range(SIZE * scale):
                    r, g, b, a = img[y // scale][x // scale]
                    if a:
                        px[cy + pad + y][ox + pad + x] = (r, g, b, 255)
    return w, h, px


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    images = icons()
    for name, img in images.items():
        write_png(OUT / f"{name}.png", SIZE, SIZE, img)
    write_png(OUT / "sheet.png", *sheet(list(images.values())))
