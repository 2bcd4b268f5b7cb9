#!/usr/bin/env bash
# The real binary's first start speaks the language of the locale variables, and a later start
# keeps the choice the user made whatever they say. Each run prints the menu's tree, whose editor
# label shows the language.
# usage: first_start_language.sh BINARY WORK_DIR
set -u
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'frames 2\ntree\n' >"$work/look.script"
printf 'frames 2\nclick LanguageSwitchButton\nframes 1\n' >"$work/switch.script"
failures=0

# run DATA_DIR SCRIPT VARIABLE=VALUE...: the run's editor label, with only the given locale
# variables set.
run() {
  local data=$1 script=$2
  shift 2
  env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "$@" \
    "$binary" --headless --data-dir "$work/$data" --script "$work/$script" 2>&1 |
    sed -n 's/.*\/EditorLabel .* "\(.*\)"$/\1/p'
}

expect() {  # WANT DATA_DIR VARIABLE=VALUE...
  local want=$1 data=$2
  shift 2
  local got
  got=$(run "$data" look.script "$@")
  if [ "$got" = "$want" ]; then
    echo "ok   $* -> $want"
  else
    echo "FAIL $*: the editor button says \"$got\", not \"$want\""
    failures=$((failures + 1))
  fi
}

expect "Редактор" ru-lang LANG=ru_RU.UTF-8
expect "Editor" en-lang LANG=en_US.UTF-8
expect "Editor" none
expect "Editor" all-over-lang LC_ALL=en_GB.UTF-8 LANG=ru_RU.UTF-8
expect "Редактор" messages-over-lang LC_MESSAGES=ru_UA.UTF-8 LANG=en_US.UTF-8
expect "Редактор" empty-all LC_ALL= LANG=ru_RU.UTF-8

# A first start in English, switched to Russian: the next starts stay Russian.
run switched switch.script LANG=en_US.UTF-8 >/dev/null
expect "Редактор" switched LANG=en_US.UTF-8
expect "Редактор" switched LC_ALL=de_DE.UTF-8

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
