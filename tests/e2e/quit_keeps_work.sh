# Ending the game never loses the player's work nor leaks another game into
# theirs. ANN plays on Hard with 777 points. One table: each way of ending
# the game (a close request, a second close request, SIGTERM, SIGHUP) in
# each place: the editor with a level changed, its test run, "Show me" from
# the pause menu, from the failed-level report and on its result screen, and
# "Show me" of one of her own levels. Afterwards her profile is, byte for
# byte, her own game (a demonstration plays on Normal: never saved), her
# levels are as they were, and a level not saved is in the recovery file
# exactly where the player gave no answer (a second close, a signal). In
# the editor and its test run a single close asks Save / Leave without
# saving / Cancel; Save saves (asking for a name when there is none), then
# the game ends. Started again, the editor's list offers the kept level
# first; restored, it comes back with its name and marked not saved, and
# the file is gone; opening another level instead removes it too. A Hard
# player who closed the window during "Show me" is a Hard player with the
# same level and score after a restart. Leave asks the same question. A
# SIGTERM from outside, in the editor, ends the game within a second with
# the level kept.
. "$(dirname "$0")/common.inc" "$@"
MAP="python3 $TESTS/e2e/write_map.py"
cd "$WORK"

# The show_me level: a corridor whose gap the solution bridges; the same
# level as one of ANN's own, with its kept solution.
mkdir -p clean/maps clean/solutions clean/user/levels
cp -R "$RUN_DIR/gfx" "$RUN_DIR/game" clean/
$MAP clean/maps/1.map 8 3 "0-4,1;6-7,1" "1,1,1,2,1,800" "2,7,1,1,0,0"
printf '2 place 5 1 5 -1\n' > clean/solutions/1.script
cp clean/maps/1.map clean/user/levels/corridor.map
cp clean/solutions/1.script clean/user/levels/corridor.script
printf 'ANN\r\nenglish\r\n' > clean/user/game.cfg
# ANN's profile file of a game in MODE (0 gentle, 1 normal, 2 hard) at
# LEVEL with SCORE; or the one the game in a state dump would save.
profile() {  # MODE LEVEL SCORE | STATE.json
    python3 - "$@" <<'PY'
import json, struct, sys
if sys.argv[1].endswith(".json"):
    s = json.load(open(sys.argv[1]))
    mode, level, score, time = s["gameMode"], s["currentLevel"], s["score"], s["lastLevelTime"]
    bonuses, done = s["speedBonuses"], s["gameCompleted"]
else:
    mode, level, score = (int(v) for v in sys.argv[1:4])
    time, bonuses, done = 0, 3, 0
fields = struct.pack("<iiiii", score, level, done, time, mode + 1) + struct.pack("<ff", 0.5, 0.5)
tail = b"english\r\n" + struct.pack("<iii", 0, bonuses, 1)
sys.stdout.buffer.write(b"ANN\r\n" + fields + tail)
PY
}
profile 2 1 777 > clean/user/ANN.user
RECOVERY="user/levels/(unsaved).recovery"

run_game() {  # FOLDER SCRIPT: ends with status 0, whatever ended it
    status=0
    timeout 120 "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data "$1" --script "$2" \
        > "$2.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "$2: exit status $status: $(tail -3 "$2.log")"
}

# Where the scripts click: on the title START, My levels, Editor; the lists'
# rows from y 166, 32 apart. In the editor the palette's floor, spawner and
# base at x 22, 124, 158 (y 412), Play, Save and Leave at x 424, 510, 596;
# cell (x, y) of the field centred on (32 + 64x, 32 + 64y). The question's
# Save, Leave without saving and Cancel at (320, 212), (320, 252), (320, 292).
# In play, the pause menu's "Show me" and the failed-level report's buttons.
ASK_SAVE="320 212"
ASK_LEAVE="320 252"
ASK_CANCEL="320 292"

