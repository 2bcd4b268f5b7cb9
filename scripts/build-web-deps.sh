#!/usr/bin/env bash
# Builds the libraries of the browser build (zlib, libspng, FreeType, SDL2) for WebAssembly from
# Debian's own source packages, into build/web-deps/prefix. A library already built the same way is
# skipped, so a second run takes a moment. Needs the packages that scripts/setup-debian.sh installs
# (emscripten and a deb-src entry for apt-get source).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-deps
overlay=$PWD/scripts/web-deps
prefix=$root/prefix
jobs=$(nproc)
# Built for size: the page's download is most of its start, and what these libraries do in a frame
# (SDL's events) costs too little to tell.
flags="-Oz -DNDEBUG"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$root/src" "$prefix"

# The wrappers that make each build step cross-compile for WebAssembly.
configure_with=emconfigure
cmake_with=emcmake
make_with=emmake
configure_options=--static
script=build-web-deps
. scripts/source-deps.sh

command -v emcmake >/dev/null || { echo "build-web-deps: emcmake is missing: run scripts/setup-debian.sh" >&2; exit 1; }

# Debian's zlib source leaves out the Windows files that zlib's CMake build asks for.
build zlib zlib zlib- configure
# libspng 0.7.3's static-only build does not configure; its "shared" one is a static libspng.a
# under emscripten. Our build asks pkg-config for spng, as Debian's package names it.
build spng libspng libspng- -DSPNG_SHARED=ON -DSPNG_STATIC=OFF -DBUILD_EXAMPLES=OFF
cp "$prefix/lib/pkgconfig/libspng.pc" "$prefix/lib/pkgconfig/spng.pc"
# FreeType takes our zlib (its own copy would clash with it at the link), and has only the modules
# that one TrueType font needs (scripts/web-deps/freetype).
build freetype freetype freetype- -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL with the window, events, sound, timers and the opening of links; without the subsystems and
# drivers the program does not use (joysticks, haptics, sensors, power, paths, locales, the 2D
# renderer, the dummy and disk drivers).
build sdl2 libsdl2 libsdl2- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF
# nlohmann-json is headers only: the system's, seen through the prefix (the web build finds
# nothing outside it), with its CMake package files beside them.
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
mkdir -p "$prefix/share/cmake/nlohmann_json"
cp /usr/share/cmake/nlohmann_json/*.cmake "$prefix/share/cmake/nlohmann_json/"
echo "build-web-deps: the libraries are in $prefix"
