# Every level of world 0 is won by the solution the level build wrote for
# it, at several seeds (random spawner directions and dropped items differ),
# with every life kept: the game ends up at the next level.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
SOLUTIONS="$RUN_DIR/../solutions"
cd "$WORK"
for level in 1 2 3 4 5 6 7 8 9 10; do
    [ -f "run/maps/$level.map" ] || fail "level $level was not built"
    solution="$SOLUTIONS/$level.script"
    [ -f "$solution" ] || fail "no solution script for level $level"
    quit=$(awk '$2 ~ /^quit/  { print $1 }' "$solution")
    [ -n "$quit" ] || fail "the solution of level $level never quits"
    # The state is written on the frame of the quit, just before it.
    { awk '$2 !~ /^quit/ ' "$solution"; echo "$quit state out.json"; echo "$quit quit"; } > play.script
    for seed in 1 2 3; do
        rm -f out.json
        "$GAME" --headless --no-draw --step-ms 16 --seed "$seed" --data run --level "$level" \
            --script play.script > run.log 2>&1 || fail "level $level seed $seed: exit $?: $(tail -3 run.log)"
        [ -s out.json ] || fail "level $level seed $seed: no state written"
        python3 - "$level" "$seed" <<'PY' || fail "level $level seed $seed: $(cat out.json)"
import json, sys
level, seed = int(sys.argv[1]), sys.argv[2]
state = json.load(open("out.json"))
assert state["currentLevel"] == level + 1, "not won"
assert state["lives"] >= 3, "a life was lost"
PY
    done
done
echo "ok"
