# The level-1 solution of the level build wins the level through the
# command bar's script verb and clicks through the result and the report:
# the game is at level 2 with every life left.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
SOLUTION="$RUN_DIR/../solutions/1.script"
[ -f "$SOLUTION" ] || fail "no solution script at $SOLUTION"
# Hint scrolls wait for a click whenever a walker opens one, so the run
# clicks on the field every 40 frames as a player would; a click with no
# command held does nothing else. The state is written just before the quit.
QUIT=$(awk '$2 ~ /^quit/ { print $1 }' "$SOLUTION")
[ -n "$QUIT" ] || fail "the solution never quits"
{
    awk '$2 !~ /^quit/' "$SOLUTION"
    echo "30 mouse 320 240"
    frame=40
    while [ "$frame" -lt "$QUIT" ]; do echo "$frame click left"; frame=$((frame + 40)); done
    echo "$QUIT state out.json"
    echo "$QUIT quit"
} | sort -s -n -k1,1 > "$WORK/solution.script"
cd "$WORK"
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 \
    --script solution.script > run.log 2>&1 || fail "exit status $?: $(tail -5 run.log)"
[ -s out.json ] || fail "no state written"
python3 - <<'PY' || fail "state: $(cat out.json)"
import json
state = json.load(open("out.json"))
assert state["currentLevel"] == 2, "level not won: %r" % state
assert state["lives"] == 3, state
assert state["gameState"] == 1, state
PY
echo "ok"
