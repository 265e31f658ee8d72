#!/bin/sh
# Prints the game's speed and memory figures: the Google Benchmarks, then
# start-up time, resident memory and idle CPU of the real binary under Xvfb.
# Figures only; nothing here passes or fails on a number.
set -eu
BUILD="${1:-build}"
BUILD="$(cd "$BUILD" && pwd)"
GAME="$BUILD/zorvinks"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

for bench in "$BUILD"/bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench") (headless)"
    "$bench" --benchmark_min_time=0.5 2>&1 | grep -E '^([A-Za-z]+/)?BM_|^-|^Benchmark' || true
    echo "== $(basename "$bench") (window under Xvfb)"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" --benchmark_min_time=0.5 \
        --benchmark_filter=Window 2>&1 | grep -E '^([A-Za-z]+/)?BM_' || true
done

cd "$BUILD/run"
echo "1 quit" > "$WORK/first-frame.txt"
echo "== exec to first shown frame (window under Xvfb, median of 5)"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    for i in 1 2 3 4 5; do
        start=$(date +%s%N)
        SDL_AUDIODRIVER=dummy "$0" --script "$1" >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(( (end - start) / 1000000 ))
    done' "$GAME" "$WORK/first-frame.txt" | sort -n | sed -n 3p | sed 's/$/ ms/'

echo "600 quit" > "$WORK/ten-seconds.txt"
# The window draws through OpenGL where a GPU does, else with the software
# canvas; both are measured, whichever this machine would choose.
for path in software opengl; do
    echo "== 10 s of a shown scene at 60 Hz pacing, $path path: CPU and resident memory"
    xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_AUDIODRIVER=dummy ZORVINKS_RENDERER=$path \
        /usr/bin/time -f "wall %e s, user %U s, system %S s, max resident %M KiB" \
        "$GAME" --script "$WORK/ten-seconds.txt" 2>&1 >/dev/null | tail -1
done
