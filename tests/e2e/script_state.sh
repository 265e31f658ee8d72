# A headless scripted run writes the state as JSON and quits with status 0.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cat > "$WORK/s.txt" <<'SCRIPT'
# move, click and dump the state
1 mouse 100 120
5 click left
10 state out.json
20 quit
SCRIPT
cd "$WORK"
"$GAME" --headless --step-ms 16 --seed 1 --data run --level 1 --script s.txt || fail "exit status $?"
[ -s out.json ] || fail "no state written"
grep -q '"clock"' out.json || fail "state without clock: $(cat out.json)"
python3 - <<'PY' || fail "state: $(cat out.json)"
import json
state = json.load(open("out.json"))
# The developer's direct start plays level 1 at once.
assert state["gameState"] == 1 and state["currentLevel"] == 1, state
assert state["lives"] == 3 and len(state["goals"]) == 5, state
PY
echo "ok"
