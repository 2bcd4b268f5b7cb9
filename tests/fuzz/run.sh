#!/usr/bin/env bash
# Runs the fuzz targets of a tree built with the preset fuzz, each for the given number of seconds,
# starting from the seed files in the repository and from what earlier runs in that tree found.
#   tests/fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# Targets: nrbf png texture_store device_import scenario_script typed_text palette_formats (all when
# none is named).
# Runs as many targets at a time as there are cores; fails when any of them crashes or breaks a
# property, naming the input that did it.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 2
fi
build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(nrbf png texture_store device_import scenario_script typed_text palette_formats)

seeds_of() {
  case $1 in
    nrbf) ls tests/fixtures/nrbf/*.pl tests/fixtures/nrbf/*.opt ;;
    png | texture_store | device_import) ls assets/textures/*.png assets/icons/*.png ;;
    scenario_script | typed_text) ls tests/scripts/*.script tests/e2e/*.script ;;
    palette_formats) ls tests/fixtures/palettes/three.* ;;
    *) echo "unknown fuzz target: $1" >&2; return 1 ;;
  esac
}

# Copies the seeds into a directory; a file from the device starts with the device's name for it,
# a palette of another tool with the byte that names its format (0 .gpl, 1 .hex, 2 .pal).
make_seeds() {
  local target=$1 into=$2 seed copy
  for seed in $(seeds_of "$target"); do
    copy=$into/$(basename "$(dirname "$seed")")-$(basename "$seed")
    if [ "$target" = device_import ]; then
      { printf 'Downloads/%s\n' "$(basename "$seed")"; cat "$seed"; } >"$copy"
    elif [ "$target" = palette_formats ]; then
      case $seed in
        *.gpl) printf '\0' ;; *.hex) printf '\1' ;; *.pal) printf '\2' ;;
      esac >"$copy"
      cat "$seed" >>"$copy"
    else
      cp "$seed" "$copy"
    fi
  done
}

# One target; prints its summary, or the end of its log and where the breaking input is.
fuzz() {
  local target=$1 binary=$build/tests/fuzz/fuzz_$1
  local seeds=$build/fuzz/seeds/$1 corpus=$build/fuzz/corpus/$1 crashes=$build/fuzz/crashes/$1
  local log=$build/fuzz/$1.log
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$crashes"
  make_seeds "$target" "$seeds"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: $target failed; the input is in $crashes/ (rerun: $binary FILE)" >&2
    return 1
  fi
  echo "== fuzz $target, ${seconds}s (log: $log)"
  grep -E '^(#[0-9]+\s+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed 's/^/  /'
}

for target in "${targets[@]}"; do
  [ -x "$build/tests/fuzz/fuzz_$target" ] ||
    { echo "fuzz: $build/tests/fuzz/fuzz_$target is missing; build it with: cmake --build --preset fuzz" >&2; exit 1; }
done
# As many targets at a time as there are cores.
failed=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || failed=1; done
  fuzz "$target" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit $failed
