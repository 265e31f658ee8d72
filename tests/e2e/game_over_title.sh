# A player's game that ends with no lives left goes back to the title screen
# (not a frozen picture), and the high-score entry carries the player's name.
# The level's floor ends before the base, so every walker falls.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/menu_rows.inc"
MAP="python3 $TESTS/e2e/write_map.py"
cd "$WORK"
mkdir -p gap/maps gap/user
cp -R "$RUN_DIR/gfx" gap/
$MAP gap/maps/1.map 8 3 "0-3,1;6-7,1" "1,1,1,2,1,800" "2,7,1,1,0,0"
printf 'ANN\r\nenglish\r\n' > gap/user/game.cfg

# START on the title, then the report's OK button every 60 frames; a state
# every 10 frames.
: > gap.script
click_row gap gap.script 10 START 1
{ frame=60
  while [ "$frame" -lt 3000 ]; do
      echo "$frame mouse 320 285"
      echo "$frame click left"
      frame=$((frame + 60))
  done
  frame=20
  while [ "$frame" -lt 3000 ]; do echo "$frame state state-$frame.json"; frame=$((frame + 10)); done
  echo "3000 quit"; } | sort -s -n -k1,1 >> gap.script
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data gap --script gap.script > gap.log 2>&1 \
    || fail "exit status $?: $(tail -3 gap.log)"
python3 - <<'PY' || fail "game over"
import glob, json
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
played = [s for f, s in samples if s["screen"] == "play"]
assert played and played[0]["userName"] == "ANN", "never played as ANN"
after = [s for f, s in samples if s["lives"] <= 0]
assert after, "the game never ended"
final = samples[-1][1]
assert final["screen"] == "title" and final["gameState"] == 3, (final["screen"], final["gameState"])
assert final["menu"] and final["menu"][0]["key"] == "START", final["menu"]
data = open("gap/user/hiscore.dat", "rb").read()
assert b"ANN\r\n" in data, "no high score for ANN"
PY
echo "ok"
