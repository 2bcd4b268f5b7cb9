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
optimise="-Oz -DNDEBUG"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$root/src" "$prefix"

# Unpacks a source package once; prints the folder it went to. The newest version first, then the
# older ones the mirror lists, since a mirror may list a version whose files it does not carry.
source_of() {
  local package=$1
  local folder version
  folder=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$2*" | head -n 1)
  if [ -z "$folder" ]; then
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -urV); do
      (cd "$root/src" && apt-get source -qq "$package=$version" >&2) && break
      echo "build-web-deps: $package $version did not download; trying an older version" >&2
    done
    folder=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$2*" | head -n 1)
  fi
  [ -n "$folder" ] || { echo "build-web-deps: apt-get source $package gave no folder" >&2; exit 1; }
  echo "$folder"
}

# Runs a build step with its output in the library's log, showing the log's end when it fails.
step() {
  "$@" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; echo "build-web-deps: failed, see $log" >&2; exit 1; }
}

# Builds and installs one library as static WebAssembly, in a fresh copy of its source, unless its
# stamp says it was built the way this script builds it now (the flags, the options and the files
# laid over it), so a changed recipe rebuilds the library by itself. The rest of the arguments are
# its CMake options, or "configure" for a library built with its own configure script. The files of
# scripts/web-deps/NAME, if any, are laid over the configured build folder before it builds.
build() {
  local name=$1 package=$2 folder_prefix=$3
  shift 3
  local stamp=$prefix/.built-$name recipe
  recipe=$({
    echo "$optimise $*"
    if [ -d "$overlay/$name" ]; then (cd "$overlay" && find "$name" -type f | sort | xargs sha256sum); fi
  } | sha256sum | cut -d ' ' -f 1)
  if [ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ]; then
    echo "build-web-deps: $name is built"
    return
  fi
  local source work=$root/build-$name
  source=$(source_of "$package" "$folder_prefix")
  log=$root/build-$name.log
  : >"$log"
  echo "build-web-deps: building $name from $(basename "$source")"
  rm -rf "$work"
  if [ "${1:-}" = configure ]; then
    cp -r "$source" "$work"
    (cd "$work" && CFLAGS="$optimise" step emconfigure ./configure --static --prefix="$prefix" &&
      step emmake make -j"$jobs" && step emmake make install)
  else
    step emcmake cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="$optimise" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@"
    if [ -d "$overlay/$name" ]; then cp -r "$overlay/$name/." "$work/"; fi
    step cmake --build "$work" --parallel "$jobs"
    step cmake --install "$work"
  fi
  echo "$recipe" >"$stamp"
}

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
