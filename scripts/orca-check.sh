#!/usr/bin/env bash
# What a blind player hears: a copy of the game folder runs on a virtual X screen with the
# accessibility bus and the screen reader Orca, and a short game is played from the keyboard
# alone, as a blind player would play it: a new game, then scripts/orca-game.cvg (a known
# stock) with "Load last game"; CAT typed across and put, ARE typed down from its A and put; a
# single letter refused; the hint, taken back; the keys that ask for the turn and the cursor; a
# letter change from the stock's menu; new stock letters; a save and a load through the file
# dialogs. Orca speaks through a silent speech module (scripts/orca/) and writes every utterance
# to its debug log; the script prints each step with what Orca said after it, then how many of
# Orca's utterances were "empty", and keeps the whole log if asked to.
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
step() {
  echo "STEP $*" >>"$log"
}
# A file name typed into the file dialog that a key opened, and confirmed.
name_file() {
  sleep 1.5
  echo "KEY (typed) $1" >>"$log"
  xdotool type --delay 60 "$1"
  sleep 0.5
  press Return
  sleep 1
  # With no window manager the keys stay with the closed dialog until given back.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
}
if [ -n "$window" ]; then
  sleep 2
  # There is no window manager to give the window the keyboard.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  step "a new game"
  press ctrl+n
  step "the game with a known stock, by Load last game"
  press ctrl+z
  # The window opens with the keys on the stock; the board comes just before it.
  step "to the board"
  press shift+Tab
  step "CAT across from H8, put"
  press c a t Return
  step "the score and the stock"
  press ctrl+p ctrl+r
  step "ARE down from the A at I8, put"
  press Left Left Down space r e Return
  step "where the cursor is, and the words there"
  press ctrl+l Up ctrl+e
  step "a single letter, refused"
  press Down Down s Return Escape
  step "the hint, then taken back"
  press ctrl+h
  sleep 2
  press ctrl+t Escape
  step "the whole turn"
  press ctrl+u
  step "a letter change from the stock"
  press Tab Menu q
  step "new stock letters"
  press Tab space
  step "a save"
  press ctrl+s
  name_file blind
  step "a load"
  press ctrl+o
  name_file blind.cvg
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
grep -E "^STEP |^KEY |SPEECH OUTPUT" "$work/orca.log" || {
  echo "Orca said nothing; see its log." >&2
  exit 1
}
said="$(grep -c "SPEECH OUTPUT" "$work/orca.log" || true)"
empty="$(grep "SPEECH OUTPUT" "$work/orca.log" | grep -ciw "empty" || true)"
echo "Orca spoke $said times; $empty of them said \"empty\"."
