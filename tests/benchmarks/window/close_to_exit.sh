#!/usr/bin/env bash
# The time from the main menu's Quit button to the end of the process, in a real window on a
# virtual X screen, the median of RUNS runs; xdotool's own start, about 25 ms, is in it (the same
# press and release with nothing to quit is timed too). Run by hand; needs xvfb-run and xdotool.
#   tests/benchmarks/window/close_to_exit.sh build/release/blockpaint [RUNS]
set -euo pipefail
if [ "${1:-}" = "--on-screen" ]; then
  program=$2
  runs=$3
  # The Quit button on a 1280 x 720 screen: the menu's second button, from assets/menu.json
  # (the canvas unit is 1.25 pixels there).
  read -r quit_x quit_y < <(python3 -c '
import json, sys
m = json.load(open(sys.argv[1]))
c = m["canvas"]
u = min(max(720 / c["referenceShortSide"], c["minZoom"]), c["maxZoom"])
y = 3 * m["margin"] + m["title"]["height"] + m["buttonHeight"] + m["margin"] + m["buttonHeight"] / 2
print(1280 // 4, round(y * u))' "$(dirname "$program")/assets/menu.json")
  times=()
  for ((run = 0; run < runs; run++)); do
    data=$(mktemp -d)
    "$program" --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --name '^blockpaint$' >/dev/null
    sleep 1
    xdotool mousemove "$quit_x" "$quit_y"
    sleep 0.3
    start=$(date +%s%N)
    xdotool mousedown 1 mouseup 1
    wait "$pid"
    times+=($((($(date +%s%N) - start) / 1000000)))
    rm -rf "$data"
  done
  start=$(date +%s%N)
  xdotool mousedown 1 mouseup 1
  echo "the press and release alone: $((($(date +%s%N) - start) / 1000000)) ms"
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  echo "Quit to the process's end, ms: $sorted(median $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"))"
  exit 0
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --on-screen "$(realpath "$1")" "${2:-9}"
