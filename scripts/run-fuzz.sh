#!/bin/sh
# Fuzzes the level loader for a bounded time in a separate clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Starts from the level
# fixtures; a crash leaves its input in the build folder and fails the run.
#   scripts/run-fuzz.sh [seconds] [build folder]
set -eu
SECONDS_TO_RUN="${1:-60}"
BUILD="${2:-build-fuzz}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="${JOBS:-2}"

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORVINKS_CONTENT=OFF -DZORVINKS_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzz_load_level

# The corpus grows in the build folder; the fixtures stay untouched.
CORPUS="$BUILD/fuzz-corpus"
mkdir -p "$CORPUS"
cp "$ROOT"/tests/fixtures/levels/*.map "$CORPUS"/ 2>/dev/null || true

cd "$BUILD"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./fuzz_load_level -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 fuzz-corpus
