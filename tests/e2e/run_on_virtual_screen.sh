#!/bin/sh
# Runs a command on a virtual 1280 x 720 X screen, with the server's further options in
# VIRTUAL_SCREEN_OPTIONS. Exits with 77, which CTest takes as "skipped", when xvfb-run is not
# installed.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is missing (install the packages xvfb and xauth)" >&2
  exit 77
fi
# -noreset: a server that resets when its last client leaves refuses the next window for a moment.
exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset ${VIRTUAL_SCREEN_OPTIONS:-}" "$@"
