# The game around a level, as a player meets it. A new player "ann" starts
# on two corridor levels. During level 2 Escape pauses: the play field
# freezes behind the pause menu, CONTINUE brings back the same walkers, and
# EXIT, YES leaves for the title with the profile at level 2. A run folder
# whose only level is won shows the game-complete screen; Escape leads to
# the title with the profile completed, and START then says so. TUTOR shows
# the tutorial's first page, a click turns a page, a right click turns back, Escape leaves.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
rm -rf "$WORK/run/user" "$WORK"/run/maps/*.map
mkdir -p "$WORK/run/user"
cd "$WORK"
for level in 1 2; do
    python3 "$TESTS/e2e/write_map.py" "run/maps/$level.map" 8 3 "0-7,1" "1,1,1,2,1,800" "2,6,1,1,0,0"
done
cp -R run run-end
rm run-end/maps/2.map
# Its only level is the last one.
printf '2\r\n2\r\n1\r\n' > run-end/maps/world.wld

run_game() {  # FOLDER SCRIPT
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data "$1" --script "$2" > "$2.log" 2>&1 \
        || fail "$2: exit status $?: $(tail -3 "$2.log")"
}

# Language ("english", the second of five rows), new profile "ann", then
# START on the title.
new_player() {
    cat <<'SCRIPT'
6 mouse 320 208
6 click left 5
14 mouse 300 146
14 click left 5
22 type ann
24 key enter
28 mouse 300 146
28 click left 5
38 mouse 320 176
38 click left 5
SCRIPT
}

# Level 1 is won with the fourth arrival; the result and the report are
# clicked away (OK of the report at 320, 285) until level 2 plays.
{
    new_player
    f=300
    while [ "$f" -lt 1600 ]; do echo "$f mouse 320 285"; echo "$f click left 5"; f=$((f + 60)); done
    echo "1700 state before-pause.json"
    # Escape pressed in play and still held through the pause's first frames.
    echo "1702 hold escape"
    echo "1710 state paused.json"
    echo "1720 state still-paused.json"
    echo "1722 release escape"
    echo "1730 mouse 320 266"
    echo "1731 click left 6"
    echo "1745 state continued.json"
    echo "1750 key escape"
    echo "1760 mouse 320 362"
    echo "1761 click left 6"
    echo "1770 state exit-menu.json"
    echo "1772 mouse 320 266"
    echo "1773 click left 6"
    echo "1790 state title.json"
    echo "1800 quit"
} > pause.script
run_game run pause.script

python3 - <<'PY' || fail "pause"
import json
load = lambda n: json.load(open(n))
before, paused, held = load("before-pause.json"), load("paused.json"), load("still-paused.json")
assert before["screen"] == "play" and before["currentLevel"] == 2, (before["screen"], before["currentLevel"])
assert paused["screen"] == "pause" and paused["gameState"] == 2, paused["screen"]
assert held["screen"] == "pause", "Escape held from the pause's first frames closed it at once"
continued = load("continued.json")
assert continued["screen"] == "play" and continued["gameState"] == 1, continued["screen"]
assert continued["entities"] == before["entities"] or continued["walkersSpawned"] >= before["walkersSpawned"], continued
assert continued["currentLevel"] == 2 and continued["walkersSpawned"] >= before["walkersSpawned"]
assert load("exit-menu.json")["screen"] == "pause"
title = load("title.json")
assert title["screen"] == "title" and title["gameState"] == 3, title["screen"]
PY
python3 - <<'PY' || fail "profile after leaving"
import glob, struct
files = [p for p in glob.glob("run/user/*") if "ann" in p.lower()]
assert files, glob.glob("run/user/*")
data = open(files[0], "rb").read()
name_end = data.index(b"\r\n") + 2
score, level = struct.unpack("<ii", data[name_end:name_end + 8])
assert level == 2, (level, files[0])
PY

# The last level won: the game-complete screen, Escape, then START says the
# game is already done.
{
    new_player
    f=300
    while [ "$f" -lt 1600 ]; do echo "$f mouse 320 285"; echo "$f click left 5"; f=$((f + 60)); done
    echo "1620 state complete.json"
    echo "1630 hold escape"
    echo "1636 release escape"
    echo "1650 state after-complete.json"
    echo "1660 mouse 320 176"
    echo "1661 click left 5"
    echo "1670 state already.json"
    echo "1680 quit"
} > end.script
run_game run-end end.script
python3 - <<'PY' || fail "game complete"
import json
load = lambda n: json.load(open(n))
assert load("complete.json")["screen"] == "complete", load("complete.json")["screen"]
after = load("after-complete.json")
assert after["screen"] == "title" and after["gameCompleted"] == 1, (after["screen"], after["gameCompleted"])
assert load("already.json")["gameState"] != 1, "START played on after the game was complete"
PY

# The tutorial from the title: its first page waits for a click; a held
# click turns one page, a right click one page back; Escape leaves.
cat > tutor.script <<'SCRIPT'
5 mouse 320 272
6 click left 5
20 state tutor-1.json
20 shot tutor-1.png
30 click left 5
40 state tutor-2.json
42 click right 5
50 state tutor-back.json
52 hold escape
56 release escape
60 state left-tutor.json
70 quit
SCRIPT
run_game run tutor.script
python3 - <<'PY' || fail "tutorial"
import json
load = lambda n: json.load(open(n))
assert load("tutor-1.json")["screen"] == "tutorial", load("tutor-1.json")["screen"]
assert load("tutor-2.json")["screen"] == "tutorial"
first, second, back = (load(n)["tutorial"] for n in ("tutor-1.json", "tutor-2.json", "tutor-back.json"))
assert (first["page"], second["page"], back["page"]) == (1, 2, 1), (first, second, back)
assert first["pages"] == second["pages"] > 1, (first, second)
assert load("left-tutor.json")["screen"] == "title", load("left-tutor.json")["screen"]
PY
echo "ok"
