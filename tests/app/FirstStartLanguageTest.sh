#!/usr/bin/env bash
# A first start, with no options file, in each language the locale can name: the window's
# dictionary is the language's, the options file written at the end keeps it, and the command
# line answers in the language too. Under LANG=C everything is English, byte for byte.
# Usage: FirstStartLanguageTest.sh GAME_FOLDER [PICTURES_FOLDER]
set -uo pipefail
game_dir="$1"
pictures="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Starts a fresh copy of the game folder with the environment given; it saves its window as a
# picture and closes itself, which writes the options file.
first_start() {
  local name="$1"
  shift
  rm -rf "$work/$name"
  cp -r "$game_dir" "$work/$name"
  rm -f "$work/$name/Corvelline.ini"
  mkdir -p "$work/run-$name" && chmod 700 "$work/run-$name"
  env -i PATH="$PATH" HOME="$work/$name" XDG_RUNTIME_DIR="$work/run-$name" DISPLAY=:0 \
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    CORVELLINE_SCREENSHOT="$work/$name.png" CORVELLINE_SCREENSHOT_DELAY=500 "$@" \
    "$work/$name/Corvelline" >"$work/$name.out" 2>&1
  local status=$?
  echo "$* -> exit $status, options: $(grep LastDictionaryName "$work/$name/Corvelline.ini" | tr -d '\r')"
  [ "$status" -eq 0 ] || fail "$*: the game ends with $status: $(cat "$work/$name.out")"
  [ -s "$work/$name.png" ] || fail "$*: no picture of the window"
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures" && cp "$work/$name.png" "$pictures/first-start-$name.png"
  fi
}

expect_dictionary() {
  tr -d '\r' <"$work/$1/Corvelline.ini" | grep -qxF "LastDictionaryName=$2" ||
    fail "$1: the first dictionary is not $2"
}

first_start french LANG=fr_FR.UTF-8
expect_dictionary french French.cvd
first_start german LC_ALL=de_DE.UTF-8 LANG=fr_FR.UTF-8
expect_dictionary german German.cvd
first_start british LANG=en_GB.UTF-8
expect_dictionary british "British English.cvd"
first_start dutch LANG=en_US.UTF-8 LANGUAGE=ja:nl
expect_dictionary dutch Dutch.cvd
first_start plain LANG=C LANGUAGE=fr
expect_dictionary plain English.cvd
first_start japanese LANG=ja_JP.UTF-8
expect_dictionary japanese English.cvd

# The command line speaks the language; under C it gives the English text the program has
# always given, byte for byte.
program="$game_dir/Corvelline"
env -i PATH="$PATH" LANG=C ASAN_OPTIONS=detect_leaks=0 "$program" --help >"$work/help-C"
env -i PATH="$PATH" ASAN_OPTIONS=detect_leaks=0 "$program" --help >"$work/help-none"
env -i PATH="$PATH" LANG=fr_FR.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$program" --help \
  >"$work/help-fr"
cmp -s "$work/help-C" "$work/help-none" || fail "--help under LANG=C is not the English text"
grep -q "^Usage: " "$work/help-C" || fail "--help under LANG=C has no English usage line"
cmp -s "$work/help-C" "$work/help-fr" && fail "--help under LANG=fr_FR.UTF-8 is English"
sed 's/^/  fr: /' "$work/help-fr" | head -3

exit "$failed"
