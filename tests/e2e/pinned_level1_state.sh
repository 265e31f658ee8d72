# The rules pinned down: level 1 played by its solution at seed 1 ends in
# exactly the state checked in next to this test, field by field, less what
# is only drawn or laid out (particles, the menu's places). A change that
# moves any number (score, walkers, goals, clock) fails here and must be
# looked at; an intended one updates the expected file.
# PINNED_UPDATE=1 writes the expected file from this run instead.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
EXPECTED="$TESTS/fixtures/pinned/level1_seed1.json"
solution="$RUN_DIR/../solutions/1.script"
[ -f "$solution" ] || fail "no solution script for level 1"
quit=$(awk '$2 ~ /^quit/ { print $1 }' "$solution")
[ -n "$quit" ] || fail "the solution of level 1 never quits"
cd "$WORK"
{ awk '$2 !~ /^quit/' "$solution"; echo "$quit state final.json"; echo "$quit quit"; } |
    sort -s -n -k1,1 > play.script
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 \
    --script play.script > run.log 2>&1 || fail "exit $?: $(tail -3 run.log)"
[ -s final.json ] || fail "no state written"
python3 "$TESTS/e2e/pinned_state.py" level "$EXPECTED" final.json ||
    fail "the state after level 1 changed"
echo "ok"
