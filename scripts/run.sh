#!/usr/bin/env bash
# Installs what is missing, builds the program (release) and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel
exec build/release/blockpaint "$@"
