#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test; then
# again on the release build, the one people run; then again under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the browser build, driven on a
# phone-sized page in Debian's chromium; then builds the fuzz targets with clang and runs each for
# half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh test
jobs=$(nproc)
for preset in debug release asan; do
  echo "== $preset"
  # scripts/run.sh configures the release tree without the tests.
  cmake --preset "$preset" -DBLOCKPAINT_TESTS=ON >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
echo "== web"
scripts/web.sh --build-only
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node --test tests/web/
echo "== fuzz"
scripts/build-fuzz-deps.sh
# Afresh, so that a tree configured before the instrumented libraries existed links them now.
cmake --preset fuzz --fresh >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
tests/fuzz/run.sh build/fuzz 30
