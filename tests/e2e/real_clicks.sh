# Clicks as a player makes them, headless: a press held for six frames on a
# command-bar slot holds exactly that slot's command and leaves the rest of
# the queue in order; the same on the lightning button spends exactly one
# speed bonus; a tap (press and release before the frame reads them) on a
# slot still picks it. The level is a corridor with one slow spawner, so
# nothing else happens meanwhile.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 "$TESTS/e2e/write_map.py" run/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,600000" "2,6,1,1,0,0"
# Slot i of the bar spans x 10 + 48 i .. 42 + 48 i below y 410; the
# lightning button spans x 540..569 below y 415.
cat > clicks.script <<'SCRIPT'
1 mouse 320 200
20 state before.json
30 mouse 122 445
31 down left
37 up left
40 state picked.json
50 mouse 550 440
51 down left
57 up left
60 state lightning.json
70 state before-tap.json
71 mouse 26 445
72 tap left
75 state tapped.json
80 quit
SCRIPT
"$GAME" --headless --step-ms 16 --seed 3 --data run --level 1 --script clicks.script \
    > run.log 2>&1 || fail "exit status $?: $(tail -3 run.log)"
python3 - <<'PY' || fail "state"
import json
load = lambda name: json.load(open(name))
before, picked = load("before.json"), load("picked.json")
queue = before["commandQueue"]
assert len(queue) >= 4 and before["heldCommand"] is None, before
rest = queue[:2] + queue[3:]
assert picked["heldCommand"] == queue[2], (queue, picked["heldCommand"])
assert picked["commandQueue"][:len(rest)] == rest, (queue, picked["commandQueue"])
lightning = load("lightning.json")
assert lightning["speedBonuses"] == before["speedBonuses"] - 1, (before["speedBonuses"], lightning["speedBonuses"])
before_tap, tapped = load("before-tap.json"), load("tapped.json")
assert tapped["heldCommand"] == before_tap["commandQueue"][0], (before_tap, tapped)
assert tapped["commandQueue"][:3] == before_tap["commandQueue"][1:4], (before_tap, tapped)
PY
echo "ok"
