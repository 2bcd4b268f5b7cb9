#!/usr/bin/env python3
"""Writes the interface font cut down to the glyphs the program can show, for the browser page.

Keeps the Latin and Cyrillic letters with their punctuation (what names and typed text use) and
every other character that the program's own texts hold: the assets' JSON and the string
literals of its sources.
    subset_font.py FONT OUT SOURCE_DIR...
"""
import pathlib
import sys

from fontTools import subset

# Latin with Latin-1 and Latin Extended-A, Cyrillic, general punctuation, and the replacement
# character.
RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x4FF), (0x2000, 0x206F), (0xFFFD, 0xFFFD)]
TEXT_SUFFIXES = {".json", ".cpp", ".h"}


def characters_in(directories):
    found = set()
    for directory in directories:
        for path in pathlib.Path(directory).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                found.update(path.read_text(encoding="utf-8", errors="ignore"))
    return {ord(c) for c in found if ord(c) >= 0x20}


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, *sources = sys.argv[1:]
    wanted = characters_in(sources)
    for first, last in RANGES:
        wanted.update(range(first, last + 1))
    options = subset.Options()
    # The program draws a character by the cmap's glyph and kerns with the old kern table, as
    # FreeType does with no shaper: the OpenType layout tables, and the glyphs only their
    # substitutions reach, would be bytes the page never reads.
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "MATH"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(loaded)
    temporary = out + ".part"
    subset.save_font(loaded, temporary, options)
    pathlib.Path(temporary).replace(out)


if __name__ == "__main__":
    main()
