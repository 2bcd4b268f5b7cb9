#!/usr/bin/env python3
"""Draws the models' starting pictures into assets/textures/ (run again after changing them)."""
import random
from pathlib import Path

from png_writer import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "textures"


def canvas(w, h, fill=(0, 0, 0, 0)):
    return [[fill for _ in range(w)] for _ in range(h)]


def rect(img, x, y, w, h, color, rng=None, jitter=0):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            c = color
            if rng is not None and jitter:
                d = rng.randint(-jitter, jitter)
                c = tuple(max(0, min(255, v + d)) for v in color[:3]) + (color[3],)
            img[yy][xx] = c


def box(img, u, v, w, h, d, color, rng, jitter=6):
    """Fills the six faces of a box unwrap at file pixel (u, v)."""
    rect(img, u + d, v, w * 2, d, color, rng, jitter)
    rect(img, u, v + d, 2 * d + 2 * w, h, color, rng, jitter)


def skin():
    rng = random.Random(7)
    img = canvas(64, 64)
    tone, hair, shirt, trousers, shoe = (224, 172, 132, 255), (92, 58, 33, 255), (46, 118, 178, 255), (52, 58, 96, 255), (60, 60, 60, 255)
    box(img, 0, 0, 8, 8, 8, tone, rng)
    rect(img, 8, 0, 8, 8, hair, rng, 8)            # top of the head
    rect(img, 0, 8, 32, 2, hair, rng, 8)           # hair line around the head
    rect(img, 24, 8, 8, 7, hair, rng, 8)           # back of the head
    rect(img, 9, 12, 2, 1, (255, 255, 255, 255))   # eyes
    rect(img, 13, 12, 2, 1, (255, 255, 255, 255))
    rect(img, 10, 12, 1, 1, (40, 70, 140, 255))
    rect(img, 13, 12, 1, 1, (40, 70, 140, 255))
    rect(img, 11, 14, 2, 1, (170, 110, 90, 255))   # nose
    rect(img, 10, 15, 4, 1, (150, 80, 70, 255))    # mouth
    box(img, 16, 16, 8, 12, 4, shirt, rng)
    for u, v in ((40, 16), (32, 48)):              # arms: sleeves, then hands
        box(img, u, v, 4, 12, 4, shirt, rng)
        rect(img, u, v + 4 + 8, 16, 4, tone, rng, 6)
        rect(img, u + 8, v, 4, 4, tone, rng, 6)    # bottom of the hand
    for u, v in ((0, 16), (16, 48)):               # legs: trousers, then shoes
        box(img, u, v, 4, 12, 4, trousers, rng)
        rect(img, u, v + 4 + 10, 16, 2, shoe, rng, 4)
        rect(img, u + 8, v, 4, 4, shoe, rng, 4)
    return img


def item():
    img = canvas(16, 16)
    blade, edge, guard, grip = (200, 210, 220, 255), (240, 245, 250, 255), (180, 140, 40, 255), (110, 70, 40, 255)
    for i in range(9):                             # a short sword, tip at the top right
        x, y = 4 + i, 11 - i
        img[y][x] = blade
        img[y - 1][x] = edge
    for x, y in ((3, 11), (4, 12), (5, 13), (2, 10), (6, 14)):
        img[y][x] = guard
    for x, y in ((2, 13), (1, 14), (3, 12)):
        img[y][x] = grip
    return img


def block():
    rng = random.Random(3)
    img = canvas(16, 16)
    rect(img, 0, 0, 16, 16, (128, 128, 132, 255), rng, 10)
    mortar = (96, 96, 100, 255)
    for y in (3, 7, 11, 15):
        rect(img, 0, y, 16, 1, mortar)
    for row, y0 in enumerate((0, 4, 8, 12)):
        for x in ((7, 15) if row % 2 == 0 else (3, 11)):
            rect(img, x, y0, 1, 3, mortar)
    return img


def slot_marker():
    """A white frame with a dark edge, see-through inside: it sits over the selected slot."""
    img = canvas(24, 24)
    rect(img, 0, 0, 24, 24, (20, 20, 24, 255))
    rect(img, 1, 1, 22, 22, (255, 255, 255, 255))
    rect(img, 3, 3, 18, 18, (20, 20, 24, 255))
    rect(img, 4, 4, 16, 16, (0, 0, 0, 0))
    return img


def checker(cells):
    """A light and dark checkerboard, cells × cells: drawn under flat views so that transparent
    texels show as such."""
    light, dark = (156, 160, 170, 255), (112, 116, 126, 255)
    return [[light if (x + y) % 2 == 0 else dark for x in range(cells)] for y in range(cells)]


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "skin.png", 64, 64, skin())
    write_png(OUT / "item.png", 16, 16, item())
    write_png(OUT / "block.png", 16, 16, block())
    write_png(OUT / "slot_marker.png", 24, 24, slot_marker())
    write_png(OUT / "checker_32.png", 32, 32, checker(32))
    write_png(OUT / "checker_8.png", 8, 8, checker(8))
