#!/bin/sh
# Fuzzes every reader of a file the game takes from outside (levels, world
# file, profiles, high scores, game.cfg, language, help and tutorial files, test
# scripts) in a separate clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Each fuzzer starts from the real files in
# tests/fuzz/corpus/<fuzzer>/; a crash leaves its input in the build folder
# as <fuzzer>-crash-... and fails the run once every fuzzer has had its turn.
#   scripts/run-fuzz.sh [level seconds] [build folder] [seconds per other reader] [fuzzers...]
set -eu
LEVEL_SECONDS="${1:-60}"
BUILD="${2:-build-fuzz}"
OTHER_SECONDS="${3:-$LEVEL_SECONDS}"
[ $# -gt 3 ] && shift 3 || set --
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="${JOBS:-2}"
ALL="fuzz_load_level fuzz_world fuzz_profile fuzz_high_scores fuzz_game_config fuzz_language fuzz_help fuzz_tutorial fuzz_script fuzz_records"
FUZZERS="${*:-$ALL}"
mkdir -p "$BUILD"
BUILD="$(cd "$BUILD" && pwd)"

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORVINKS_CONTENT=OFF -DZORVINKS_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# All of them in one build step: the library is shared, only the mains differ.
# shellcheck disable=SC2086
cmake --build "$BUILD" -j "$JOBS" --target $FUZZERS

# Each corpus grows in the build folder; the committed seeds stay untouched.
seed() {
    corpus="$BUILD/fuzz-corpus/$1"
    mkdir -p "$corpus"
    cp "$ROOT"/tests/fuzz/corpus/"$1"/* "$corpus"/ 2>/dev/null || true
    if [ "$1" = fuzz_load_level ]; then
        cp "$ROOT"/tests/fixtures/levels/*.map "$corpus"/ 2>/dev/null || true
    fi
}

FAILED=""
cd "$BUILD"
for fuzzer in $FUZZERS; do
    seconds="$OTHER_SECONDS"
    [ "$fuzzer" = fuzz_load_level ] && seconds="$LEVEL_SECONDS"
    seed "$fuzzer"
    echo "== $fuzzer, $seconds s"
    if ! SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "./$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$fuzzer-" -print_final_stats=0 \
        "fuzz-corpus/$fuzzer" 2>"$fuzzer.log"; then
        tail -n 40 "$fuzzer.log"
        FAILED="$FAILED $fuzzer"
    else
        grep -E '^(Done|#[0-9]+.*DONE)' "$fuzzer.log" | tail -n 1 || true
    fi
done

if [ -n "$FAILED" ]; then
    echo "Fuzzing found problems in:$FAILED (inputs: $BUILD/<fuzzer>-crash-*)" >&2
    exit 1
fi