# Each place: the script that brings the game there; the stop comes at
# frame $STOP, and before.json holds the player's own game just before.
# The first click beside the placed spawner lets it go, the second places
# the base.
editor_level() {  # a corridor, its spawner and its base in a new level
    cat <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 166
40 click left 5
80 mouse 32 96
81 down left
84 mouse 160 96
90 mouse 288 96
96 mouse 352 96
99 up left
110 mouse 124 412
110 click left 5
120 mouse 32 96
120 click left 5
130 mouse 158 412
130 click left 5
140 mouse 352 96
140 click left 5
146 click left 5
SCRIPT
}
place_editor() {
    STOP=170
    editor_level
    echo "160 state before.json"
}
# Saved as "named", then changed again (one more floor cell), then played.
place_test() {
    STOP=230
    editor_level
    cat <<SCRIPT
150 mouse 510 412
150 click left 5
160 type named
165 key enter
170 mouse 22 412
170 click left 5
180 mouse 416 96
180 click left 5
190 mouse 424 412
190 click left 5
220 state before.json
SCRIPT
}
# The level fails at about frame 655 and 1345; the report after the second
# failure offers "Show me", the pause after the first one too. The
# demonstration wins at about frame 2265; its result screen shows for 375
# frames.
first_failure() {
    cat <<SCRIPT
10 mouse 320 176
10 click left 5
650 click left 5
710 mouse 320 285
710 click left 5
SCRIPT
}
place_pause() {
    STOP=800
    first_failure
    cat <<SCRIPT
740 key escape
750 state before.json
760 mouse 320 272
760 click left 5
SCRIPT
}
place_report() {
    STOP=1420
    first_failure
    cat <<SCRIPT
1340 click left 5
1360 state before.json
1380 mouse 270 285
1380 click left 5
SCRIPT
}
place_result() {
    place_report
    STOP=2300
}
place_custom() {
    STOP=120
    cat <<SCRIPT
5 state before.json
10 mouse 320 304
10 click left 5
40 mouse 320 166
40 click left 5
70 mouse 320 198
70 click left 5
SCRIPT
}

# Each way of ending: the lines from frame $STOP on. A single close in the
# editor or its test run asks, and the answer there is Save.
stop_close() {
    echo "$STOP close"
    echo "$((STOP + 5)) state asked.json"
    case $1 in
        editor) echo "$((STOP + 10)) mouse $ASK_SAVE"; echo "$((STOP + 10)) click left 5"
                echo "$((STOP + 30)) type kept"; echo "$((STOP + 35)) key enter" ;;
        test) echo "$((STOP + 10)) mouse $ASK_SAVE"; echo "$((STOP + 10)) click left 5" ;;
        # Waiting on the result screen; the pause follows it, and a close
        # there ends the game.
        result) echo "$((STOP + 20)) click left 5"; echo "$((STOP + 40)) state asked.json"
                echo "$((STOP + 50)) close" ;;
    esac
}
stop_second() { echo "$STOP close"; echo "$((STOP + 10)) close"; }
stop_term() { echo "$STOP signal TERM"; }
stop_hup() { echo "$STOP signal HUP"; }

for place in editor test pause report result custom; do
    for stop in close second term hup; do
        cell="$place-$stop"
        rm -rf "$cell" && cp -R clean "$cell"
        { "place_$place"; "stop_$stop" "$place"; echo "$((STOP - 5)) state during.json"
          echo "$((STOP + 200)) state still.json"; echo "$((STOP + 210)) quit"; } |
            sort -s -n -k1,1 > "$cell/run.script"
        (cd "$cell" && run_game . run.script)
        # The player's own game as the game would save it: during a
        # demonstration of hers, the one it set aside; otherwise her file.
        case $place in
            pause | report | result) profile "$cell/before.json" > "$cell/expected.user" ;;
            *) cp clean/user/ANN.user "$cell/expected.user" ;;
        esac
    done
done

# Started again. The kept level is offered first in the editor's list;
# restored (a new level, and the saved and changed "named"), or passed over
# for a new level.
again() {  # CELL NAME ROW: in a copy CELL-NAME, the editor's list and its row at y ROW
    rm -rf "$1-$2" && cp -R "$1" "$1-$2"
    cat > "$1-$2/$2.script" <<SCRIPT
10 mouse 320 336
10 click left 5
40 state $2-list.json
50 mouse 320 $3
50 click left 5
80 state $2.json
90 quit
SCRIPT
    (cd "$1-$2" && run_game . "$2.script")
}
again editor-hup restored 166
again test-term restored 166
again editor-term declined 198
# The Hard player closed the window during "Show me".
printf '10 state restarted.json\n20 quit\n' > pause-close/restart.script
(cd pause-close && run_game . restart.script)

