#!/usr/bin/env bash
# Builds the browser build (build/web/page) and serves it on http://127.0.0.1:PORT/ (8000 unless
# PORT is set), precompressed and ready to be kept offline (web/serve.mjs). Installs what is
# missing for the browser build, and builds the web libraries once (build/web-deps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh web
scripts/build-web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --parallel "$(nproc)"
if [ "${1:-}" = --build-only ]; then exit 0; fi
exec node web/serve.mjs build/web/page "${PORT:-8000}"
