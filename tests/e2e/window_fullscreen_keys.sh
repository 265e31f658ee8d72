# The real window under Xvfb: F11 switches to full screen and Alt+Enter
# back, the same window keeps playing (no pause, no new window), the game's
# display mode follows as the options row would set it, and the window is
# back at its size afterwards. (Xvfb has no window manager to carry out
# the full-screen request itself, so the full-screen size is not checked.)
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 "$TESTS/e2e/write_map.py" run/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,600000" "2,6,1,1,0,0"
mkdir -p states
frame=5
while [ "$frame" -le 6000 ]; do echo "$frame state states/$frame.json"; frame=$((frame + 5)); done > live.script
echo "6001 quit" >> live.script

cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy "$1" --seed 3 --data run --level 1 --script live.script > run.log 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
. "$2"
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Zorvinks | head -1)
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; echo "$WIDTH $HEIGHT" > "$1"; }
xdotool windowfocus "$wid"
snapshot windowed.json
geometry windowed.size
xdotool key F11
sleep 0.5
snapshot full.json
geometry full.size
xdotool key alt+Return
sleep 0.5
snapshot back.json
geometry back.size
[ "$(xdotool search --onlyvisible --name Zorvinks | head -1)" = "$wid" ] || { echo "a new window" >&2; exit 1; }
DRIVE
timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24" sh drive.sh "$GAME" "$TESTS/e2e/window_states.inc" ||
    fail "driving the window: $(tail -3 run.log)"
python3 - <<'PY' || fail "state"
import json
load = lambda name: json.load(open(name))
size = lambda name: tuple(map(int, open(name).read().split()))
for name, mode in (("windowed.json", 0), ("full.json", 1), ("back.json", 0)):
    state = load(name)
    assert state["fullScreen"] == mode, (name, state["fullScreen"])
    assert state["screen"] == "play", (name, state["screen"])
assert size("back.size") == size("windowed.size"), (size("windowed.size"), size("back.size"))
PY
echo "ok"
