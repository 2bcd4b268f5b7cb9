#!/usr/bin/env python3
"""Draws the models' starting pictures into assets/textures/ (run again after changing them).

The skin is a cheerful painter: a red beret tilted to the right, a cream smock with an amber bow
and brushes in its pocket, paint on the sleeves and the trousers. The item is a brush wet with
paint, the block a wooden crate that paint has run down.

Each face is drawn as rows of letters (the legends below), laid on the face's rectangle of the
box unwrap that scenes/box_mesh.cpp builds the meshes by: top and bottom rows run from the back
to the front; the sides, front and back read as seen
from outside, rows from the top down; the right side's columns run from the back to the front,
the left side's from the front to the back, the back's from the character's left to its right.
"""
import random
from pathlib import Path

from png_writer import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "textures"
CLEAR = (0, 0, 0, 0)

SKIN_COLOURS = {
    "T": (224, 172, 132),  # skin
    "t": (200, 148, 110),  # skin in shade: ears, nose, under the chin
    "k": (236, 142, 122),  # rosy cheeks
    "H": (100, 66, 41),    # hair
    "h": (76, 48, 28),     # hair in shade, eyebrows
    "W": (250, 250, 246),  # the white of the eyes
    "E": (44, 96, 178),    # the eyes
    "M": (150, 52, 52),    # the smile
    "B": (204, 40, 56),    # the beret
    "b": (156, 26, 42),    # the beret in shade
    "L": (236, 92, 104),   # the beret's sheen
    "x": (110, 16, 30),    # the beret's stalk
    "S": (238, 232, 214),  # the smock
    "s": (210, 202, 180),  # the smock in shade, the cuffs
    "f": (184, 174, 150),  # the smock's seams
    "Y": (242, 181, 51),   # the amber bow
    "y": (196, 136, 28),   # its knot
    "m": (160, 168, 182),  # the brushes' metal
    "N": (58, 66, 104),    # the trousers
    "n": (44, 50, 82),     # the trousers in shade
    "O": (104, 66, 40),    # the shoes
    "o": (58, 38, 24),     # the soles
    # paint
    "A": (78, 200, 248),
    "R": (232, 72, 64),
    "P": (250, 212, 64),
    "G": (88, 196, 92),
    "U": (72, 118, 236),
}
# Cloth and leather get a faint grain; skin, hair, paint and the beret stay even.
GRAINY = set("SsfNnOo")


def faces(u, v, w, h, d):
    """The six rectangles (x, y, width, height) of a box unwrap at file pixel (u, v)."""
    return {
        "top": (u + d, v, w, d),
        "bottom": (u + d + w, v, w, d),
        "right": (u, v + d, d, h),
        "front": (u + d, v + d, w, h),
        "left": (u + d + w, v + d, d, h),
        "back": (u + 2 * d + w, v + d, w, h),
    }


def rows_of(text):
    return [row.strip() for row in text.strip().split("\n")]


def lay(img, rect, picture, colours, rng, grainy=GRAINY):
    """Lays a picture of letters ("." clear) on a rectangle, which it must fit exactly; the letters
    in grainy get a faint noise."""
    x0, y0, w, h = rect
    rows = rows_of(picture) if isinstance(picture, str) else picture
    assert len(rows) == h and all(len(row) == w for row in rows), (rect, rows)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            r, g, b = colours[ch]
            if ch in grainy:
                d = rng.randint(-4, 4)
                r, g, b = (max(0, min(255, c + d)) for c in (r, g, b))
            img[y0 + y][x0 + x] = (r, g, b, 255)


def even(letter, w, h):
    return [letter * w] * h


def draw_box(img, u, v, size, pictures, colours, rng):
    """Every face named in pictures, as a picture or one letter for the whole face."""
    w, h, d = size
    for face, rect in faces(u, v, w, h, d).items():
        picture = pictures.get(face)
        if picture is None:
            continue
        if len(picture) == 1:
            picture = even(picture, rect[2], rect[3])
        lay(img, rect, picture, colours, rng)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


# ---------------------------------------------------------------- the painter's head

HEAD = {
    "top": """
        hHHhHHHh
        HHHHhHHH
        HhHHHHhH
        HHHHHHHH
        HHhHHHHH
        HHHHHhHH
        HhHHHHHH
        HHHHHHHH
    """,
    "bottom": "t",
    "right": """
        HHHHHHHH
        HHHHHHHH
        HHHHHHHT
        HHHHttHT
        HHHHttHT
        HHHHHTTT
        HHHHTTTT
        HHHTTTTT
    """,
    "front": """
        HHHHHHHH
        HTTTTTTH
        TTTTTTTT
        ThhTThhT
        TWETTEWT
        TkTttTkT
        TTMTTMTT
        TTTMMTTT
    """,
    "left": """
        HHHHHHHH
        HHHHHHHH
        THHHHHHH
        THttHHHH
        THttHHHH
        TTTHHHHH
        TTTTHHHH
        TTTTTHHH
    """,
    "back": """
        HHHHHHHH
        HhHHHhHH
        HhHHhHHH
        HHHHhHhH
        HHhHHHhH
        HhhHHHHH
        HHhHHhHH
        HHHHHHHH
    """,
}

