#!/bin/sh
# A long headless run of one game process: lap after lap through the levels
# by their solutions, with the bonus games, a pause in every level and a new
# profile each lap. Resident memory is sampled every minute; the run fails
# when the game exits, when a lap stops following its plan, or when the
# peak of resident memory grows by more than 5 % over the peak of the first
# two laps.
#   scripts/soak.sh MINUTES [build folder]
# SOAK_LEVELS="1 2 ... 10" chooses the levels of a lap (world 0 by default),
# SOAK_WORK the folder it works in (build/soak).
set -eu
MINUTES="${1:?usage: scripts/soak.sh MINUTES [build folder]}"
BUILD="$(cd "${2:-build}" && pwd)"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
GAME="$BUILD/zorvinks"
WORK="${SOAK_WORK:-$BUILD/soak}"
rm -rf "$WORK"
mkdir -p "$WORK"

fail() {
    echo "soak FAILED: $*" >&2
    if [ -n "${PID:-}" ]; then kill "$PID" 2>/dev/null; kill -CONT "$PID" 2>/dev/null; fi
    exit 1
}

# SOAK_PLAN_FROM=folder takes the plan of an earlier soak of the same build
# instead of playing the laps to make one.
if [ -n "${SOAK_PLAN_FROM:-}" ]; then
    cp "$SOAK_PLAN_FROM/soak.script" "$SOAK_PLAN_FROM/plan.json" "$WORK/"
else
    echo "soak: planning the laps (the game plays them once to learn their frames)"
    python3 "$ROOT/scripts/soak_plan.py" "$GAME" "$BUILD/run" "$BUILD/solutions" "$WORK" \
        "$((MINUTES * 60))" "$WORK/soak.script" "$WORK/plan.json" || fail "no plan"
fi

cp -R "$BUILD/run" "$WORK/run"
rm -rf "$WORK/run/user"
mkdir "$WORK/run/user"
cd "$WORK"
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script soak.script \
    > game.log 2>&1 &
PID=$!

memory_kib() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$PID/status" 2>/dev/null || echo 0; }

# Each lap makes a new profile and the next lap's profile screen must list
# only that one, so the profiles of earlier laps go once a lap has begun.
tidy_profiles() {
    lap="$1"
    for file in run/user/SOAK*.user; do
        [ -e "$file" ] && [ "$file" != "run/user/SOAK$lap.user" ] && rm -f "$file"
    done
    return 0
}

# The states the plan asked for: each in its level.
check_states() {
    python3 - <<'PY' || fail "a lap left its plan: $(tail -n 3 checks.txt 2>/dev/null)"
import json, os
plan = json.load(open("plan.json"))
seen = set(open("checks.txt").read().split()) if os.path.exists("checks.txt") else set()
with open("checks.txt", "a") as out:
    for check in plan["checks"]:
        name = check["file"]
        if name in seen or not os.path.exists(name):
            continue
        state = json.load(open(name))
        if state["currentLevel"] != check["level"] or state["screen"] != "play":
            out.write("%s: level %s screen %s lives %s\n" % (name, state["currentLevel"],
                                                           state["screen"], state["lives"]))
            raise SystemExit(1)
        out.write(name + "\n")
PY
}

# Headless, the game plays thousands of frames a second; it is held to
# about a thousand (it runs part of each second and is stopped for the
# rest), so the laps of an hour fit a script of reasonable size.
RUN_S=$(python3 -c 'import json; p = json.load(open("plan.json")); print("%.3f" % min(1.0, max(0.02, 1000 / p["framesPerSecond"])))')
STOP_S=$(python3 -c "print('%.3f' % (1.0 - $RUN_S))")

exited() {
    kill -0 "$PID" 2>/dev/null || return 0
    # Stopped, an exited game stays a zombie until waited for.
    read -r _ _ status _ < "/proc/$PID/stat" || return 0
    [ "$status" = Z ]
}

echo "minute RSS_MiB peak_MiB lap" > memory.txt
baseline=0
minute=0
lap=0
started=$(date +%s)
while [ "$minute" -lt "$MINUTES" ]; do
    kill -CONT "$PID" 2>/dev/null || true
    sleep "$RUN_S"
    kill -STOP "$PID" 2>/dev/null || true
    sleep "$STOP_S"
    exited && fail "the game exited in minute $((minute + 1)): $(tail -n 3 game.log)"
    while [ -e "lap-$((lap + 1)).json" ]; do
        lap=$((lap + 1))
        tidy_profiles "$lap"
    done
    [ $(( $(date +%s) - started )) -ge $(( (minute + 1) * 60 )) ] || continue
    minute=$((minute + 1))
    check_states
    rss=$(memory_kib VmRSS)
    peak=$(memory_kib VmHWM)
    echo "$minute $((rss / 1024)) $((peak / 1024)) $lap" | tee -a memory.txt
    # Memory rises and falls within a lap (bonus games, world pictures), so
    # the mark is the peak of a whole lap: the peak once the second lap is
    # over. A leak lifts the peak of every later lap.
    if [ "$baseline" -eq 0 ] && [ "$lap" -ge 3 ]; then baseline="$peak"; fi
    if [ "$baseline" -gt 0 ] && [ "$peak" -gt $((baseline + baseline / 20)) ]; then
        fail "peak memory grew from $((baseline / 1024)) MiB to $((peak / 1024)) MiB (see $WORK/memory.txt)"
    fi
done
kill "$PID"
kill -CONT "$PID" 2>/dev/null || true
wait "$PID" 2>/dev/null || true
[ "$baseline" -gt 0 ] || fail "the second lap never ended in $MINUTES minutes"
echo "soak: $MINUTES minutes, $lap laps begun, memory held (curve in $WORK/memory.txt)"
