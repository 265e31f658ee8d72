# A level made in the editor with the mouse, as a player makes it: ANN opens
# the editor from the title, paints a corridor with one quick drag (the
# pointer skips a cell between frames, and no cell stays unpainted), places a
# spawner (its release interval set to 2000 ms with four right-clicks) and a
# base (her first click beside the spawner only lets it go; Delete, Ctrl+Z
# and Ctrl+Y take the base away and back), turns the level's
# settings to their second page and sets its world to 2 (the game shows it
# there and gives the player's world back after), and test-plays it: she
# drops the first command of the bar on a side
# cell and the walkers win. She keeps that run as the solution, saves the
# level as "corridor" and quits. Started again, "My levels" lists it; she
# wins it there, and "Show me" plays its kept solution to a win. Her profile
# is byte for byte what it was. A copy of shipped level 1, saved unchanged,
# is the shipped file byte for byte. She opens that copy and "Save as"
# "corridor": the '.' she types is refused where she sees it, the game asks
# before replacing the other level; No leaves both of its files byte for
# byte, Yes replaces the pair (the copy has no solution, so the old one
# goes). A switch gets a second action and loses it again. A damaged level
# file is refused, and the list stays on its page; a file whose name no level
# can have is listed and refused with why.
. "$(dirname "$0")/common.inc" "$@"
cd "$WORK"
mkdir -p game/user
cp -R "$RUN_DIR/gfx" "$RUN_DIR/game" "$RUN_DIR/maps" game/
printf 'ANN\r\nenglish\r\n' > game/user/game.cfg

run_game() {  # SCRIPT
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data game --script "$1" > "$1.log" 2>&1 \
        || fail "$1: exit status $?: $(tail -3 "$1.log")"
}

# The title's rows (x 320): My levels at y 304, Editor at 336. The lists'
# rows start at y 166, 32 apart. In the editor the palette's spawner sits at
# (124, 412), the base at (158, 412); Play, Save and Leave at x 424, 510,
# 596 (y 412), "Save as" above Save at (510, 378) once the level has a name;
# the question before a level is replaced has Yes at (260, 212) and No at
# (380, 212); the settings row at y 445, its third box (the interval) from
# x 326, "Keep this solution" at its right end; with nothing selected the
# level's "More >" follows "Meadow floor" (x 402 to 483). Cell (x, y) of the field is
# centred on (32 + 64x, 32 + 64y). A click away from everything (500, 470)
# ends result screens.
AWAY="500 470"
results_from() {  # FIRST LAST: a click away from everything every 50 frames
    f=$1; while [ "$f" -le "$2" ]; do echo "$f mouse $AWAY"; echo "$f click left 5"; f=$((f + 50)); done
}

{ cat <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 166
40 click left 5
70 state new.json
80 mouse 32 96
81 down left
84 mouse 160 96
90 mouse 288 96
96 mouse 352 96
99 up left
105 mouse 160 160
105 click left 5
120 mouse 124 412
120 click left 5
130 mouse 32 96
130 click left 5
150 mouse 360 445
150 click right 5
160 click right 5
170 click right 5
180 click right 5
200 mouse 158 412
200 click left 5
210 mouse 352 96
210 click left 5
215 state let-go.json
216 click left 5
220 state made.json
222 key delete
226 state deleted.json
228 hold lctrl
229 key z
231 release lctrl
234 state undone.json
236 hold lctrl
237 key y
239 release lctrl
242 state redone.json
244 hold lctrl
245 key z
247 release lctrl
248 key escape
249 state level-page.json
250 mouse 440 445
250 click left 5
258 mouse 200 445
258 click left 5
266 click left 5
274 state world-set.json
280 mouse 424 412
280 click left 5
290 state test.json
300 mouse 26 440
300 click left 5
320 mouse 160 160
320 click left 5
340 state placed.json
1760 state back.json
1770 mouse 600 445
1770 click left 5
1790 state kept.json
1800 mouse 510 412
1800 click left 5
1815 type corridor
1825 key enter
1840 state saved.json
1850 mouse 596 412
1850 click left 5
1880 state title.json
1890 quit
SCRIPT
  results_from 1250 1700; } | sort -s -n -k1,1 > make.script
