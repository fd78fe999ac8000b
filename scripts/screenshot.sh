#!/usr/bin/env bash
# A picture of a game in progress, taken without a screen: a copy of the game folder runs on a
# virtual X screen, loads the game in scripts/screenshot-game.cvg with "Load last game", and
# the X test mouse drags one stock letter onto the board before the game saves its window.
# Usage: scripts/screenshot.sh GAME_FOLDER PICTURE; CORVELLINE_SCREEN=WIDTHxHEIGHT sets the screen.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game_dir="$1"
picture="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir" "$work/Corvelline"
game="$work/Corvelline"
mkdir -p "$game/CorvellineGames" "$work/run"
chmod 700 "$work/run"
cp "$here/screenshot-game.cvg" "$game/CorvellineGames/Game in progress.cvg"
printf '[CorvellineGame]\nLastGameTitle=%s\n' "$game/CorvellineGames/Game in progress.cvg" \
  >"$game/Corvelline.ini"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -euo pipefail
game="$1"
"$game/Corvelline" &
pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Corvelline$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -n "$window" ]; then
  sleep 0.5
  # There is no window manager to give the window the keyboard.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key ctrl+z
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The window's design, below its menu bar: the first stock letter, and the 15 x 15 board of
  # square cells centred in the rest of the window, above the status line.
  menu=22
  status=20
  area_width=$((WIDTH - 345))
  area_height=$((HEIGHT - menu - status - 30))
  cell=$((area_width < area_height ? area_width / 15 : area_height / 15))
  left=$((X + 335 + (area_width - 15 * cell) / 2))
  top=$((Y + menu + 20 + (area_height - 15 * cell) / 2))
  from_x=$((X + 45)); from_y=$((Y + menu + 170))
  to_x=$((left + 3 * cell + cell / 2))
  to_y=$((top + 9 * cell + cell / 2))
  xdotool mousemove "$from_x" "$from_y"; sleep 0.2
  xdotool mousedown 1; sleep 0.2
  xdotool mousemove $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2)); sleep 0.2
  xdotool mousemove "$to_x" "$to_y"; sleep 0.2
  xdotool mouseup 1; sleep 0.2
  # Resting over the letter just laid, so the window shows its score.
  xdotool mousemove $((to_x + 2)) "$to_y"
fi
# Closing asks whether to save the game the mouse changed; this copy has nothing worth keeping.
for _ in $(seq 300); do
  [ -s "$CORVELLINE_SCREENSHOT" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
PLAY
chmod +x "$work/play.sh"

rm -f "$picture"
CORVELLINE_SCREENSHOT="$picture" CORVELLINE_SCREENSHOT_DELAY=6000 QT_QPA_PLATFORM=xcb \
  XDG_RUNTIME_DIR="$work/run" \
  xvfb-run -a -s "-screen 0 ${CORVELLINE_SCREEN:-1280x1024}x24 -nolisten tcp" "$work/play.sh" "$game"
