#!/usr/bin/env bash
# The command line answers without a window: each start's output and exit status are printed,
# then checked.
# Usage: CommandLineTest.sh PROGRAM
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Runs the program with the environment and arguments given, and shows what it did.
run() {
  env "$@" >"$work/out" 2>"$work/err"
  status=$?
  local shown="" word seen=0
  for word in "$@"; do
    [ "$word" = "$program" ] && seen=1
    [ "$seen" -eq 1 ] && shown+=" $word"
  done
  echo "\$${shown/$program/corvelline} -> exit $status"
  sed 's/^/  stdout: /' "$work/out"
  sed 's/^/  stderr: /' "$work/err"
}
# The environment of a terminal with no display at all.
bare=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "XDG_RUNTIME_DIR=$work"
  ASAN_OPTIONS=detect_leaks=0)

run "${bare[@]}" "$program" --version
[ "$status" -eq 0 ] || fail "--version ends with $status"
grep -qx "Corvelline [0-9][0-9.]*" "$work/out" || fail "--version does not name the version"
[ ! -s "$work/err" ] || fail "--version writes to stderr"

run "${bare[@]}" "$program" --help
[ "$status" -eq 0 ] || fail "--help ends with $status"
grep -q "^Usage: .* \[OPTION\] \[GAME.cvg\]$" "$work/out" || fail "--help has no usage line"
for option in --help --version /Uninstall GAME.cvg; do
  grep -q -- " $option" "$work/out" || fail "--help does not list $option"
done

run "${bare[@]}" "$program" --frobnicate
[ "$status" -eq 2 ] || fail "an unknown option ends with $status"
grep -q "unknown option '--frobnicate'" "$work/err" || fail "the unknown option is not named"
[ ! -s "$work/out" ] || fail "a mistake writes to stdout"

run "${bare[@]}" "$program" notes.txt
[ "$status" -eq 2 ] || fail "a file that is no game ends with $status"
grep -q "'notes.txt' is not a saved game" "$work/err" || fail "the file that is no game is not named"

run "${bare[@]}" "$program"
[ "$status" -eq 1 ] || fail "a start with no display ends with $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a start with no display says more than one line"
grep -q "no display" "$work/err" || fail "a start with no display does not say so"

# A display that is named but cannot be opened: Qt's own failure, one line and status 1 as well.
run "${bare[@]}" DISPLAY=:65000 "$program" "$work/Evening.cvg"
[ "$status" -eq 1 ] || fail "a display that cannot be opened ends with $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a display that cannot be opened says more than one line"
grep -q 'cannot open a window on the display ":65000"' "$work/err" ||
  fail "a display that cannot be opened is not named"

[ "$failed" -eq 0 ] && echo "The command line answers as it should."
exit "$failed"
