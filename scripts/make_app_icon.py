#!/usr/bin/env python3
"""Draws the program's own icon: a cube wet with paint under a brush, on a slate tile.

The picture is 24 x 24 pixels, drawn like the interface's icons (scripts/make_icons.py: layers
of letters, each with a dark outline). A size of N pixels shows every picture pixel as the
largest whole square that fits, centred on a clear border, so the pixels stay crisp at any size;
below 24 the picture is averaged down instead.

    scripts/make_app_icon.py                      # the desktop's icons, desktop/icons/
    scripts/make_app_icon.py 192 512 --out DIR    # any sizes, as DIR/blockpaint-N.png
    scripts/make_app_icon.py 512 --maskable --out DIR  # DIR/blockpaint-maskable-512.png

A maskable icon is one that the system cuts to its own shape (a circle, a rounded square): the
slate fills it to the edges and the cube and brush stay inside the central circle of 80 % of its
side, which every such shape keeps.

Legend beyond the interface's: "T" the tile, "t" its lit rim, "P" the brush's amber handle,
"p" the handle in shade.
"""
import argparse
from pathlib import Path

from make_icons import SIZE, render
from png_writer import write_png

ROOT = Path(__file__).resolve().parent.parent
DESKTOP_SIZES = (48, 128, 256)
OWN_COLOURS = {
    "T": (66, 71, 86, 255),     # the slate of the interface's buttons
    "t": (92, 98, 116, 255),
    "P": (242, 181, 51, 255),   # the amber of the selected button
    "p": (196, 136, 28, 255),
}

TILE = """
........................
..tttttttttttttttttttt..
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
.tTTTTTTTTTTTTTTTTTTTTT.
..TTTTTTTTTTTTTTTTTTTT..
........................
"""

# The cube in three-quarter view, lit from above: a stroke of paint across its top, texels of
# colour on its sides.
CUBE = """
........................
........................
........................
........................
........................
........................
........................
........................
........................
..........WW............
........WAAWWW..........
......WAAAAAWWWW........
....WAAAAAAAAWWWWW......
....ssAAAAAAWWWWmm......
....ssssAAAWWWmmmm......
....sRRsssWWmmmmmm......
....sRRssssmmmmmmm......
....sssYYssmmGGmmm......
....sssYYssmmGGBBm......
....sssssssmmmmBBm......
......sssssmmmmm........
........sssmmm..........
..........sm............
........................
"""

# The brush coming down from the top right, its tip on the stroke it is making.
BRUSH = """
........................
....................PPp.
...................PPp..
..................PPp...
.................PPp....
................PPp.....
..............mmmm......
.............mmmm.......
............WWWW........
............WWW.........
...........AAW..........
...........AA...........
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
"""


def colour(ch, x, y):
    return OWN_COLOURS[ch]


def picture():
    """The icon's 24 x 24 RGBA rows."""
    return render(TILE, CUBE, BRUSH, colour=colour)


def maskable(size):
    """The cube and brush on slate to the edges, at the largest whole scale that keeps every
    picture pixel inside the central circle of 80 % of the side."""
    art = render(CUBE, BRUSH, colour=colour)
    drawn = [(x, y) for y in range(SIZE) for x in range(SIZE) if art[y][x][3] > 0]
    radius = 0.4 * size

    def fits(scale):
        offset = (size - SIZE * scale) / 2
        centre = size / 2
        return all(((offset + (x + cx) * scale - centre) ** 2 + (offset + (y + cy) * scale - centre) ** 2)
                   <= radius * radius for x, y in drawn for cx in (0, 1) for cy in (0, 1))

    scale = max(1, size // SIZE)
    while scale > 1 and not fits(scale):
        scale -= 1
    if not fits(scale):
        raise SystemExit(f"a maskable icon of {size} pixels is too small for the picture")
    border = (size - SIZE * scale) // 2
    out = [[OWN_COLOURS["T"]] * size for _ in range(size)]
    for y, x in ((y, x) for y in range(SIZE * scale) for x in range(SIZE * scale)):
        pixel = art[y // scale][x // scale]
        if pixel[3] > 0:
            out[border + y][border + x] = pixel
    return out


def scaled(pixels, size):
    """The picture at size x size: whole-pixel squares centred on a clear border, or averaged down
    (alpha-weighted, so clear pixels do not darken the edges) when size is below the picture's."""
    scale = size // SIZE
    if scale >= 1:
        border = (size - SIZE * scale) // 2
        clear = (0, 0, 0, 0)
        out = [[clear] * size for _ in range(size)]
        for y in range(SIZE * scale):
            for x in range(SIZE * scale):
                out[border + y][border + x] = pixels[y // scale][x // scale]
        return out
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            y0, y1 = y * SIZE // size, (y + 1) * SIZE // size
            x0, x1 = x * SIZE // size, (x + 1) * SIZE // size
            cells = [pixels[v][u] for v in range(y0, max(y1, y0 + 1)) for u in range(x0, max(x1, x0 + 1))]
            alpha = sum(c[3] for c in cells)
            if alpha == 0:
                row.append((0, 0, 0, 0))
                continue
            rgb = tuple(round(sum(c[i] * c[3] for c in cells) / alpha) for i in range(3))
            row.append(rgb + (round(alpha / len(cells)),))
        out.append(row)
    return out


def main():
    parser = argparse.ArgumentParser(description="Draws the program's icon at the given sizes.")
    parser.add_argument("sizes", nargs="*", type=int, help=f"sizes in pixels (default: {DESKTOP_SIZES})")
    parser.add_argument("--out", type=Path, help="writes DIR/blockpaint-N.png for every size")
    parser.add_argument("--maskable", action="store_true",
                        help="draws maskable icons instead, as DIR/blockpaint-maskable-N.png")
    args = parser.parse_args()
    if any(size < 1 for size in args.sizes):
        parser.error("a size is a positive number of pixels")
    pixels = picture()
    if args.out is None and not args.sizes:
        # The hicolor theme's layout, as cmake --install copies it.
        for size in DESKTOP_SIZES:
            path = ROOT / "desktop" / "icons" / f"{size}x{size}" / "blockpaint.png"
            path.parent.mkdir(parents=True, exist_ok=True)
            write_png(path, size, size, scaled(pixels, size))
        return
    out = args.out or Path.cwd()
    out.mkdir(parents=True, exist_ok=True)
    for size in args.sizes or DESKTOP_SIZES:
        if args.maskable:
            write_png(out / f"blockpaint-maskable-{size}.png", size, size, maskable(size))
        else:
            write_png(out / f"blockpaint-{size}.png", size, size, scaled(pixels, size))


if __name__ == "__main__":
    main()
