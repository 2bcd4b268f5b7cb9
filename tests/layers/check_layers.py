#!/usr/bin/env python3
"""Fails when a folder of the program includes one that is not below it.

The layers, top to bottom, as the README's map shows them. A folder may include its own headers
and those of every layer below its own; folders that share a layer do not include each other.
engine/ includes only itself. A top-level folder with sources that is missing from the table
fails too, so that a new folder gets its place in the map.

Usage: check_layers.py SOURCE_DIR
"""

import re
import sys
from pathlib import Path

LAYERS = [
    ["app"],
    ["scenes"],
    ["files", "ui", "preview", "menu"],
    ["editor", "palettes"],
    ["options"],
    ["program"],
    ["engine"],
]

# Not part of the program: they may include anything.
OUTSIDE = {"tests", "build", "scripts", "assets", "docs", "web"}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def ranks() -> dict:
    return {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}


def sources(root: Path, folder: str):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def check(root: Path) -> list:
    rank = ranks()
    top_folders = {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")}
    faults = []
    for folder in sorted(top_folders - OUTSIDE - set(rank)):
        if any(sources(root, folder)):
            faults.append(f"{folder}/ has sources but no layer: give it a line in the README's "
                          f"map and in {Path(__file__).name}")
    for folder, own in rank.items():
        if not (root / folder).is_dir():
            continue
        for path in sources(root, folder):
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                target = match.group(1).split("/", 1)[0]
                if target == folder or target not in top_folders:
                    continue  # its own headers, or a system or library header
                where = f"{path.relative_to(root)}:{number}"
                if target not in rank:
                    faults.append(f"{where}: {folder}/ includes {match.group(1)}, "
                                  f"which is outside the program's layers")
                elif rank[target] <= own:
                    side = "beside" if rank[target] == own else "above"
                    faults.append(f"{where}: {folder}/ includes {match.group(1)}, "
                                  f"but {target}/ is {side} it")
    return faults


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(Path(sys.argv[1]).resolve())
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the folder order", file=sys.stderr)
        return 1
    print("every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
