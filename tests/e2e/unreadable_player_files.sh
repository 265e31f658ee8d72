# Unreadable is not missing. Played as a normal user, a profile and a
# high-score table owned by another user (mode 0600) come out of a start, a
# look at the profile list, a new player's level and a quit byte for byte
# unchanged: the game names each file in a message box, shows the profile's
# row but will not take it, and never writes over either file. Run as root,
# the game is started as "nobody" (skipped where that cannot be done).
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/profile_tools.inc"
as_player=""
if [ "$(id -u)" = 0 ]; then
    command -v setpriv > /dev/null || { echo "skipped: no setpriv to leave root"; exit 0; }
    as_player="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
fi
# A folder the player can reach whatever lies above the work folder.
place=$(mktemp -d /tmp/zorvinks-unreadable-XXXXXX)
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
cp -R "$RUN_DIR" "$place/run"
cd "$place"
player_folder run 9 50000
printf '\020\047\0\0\011\0\0\0OTHER\r\n\0\0\0\0\0\0\0\0' > run/user/hiscore.dat
if [ -n "$as_player" ]; then
    chown -R nobody run "$place"
    $as_player true 2> /dev/null || { echo "skipped: cannot run as nobody"; exit 0; }
fi
chown 0:0 run/user/ANN.user run/user/hiscore.dat
chmod 600 run/user/ANN.user run/user/hiscore.dat
cp -p run/user/ANN.user ANN.before
cp -p run/user/hiscore.dat hiscore.before
$as_player cat run/user/ANN.user > /dev/null 2>&1 && { echo "skipped: the file stays readable"; exit 0; }

# The language, the two boxes, the profile list (ANN's row, its box), a new
# player, START, a few seconds of play, and two close requests.
cat > play.script <<'SCRIPT'
5 state s-language.json
6 mouse 320 208
6 click left 5
20 state s-box1.json
22 mouse 320 230
22 click left 5
34 state s-box2.json
36 mouse 320 230
36 click left 5
50 state s-profile.json
52 mouse 300 146
52 click left 5
64 state s-row-box.json
66 mouse 320 230
66 click left 5
80 mouse 300 178
80 click left 5
88 type bob
90 key enter
96 mouse 300 146
96 click left 5
110 state s-title.json
112 mouse 320 176
112 click left 5
200 mouse 320 60
200 click left 5
300 state s-play.json
302 close
302 close
SCRIPT
status=0
timeout 120 $as_player "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run \
    --script "$place/play.script" > play.log 2>&1 || status=$?
[ "$status" = 0 ] || fail "exit status $status: $(tail -5 play.log)"
cmp -s ANN.before run/user/ANN.user || fail "the other user's profile changed"
cmp -s hiscore.before run/user/hiscore.dat || fail "the other user's high scores changed"
[ "$(stat -c %u run/user/ANN.user)" = 0 ] || fail "the profile was replaced"
grep -q "Cannot read user/ANN.user" play.log || fail "the profile's problem was not logged"
grep -q "Cannot read user/hiscore.dat" play.log || fail "the table's problem was not logged"
python3 - <<'PY' || fail "screens: $(tail -3 play.log)"
import json
def screen(name): return json.load(open(name))["screen"]
for name in ("s-box1.json", "s-box2.json", "s-row-box.json"):
    assert screen(name) == "message", (name, screen(name))
profile = json.load(open("s-profile.json"))
assert profile["screen"] == "profile", profile["screen"]
assert "ANN" in json.dumps(profile), "no row for ANN"
assert screen("s-play.json") == "play", screen("s-play.json")
PY
[ -s run/user/BOB.user ] || fail "the new player was not saved"
echo "ok"
