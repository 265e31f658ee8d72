# The real window under Xvfb: when another window takes the X focus during
# play, the game goes to the pause screen and keeps running.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 "$TESTS/e2e/write_map.py" run/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,600000" "2,6,1,1,0,0"
mkdir -p states
frame=5
while [ "$frame" -le 3000 ]; do echo "$frame state states/$frame.json"; frame=$((frame + 5)); done > live.script

cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy "$1" --seed 3 --data run --level 1 --script live.script > run.log 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
. "$2"
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Zorvinks | head -1)
xdotool windowfocus "$wid"
snapshot focused.json
xmessage -name other "another window" &
other=$!
owid=$(timeout 30 xdotool search --sync --onlyvisible --name other | head -1)
xdotool windowfocus "$owid"
snapshot unfocused.json
kill -0 "$game" || { echo "the game ended" >&2; exit 1; }
kill "$other" 2>/dev/null || true
DRIVE
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" sh drive.sh "$GAME" "$TESTS/e2e/window_states.inc" || fail "driving the window: $(tail -3 run.log)"
python3 - <<'PY' || fail "state"
import json
focused, unfocused = json.load(open("focused.json")), json.load(open("unfocused.json"))
assert focused["screen"] == "play", focused["screen"]
assert unfocused["screen"] == "pause" and unfocused["gameState"] == 2, unfocused["screen"]
PY
echo "ok"
