# A failed save says so. The player's files sit on a small file system that
# is full, and then on the same file system mounted read-only (which root
# cannot write either, unlike a folder without write permission): each time
# the start says once that progress will not be saved and why, the game
# plays on, and the files that were there stay whole. Needs root to mount
# the file system; skipped where that is not allowed.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/profile_tools.inc"
copy_run_folder
cd "$WORK"
player_folder run 2 900
mkdir small
if ! mount -t tmpfs -o size=64k tmpfs small 2> /dev/null; then
    echo "skipped: cannot mount a small file system here"
    exit 0
fi
trap 'umount "$WORK/small" 2> /dev/null || true' EXIT
cp -R run/user/. small/
rm -rf run/user
ln -s "$WORK/small" run/user
cp small/ANN.user ANN.before
cp small/game.cfg cfg.before
dd if=/dev/zero of=small/filler bs=1k count=200 2> /dev/null || true

cat > play.script <<'SCRIPT'
10 state s-start.json
12 mouse 320 230
12 click left 5
24 state s-title.json
26 mouse 320 176
26 click left 5
50 mouse 320 60
50 click left 5
80 state s-play.json
82 key escape
90 state s-pause.json
92 mouse 320 176
92 click left 5
110 state s-after-pause.json
120 quit
SCRIPT
# run LOG REASON: the walk through start, title, play and pause.
run() {
    status=0
    timeout 120 "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script play.script \
        > "$1" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "$1: exit status $status: $(tail -5 "$1")"
    python3 - <<'PY' || fail "$1: screens: $(tail -5 "$1")"
import json
def screen(name): return json.load(open(name))["screen"]
assert screen("s-start.json") == "message", screen("s-start.json")
assert screen("s-title.json") == "title", screen("s-title.json")
assert screen("s-play.json") == "play", screen("s-play.json")
# Said once at the start: the pause's failed save adds no box.
assert screen("s-after-pause.json") == "play", screen("s-after-pause.json")
PY
    grep -q "Progress will not be saved: the user folder takes no file, $2" "$1" ||
        fail "$1: the unwritable folder was not logged as '$2'"
    cmp -s ANN.before small/ANN.user || fail "$1: the profile was damaged"
    cmp -s cfg.before small/game.cfg || fail "$1: game.cfg was damaged"
}
run full.log "disk full"
rm -f small/filler
mount -o remount,ro small || fail "cannot mount the small file system read-only"
run read-only.log "folder is read-only"
echo "ok"
