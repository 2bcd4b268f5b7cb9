#!/usr/bin/env bash
# Builds the browser build (build/web/page) and serves it on http://127.0.0.1:PORT/ (8000 unless
# PORT is set). Installs what is missing for the browser build, and builds the web libraries once
# (build/web-deps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh web
scripts/build-web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --parallel "$(nproc)"
if [ "${1:-}" = --build-only ]; then exit 0; fi
port=${PORT:-8000}
echo "blockpaint: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
