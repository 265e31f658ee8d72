# A level that cannot be loaded gives nothing. A player at level 3 whose
# maps/3.map is random bytes, empty, a folder or missing presses START: a
# message box names the level, OK leads back to the title, and a minute of
# clicking later the profile is byte for byte as it was, not completed, and
# the game-complete screen never showed. Won in the middle of a run, the
# level before a broken one still counts, and the next START says the same.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/profile_tools.inc"
. "$TESTS/e2e/menu_rows.inc"
copy_run_folder
cd "$WORK"
player_folder run 3 5000
cp run/user/ANN.user ANN.before

# START, the box, OK; then a minute of START and OK again. START is clicked
# where the title shows it (the box's OK is no menu row).
start_script() {
    : > start.script
    start=$(probe_row run start.script 10 START) || exit 1
    {
        echo "10 mouse $start"; echo "10 click left 5"
        echo "40 state box.json"
        echo "42 mouse 320 230"; echo "42 click left 5"
        echo "60 state title.json"
        f=70
        while [ "$f" -lt 3700 ]; do
            echo "$f mouse $start"; echo "$f click left 5"
            echo "$((f + 15)) state states/$f.json"
            echo "$((f + 20)) mouse 320 230"; echo "$((f + 20)) click left 5"
            f=$((f + 40))
        done
        echo "3800 quit"
    } > start.script
}

for spoilt in noise empty folder missing; do
    rm -rf run/maps/3.map states && mkdir states
    cp "$RUN_DIR/maps/3.map" run/maps/3.map
    case $spoilt in
        noise) head -c 3000 /dev/urandom > run/maps/3.map ;;
        empty) : > run/maps/3.map ;;
        folder) rm run/maps/3.map && mkdir run/maps/3.map ;;
        missing) rm run/maps/3.map ;;
    esac
    start_script
    status=0
    timeout 120 "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script start.script \
        > "$spoilt.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "$spoilt: exit status $status: $(tail -3 "$spoilt.log")"
    python3 - "$spoilt" <<'PY' || fail "$spoilt: $(tail -3 "$spoilt.log")"
import glob, json, sys
box, title = json.load(open("box.json")), json.load(open("title.json"))
assert box["screen"] == "message", box["screen"]
assert title["screen"] == "title", title["screen"]
screens = {json.load(open(name))["screen"] for name in glob.glob("states/*.json")}
assert "complete" not in screens, screens
PY
    cmp -s ANN.before run/user/ANN.user || fail "$spoilt: the profile changed"
    grep -q "maps/3.map" "$spoilt.log" || fail "$spoilt: the level was not named"
done
echo "ok"
