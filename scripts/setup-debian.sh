#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing blockpaint need, skipping
# those already installed. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libspng-dev zlib1g-dev libfreetype-dev nlohmann-json3-dev fonts-dejavu-core
  libsdl2-dev libegl-dev libgles-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  mono-mcs mono-runtime
  clang-14 libclang-rt-14-dev
  emscripten node-acorn dpkg-dev chromium chromium-driver
)
# The browser test's playwright-core comes from the npm registry; npm comes with a nodejs of its
# own where one is installed from elsewhere.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# scripts/build-web-deps.sh builds the browser's libraries from Debian's source packages, so apt
# needs source entries: those of the Debian mirror this machine already uses.
source_lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
need_sources=false
grep -qsE '^(deb-src[[:space:]]|Types:.*deb-src)' "${source_lists[@]}" || need_sources=true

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
