# The real window with real X events (xdotool under Xvfb): a click that
# holds the button for 100 ms on a command-bar slot holds exactly that
# slot's command and keeps the rest of the queue in order; the same on the
# lightning button spends exactly one speed bonus; a click with no delay
# between press and release picks a slot. The game writes its state every
# few frames; the test reads the newest complete one before and after.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 "$TESTS/e2e/write_map.py" run/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,600000" "2,6,1,1,0,0"
mkdir -p states
frame=5
while [ "$frame" -le 3000 ]; do
    echo "$frame state states/$frame.json"
    frame=$((frame + 5))
done > live.script
echo "3001 quit" >> live.script

cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy "$1" --seed 3 --data run --level 1 --script live.script > run.log 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Zorvinks | head -1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The logical 640 x 480 screen sits in the window at the largest whole scale.
scale=$(( WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480 ))
[ "$scale" -ge 1 ] || scale=1
left=$(( (WIDTH - 640 * scale) / 2 ))
top=$(( (HEIGHT - 480 * scale) / 2 ))
at() { xdotool mousemove --window "$wid" $((left + $1 * scale)) $((top + $2 * scale)); sleep 0.3; }
. "$2"
at 320 200
snapshot before.json
at 122 445
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
snapshot picked.json
at 550 440
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
snapshot lightning.json
at 26 445
snapshot before-tap.json
xdotool click 1
snapshot tapped.json
DRIVE
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" sh drive.sh "$GAME" "$TESTS/e2e/window_states.inc" || fail "driving the window: $(tail -3 run.log)"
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
PY
echo "ok"