# Cancel in the test run plays on.
rm -rf test-cancel && cp -R clean test-cancel
{ place_test; cat <<SCRIPT
$STOP close
$((STOP + 10)) mouse $ASK_CANCEL
$((STOP + 10)) click left 5
$((STOP + 30)) state played-on.json
$((STOP + 40)) quit
SCRIPT
} | sort -s -n -k1,1 > test-cancel/run.script
(cd test-cancel && run_game . run.script)

# A close on the result screen of a won test run asks once the run is over.
rm -rf test-won && cp -R clean test-won
{ place_test; cat <<SCRIPT
1200 close
1210 state won-closing.json
1470 state won-asked.json
1480 mouse $ASK_SAVE
1480 click left 5
1700 state still.json
1710 quit
SCRIPT
} | sort -s -n -k1,1 > test-won/run.script
(cd test-won && run_game . run.script)

# Leave asks the same question: Cancel stays, Leave without saving leaves
# for the title and keeps nothing.
rm -rf leave && cp -R clean leave
{ editor_level; cat <<SCRIPT
160 mouse 596 412
160 click left 5
170 state leave-asked.json
180 mouse $ASK_CANCEL
180 click left 5
190 state leave-cancelled.json
200 mouse 596 412
200 click left 5
210 mouse $ASK_LEAVE
210 click left 5
230 state leave-left.json
240 quit
SCRIPT
} | sort -s -n -k1,1 > leave/run.script
(cd leave && run_game . run.script)

# A SIGTERM from outside, with the level changed in the editor: the game
# ends within a second, the level kept.
rm -rf outside && cp -R clean outside && mkdir outside/states
{ editor_level
  f=150; while [ "$f" -le 20000 ]; do echo "$f state states/$f.json"; f=$((f + 5)); done; } |
    sort -s -n -k1,1 > outside/run.script
(cd outside && exec "$GAME" --headless --no-draw --data . --script run.script > run.log 2>&1) &
game=$!
for _ in $(seq 300); do [ -e outside/states/160.json ] && break; sleep 0.1; done
[ -e outside/states/160.json ] || { kill -9 "$game"; fail "the editor did not get going"; }
kill -TERM "$game"
start=$(date +%s%N)
status=0
wait "$game" || status=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 0 ] || fail "SIGTERM in the editor: exit status $status"
[ "$took" -lt 1000 ] || fail "SIGTERM in the editor: took $took ms to end"
[ -f "outside/$RECOVERY" ] || fail "SIGTERM in the editor: the level was not kept"
cmp -s outside/user/ANN.user clean/user/ANN.user ||
    fail "SIGTERM in the editor: the profile changed"

python3 - <<'PY' || fail "quitting"
import filecmp, json, os
load = lambda p: json.load(open(p))
recovery = "user/levels/(unsaved).recovery"

def recovered(path):
    """The recovery file's name, level text and solution."""
    data = open(path, "rb").read()
    head, name, rest = data.split(b"\r\n", 2)
    assert head == b"Zorvinks unsaved level 1", head
    count, rest = rest.split(b"\r\n", 1)
    level, rest = rest[:int(count)], rest[int(count):]
    count, rest = rest.split(b"\r\n", 1)
    assert len(rest) == int(count), "bytes after the solution"
    return name.decode(), level, rest

