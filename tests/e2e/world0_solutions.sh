# Every level of world 0 is won by the solution the level build wrote for
# it, at several seeds (random spawner directions and dropped items differ),
# with every life kept: the game ends up playing the next level.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
SOLUTIONS="$RUN_DIR/../solutions"
cd "$WORK"
for level in 1 2 3 4 5 6 7 8 9 10; do
    [ -f "run/maps/$level.map" ] || fail "level $level was not built"
    solution="$SOLUTIONS/$level.script"
    [ -f "$solution" ] || fail "no solution script for level $level"
    quit=$(awk '$2 ~ /^quit/ { print $1 }' "$solution")
    [ -n "$quit" ] || fail "the solution of level $level never quits"
    # The clicks after the win go on for a while, long enough for the next
    # level to be lost in turn, so the state is sampled every 30 frames.
    { awk '$2 !~ /^quit/' "$solution"
      frame=30
      while [ "$frame" -lt "$quit" ]; do echo "$frame state state-$frame.json"; frame=$((frame + 30)); done
      echo "$quit quit"; } | sort -s -n -k1,1 > play.script
    for seed in 1 2 3; do
        rm -f state-*.json
        "$GAME" --headless --no-draw --step-ms 16 --seed "$seed" --data run --level "$level" \
            --script play.script > run.log 2>&1 || fail "level $level seed $seed: exit $?: $(tail -3 run.log)"
        python3 - "$level" <<'PY' || fail "level $level seed $seed"
import glob, json, sys
level = int(sys.argv[1])
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
assert samples, "no state written"
# Playing the next level: the win counted, the report dismissed, all lives.
reached = [f for f, s in samples if s["currentLevel"] == level + 1 and s["levelComplete"] == 0]
assert reached, "never playing level %d; last state %r" % (level + 1, samples[-1][1])
before = [s for f, s in samples if f <= reached[0]]
lost = [s["lives"] for s in before if s["lives"] < 3]
assert not lost, "a life was lost on the way: %r" % before[-1]
PY
    done
done
echo "ok"
