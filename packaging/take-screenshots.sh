#!/bin/sh
# Takes the store screenshots: the real game, headless, part-way through
# the solution of a few levels.
# Usage: take-screenshots.sh GAME RUN_DIR SOLUTIONS_DIR OUT_DIR LEVEL...
# It runs from the run folder with a throw-away user folder (--level), so
# none of the build's own player files change.
set -eu
game="$1"
run="$2"
solutions="$3"
out="$4"
shift 4
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Ten seconds in: the walkers are out and the first commands are placed.
frame=600
for level in "$@"; do
    {
        awk -v last="$frame" '$1 ~ /^[0-9]+$/ && $1 < last && $2 !~ /^quit/' \
            "$solutions/$level.script"
        echo "$frame shot $out/level$level.png"
        echo "$((frame + 1)) quit"
    } > "$work/shot.script"
    (cd "$run" && "$game" --headless --step-ms 16 --seed 1 --level "$level" \
        --script "$work/shot.script" > "$work/run.log" 2>&1) ||
        { cat "$work/run.log" >&2; exit 1; }
    [ -s "$out/level$level.png" ] || { echo "no screenshot of level $level" >&2; exit 1; }
done
