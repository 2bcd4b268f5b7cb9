#!/usr/bin/env bash
# Installs what is missing for the desktop program, builds it (release, without the tests) and
# starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh run
cmake --preset release -DBLOCKPAINT_TESTS=OFF >/dev/null
cmake --build --preset release --parallel
exec build/release/blockpaint "$@"
