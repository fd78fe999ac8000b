#!/usr/bin/env bash
# Times the game's start, from the command to its first painted main window, against a bare
# 760 x 540 Qt window on the same virtual X screen. Both are Release builds in build/bench;
# each runs RUNS times, in turns, on a copy of the game folder with a HOME of its own, and the
# medians and the least times are printed in milliseconds (the least is the steadier figure on
# a busy machine).
# With --instructions, each is run once under valgrind's callgrind instead (after one start that
# fills the caches), and the instructions each thread carried out up to the first paint are
# printed: unlike the times, they do not depend on what else the machine is doing.
# Usage: scripts/startup-time.sh [RUNS]
#        scripts/startup-time.sh --instructions
set -euo pipefail
cd "$(dirname "$0")/.."
instructions=false
if [ "${1:-}" = --instructions ]; then
  instructions=true
  command -v valgrind >/dev/null || { echo "valgrind is needed for --instructions" >&2; exit 1; }
fi
runs=30
$instructions || runs=${1:-30}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVELLINE_TESTS=OFF \
  -DCORVELLINE_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target Corvelline bare_window dictionaries >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$build/Corvelline" "$work/Corvelline"
cp "$build/bench/bare_window" "$work/bare_window"
mkdir -m 700 "$work/home" "$work/run"

cat >"$work/time.sh" <<'TIME'
#!/usr/bin/env bash
# One start: the time from just before the command to the program's first paint.
set -euo pipefail
stamp="$1"; shift
rm -f "$stamp"
start=$(date +%s%N)
CORVELLINE_FIRST_PAINT="$stamp" "$@" >/dev/null 2>&1 || true
[ -s "$stamp" ] || { echo "no paint" >&2; exit 1; }
read -r painted processor <"$stamp"
echo "$(( (painted - start) / 1000 )) $processor"
TIME
cat >"$work/runs.sh" <<'RUNS'
#!/usr/bin/env bash
set -euo pipefail
work="$1"; runs="$2"
# Column 1 is the time to the first paint, column 2 the processor time, both in microseconds.
median() { cut -d' ' -f"$1" | sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }
least() { cut -d' ' -f1 | sort -n | head -1 | awk '{ printf "%.1f", $1 / 1000 }'; }
# A first start of each fills the caches, as any start after the first finds them.
bash "$work/time.sh" "$work/stamp" "$work/bare_window" >/dev/null
bash "$work/time.sh" "$work/stamp" "$work/Corvelline/Corvelline" >/dev/null
: >"$work/bare.txt"; : >"$work/game.txt"
for _ in $(seq "$runs"); do
  bash "$work/time.sh" "$work/stamp" "$work/bare_window" >>"$work/bare.txt"
  bash "$work/time.sh" "$work/stamp" "$work/Corvelline/Corvelline" >>"$work/game.txt"
done
bare=$(median 1 <"$work/bare.txt"); game=$(median 1 <"$work/game.txt")
bareLeast=$(least <"$work/bare.txt"); gameLeast=$(least <"$work/game.txt")
bareCpu=$(median 2 <"$work/bare.txt"); gameCpu=$(median 2 <"$work/game.txt")
echo "to the first paint ($runs runs each): median, least; processor time used by then, median"
echo "bare 760 x 540 window: $bare ms, $bareLeast ms; $bareCpu ms"
echo "game's main window:    $game ms, $gameLeast ms; $gameCpu ms"
awk -v b="$bare" -v g="$game" -v bl="$bareLeast" -v gl="$gameLeast" -v bc="$bareCpu" \
  -v gc="$gameCpu" 'BEGIN { printf "game / bare:           %.2fx, %.2fx; %.2fx\n", g / b, gl / bl, gc / bc }'
RUNS
cat >"$work/instructions.sh" <<'INSTRUCTIONS'
#!/usr/bin/env bash
set -euo pipefail
work="$1"
# One file per thread: NAME.PID-NN, thread 1 the main thread.
count() {
  local name="$1"; shift
  CORVELLINE_FIRST_PAINT="$work/stamp" "$@" >/dev/null 2>&1 || true
  CORVELLINE_FIRST_PAINT="$work/stamp" valgrind --tool=callgrind --separate-threads=yes \
    --callgrind-out-file="$work/$name.%p" "$@" >/dev/null 2>&1 || true
  local main=0 others=0 thread
  for thread in "$work/$name".*-*; do
    local n; n=$(awk '/^summary:/ { print $2; exit }' "$thread")
    if [[ "$thread" == *-01 ]]; then main=$n; else others=$((others + n)); fi
  done
  echo "$main $others"
}
read -r bareMain bareOthers < <(count bare "$work/bare_window")
read -r gameMain gameOthers < <(count game "$work/Corvelline/Corvelline")
echo "instructions to the first paint, in millions: main thread; the other threads"
awk -v bm="$bareMain" -v bo="$bareOthers" -v gm="$gameMain" -v go="$gameOthers" 'BEGIN {
  printf "bare 760 x 540 window: %.1f; %.1f\n", bm / 1e6, bo / 1e6
  printf "game'"'"'s main window:    %.1f; %.1f\n", gm / 1e6, go / 1e6
  printf "game / bare:           %.2fx (main thread)\n", gm / bm }'
echo "callgrind files: $work (kept)"
INSTRUCTIONS
what="$work/runs.sh"
if $instructions; then
  what="$work/instructions.sh"
  # The profiles stay for callgrind_annotate; the rest goes.
  trap 'rm -rf "$work/Corvelline" "$work/bare_window" "$work/home" "$work/run"' EXIT
fi
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$what" "$work" "$runs"
