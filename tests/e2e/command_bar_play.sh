# Level 1 played through the mouse alone: the down arrow is picked from its
# slot in the command bar and dropped on the cell where the corridor turns;
# the walkers go home, the result screen and the report are clicked away,
# and level 2 starts with the score the report gives.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
# Queue at the start: up, right, down, left in slots 0..3 (x = 10 + 48 * slot,
# 32 wide, below y = 410). Level 1 turns down at cell 6,1.
{
    echo "1 mouse 320 200"
    echo "10 click left"      # the hint scroll of the first walker
    echo "25 click left"
    echo "60 mouse 122 445"
    echo "61 click left"
    echo "66 state picked.json"
    echo "70 mouse 416 96"
    echo "71 click left"
    echo "76 state placed.json"
    frame=1500
    while [ "$frame" -lt 2600 ]; do
        echo "$frame mouse 320 285"   # the report's OK button
        echo "$frame click left"
        frame=$((frame + 90))
    done
    frame=30
    while [ "$frame" -lt 2600 ]; do echo "$frame state state-$frame.json"; frame=$((frame + 30)); done
    echo "2600 quit"
} | sort -s -n -k1,1 > play.script
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 --script play.script \
    > run.log 2>&1 || fail "exit status $?: $(tail -3 run.log)"
python3 - <<'PY' || fail "state"
import glob, json
picked = json.load(open("picked.json"))
assert picked["heldCommand"] == 3 and picked["commandQueue"][:3] == [1, 2, 4], picked
placed = json.load(open("placed.json"))
assert placed["heldCommand"] is None and placed["entities"]["placedCommands"] == 1, placed
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
complete = [s for f, s in samples if s["currentLevel"] == 1 and s["levelComplete"] == 1]
assert complete, "level 1 never complete: %r" % samples[-1][1]
won = complete[0]
playing = [s for f, s in samples if s["currentLevel"] == 2 and s["levelComplete"] == 0]
assert playing, "level 2 never started: %r" % samples[-1][1]
# Report: (released - lost) * 5 * (game mode 1 + 1), plus 300 less a point a second.
level_time = playing[0]["lastLevelTime"]
expected = (won["walkersSpawned"] - won["walkersLost"]) * 10 + 300 - level_time // 1000
assert playing[0]["score"] == expected, (playing[0]["score"], expected, won)
assert playing[0]["lives"] == 3, playing[0]
PY
echo "ok"
