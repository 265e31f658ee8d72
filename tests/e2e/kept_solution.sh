# A test run in the editor keeps only the attempt that won. ANN opens her
# level "turn" (a corridor that walkers leave through a hole unless a down
# arrow at its end sends them down to the base) and plays it. Her first
# attempt sends the walkers up into a hole with an up arrow and costs a
# life; the level starts again, she drops the down arrow where it belongs
# and wins. She keeps that run as the solution and saves the level: the
# solution holds the down arrow alone, and "Show me" from "My levels" plays
# it to a win.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/menu_rows.inc"
MAP="python3 $TESTS/e2e/write_map.py"
cd "$WORK"
mkdir -p game/user/levels
cp -R "$RUN_DIR/gfx" "$RUN_DIR/game" "$RUN_DIR/maps" game/
printf 'ANN\r\nenglish\r\n' > game/user/game.cfg
# Floor along row 1 to x 4, then down column 4 to the base at (4, 3); a
# spawner at (1, 1) sends blue walkers right every 800 ms.
$MAP game/user/levels/turn.map 6 4 "0-4,1;4-4,2;4-4,3" "1,1,1,2,1,800" "2,4,3,1,0,0"

run_game() {  # SCRIPT
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data game --script "$1" > "$1.log" 2>&1 \
        || fail "$1: exit status $?: $(tail -3 "$1.log")"
}

# Where the script clicks: the rows of the title and of the level lists where
# the game shows them (click_row); in the editor Play, Save and Leave at
# x 424, 510, 596 (y 412); "Keep this solution" at the right end of the
# settings row (y 445). The bar's slots are 48 px apart from x 26 (y 440);
# the level deals up, right, down, left. Cell (x, y) is centred on
# (32 + 64x, 32 + 64y). The failed level's report has its OK at (320, 285);
# a click away from everything (500, 470) ends result screens.
AWAY="500 470"
clicks_away() {  # FIRST LAST: a click away from everything every 20 frames
    f=$1; while [ "$f" -le "$2" ]; do echo "$f mouse $AWAY"; echo "$f click left 5"; f=$((f + 20)); done
}

# The first attempt: the up arrow on (2, 1); the third walker lost ends it
# at about frame 820 and the report's OK starts the level again. The second:
# the down arrow on (4, 1); the level is won at about frame 1610.
: > make.script
click_row game make.script 10 EDITOR
click_row game make.script 40 L0
{ cat <<SCRIPT
80 mouse 424 412
80 click left 5
100 mouse 26 440
100 click left 5
115 mouse 160 96
115 click left 5
130 state first.json
830 mouse 320 285
830 click left 5
850 state second.json
870 mouse 122 440
870 click left 5
885 mouse 288 96
885 click left 5
1700 state back.json
1710 mouse 600 445
1710 click left 5
1730 state kept.json
1740 mouse 510 412
1740 click left 5
1760 state saved.json
1770 mouse 596 412
1770 click left 5
1800 quit
SCRIPT
  clicks_away 1000 1690; } | sort -s -n -k1,1 >> make.script
run_game make.script
[ -f game/user/levels/turn.script ] || fail "no solution saved"

: > show.script
click_row game show.script 10 CUSTOM
click_row game show.script 40 L0
click_row game show.script 70 SHOWME
{ cat <<SCRIPT
100 state demo.json
1200 state after-demo.json
1210 quit
SCRIPT
  clicks_away 1000 1180; } | sort -s -n -k1,1 >> show.script
run_game show.script

python3 - <<'PY' || fail "kept solution"
import json
load = lambda p: json.load(open(p))
first = load("first.json")
assert first["screen"] == "play" and first["customRun"] == 1, first["screen"]
assert first["entities"]["placedCommands"] == 1
second = load("second.json")
assert second["screen"] == "play" and second["lives"] == first["lives"] - 1, (second["screen"], second["lives"])
back = load("back.json")
assert back["screen"] == "editor", back["screen"]
assert back["editor"]["wonRunCommands"] == 1, back["editor"]
assert load("kept.json")["editor"]["solutionKept"] == 1
assert load("saved.json")["editor"]["message"] == "Saved as turn", load("saved.json")["editor"]
places = [l.split()[1:] for l in open("game/user/levels/turn.script") if " place " in l]
assert places == [["place", "4", "1", "3", "-1"]], places
demo = load("demo.json")
assert demo["screen"] == "demo", demo["screen"]
assert demo["demo"]["placementsTotal"] == 1, demo["demo"]
after = load("after-demo.json")
assert after["demo"]["lastOutcome"] == "won", after["demo"]
PY
echo "ok"