for place in ("editor", "test", "pause", "report", "result", "custom"):
    for stop in ("close", "second", "term", "hup"):
        cell = "%s-%s" % (place, stop)
        at = lambda p: os.path.join(cell, p)
        assert not os.path.exists(at("still.json")), cell + ": the game did not end"
        before = load(at("before.json"))
        assert before["gameMode"] == 2, (cell, before["gameMode"])
        same = filecmp.cmp(at("user/ANN.user"), at("expected.user"), False)
        assert same, cell + ": the profile"
        levels = sorted(os.listdir(at("user/levels")))
        # Kept where the player gave no answer to the question.
        kept = place in ("editor", "test") and stop != "close"
        wanted = ["corridor.map", "corridor.script"]
        wanted += [os.path.basename(recovery)] if kept else []
        wanted += ["kept.map"] if cell == "editor-close" else []
        wanted += ["named.map"] if place == "test" else []
        assert levels == sorted(wanted), (cell, levels)
        for name in ("corridor.map", "corridor.script"):
            assert filecmp.cmp(at("user/levels/" + name), "clean/user/levels/" + name, False)
        if kept:
            name, level, solution = recovered(at(recovery))
            assert name == ("named" if place == "test" else "") and solution == b"", (cell, name)
        if stop == "close" and place in ("editor", "test"):
            assert load(at("asked.json"))["screen"] == "unsaved", cell + ": no question"
        # Where the stop came: the game as it was just before.
        during = load(at("during.json"))
        shown = (during["screen"], during["gameMode"], during["customRun"],
                 during["demo"]["running"])
        wanted = {"editor": ("editor", 2, 0, 0), "test": ("play", 2, 1, 0),
                  "pause": ("demo", 1, 0, 1), "report": ("demo", 1, 0, 1),
                  "result": ("play", 1, 0, 0), "custom": ("demo", 1, 1, 1)}[place]
        assert shown == wanted, (cell, shown)
        if place == "editor":
            assert during["editor"]["unsaved"] == 1, cell
        if place == "result":
            assert during["demo"]["lastOutcome"] == "won", cell
        if cell == "result-close":
            assert load(at("asked.json"))["screen"] == "pause", cell + ": no pause after the result"

# After a restart, and Leave.
for cell, name in (("editor-hup", ""), ("test-term", "named")):
    rows = [row["key"] for row in load(cell + "-restored/restored-list.json")["menu"]]
    assert rows[:2] == ["RESTORE", "NEW"], (cell, rows)
    restored = load(cell + "-restored/restored.json")
    shown = restored["editor"]
    assert restored["screen"] == "editor" and shown["name"] == name, (cell, shown["name"])
    assert shown["unsaved"] == 1 and shown["message"] == "Not saved", (cell, shown["message"])
    was = load(cell + "/during.json")["editor"]
    for key in ("entities", "floorCells", "width", "height"):
        assert shown[key] == was[key], (cell, key)
    assert not os.path.exists(cell + "-restored/" + recovery), cell + ": still offered"
declined = load("editor-term-declined/declined.json")["editor"]
assert declined["entities"] == [] and declined["unsaved"] == 0, declined
assert not os.path.exists("editor-term-declined/" + recovery), "kept after declining"
# What Save wrote is the level the recovery file keeps, byte for byte.
for saved, kept in (("editor-close/user/levels/kept.map", "editor-second"),
                    ("test-close/user/levels/named.map", "test-second")):
    level = recovered(kept + "/" + recovery)[1]
    assert open(saved, "rb").read() == level, saved
restarted = load("pause-close/restarted.json")
before = load("pause-close/before.json")
for key in ("gameMode", "currentLevel", "score"):
    assert restarted[key] == before[key], (key, restarted[key], before[key])
closing, asked = load("test-won/won-closing.json"), load("test-won/won-asked.json")
assert (closing["screen"], closing["levelComplete"], closing["customRun"]) == ("play", 1, 1)
assert asked["screen"] == "unsaved" and not os.path.exists("test-won/still.json"), asked["screen"]
assert sorted(os.listdir("test-won/user/levels")) == ["corridor.map", "corridor.script",
                                                     "named.map"]
assert filecmp.cmp("test-won/user/levels/named.map", "test-close/user/levels/named.map", False)
assert filecmp.cmp("test-won/user/ANN.user", "clean/user/ANN.user", False)
played_on = load("test-cancel/played-on.json")
assert (played_on["screen"], played_on["customRun"]) == ("play", 1), played_on["screen"]
assert [load("leave/" + p)["screen"] for p in ("leave-asked.json", "leave-cancelled.json",
                                             "leave-left.json")] == ["unsaved", "editor", "title"]
assert sorted(os.listdir("leave/user/levels")) == ["corridor.map", "corridor.script"]
PY
echo "ok"
