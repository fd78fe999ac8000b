#!/usr/bin/env bash
# Builds a fuzz target with clang and libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz, and runs it for the given number of seconds.
# Usage: fuzz/run-fuzz.sh TARGET SECONDS [more libFuzzer options]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run-fuzz.sh TARGET SECONDS}
seconds=${2:?usage: fuzz/run-fuzz.sh TARGET SECONDS}
shift 2
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DCORVELLINE_FUZZ=ON -DCORVELLINE_SANITIZE=ON -DCORVELLINE_TESTS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-6}" --target "$target"
corpus=$build/corpus/$target
mkdir -p "$corpus"
seeds=()
[ -d "fuzz/seeds/$target" ] && seeds=("fuzz/seeds/$target")
# An options file the game writes is a dozen short lines; longer inputs only add lines of
# kinds the store target reads at full length. A later -max_len in the options wins.
limits=()
[ "$target" = fuzz_read_options ] && limits=(-max_len=1024)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/" "${limits[@]}" "$@" \
  "$corpus" "${seeds[@]}"