# The beret, on the head's outer layer: a flat crown with a stalk, drooping over the right ear.
BERET = {
    "top": """
        bBBBBBBb
        BBLLBBBB
        BLLBBBBB
        BBBxxBBB
        BBBxxBBB
        BBBBBBBB
        BBBBBBBb
        bBBBBBbb
    """,
    "right": """
        BBBBBBBB
        BBBBBBBB
        bBBBBBBb
        .bbBBb..
        ........
        ........
        ........
        ........
    """,
    "front": """
        BBBBBBBB
        BBbbbbbb
        ........
        ........
        ........
        ........
        ........
        ........
    """,
    "left": """
        BBBBBBBB
        bbbbbbbb
        ........
        ........
        ........
        ........
        ........
        ........
    """,
    "back": """
        BBBBBBBB
        bbbbBBBB
        ......bb
        ........
        ........
        ........
        ........
        ........
    """,
}

# ---------------------------------------------------------------- the smock

BODY = {
    "top": "S",
    "bottom": "s",
    "right": """
        SSSS
        SSSS
        SSSS
        SSsS
        SSsS
        SSSS
        SRSS
        SRRS
        SSSS
        SSsS
        SSsS
        ffff
    """,
    # An amber bow at the collar, two brushes in the pocket on the right breast, paint dabbed on.
    "front": """
        SYYSSYYS
        SYYyyYYS
        SSSYYSSS
        SSYSSYSS
        SASSSSGS
        SmRSSGGS
        SmmSSSSS
        fffSSSSS
        sssSSSPS
        sssSSSSS
        SSSSUUSS
        ffffffff
    """,
    "left": """
        SSSS
        SSSS
        SPSS
        SPPS
        SsSS
        SsSS
        SSSS
        SSSS
        SSAS
        SsSS
        SsSS
        ffff
    """,
    # The smock's buttons down the back, its ties at the waist.
    "back": """
        SSSfSSSS
        SSSfSSSS
        SSSsSSSS
        SSSfSSSS
        SSSfSSSS
        SSSsSSSS
        ffffffff
        SSsSSsSS
        SSSfSSSS
        SASfSSSS
        SSSfSSSS
        ffffffff
    """,
}

# The smock's hem stands out a little from the body, on the outer layer.
BODY_HEM = {face: "\n".join(["...."] * 11 + ["ssss"]) for face in ("right", "left")}
BODY_HEM.update({face: "\n".join(["........"] * 11 + ["ssssssss"]) for face in ("front", "back")})


def sleeve(*dabs, width=4):
    """An arm's side: the sleeve (rows 0 to 7) with paint dabbed on at (column, row, letter), the
    cuff, the hand; as wide as the face."""
    rows = [list("S" * width) for _ in range(8)] + [list("s" * width), list("T" * width),
                                                    list("T" * width), list("t" + "T" * (width - 2) + "t")]
    for x, y, ch in dabs:
        rows[y][x] = ch
    return ["".join(row) for row in rows]


def right_arm(width):
    """The right arm drawn for arms of this width (4 classic, 3 slim); its sides are 4 deep."""
    return {
        "top": "S",
        "bottom": "t",
        "right": sleeve((2, 1, "G"), (0, 4, "U"), (1, 4, "U"), (1, 5, "U"), (3, 6, "A")),
        "front": sleeve((1, 2, "A"), (1, 3, "A"), (2, 3, "A"), (2, 5, "R"), (0, 6, "P"), width=width),
        "left": sleeve((1, 3, "P")),
        "back": sleeve((2, 2, "R"), (1, 5, "A"), (1, 6, "A"), width=width),
    }


def left_arm(width):
    return {
        "top": "S",
        "bottom": "t",
        "right": sleeve((2, 4, "G")),
        "front": sleeve((2, 1, "R"), (1, 2, "R"), (2, 2, "R"), (0, 4, "G"), (2, 6, "A"), (2, 7, "A"),
                        width=width),
        "left": sleeve((1, 2, "P"), (2, 3, "P"), (0, 5, "A"), (3, 6, "R")),
        "back": sleeve((1, 3, "U"), (2, 6, "P"), width=width),
    }


def cuff(width):
    """The rolled cuffs, on the arms' outer layer."""
    def ring(w):
        return "\n".join(["." * w] * 7 + ["s" * w, "f" * w] + ["." * w] * 3)
    return {"right": ring(4), "left": ring(4), "front": ring(width), "back": ring(width)}


def trouser_leg(*drips):
    """A leg's side: the trousers (rows 0 to 9) with paint drips at (column, row, letter), the shoe."""
    rows = [list("NNNN") for _ in range(10)] + [list("OOOO"), list("oooo")]
    for x, y, ch in drips:
        rows[y][x] = ch
    return ["".join(row) for row in rows]


