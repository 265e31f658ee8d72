# The game around a level, as a player meets it. A new player "ann" starts
# on two corridor levels. During level 2 Escape pauses: the play field
# freezes behind the pause menu, CONTINUE brings back the same walkers, and
# Main menu, YES leaves for the title's main menu with the profile at level 2. A run folder
# whose only level is won shows the game-complete screen; Escape leads to
# the title with the profile completed, and START then says so. TUTOR shows
# the tutorial's first page, a click turns a page, a right click turns back, Escape leaves.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/menu_rows.inc"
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
# START on the title: the start of a SCRIPT played in FOLDER.
new_player() {  # FOLDER SCRIPT
    : > "$2"
    click_row "$1" "$2" 6 1
    click_row "$1" "$2" 14 CREATE
    printf '22 type ann\n24 key enter\n' >> "$2"
    click_row "$1" "$2" 28 PLAY_ANN
    click_row "$1" "$2" 38 START
}

# Level 1 is won with the fourth arrival; the result and the report are
# clicked away (OK of the report at 320, 285) until level 2 plays.
new_player run pause.script
{
    f=300
    while [ "$f" -lt 1600 ]; do echo "$f mouse 320 285"; echo "$f click left 5"; f=$((f + 60)); done
    echo "1700 state before-pause.json"
    # Escape pressed in play and still held through the pause's first frames.
    echo "1702 hold escape"
    echo "1710 state paused.json"
    echo "1720 state still-paused.json"
    echo "1722 release escape"
} >> pause.script
click_row run pause.script 1731 CONTINUE 6
printf '1745 state continued.json\n1750 key escape\n' >> pause.script
click_row run pause.script 1761 EXIT 6
echo "1770 state exit-menu.json" >> pause.script
click_row run pause.script 1773 YES 6
printf '1790 state title.json\n1800 quit\n' >> pause.script
run_game run pause.script

python3 - <<'PY' || fail "pause"
import json
load = lambda n: json.load(open(n))
before, paused, held = load("before-pause.json"), load("paused.json"), load("still-paused.json")
assert before["screen"] == "play" and before["currentLevel"] == 2, (before["screen"], before["currentLevel"])
assert paused["screen"] == "pause" and paused["gameState"] == 2, paused["screen"]
# The way out of the level says where it leads, and the menu ends above the
# command bar (y 410).
english = open("run/game/english.lang", "rb").read().decode("latin-1").split("\r\n")
rows = {row["key"]: row for row in paused["menu"]}
assert rows["EXIT"]["label"] == english[16] == "Main menu", rows["EXIT"]
assert max(row["y"] + row["h"] for row in paused["menu"]) <= 410, paused["menu"]
assert held["screen"] == "pause", "Escape held from the pause's first frames closed it at once"
continued = load("continued.json")
assert continued["screen"] == "play" and continued["gameState"] == 1, continued["screen"]
assert continued["entities"] == before["entities"] or continued["walkersSpawned"] >= before["walkersSpawned"], continued
assert continued["currentLevel"] == 2 and continued["walkersSpawned"] >= before["walkersSpawned"]
assert load("exit-menu.json")["screen"] == "pause"
title = load("title.json")
assert title["screen"] == "title" and title["gameState"] == 3, title["screen"]
assert title["menu"][0]["key"] == "START", "Main menu did not lead to the title's main menu"
PY
python3 - <<'PY' || fail "profile after leaving"
import glob, struct
files = [p for p in glob.glob("run/user/*.user") if "ann" in p.lower()]
assert files, glob.glob("run/user/*")
data = open(files[0], "rb").read()
name_end = data.index(b"\r\n") + 2
score, level = struct.unpack("<ii", data[name_end:name_end + 8])
assert level == 2, (level, files[0])
PY

# The last level won: the game-complete screen, Escape, then START says the
# game is already done.
new_player run-end end.script
{
    f=300
    while [ "$f" -lt 1600 ]; do echo "$f mouse 320 285"; echo "$f click left 5"; f=$((f + 60)); done
    echo "1620 state complete.json"
    echo "1630 hold escape"
    echo "1636 release escape"
    echo "1650 state after-complete.json"
} >> end.script
click_row run-end end.script 1661 START
printf '1670 state already.json\n1680 quit\n' >> end.script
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
click_row run tutor.script 6 TUTOR
cat >> tutor.script <<'SCRIPT'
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
