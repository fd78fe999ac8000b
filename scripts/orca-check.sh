#!/usr/bin/env bash
# What a blind player hears: a copy of the game folder runs on a virtual X screen with the
# accessibility bus and the screen reader Orca, loads scripts/orca-game.cvg with "Load last
# game", and is played from the keyboard alone: Shift+Tab to the board, C, A and T typed across,
# the cursor back onto the T, Enter to put the word, Ctrl+P for the score, Ctrl+R for the stock. Orca speaks through
# a silent speech module (scripts/orca/) and writes every utterance to its debug log; the
# script prints those lines and keeps the whole log if asked to.
# Usage: scripts/orca-check.sh GAME_FOLDER [LOG]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_dir="$(cd "$1" && pwd)"
keep_log="${2:-}"

for tool in orca xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "Missing $tool. Install it with:" >&2
    echo "  sudo apt-get install orca at-spi2-core dbus dbus-x11 xvfb xauth xdotool" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap '[ -n "${ORCA_CHECK_KEEP:-}" ] || rm -rf "$work"' EXIT
cp -r "$game_dir" "$work/Corvelline"
game="$work/Corvelline"
mkdir -p "$game/CorvellineGames" "$work/run" "$work/home"
chmod 700 "$work/run"
cp "$here/orca-game.cvg" "$game/CorvellineGames/Orca game.cvg"
printf '[CorvellineGame]\nLastGameTitle=%s\n' "$game/CorvellineGames/Orca game.cvg" \
  >"$game/Corvelline.ini"
# Orca writes into its preferences folder, so it gets a copy.
cp -r "$here/orca" "$work/orca"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -uo pipefail
work="$1"
log="$work/orca.log"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
sleep 1
orca --debug-file "$log" -u "$work/orca" >/dev/null 2>&1 &
orca_pid=$!
for _ in $(seq 300); do
  grep -q "Screen reader on" "$log" 2>/dev/null && break
  sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/Corvelline/Corvelline" &
game_pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Corvelline$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
# Orca hears each key before the game does; a pause lets it speak what the key brought.
press() {
  for key in "$@"; do
    echo "KEY $key" >>"$log"
    xdotool key "$key"
    sleep 1.2
  done
}
if [ -n "$window" ]; then
  sleep 2
  # There is no window manager to give the window the keyboard.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  press ctrl+z
  # The window opens with the keys on the stock; the board comes just before it.
  press shift+Tab
  press c a t Left Return ctrl+p ctrl+r
fi
kill "$game_pid" 2>/dev/null
sleep 0.5
# Orca often does not act on a plain kill.
kill -9 "$game_pid" "$orca_pid" 2>/dev/null
kill "$bus_pid" 2>/dev/null
wait "$game_pid" "$orca_pid" "$bus_pid" 2>/dev/null
true
PLAY
chmod +x "$work/play.sh"

# A namespace of its own, so that an Orca already running for this user does not stop it. Its
# first process is a shell that waits, not xvfb-run.
runner=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  runner=(unshare --pid --fork --mount-proc)
fi
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" "${runner[@]}" bash -c '"$@"; true' run \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- "$work/play.sh" "$work" || true

[ -n "$keep_log" ] && cp "$work/orca.log" "$keep_log"
grep -E "^KEY |SPEECH OUTPUT" "$work/orca.log" || {
  echo "Orca said nothing; see its log." >&2
  exit 1
}
