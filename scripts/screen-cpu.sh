#!/usr/bin/env bash
# CPU the game uses on each kind of screen, in % of one core, in a window on
# a fresh Xvfb (1920x1080, no GPU), as a player would leave it: after 6 s on
# the screen, over the next 10 s; median of RUNS. A figures script, not a
# test: compare with ../shared/perf/peers.sh run on the same machine.
# Usage, from the project root after a build:  scripts/screen-cpu.sh [RUNS]
set -u
RUNS=${1:-3}
GAME=$(pwd)/build/zorvinks
[ -x "$GAME" ] || { echo "no build/zorvinks: run from the project root after a build" >&2; exit 2; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r build/run "$WORK/run"
# A second data folder whose level 1 ends at once: one walker, its base
# next door, so the level report stays on screen.
cp -r build/run "$WORK/quick"
python3 tests/e2e/write_map.py "$WORK/quick/maps/1.map" 8 3 "0-7,1" "1,1,1,2,1,600000" "2,3,1,1,0,0"
printf '30 mouse 320 300\n31 click left 6\n45 mouse 630 20\n' > "$WORK/dismiss.script"
printf '30 mouse 320 300\n31 click left 6\n45 mouse 630 20\n90 key escape\n' > "$WORK/pause.script"

median() { sort -n | awk '{a[NR]=$1} END {print (NR ? a[int((NR+1)/2)] : "-")}'; }
measure() {  # LABEL DATA ARGS...
    local label=$1 data=$2; shift 2; local cpu=""
    for ((i = 1; i <= RUNS; i++)); do
        rm -rf "$WORK/data" && cp -r "$WORK/$data" "$WORK/data"
        rm -f "$WORK/display"
        Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5> "$WORK/display" 2> /dev/null &
        local xp=$!
        sleep 1
        [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
        (cd "$WORK" && DISPLAY=":$(cat display)" SDL_AUDIODRIVER=dummy exec "$GAME" --data data "$@" > /dev/null 2>&1) &
        local pid=$!
        sleep 6
        local t1 t2
        t1=$(awk '{print $14+$15}' /proc/$pid/stat 2> /dev/null)
        sleep 10
        t2=$(awk '{print $14+$15}' /proc/$pid/stat 2> /dev/null)
        [ -n "$t1" ] && [ -n "$t2" ] && cpu="$cpu $(((t2 - t1) * 100 / $(getconf CLK_TCK) / 10))"
        kill -9 $pid 2> /dev/null
        wait $pid 2> /dev/null
        kill $xp 2> /dev/null
        wait $xp 2> /dev/null
    done
    printf '| %-28s | %4s %% |\n' "$label" "$(tr ' ' '\n' <<< "$cpu" | grep . | median)"
}
echo "| screen | CPU |"
echo "|---|---|"
measure "language (first start)" run
measure "hint scroll (level 1)" run --level 1
measure "playing level 4" run --level 4 --script dismiss.script
measure "pause (level 4)" run --level 4 --script pause.script
measure "level report (message box)" quick --level 1 --script dismiss.script
