# The bonus games come where they belong in a run: after the fifth level the
# memory game, after the tenth the catch game. Ten corridor levels make the
# run; a first run reads the dealt cards from the state, a second run with
# the same seed clicks the pairs as a player would and gains 1000 points, a
# third leaves the catch game untouched and gains nothing from it, and play
# goes on to the end of the levels.
. "$(dirname "$0")/common.inc" "$@"
cd "$WORK"
mkdir -p run/maps
for level in 1 2 3 4 5 6 7 8 9 10; do
    python3 "$TESTS/e2e/write_map.py" "run/maps/$level.map" 8 3 "0-7,1" "1,1,1,2,1,800" "2,6,1,1,0,0"
done

# Writes a script: a state every 10 frames (every frame from DENSE on), and
# OK clicks on the boxes (announcement, report, results) except in the given
# frame ranges; then the extra lines given on stdin.
cat > make_script.py <<'PY'
import sys
last, dense = int(sys.argv[1]), int(sys.argv[2])
quiet = [tuple(map(int, r.split("-"))) for r in sys.argv[3:]]
frames = [f for f in range(10, last) if f % 10 == 0 or f >= dense]
lines = [(f, "state state-%d.json" % f) for f in frames]
for f in range(20, last, 20):
    if any(a <= f <= b for a, b in quiet):
        continue
    y = (236, 285, 311)[(f // 20) % 3]
    lines += [(f, "mouse 320 %d" % y), (f, "click left 5")]
for line in sys.stdin:
    f, rest = line.split(" ", 1)
    lines.append((int(f), rest.strip()))
lines.append((last, "quit"))
for f, text in sorted(lines, key=lambda l: l[0]):
    print(f, text)
PY

play() {  # NAME SCRIPT
    rm -rf "$1" && mkdir "$1" && cp -R run "$1/run"
    (cd "$1" && "$GAME" --headless --no-draw --step-ms 16 --seed 4 --data run --level 1 \
        --script ../"$2" > run.log 2>&1) || fail "$1: exit status $?: $(tail -3 "$1/run.log")"
}
LAST=16000
python3 make_script.py $LAST $LAST < /dev/null > a.script
play a a.script

# The cards dealt, and the frame the memory game starts its play.
python3 - > memory.txt <<'PY' || fail "no memory game after level 5"
import glob, json
samples = sorted((int(p.split("-")[1][:-5]), json.load(open(p))) for p in glob.glob("a/state-*.json"))
memory = [(f, s) for f, s in samples if s.get("screen") == "memory"]
assert memory, "never the memory game"
first_frame, first = memory[0]
assert first["currentLevel"] == 6, first["currentLevel"]
assert not any(s.get("screen") == "catch" for f, s in samples if f < first_frame)
cards = first["bonusGame"]["cards"]
assert len(cards) == 16, len(cards)
playing = [f for f, s in memory if s["bonusGame"]["previewing"] == 0][0]
print(playing, first["score"])
by_value = {}
for card in cards:
    by_value.setdefault(card["value"], []).append(card)
for group in by_value.values():
    for a, b in zip(group[0::2], group[1::2]):
        print(a["x"] + 16, a["y"] + 16, b["x"] + 16, b["y"] + 16)
PY
read -r PLAY SCORE_BEFORE < memory.txt
# Each card: move there, hold the button six frames, let go.
tail -n +2 memory.txt | awk -v f="$PLAY" '{
    printf "%d mouse %d %d\n%d click left 6\n", f, $1, $2, f + 1
    printf "%d mouse %d %d\n%d click left 6\n", f + 10, $3, $4, f + 11
    f += 20 }' > pairs.txt
# From the end of the memory game on, a state every frame: the catch game's
# first frame must be known exactly, so the third run can leave it alone
# while keeping the click that closed its announcement.
python3 make_script.py $LAST "$((PLAY + 200))" "$((PLAY - 10))-$((PLAY + 200))" < pairs.txt > b.script
play b b.script

python3 - "$SCORE_BEFORE" > catch.txt <<'PY' || fail "memory played perfectly"
import glob, json, sys
before = int(sys.argv[1])
samples = sorted((int(p.split("-")[1][:-5]), json.load(open(p))) for p in glob.glob("b/state-*.json"))
# The result box is still part of the game: its state shows the points.
memory = [s for f, s in samples if s.get("bonusGame", {}).get("kind") == "memory"]
last = memory[-1]["bonusGame"]
assert last["pairs"] == 8 and last["attempts"] == 8, last
assert memory[-1]["score"] == before + 1000, (before, memory[-1]["score"])
catch = [(f, s) for f, s in samples if s.get("screen") == "catch"]
assert catch, "never the catch game"
assert catch[0][1]["currentLevel"] == 11, catch[0][1]["currentLevel"]
print(catch[0][0], catch[0][1]["score"])
PY
read -r CATCH SCORE_AT_CATCH < catch.txt
python3 make_script.py $LAST $LAST "$((PLAY - 10))-$((PLAY + 200))" "$CATCH-$((CATCH + 960))" \
    < pairs.txt > c.script
play c c.script
python3 - "$SCORE_AT_CATCH" <<'PY' || fail "catch game left alone"
import glob, json, sys
before = int(sys.argv[1])
samples = sorted((int(p.split("-")[1][:-5]), json.load(open(p))) for p in glob.glob("c/state-*.json"))
catch = [s for f, s in samples if s.get("screen") == "catch"]
game = catch[-1]["bonusGame"]
assert game["hits"] == 0 and game["targetsSpawned"] > 0, game
assert catch[-1]["score"] == before, (before, catch[-1]["score"])
after = [s for f, s in samples if s.get("screen") != "catch" and s["currentLevel"] == 11]
after = [s for s in after if s["clock"] > catch[-1]["clock"]]
assert after, "nothing after the catch game"
# No level 11 here: the game has reached its end.
assert after[-1]["gameState"] == 5, after[-1]["gameState"]
PY
echo "ok"
