#!/usr/bin/env bash
# Runs the program once per row below and checks its exit status and what it printed where.
# usage: command_line_cases.sh BINARY VERSION
set -u
binary=$1
version=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

# expect STATUS STREAM PATTERN [ARGUMENT...]: the run ends with STATUS and every line of PATTERN
# (grep -E, one per line) is found in STREAM (stdout or stderr), while the other stream is empty.
expect() {
  local status=$1 stream=$2 patterns=$3
  shift 3
  "$binary" "$@" >"$out" 2>"$err" </dev/null
  local got=$? file=$out other=$err
  [ "$stream" = stderr ] && file=$err other=$out
  local fault=""
  [ "$got" -eq "$status" ] || fault+=" exit status $got, not $status;"
  while IFS= read -r pattern; do
    grep -qE -- "$pattern" "$file" || fault+=" no \"$pattern\" on $stream;"
  done <<<"$patterns"
  [ -s "$other" ] && fault+=" output on the other stream;"
  if [ -n "$fault" ]; then
    echo "FAIL blockpaint $*:$fault"
    sed 's/^/  | /' "$out" "$err"
    failures=$((failures + 1))
  else
    echo "ok   blockpaint $*"
  fi
}

usage='^usage: blockpaint \[OPTION\]\.\.\. \[PICTURE\.png\]$
^  --data-dir DIR +keep every file
^  -h, --help +show this text
^  --version +show the version'

expect 0 stdout "^blockpaint ${version//./\\.}\$" --version
expect 0 stdout "$usage
^Files: textures in
^Scenario commands
^  expect-pixel MODEL X Y R G B A\$" --help
expect 0 stdout "$usage" -h
expect 0 stdout "$usage" --headless --data-dir /nowhere --help
expect 2 stderr "^blockpaint: unknown option \"--frob\"\$
$usage" --frob
expect 2 stderr "^blockpaint: unknown option \"--frob\"\$" --help --frob
expect 2 stderr "^blockpaint: unknown option \"-x\"\$" --data-dir . -x
expect 2 stderr "^blockpaint: --data-dir needs a value \(DIR\)\$
$usage" --data-dir
expect 2 stderr "^blockpaint: --script needs a value \(FILE\)\$" --headless --script
expect 2 stderr "^blockpaint: --headless needs --script FILE\$
$usage" --headless
expect 2 stderr "^blockpaint: one file at a time: \"b.png\"\$
$usage" a.png b.png

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
