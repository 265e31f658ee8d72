# The real window under Xvfb, resized by the window system (xdotool) on
# both drawing paths: larger, to twice, and smaller than the 640 x 480
# picture. At each size a click on a pause-menu row, placed where that size
# shows the row (whole factors between bars, shrunk when the window is
# smaller), opens the menu the row links to.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 "$TESTS/e2e/write_map.py" run/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,600000" "2,6,1,1,0,0"
frame=5
while [ "$frame" -le 6000 ]; do echo "$frame state states/$frame.json"; frame=$((frame + 5)); done > live.script
echo "6001 quit" >> live.script

cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy ZORVINKS_RENDERER=$3 "$1" --seed 3 --data run --level 1 --script live.script > run.log 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
. "$2"
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Zorvinks | head -1)
# Resizes the window, waits for the game to have drawn at that size, and
# clicks the logical point (X, Y) where the letterbox puts it.
click_at_size() {
    xdotool windowsize "$wid" "$1" "$2"
    sleep 0.5
    snapshot /dev/null
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] || { echo "window is ${WIDTH}x$HEIGHT, not $1x$2" >&2; exit 1; }
    python3 - "$WIDTH" "$HEIGHT" "$3" "$4" > point.txt <<'PY'
import sys
w, h, x, y = map(int, sys.argv[1:])
whole = min(w // 640, h // 480)
scale = whole if whole >= 1 else min(w / 640, h / 480)
left, top = (w - round(640 * scale)) // 2, (h - round(480 * scale)) // 2
print(int(left + (x + 0.5) * scale), int(top + (y + 0.5) * scale))
PY
    xdotool mousemove --window "$wid" $(cat point.txt)
    sleep 0.3
    xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
    snapshot "$5"
}
xdotool windowfocus "$wid"
snapshot /dev/null
xdotool key Escape
snapshot start.json
# Main menu (row 4 of the pause menu, from y 160), No (row 2 of the
# confirmation), Main menu.
click_at_size 1000 700 320 272 wide.json
click_at_size 1400 1000 320 208 twice.json
click_at_size 480 360 320 272 small.json
kill -0 "$game" || { echo "the game ended" >&2; exit 1; }
DRIVE
for path in software opengl; do
    rm -rf states
    mkdir states
    timeout 300 xvfb-run -a -s "-screen 0 1600x1200x24" sh drive.sh "$GAME" "$TESTS/e2e/window_states.inc" "$path" ||
        fail "driving the window ($path): $(tail -3 run.log)"
    python3 - "$path" <<'PY' || fail "state ($path)"
import json, sys
load = lambda name: json.load(open(name))
start = load("start.json")
assert start["screen"] == "pause", start["screen"]
for name, key in (("wide.json", "YES"), ("twice.json", "CONTINUE"), ("small.json", "YES")):
    state = load(name)
    keys = [row["key"] for row in state["menu"]]
    assert keys and keys[0] == key, (sys.argv[1], name, keys)
PY
done
echo "ok"