run_game make.script
[ -f game/user/levels/corridor.map ] || fail "no level file saved"
[ -f game/user/levels/corridor.script ] || fail "no solution saved"
cp game/user/ANN.user ANN.before 2>/dev/null || : > ANN.before

{ cat <<SCRIPT
10 mouse 320 304
10 click left 5
40 state list.json
50 mouse 320 166
50 click left 5
80 mouse 320 166
80 click left 5
100 state custom.json
1560 state won.json
1570 mouse 320 166
1570 click left 5
1600 mouse 320 198
1600 click left 5
3060 state after-demo.json
3070 key escape
3090 state back-in-list.json
3100 quit
SCRIPT
  results_from 1150 1500
  f=1650; while [ "$f" -lt 2800 ]; do echo "$f state demo-$f.json"; f=$((f + 50)); done
  results_from 2850 3000; } | sort -s -n -k1,1 > play.script
run_game play.script
cmp -s ANN.before game/user/ANN.user 2>/dev/null || [ ! -s ANN.before ] ||
    fail "playing a custom level changed the profile"
[ ! -f game/user/hiscore.dat ] || ! grep -q ANN game/user/hiscore.dat ||
    fail "a custom level put a high score in the table"

cat > copy.script <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 262
40 click left 5
70 state copy.json
80 mouse 510 412
80 click left 5
95 type copy1
105 key enter
120 state copy-saved.json
130 quit
SCRIPT
run_game copy.script
cmp game/maps/1.map game/user/levels/copy1.map || fail "the unchanged copy differs from maps/1.map"

# In the editor's list copy1 is the first level (y 198), corridor the second.
# "Save as" starts from the level's own name: five Backspaces clear "copy1".
save_as_corridor() {  # FIRST-FRAME RUN-NAME
    f=$1
    echo "$f mouse 510 378"; echo "$f click left 5"
    for i in 1 2 3 4 5; do echo "$((f + 8 + 2 * i)) key backspace"; done
    echo "$((f + 20)) type corridor."
    echo "$((f + 25)) state $2-typed.json"
    echo "$((f + 30)) key enter"
    echo "$((f + 35)) state $2-asked.json"
}
cp game/user/levels/corridor.map corridor.map.before
cp game/user/levels/corridor.script corridor.script.before
{ cat <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 198
40 click left 5
70 state replace-open.json
120 mouse 380 212
120 click left 5
135 state replace-no.json
140 quit
SCRIPT
  save_as_corridor 80 no; } | sort -s -n -k1,1 > replace-no.script
run_game replace-no.script
cmp corridor.map.before game/user/levels/corridor.map || fail "No changed corridor.map"
cmp corridor.script.before game/user/levels/corridor.script || fail "No changed corridor.script"
{ cat <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 198
40 click left 5
120 mouse 260 212
120 click left 5
135 state replace-yes.json
140 quit
SCRIPT
  save_as_corridor 80 yes; } | sort -s -n -k1,1 > replace-yes.script
run_game replace-yes.script
cmp game/maps/1.map game/user/levels/corridor.map || fail "Yes did not save the level as corridor"
[ ! -e game/user/levels/corridor.script ] || fail "the old corridor's solution was kept"
cmp game/maps/1.map game/user/levels/copy1.map || fail "saving as another name changed copy1.map"

