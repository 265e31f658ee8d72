# The compiler's grid model and the game agree on every level's goal target
# and start credit: the game's, from the state dump right after it loads the
# compiled map; the compiler's, from its rules (read from the game's rule
# table). A level whose model is judged against other targets than the
# game's would be proven won by a model that plays another game.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
# Frames count from the program's start: by frame 30 start-up is over and
# the level named on the command line is in play (the check below says so).
cat > "$WORK/s.txt" <<'SCRIPT'
30 state state.json
31 quit
SCRIPT
cd "$WORK"
count=$(ls run/maps | grep -c '^[0-9]*\.map$')
[ "$count" -gt 0 ] || fail "no compiled maps in $RUN_DIR/maps"
: > game_targets.txt
level=1
while [ "$level" -le "$count" ]; do
    rm -f state.json
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level "$level" --script s.txt \
        > /dev/null || fail "level $level: exit status $?"
    python3 -c 'import json, sys; s = json.load(open("state.json"))
print(sys.argv[1], s["currentLevel"], s["walkerTarget"], s["goalStartCredit"])' "$level" \
        >> game_targets.txt || fail "level $level: no state"
    level=$((level + 1))
done
python3 - "$TESTS/../tools/levels" <<'PY' || fail "the compiler's targets differ from the game's"
import sys
sys.path.insert(0, sys.argv[1])
from levelc.rules import level_targets
wrong = []
rows = [line.split() for line in open("game_targets.txt")]
for level, shown, target, start in ([int(v) for v in row] for row in rows):
    if shown != level:
        wrong.append("level %d: the game plays level %d" % (level, shown))
    elif level_targets(level) != (target, start):
        wrong.append("level %d: compiler %s, game %s" % (level, level_targets(level), (target, start)))
for line in wrong:
    print(line, file=sys.stderr)
if wrong:
    sys.exit(1)
print("ok  %d levels: the compiler's targets are the game's" % len(rows))
PY
