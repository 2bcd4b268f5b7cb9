#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, checks what landed where, validates the desktop
# entry and the AppStream metainfo, starts the installed program headless from there and opens a
# picture the way the entry's Exec line does.
# usage: install_and_start.sh CMAKE BUILD_DIR WORK_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 work=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream python3:python3; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing: install ${tool#*:} (scripts/setup-debian.sh)"
done

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

for file in bin/blockpaint share/blockpaint/project.json share/blockpaint/textures/skin.png \
  share/blockpaint/icons/brush.png share/blockpaint/fonts/DejaVuSans.ttf \
  share/blockpaint/program_icon.png \
  share/applications/blockpaint.desktop share/metainfo/org.blockpaint.blockpaint.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/blockpaint" ] || fail "bin/blockpaint is not executable"

# Each hicolor icon is a PNG of the size its folder names (the width and height of IHDR).
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/blockpaint.png
  [ -f "$icon" ] || fail "the ${size} px icon is not installed"
  got=$(python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$icon")
  [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
done

desktop-file-validate "$prefix/share/applications/blockpaint.desktop"
entry=$prefix/share/applications/blockpaint.desktop
for line in 'Exec=blockpaint %f' 'Icon=blockpaint' 'MimeType=image/png;' 'Comment=' 'Comment\[ru\]='; do
  grep -q "^$line" "$entry" || fail "the desktop entry has no line $line"
done
grep -Eq '^Categories=(.*;)?Graphics;(.*;)?2DGraphics;' "$entry" || fail "the desktop entry's categories"

# The network is closed to the tests: the validators check the files alone.
appstreamcli validate --no-net --strict "$prefix/share/metainfo/org.blockpaint.blockpaint.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.blockpaint.blockpaint.metainfo.xml" ||
  fail "the metainfo's release is not $version"

# Started from elsewhere, the installed binary finds its assets from where it lies.
cd /
"$prefix/bin/blockpaint" --version | grep -qx "blockpaint $version" || fail "--version of the installed binary"
"$prefix/bin/blockpaint" --headless --data-dir "$work/data" --script "$here/installed_start.script"
[ -f "$work/data/Textures/installed_64x64.png" ] || fail "the installed program saved nothing"

# "Open with" runs the entry's Exec line with the file for %f: a 16 x 16 picture (the installed
# block's, whose texel (1, 15) is its blue paint) lands on the item.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a command <<<"${exec_line/\%f/$prefix/share/blockpaint/textures/block.png}"
printf 'frames 3\nexpect-pixel item 1 15 78 200 248 255\n' >"$work/opened.script"
PATH=$prefix/bin:$PATH "${command[0]}" --headless --data-dir "$work/opened" --script "$work/opened.script" \
  "${command[@]:1}"

# Without its assets the binary says where it looked, and stops.
mkdir "$work/lonely"
cp "$prefix/bin/blockpaint" "$work/lonely/"
if "$work/lonely/blockpaint" --headless --data-dir "$work/data" --script "$here/installed_start.script" \
  2>"$work/lonely.err"; then
  fail "a binary without assets ran"
fi
grep -q "assets are missing: looked in $work/lonely/assets" "$work/lonely.err" || fail "$(cat "$work/lonely.err")"
echo "installed into $prefix and started from there"