# A switch given a second action with the settings row: "Action 1/1" steps
# on to a new action, "Does" adds it and turns its bridge into a hole, its
# cell is picked on the field; Ctrl+Z takes the pick back, "Remove" the
# action. A tap (pressed and let go between two frames) on an empty cell lets
# the switch go, a second one places another there, and a click on the first
# switch shows its settings again, leaving it as it was. The switch tool
# sits at (226, 412); the row's chips start at x 6, 166, 326 and 486.
cat > switch.script <<SCRIPT
10 mouse 320 336
10 click left 5
40 mouse 320 166
40 click left 5
70 mouse 226 412
70 click left 5
80 mouse 96 96
80 click left 5
90 mouse 20 445
90 click left 5
100 mouse 180 445
100 click left 5
110 click left 5
120 mouse 340 445
120 click left 5
130 mouse 224 160
130 click left 5
140 state switch-made.json
142 hold lctrl
143 key z
145 release lctrl
150 state switch-undone.json
155 mouse 500 445
155 click left 5
165 state switch-removed.json
170 mouse 224 224
170 tap left
173 state switch-let-go.json
176 tap left
179 state switch-placed.json
182 mouse 96 96
182 click left 5
190 state switch-shown.json
195 quit
SCRIPT
run_game switch.script

# A damaged file dropped into the folder is listed, and refused when played
# with the message box of a broken level; the list comes back after it.
printf 'back_1\r\n0\r\n2\r\n99999\r\n99999\r\n' > game/user/levels/broken.map
cat > broken.script <<SCRIPT
10 mouse 320 304
10 click left 5
40 mouse 320 166
40 click left 5
70 mouse 320 166
70 click left 5
100 state refused.json
110 click left 5
140 state after-refusal.json
150 quit
SCRIPT
run_game broken.script

# Seven levels before it put the damaged one on the second page of "My
# levels" (the page row at y 390 under seven rows, its right half turns
# on); refused, it leaves the list there. "my level" cannot be a level's
# name: its grey row is refused with the reason. A box's OK button is at
# (320, 230) under two lines, (320, 255) under three.
for n in 1 2 3 4 5 6 7; do cp game/maps/1.map "game/user/levels/a$n.map"; done
cp game/maps/1.map "game/user/levels/my level.map"
cat > pages.script <<SCRIPT
10 mouse 320 304
10 click left 5
40 mouse 360 390
40 click left 5
60 state page-two.json
70 mouse 320 166
70 click left 5
100 mouse 320 166
100 click left 5
130 state page-refused.json
140 mouse 320 230
140 click left 5
170 state page-after.json
180 mouse 320 262
180 click left 5
210 state unusable.json
220 mouse 320 255
220 click left 5
250 state unusable-after.json
260 quit
SCRIPT
run_game pages.script
grep -q "its name is not one the game can use: user/levels/my level.map" pages.script.log ||
    fail "the unusable name was not refused with its reason"

python3 - <<'PY' || fail "level editor"
import glob, json
load = lambda p: json.load(open(p))
new = load("new.json")
assert new["screen"] == "editor" and new["editor"]["width"] == 10, (new["screen"], new["editor"])
made = load("made.json")["editor"]
assert made["floorCells"] == 7, made
kinds = [(e["tipo"], e["x"], e["y"]) for e in made["entities"]]
assert kinds == [(1, 0, 1), (2, 5, 1)] and made["selected"] == 1, (kinds, made["selected"])
let_go = load("let-go.json")["editor"]
assert let_go["selected"] == -1 and len(let_go["entities"]) == 1, let_go
spawner = made["entities"][0]
assert spawner["par1"] == 2 and spawner["par3"] == 2000, spawner
# Delete takes the selected base away, Ctrl+Z brings it back, Ctrl+Y takes
# it again and a second Ctrl+Z brings it back for good.
count = lambda p: len(load(p)["editor"]["entities"])
assert [count(p) for p in ("deleted.json", "undone.json", "redone.json")] == [1, 2, 1]
before = load("level-page.json")
settings = load("world-set.json")["editor"]["settings"]
assert settings["page"] == 1 and settings["world"] == 2, settings
test = load("test.json")
assert test["screen"] == "play" and test["customRun"] == 1, (test["screen"], test["customRun"])
assert test["currentWorld"] == 1, test["currentWorld"]
assert load("placed.json")["entities"]["placedCommands"] == 1
back = load("back.json")
assert back["screen"] == "editor" and back["editor"]["wonRunCommands"] == 1, back["editor"]
for key in ("currentWorld", "levelInWorld", "currentLevel"):
    assert back[key] == before[key], (key, back[key], before[key])
