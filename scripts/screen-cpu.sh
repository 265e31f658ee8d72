#!/usr/bin/env bash
# CPU and frame times the game has on each kind of screen, in a window on a
# fresh Xvfb (1920x1080, no GPU) under a window manager (openbox, when it is
# installed), as a player would leave it. CPU in % of one core over 10 s,
# from 6 s after the start; the frame times come from the game's own
# --frame-stats file for that screen: median, 99th percentile and longest
# time between presented frames, and the frames that missed their refresh
# (later than one and a half periods). Medians of RUNS. COUNT_SECONDS (default 10)
# sets how long CPU and frames are counted on each screen. A figures script,
# not a test: figures depend on the machine and on what else runs on it.
# Usage, from the project root after a build:  [COUNT_SECONDS=30] scripts/screen-cpu.sh [RUNS]
# ZORVINKS_RENDERER=software or opengl chooses the drawing path, as in the game.
set -u
RUNS=${1:-3}
SECONDS_COUNTED=${COUNT_SECONDS:-10}
GAME=$(pwd)/build/zorvinks
[ -x "$GAME" ] || { echo "no build/zorvinks: run from the project root after a build" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "Xvfb is needed" >&2; exit 2; }
WM=$(command -v openbox || true)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r build/run "$WORK/run"
# A second data folder whose level 1 ends at once: one walker, its base
# next door, so the level report stays on screen.
cp -r build/run "$WORK/quick"
python3 tests/e2e/write_map.py "$WORK/quick/maps/1.map" 8 3 "0-7,1" "1,1,1,2,1,600000" "2,3,1,1,0,0"
# Closes the level's hint, then rests the pointer where it scrolls nothing.
printf '30 mouse 320 300\n31 click left 6\n45 mouse 630 20\n' > "$WORK/dismiss.script"
printf '30 mouse 320 300\n31 click left 6\n45 mouse 630 20\n90 key escape\n' > "$WORK/pause.script"
# Level 89 shows its glyph task in a second box once the first walker is out.
printf '30 mouse 320 300\n31 click left 6\n45 mouse 630 20\n180 mouse 320 260\n181 click left 6\n195 mouse 630 20\n' \
    > "$WORK/dismiss89.script"

median() { sort -n | awk '{a[NR]=$1} END {print (NR ? a[int((NR+1)/2)] : "-")}'; }
column_median() { tr ' ' '\n' <<< "$1" | grep . | median; }
measure() {  # LABEL SCREEN DATA ARGS...
    local label=$1 screen=$2 data=$3; shift 3
    local cpu="" med="" p99="" max="" late=""
    for ((i = 1; i <= RUNS; i++)); do
        rm -rf "$WORK/data" && cp -r "$WORK/$data" "$WORK/data"
        rm -f "$WORK/display" "$WORK/frames.txt"
        Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5> "$WORK/display" 2> /dev/null &
        local xp=$!
        # A loaded machine may take a few seconds to start it.
        for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
        [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
        local display=":$(head -1 "$WORK/display")" wp=""
        if [ -n "$WM" ]; then
            DISPLAY=$display "$WM" > /dev/null 2>&1 &
            wp=$!
            sleep 1
        fi
        (cd "$WORK" && DISPLAY=$display SDL_AUDIODRIVER=dummy exec "$GAME" --data data \
            --frame-stats frames.txt "$@" > /dev/null 2>&1) &
        local pid=$!
        sleep 6
        local t1 t2
        t1=$(awk '{print $14+$15}' /proc/$pid/stat 2> /dev/null)
        sleep "$SECONDS_COUNTED"
        t2=$(awk '{print $14+$15}' /proc/$pid/stat 2> /dev/null)
        [ -n "$t1" ] && [ -n "$t2" ] && cpu="$cpu $(((t2 - t1) * 100 / $(getconf CLK_TCK) / SECONDS_COUNTED))"
        # The figures file is rewritten every second; the last one counts.
        local row
        row=$(awk -v s="$screen" '$1 == s' "$WORK/frames.txt" 2> /dev/null)
        if [ -n "$row" ]; then
            read -r _ _ m p x l _ <<< "$row"
            med="$med $m" p99="$p99 $p" max="$max $x" late="$late $l"
        fi
        kill -9 $pid 2> /dev/null
        wait $pid 2> /dev/null
        [ -z "$wp" ] || { kill $wp 2> /dev/null; wait $wp 2> /dev/null; }
        kill $xp 2> /dev/null
        wait $xp 2> /dev/null
    done
    printf '| %-28s | %4s %% | %6s | %6s | %6s | %4s |\n' "$label" "$(column_median "$cpu")" \
        "$(column_median "$med")" "$(column_median "$p99")" "$(column_median "$max")" \
        "$(column_median "$late")"
}
echo "window manager: ${WM:-none}; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| screen | CPU | median ms | p99 ms | max ms | late |"
echo "|---|---|---|---|---|---|"
measure "language (first start)" language run
measure "hint scroll (level 1)" play run --level 1
measure "playing level 4" play run --level 4 --script dismiss.script
measure "playing level 85" play run --level 85 --script dismiss.script
measure "playing level 89" play run --level 89 --script dismiss89.script
measure "pause (level 4)" pause run --level 4 --script pause.script
measure "level report (message box)" message quick --level 1 --script dismiss.script
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
