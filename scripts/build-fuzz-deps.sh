#!/usr/bin/env bash
# Builds zlib and libspng from Debian's own source packages with the fuzz targets' instrumentation
# (libFuzzer's coverage, AddressSanitizer, UndefinedBehaviorSanitizer), into
# build/fuzz-deps/prefix, where the preset fuzz finds them first: so the PNG targets see into the
# decoder, not only up to its door. A library already built the same way is skipped. Needs clang-14
# and a deb-src entry for apt-get source (scripts/setup-debian.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/fuzz-deps
overlay=$PWD/scripts/fuzz-deps
prefix=$root/prefix
jobs=$(nproc)
# As CMakeLists.txt instruments the program's own code for the preset fuzz; position-independent for
# the shared libspng that links zlib in.
flags="-g -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
export CC=clang-14 LDFLAGS="-fsanitize=address,undefined"
mkdir -p "$root/src" "$prefix"

# The system's compiler: no wrappers.
configure_with=
cmake_with=
make_with=
# zlib as a shared library: libspng and the fuzz targets' PNG mutator must share one copy.
configure_options=
script=build-fuzz-deps
. scripts/source-deps.sh

command -v clang-14 >/dev/null || { echo "build-fuzz-deps: clang-14 is missing: run scripts/setup-debian.sh test" >&2; exit 1; }

build zlib-shared zlib zlib- configure
# Shared as well as static, since 0.7.3's static-only build does not configure; the program links
# the shared one, found through pkg-config as Debian's package names it.
build spng libspng libspng- -DCMAKE_C_COMPILER=clang-14 -DSPNG_SHARED=ON -DSPNG_STATIC=OFF -DBUILD_EXAMPLES=OFF
cp "$prefix/lib/pkgconfig/libspng.pc" "$prefix/lib/pkgconfig/spng.pc"
echo "build-fuzz-deps: the libraries are in $prefix"