assert load("kept.json")["editor"]["solutionKept"] == 1
saved = load("saved.json")["editor"]
assert saved["name"] == "corridor" and saved["message"] == "Saved as corridor", saved
assert load("title.json")["screen"] == "title"

listed = load("list.json")
assert listed["screen"] == "levels", listed["screen"]
assert [row["label"] for row in listed["menu"]][0] == "corridor", listed["menu"]
custom = load("custom.json")
assert custom["screen"] == "play" and custom["customRun"] == 1, custom["screen"]
won = load("won.json")
assert won["screen"] == "levels" and won["lastCustomOutcome"] == "won", (won["screen"], won["lastCustomOutcome"])
assert custom["currentWorld"] == 1, custom["currentWorld"]
for key in ("currentWorld", "levelInWorld", "currentLevel"):
    assert won[key] == listed[key], (key, won[key], listed[key])
demo = [load(p) for p in sorted(glob.glob("demo-*.json"), key=lambda p: int(p[5:-5]))]
assert any(s["screen"] == "demo" for s in demo), [s["screen"] for s in demo]
assert max(s["demo"]["placementsDone"] for s in demo) == 1, [s["demo"] for s in demo]
after = load("after-demo.json")
assert after["demo"]["lastOutcome"] == "won", after["demo"]
assert after["screen"] == "play" and after["customRun"] == 1, after["screen"]
assert load("back-in-list.json")["screen"] == "levels"
assert load("copy.json")["editor"]["name"] == ""
actions = lambda p: [e["actions"] for e in load(p)["editor"]["entities"]]
bridge = [1, 0, 0, 2, 1, 0, 0, 0]
assert actions("switch-made.json") == [[bridge, [2, 0, 0, 3, 2, 0, 0, 0]]], actions("switch-made.json")
assert load("switch-made.json")["editor"]["shownAction"] == 1
assert actions("switch-undone.json") == [[bridge, [2, 0, 0, 2, 1, 0, 0, 0]]], actions("switch-undone.json")
assert actions("switch-removed.json") == [[bridge]], actions("switch-removed.json")
picked = lambda p: (load(p)["editor"]["selected"], [(e["tipo"], e["x"], e["y"]) for e in load(p)["editor"]["entities"]])
assert picked("switch-let-go.json") == (-1, [(4, 1, 1)]), picked("switch-let-go.json")
assert picked("switch-placed.json") == (1, [(4, 1, 1), (4, 3, 3)]), picked("switch-placed.json")
assert picked("switch-shown.json") == (0, [(4, 1, 1), (4, 3, 3)]), picked("switch-shown.json")
assert actions("switch-shown.json")[0] == [bridge], actions("switch-shown.json")
refused = load("refused.json")
assert refused["screen"] == "message", refused["screen"]
after = load("after-refusal.json")
assert after["screen"] == "levels" and after["lastCustomOutcome"] == "broken", after["screen"]

assert load("replace-open.json")["editor"]["name"] == "copy1"
for run in ("no", "yes"):
    typed = load(run + "-typed.json")["editor"]
    assert typed["typingName"] == 1 and typed["message"] == "Only letters, digits, - and _, please", typed
    asked = load(run + "-asked.json")["editor"]
    assert asked["replacing"] == "corridor" and asked["typingName"] == 0, asked
no = load("replace-no.json")["editor"]
assert no["replacing"] == "" and no["typingName"] == 1 and no["name"] == "copy1", no
yes = load("replace-yes.json")["editor"]
assert yes["name"] == "corridor" and yes["message"] == "Saved as corridor", yes

first_row = lambda p: [row["label"] for row in load(p)["menu"]][0]
assert first_row("page-two.json") == "broken", load("page-two.json")["menu"]
assert load("page-refused.json")["screen"] == "message"
assert load("page-after.json")["screen"] == "levels" and first_row("page-after.json") == "broken"
assert [row["label"] for row in load("page-two.json")["menu"]][3] == "my level"
assert load("unusable.json")["screen"] == "message"
assert load("unusable-after.json")["screen"] == "levels" and first_row("unusable-after.json") == "broken"
PY
echo "ok"
