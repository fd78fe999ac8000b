#!/usr/bin/env bash
# Saved games open from the desktop: the system install in a prefix of the test's own, `gio open`
# on a saved game starts the game with that game loaded, and a second one goes to the window
# already open. Runs on a virtual X screen.
# Usage: OpenFromDesktopTest.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
screen=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$screen" ] && kill "$screen" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

# Xvfb names the display it found free.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
screen=$!
read -r -t 30 number <&3 || fail "Xvfb did not start"
mkdir -m 700 "$work/run" "$work/home"
export DISPLAY=":$number" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_STATE_HOME="$work/home/.local/state" XDG_DATA_DIRS="$prefix/share:/usr/share"
export PATH="$prefix/games:$PATH" ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP

for name in First Second; do
  printf '[CorvellineGame]\nColumnsCount=12\nRowsCount=10\nLastDictionaryName=English.cvd\n' \
    >"$work/$name.cvg"
done
# Known by its first section alone, with no name to go by.
cp "$work/First.cvg" "$work/evening"
for file in First.cvg evening; do
  type="$(gio info -a standard::content-type "$work/$file" | sed -n 's/.*content-type: //p')"
  echo "$file: $type"
  [ "$type" = application/x-corvelline-game ] || fail "$file is of the type $type"
done
gio mime application/x-corvelline-game

# Waits for a window named exactly caption, and prints its id.
wait_for_window() {
  for _ in $(seq 600); do
    if window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)" && [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

gio open "$work/First.cvg"
first="$(wait_for_window "Corvelline - $work/First.cvg")" ||
  fail "no window with the first game loaded"
game="$(xdotool getwindowpid "$first")"
echo "gio open First.cvg: the game runs as process $game, its window is named for First.cvg"

gio open "$work/Second.cvg"
second="$(wait_for_window "Corvelline - $work/Second.cvg")" ||
  fail "the running window did not take the second game"
[ "$second" = "$first" ] || fail "the second game opened another window"
[ "$(xdotool getwindowpid "$second")" = "$game" ] || fail "the second game went to another copy"
[ "$(xdotool search --onlyvisible --name '^Corvelline' | wc -l)" -eq 1 ] || fail "more than one game window"
echo "gio open Second.cvg: the same window of process $game now shows Second.cvg"
echo "Saved games open from the desktop, and a second one goes to the running window."
