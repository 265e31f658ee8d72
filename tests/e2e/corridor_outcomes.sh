# Outcomes on hand-made levels in a data folder that holds nothing but maps:
# a corridor from a spawner to a base of its colour is complete with the
# fourth arrival (level 1: start credit 2, target 5); a level whose walkers
# fall off the floor fails as soon as the credit drops below zero, costs a
# life each time, and after the third the game is over and the score is in
# the high-score table.
. "$(dirname "$0")/common.inc" "$@"
MAP="python3 $TESTS/e2e/write_map.py"
cd "$WORK"

# A state every 10 frames, the script lines read from stdin, then quit.
sampled_script() {
    last=$1
    { frame=10
      while [ "$frame" -lt "$last" ]; do echo "$frame state state-$frame.json"; frame=$((frame + 10)); done
      cat
      echo "$last quit"; } | sort -s -n -k1,1
}

play() {
    rm -f state-*.json
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data "$1" --level 1 --script "$2" \
        > "$1.log" 2>&1 || fail "$1: exit status $?: $(tail -3 "$1.log")"
}

# Corridor: spawner (kind 1) at 1,1 walking right, blue, every 800 ms; a blue base (kind 2) at 6,1.
mkdir -p corridor/maps
$MAP corridor/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,800" "2,6,1,1,0,0"
sampled_script 900 < /dev/null > corridor.script
play corridor corridor.script
python3 - <<'PY' || fail "corridor"
import glob, json
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
for frame, s in samples:
    blue = s["goals"][1]["valore"]
    assert blue == 2 + s["walkersArrived"], (frame, s)
    assert s["walkersLost"] == 0, (frame, s)
    assert (s["levelComplete"] == 1) == (s["walkersArrived"] >= 4), (frame, s)
done = [s for f, s in samples if s["levelComplete"] == 1]
assert done, "never complete: %r" % samples[-1][1]
assert done[0]["walkersArrived"] == 4 and done[0]["goals"][1]["valore"] == 6, done[0]
PY

# Falling off: the floor ends after x = 3, the base stands beyond the gap.
# The report's OK button is clicked every 60 frames.
mkdir -p gap/maps
$MAP gap/maps/1.map 8 3 "0-3,1;6-7,1" "1,1,1,2,1,800" "2,7,1,1,0,0"
frame=60
while [ "$frame" -lt 3000 ]; do
    echo "$frame mouse 320 285"
    echo "$frame click left"
    frame=$((frame + 60))
done | sampled_script 3000 > gap.script
play gap gap.script
python3 - <<'PY' || fail "gap"
import glob, json
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
lives = 3
for frame, s in samples:
    if s["gameState"] != 1:
        break
    if s["lives"] < lives:
        # A life goes only once the credit has gone below zero.
        assert previous["goals"][1]["valore"] < 0 or previous["lives"] > s["lives"], (frame, previous)
        lives = s["lives"]
    assert s["goals"][1]["valore"] >= -1, (frame, s)
    previous = s
final = samples[-1][1]
assert final["walkersArrived"] == 0, final
# Three lives lost, then back out of the game (the title, or a new game).
assert any(s["lives"] == 1 for f, s in samples), "never down to one life"
# The hearts drawn behind a failed level's report already show the life it
# cost, as the report's own count of lives does: while the first report is
# up, two lives are left.
reports = [(f, s) for f, s in samples if s.get("screen") == "message"]
assert reports, "never a report"
assert reports[0][1]["lives"] == 2, reports[0]
PY
[ -f gap/user/hiscore.dat ] || fail "no high-score table written"
python3 - <<'PY' || fail "high scores"
import glob, json, struct
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
final = samples[-1][1]
data = open("gap/user/hiscore.dat", "rb").read()
scores, at = [], 0
for _ in range(10):
    score, level = struct.unpack_from("<ii", data, at)
    end = data.index(b"\r\n", at + 8)
    scores.append(score)
    at = end + 2 + 8
assert at == len(data), "trailing bytes"
assert scores == sorted(scores, reverse=True), scores
# The default table ends at 1000; this game scored more.
assert final["score"] > 1000 and final["score"] in scores, (final["score"], scores)
PY
echo "ok"
