# "Show me" as a player meets it, on a corridor level whose floor has a gap
# that its solution bridges. ANN pauses before any failure: no "Show me".
# After her first failure the report offers nothing (a click where the
# button would be leaves it open), but the pause menu has the row. After the
# second the report offers it; she takes it, and the level's solution plays
# to a win, the screen named "demo" meanwhile. Then the same level starts
# again for her with the lives and score she had, and the profile she saves
# next is byte for byte that of a game that carried on instead. Escape leaves
# a demonstration at once and opens no pause.
. "$(dirname "$0")/common.inc" "$@"
MAP="python3 $TESTS/e2e/write_map.py"
cd "$WORK"
make_folder() {  # NAME
    mkdir -p "$1/maps" "$1/user" "$1/solutions"
    cp -R "$RUN_DIR/gfx" "$RUN_DIR/game" "$1/"
    $MAP "$1/maps/1.map" 8 3 "0-4,1;6-7,1" "1,1,1,2,1,800" "2,7,1,1,0,0"
    printf 'ANN\r\nenglish\r\n' > "$1/user/game.cfg"
    printf '2 place 5 1 5 -1\n' > "$1/solutions/1.script"
}

run_game() {  # FOLDER SCRIPT
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data "$1" --script "$2" > "$2.log" 2>&1 \
        || fail "$2: exit status $?: $(tail -3 "$2.log")"
}

# Where the scripts click: START on the title; CONTINUE and the row below the
# volumes in the pause menu; in the failed-level report the "Show me" button
# and OK beside it, or OK alone in the middle.
START="320 176"
CONTINUE="320 176"
PAUSE_SHOW_ME="320 272"
REPORT_SHOW_ME="270 285"
REPORT_OK_BESIDE="396 285"
REPORT_OK_ALONE="320 285"

# The level's course is the same in every run (a stepped clock, one seed):
# the third walker falls at about frame 625, the report follows the click
# that ends the result screen; the level fails again at about frame 1315.
first_failure() {
    cat <<SCRIPT
10 mouse $START
10 click left 5
60 key escape
70 state pause-before.json
80 mouse $CONTINUE
80 click left 5
650 click left 5
680 mouse $REPORT_SHOW_ME
680 click left 5
700 state report-first.json
710 mouse $REPORT_OK_ALONE
710 click left 5
SCRIPT
}

second_failure() {
    first_failure
    cat <<SCRIPT
740 key escape
750 state pause-first.json
760 mouse $CONTINUE
760 click left 5
1340 click left 5
1370 state report-second.json
SCRIPT
}

# Escape, CONTINUE: the pause saves the profile.
pause_and_save() {  # FRAME
    echo "$1 key escape"
    echo "$(($1 + 20)) mouse $CONTINUE"
    echo "$(($1 + 20)) click left 5"
    echo "$(($1 + 50)) state final.json"
    echo "$(($1 + 70)) quit"
}

# A: "Show me"; the demonstration wins at about frame 2265, its result
# screen is clicked away, and ANN saves.
make_folder shown
{ second_failure
  echo "1380 mouse $REPORT_SHOW_ME"
  echo "1380 click left 5"
  f=1390; while [ "$f" -lt 2300 ]; do echo "$f state demo-$f.json"; f=$((f + 30)); done
  echo "2300 click left 5"
  echo "2330 state after.json"
  pause_and_save 2350; } | sort -s -n -k1,1 > shown.script
run_game shown shown.script

# B: the same game carrying on with OK instead.
make_folder carried
{ second_failure
  echo "1380 mouse $REPORT_OK_BESIDE"
  echo "1380 click left 5"
  echo "1410 state after.json"
  pause_and_save 1430; } | sort -s -n -k1,1 > carried.script
(mkdir -p carried-states && cd carried-states && run_game ../carried ../carried.script)

# C: "Show me" from the pause menu after one failure, left with Escape.
make_folder left
{ first_failure
  echo "740 key escape"
  echo "760 mouse $PAUSE_SHOW_ME"
  echo "760 click left 5"
  echo "800 state left-demo.json"
  echo "810 key escape"
  echo "820 state left-after.json"
  echo "840 state left-later.json"
  echo "860 quit"; } | sort -s -n -k1,1 > left.script
run_game left left.script

cmp -s shown/user/ANN.user carried/user/ANN.user ||
    fail "the profile after the demonstration differs from one without it"
python3 - <<'PY' || fail "show me"
import glob, json
load = lambda p: json.load(open(p))
keys = lambda s: [row["key"] for row in s["menu"]]
assert "SHOW ME" not in keys(load("pause-before.json")), "offered before any failure"
first = load("report-first.json")
assert first["screen"] == "message", "the first report has a Show me button: %s" % first["screen"]
assert "SHOW ME" in keys(load("pause-first.json")), "no Show me in the pause after a failure"
assert load("report-second.json")["screen"] == "message"

demo = [load(p) for p in sorted(glob.glob("demo-*.json"), key=lambda p: int(p[5:-5]))]
assert demo and demo[0]["screen"] == "demo", "no demonstration: %s" % demo[0]["screen"]
assert demo[0]["demo"]["placementsTotal"] == 1, demo[0]["demo"]
assert demo[-1]["demo"]["lastOutcome"] == "won", demo[-1]["demo"]

after, carried = load("after.json"), load("carried-states/after.json")
assert after["screen"] == "play" and after["demo"]["running"] == 0, after["screen"]
for field in ("currentLevel", "lives", "score", "speedBonuses", "gameMode"):
    assert after[field] == carried[field], (field, after[field], carried[field])
# The level from its start: the first walker out again, no goal met.
assert after["walkersSpawned"] <= 1 and after["goals"][1]["valore"] == 2, after["goals"]
assert load("final.json")["screen"] == "play"

left, left_after = load("left-demo.json"), load("left-after.json")
assert left["screen"] == "demo", left["screen"]
assert left_after["screen"] == "play" and left_after["demo"]["lastOutcome"] == "left"
assert left_after["lives"] == left["lives"] and left_after["score"] == left["score"]
assert load("left-later.json")["screen"] == "play", "the Escape opened the pause"
PY
echo "ok"