RIGHT_LEG = {
    "top": "N",
    "bottom": "o",
    "right": trouser_leg((1, 2, "n"), (1, 3, "n")),
    "front": trouser_leg((1, 3, "A"), (1, 4, "A"), (1, 5, "A"), (2, 8, "P")),
    "left": trouser_leg(),
    "back": trouser_leg((2, 2, "n"), (2, 3, "n"), (1, 7, "R")),
}
LEFT_LEG = {
    "top": "N",
    "bottom": "o",
    "right": trouser_leg(),
    "front": trouser_leg((2, 1, "R"), (2, 2, "R"), (0, 6, "G")),
    "left": trouser_leg((2, 2, "n"), (2, 3, "n"), (1, 6, "U")),
    "back": trouser_leg((1, 2, "n"), (1, 3, "n")),
}


def skin(arm_width=4):
    """The painter, by the skin's box table: each part's inner layer, then its outer layer; the arms
    as wide as asked (4 classic, 3 slim)."""
    rng = random.Random(7)
    img = canvas(64, 64)
    arm = (arm_width, 12, 4)
    leg = (4, 12, 4)
    parts = (
        ((0, 0), (8, 8, 8), HEAD, (32, 0), BERET),
        ((16, 16), (8, 12, 4), BODY, (16, 32), BODY_HEM),
        ((40, 16), arm, right_arm(arm_width), (40, 32), cuff(arm_width)),
        ((32, 48), arm, left_arm(arm_width), (48, 48), cuff(arm_width)),
        ((0, 16), leg, RIGHT_LEG, (0, 32), {}),
        ((16, 48), leg, LEFT_LEG, (0, 48), {}),
    )
    for inner, size, inner_pictures, outer, outer_pictures in parts:
        draw_box(img, *inner, size, inner_pictures, SKIN_COLOURS, rng)
        draw_box(img, *outer, size, outer_pictures, SKIN_COLOURS, rng)
    return img


# ---------------------------------------------------------------- the item and the block

ITEM_COLOURS = {
    "o": (34, 30, 36),     # outline
    "D": (178, 112, 58),   # the handle's wood
    "d": (132, 78, 40),    # in shade
    "m": (196, 204, 216),  # the ferrule
    "n": (128, 136, 154),  # in shade
    "W": (246, 238, 220),  # the bristles
    "A": (78, 200, 248),   # the paint on them
    "a": (40, 150, 210),
}

# A paint brush held at its handle, bristles up to the right, wet with the program's blue.
ITEM = """
............ooo.
...........oAAAo
..........oAAAao
.........oWAAao.
........oWWWao..
.......onmWWo...
......onmmno....
.....odnmno.....
....oDdono......
...oDDdo........
..oDDdo.........
.oDDdo..........
oDDdo...........
oDdo............
.oo.............
................
"""

BLOCK_COLOURS = {
    "F": (120, 78, 44),    # the frame's wood
    "f": (92, 58, 32),     # in shade
    "P": (200, 150, 96),   # the planks
    "p": (176, 128, 78),   # their grain
    "s": (132, 92, 54),    # the gaps between them
    "A": (78, 200, 248),   # paint run down from the top
    "a": (40, 150, 210),
    "Y": (242, 181, 51),
    "y": (196, 136, 28),
    "R": (232, 72, 64),
    "r": (176, 40, 40),
}
GRAINY_BLOCK = set("FfPp")

# A crate of four planks in a frame; blue, amber and red paint has run down it from the top edge.
BLOCK = """
FAAAFFFFYYFFRRFF
fAAaPPPPYyPPRrPf
fAAaPpPPYyPPRrPf
fAAaPPPPYyPPPrPf
sAAassssYysssrss
fAAaPPPPPyPPPPPf
fAAPPPPPPPPpPPPf
fAaPPpPPPPPPPPPf
sAasssssssssssss
fAaPPPPPPPPPPpPf
fPaPPPpPPPPPPPPf
fPPPPPPPPPPPPPPf
ssssssssssssssss
fPPPpPPPPPPPPPPf
fPPPPPPPPPpPPPPf
FFFFFFFFFFFFFFFF
"""


def item():
    img = canvas(16, 16)
    lay(img, (0, 0, 16, 16), ITEM, ITEM_COLOURS, random.Random(0), grainy=set())
    return img


def block():
    img = canvas(16, 16)
    lay(img, (0, 0, 16, 16), BLOCK, BLOCK_COLOURS, random.Random(3), GRAINY_BLOCK)
    return img


def rect(img, x, y, w, h, color):
    for row in img[y:y + h]:
        row[x:x + w] = [color] * w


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
    write_png(OUT / "skin_slim.png", 64, 64, skin(arm_width=3))
    write_png(OUT / "item.png", 16, 16, item())
    write_png(OUT / "block.png", 16, 16, block())
    write_png(OUT / "slot_marker.png", 24, 24, slot_marker())
    write_png(OUT / "checker_32.png", 32, 32, checker(32))
    write_png(OUT / "checker_8.png", 8, 8, checker(8))
