#!/usr/bin/env bash
# Installs the Debian 12 packages that a job needs, skipping those already installed:
#   setup-debian.sh run    building and running the desktop program (scripts/run.sh)
#   setup-debian.sh web    building and serving the browser build (scripts/web.sh)
#   setup-debian.sh test   everything, the tests of both included (scripts/test.sh; the default)
# Runs apt-get as root, or through sudo.
set -euo pipefail

job=${1:-test}
# The compilers, CMake and the libraries of the desktop program, and Mesa's GL drivers (Xlib and
# GLX make the window's context on X11).
run_packages=(
  build-essential cmake ninja-build pkg-config
  libspng-dev zlib1g-dev libfreetype-dev nlohmann-json3-dev fonts-dejavu-core
  libsdl2-dev libegl-dev libgles-dev libglx-dev libx11-dev libgl1-mesa-dri
)
# Debian's emscripten, and what scripts/build-web-deps.sh needs to fetch and build the web
# libraries from source packages; python3's fonttools cut the page's font; node finishes the page
# (precompressed files, the service worker) and serves it.
web_packages=(
  cmake ninja-build pkg-config make dpkg-dev
  emscripten nodejs node-acorn nlohmann-json3-dev fonts-dejavu-core python3 python3-fonttools
)
# Both of the above, and the tests': GoogleTest and Benchmark, the virtual screen, the validators
# of the installed desktop files, Mono for the file format's peer, clang for the fuzz targets,
# chromium for the browser tests.
test_packages=(
  "${run_packages[@]}" "${web_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth desktop-file-utils appstream
  mono-mcs mono-runtime
  clang-14 libclang-rt-14-dev
  chromium chromium-driver
)
case $job in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test)
    packages=("${test_packages[@]}")
    # The browser test's playwright-core comes from the npm registry; npm comes with a nodejs of
    # its own where one is installed from elsewhere.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *)
    echo "usage: setup-debian.sh [run|web|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# scripts/build-web-deps.sh builds the browser's libraries from Debian's source packages, so apt
# needs source entries: those of the Debian mirror this machine already uses.
source_lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
need_sources=false
if [ "$job" != run ]; then
  grep -qsE '^(deb-src[[:space:]]|Types:.*deb-src)' "${source_lists[@]}" || need_sources=true
fi

[ ${#missing[@]} -eq 0 ] && ! $need_sources && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2
  echo "setup: run this script as root (or install sudo) once." >&2
  exit 1
fi
if $need_sources; then
  echo "setup: adding source entries for this machine's Debian mirror"
  # Every Debian entry again as deb-src: one-line entries, then deb822 stanzas. The security
  # archive is left out: mirrors often carry none of its sources, and apt would ask it first.
  one_line=$(grep -hsE '^deb[[:space:]].*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    grep -v 'debian-security' || true)
  if [ -n "$one_line" ]; then
    sed -E 's/^deb/deb-src/' <<<"$one_line" | "${as_root[@]}" tee /etc/apt/sources.list.d/blockpaint-src.list >/dev/null
  fi
  stanzas=""
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    entry=$(awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian/ && !/debian-security/' "$file" |
      sed -E 's/^Types:.*/Types: deb-src/')
    [ -n "$entry" ] && stanzas+=$entry$'\n\n'
  done
  if [ -n "$stanzas" ]; then
    printf '%s' "$stanzas" | "${as_root[@]}" tee /etc/apt/sources.list.d/blockpaint-src.sources >/dev/null
  fi
fi
"${as_root[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
