# What scripts/build-web-deps.sh and scripts/build-fuzz-deps.sh share: building libraries from
# Debian's own source packages into $prefix, each once for a recipe. The caller sets root, prefix,
# overlay, jobs, flags (the C flags), the wrappers of each step (configure_with, cmake_with,
# make_with; empty for the system's compiler), configure_options (for a configure script) and
# script (its name, for messages).
# shellcheck shell=bash

# Unpacks a source package once; prints the folder it went to. The newest version first, then the
# older ones the mirror lists, since a mirror may list a version whose files it does not carry.
source_of() {
  local package=$1
  local folder version
  folder=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$2*" | head -n 1)
  if [ -z "$folder" ]; then
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -urV); do
      (cd "$root/src" && apt-get source -qq "$package=$version" >&2) && break
      echo "$script: $package $version did not download; trying an older version" >&2
    done
    folder=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -name "$2*" | head -n 1)
  fi
  [ -n "$folder" ] || { echo "$script: apt-get source $package gave no folder" >&2; exit 1; }
  echo "$folder"
}

# Runs a build step with its output in the library's log, showing the log's end when it fails.
step() {
  "$@" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; echo "$script: failed, see $log" >&2; exit 1; }
}

# Builds and installs one library with the flags and wrappers set, in a fresh copy of its source, unless its
# stamp says it was built the way this script builds it now (the flags, the options and the files
# laid over it), so a changed recipe rebuilds the library by itself. The rest of the arguments are
# its CMake options, or "configure" for a library built with its own configure script. The files of
# scripts/web-deps/NAME, if any, are laid over the configured build folder before it builds.
build() {
  local name=$1 package=$2 folder_prefix=$3
  shift 3
  local stamp=$prefix/.built-$name recipe
  recipe=$({
    echo "$flags $*"
    if [ -d "$overlay/$name" ]; then (cd "$overlay" && find "$name" -type f | sort | xargs sha256sum); fi
  } | sha256sum | cut -d ' ' -f 1)
  if [ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ]; then
    echo "$script: $name is built"
    return
  fi
  local source work=$root/build-$name
  source=$(source_of "$package" "$folder_prefix")
  log=$root/build-$name.log
  : >"$log"
  echo "$script: building $name from $(basename "$source")"
  rm -rf "$work"
  if [ "${1:-}" = configure ]; then
    cp -r "$source" "$work"
    (cd "$work" && CFLAGS="$flags" step $configure_with ./configure $configure_options --prefix="$prefix" &&
      step $make_with make -j"$jobs" && step $make_with make install)
  else
    step $cmake_with cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@"
    if [ -d "$overlay/$name" ]; then cp -r "$overlay/$name/." "$work/"; fi
    step cmake --build "$work" --parallel "$jobs"
    step cmake --install "$work"
  fi
  echo "$recipe" >"$stamp"
}

