#!/usr/bin/env bash
# The program's CPU use in a real window on a virtual X screen (software GL): first with nothing
# happening, then with the mouse only moving over the window (a hundred moves a second), then, in
# the editor with the skin open, with the left button held still on the model (the brush writes
# the colour the texel has). Each span starts a second after the last thing the harness did. Run
# by hand; needs xvfb-run and xdotool.
#   tests/benchmarks/window/cpu_at_rest.sh build/release/blockpaint [SECONDS]
set -euo pipefail
if [ "${1:-}" = "--on-screen" ]; then
  shift
  program=$1
  seconds=$2
  data=$(mktemp -d)
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
  start() {
    "$program" --data-dir "$data" "$@" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --name 'blockpaint$' >/dev/null
  }
  start
  ticks=$(getconf CLK_TCK)
  # User and system time of the process, in clock ticks.
  cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  share() { awk -v used="$1" -v ticks="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * used / ticks / s }'; }
  sleep 1
  before=$(cpu)
  sleep "$seconds"
  echo "at rest, ${seconds} s: $(share $(($(cpu) - before))) % of a core"
  moves=$((seconds * 100))
  xdotool mousemove 300 300
  sleep 1
  before=$(cpu)
  for ((i = 0; i < moves; i++)); do
    xdotool mousemove $((300 + (i * 7) % 600)) $((200 + (i * 3) % 300))
    sleep 0.01
  done
  used=$(($(cpu) - before))
  echo "mouse moving, ${seconds} s: $(share "$used") % of a core"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # Straight into the editor with the skin, whose chest lies at the middle of the window.
  start "$(dirname "$0")/../../../assets/textures/skin.png"
  xdotool mousemove 640 320
  sleep 0.5
  xdotool mousedown 1
  sleep 1
  before=$(cpu)
  sleep "$seconds"
  echo "button held still on the model, ${seconds} s: $(share $(($(cpu) - before))) % of a core"
  xdotool mouseup 1
  exit 0
fi
program=$(realpath "$1")
exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --on-screen "$program" "${2:-20}"
