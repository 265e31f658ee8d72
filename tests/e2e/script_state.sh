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
"$GAME" --headless --step-ms 16 --seed 1 --data run --script s.txt || fail "exit status $?"
[ -s out.json ] || fail "no state written"
grep -q '"clock"' out.json || fail "state without clock: $(cat out.json)"
python3 -c 'import json,sys; json.load(open("out.json"))' || fail "state is not JSON"
echo "ok"
