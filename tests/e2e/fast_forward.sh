# Fast forward changes how soon a level ends, never how it ends: level 1
# played by its solution at seed 1, once as it is and once with F held from
# just after the last placement, is won with the same walkers and level time
# in about a third of the frames, and its report gives the same score and
# lives. A press on the bar's fast-forward button lights it (a held click
# toggles once) and a second press puts it out.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
solution="$RUN_DIR/../solutions/1.script"
[ -f "$solution" ] || fail "no solution script for level 1"
last_place=$(awk '$2 == "place" { last = $1 } END { print last }' "$solution")
[ -n "$last_place" ] || fail "the solution of level 1 places nothing"
cd "$WORK"

# Runs level 1 by its solution plus the lines given on stdin, writing a
# state every 4 frames; prints the first
# frame at which the level is complete.
quit=$(awk '$2 ~ /^quit/ { print $1 }' "$solution")
[ -n "$quit" ] || fail "the solution of level 1 never quits"
play_level1() {
    name="$1"
    mkdir -p "$name"
    { awk '$2 !~ /^quit/' "$solution"
      cat
      seq 4 4 "$quit" | awk -v d="$name" '{ print $1 " state " d "/s" $1 ".json" }'
      echo "$quit quit"; } | sort -s -n -k1,1 > "$name.script"
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 \
        --script "$name.script" > "$name.log" 2>&1 || fail "$name: exit $?: $(tail -3 "$name.log")"
    python3 - "$name" <<'PY'
import json, os, sys
d = sys.argv[1]
for frame in sorted(int(f[1:-5]) for f in os.listdir(d) if f.startswith("s")):
    if json.load(open(f"{d}/s{frame}.json"))["levelComplete"] == 1:
        print(frame)
        break
else:
    print("none")
PY
}

normal_frame=$(: | play_level1 normal)
[ "$normal_frame" != none ] || fail "level 1 was not won without fast forward"
# F goes up before the solution's clicks carry on through the report.
first_click=$(awk -v p="$last_place" '$1 > p && $2 == "click" { print $1; exit }' "$solution")
fast_frame=$(printf '%s hold f\n%s release f\n' "$((last_place + 1))" "$((first_click - 1))" |
    play_level1 fast)
[ "$fast_frame" != none ] || fail "level 1 was not won with fast forward"

python3 - "$normal_frame" "$fast_frame" "$last_place" <<'PY' ||
import json, os, sys
normal_frame, fast_frame, start = (int(v) for v in sys.argv[1:4])

def states(d):
    frames = sorted(int(f[1:-5]) for f in os.listdir(d) if f.startswith("s"))
    return [json.load(open(f"{d}/s{f}.json")) for f in frames]

def next_level(d):
    """The first state in level 2's play: level 1's report is over."""
    for state in states(d):
        if state["currentLevel"] == 2 and state["screen"] == "play":
            return state
    sys.exit(f"{d}: level 2 never started")

at_win = [json.load(open(f"{d}/s{f}.json")) for d, f in (("normal", normal_frame), ("fast", fast_frame))]
after = [next_level(d) for d in ("normal", "fast")]
for when, (normal, fast), keys in (
        ("when won", at_win, ("score", "lives", "walkersArrived", "walkersLost", "lastLevelTime")),
        ("after the report", after, ("score", "lives"))):
    for key in keys:
        if normal[key] != fast[key]:
            sys.exit(f"{when}, {key}: {normal[key]} without fast forward, {fast[key]} with it")
# Three frames of play per frame shown, give or take the 4-frame sampling.
expected = start + (normal_frame - start) / 3
if abs(fast_frame - expected) > 6:
    sys.exit(f"with fast forward the level was won at frame {fast_frame}, not about {expected:.0f}")
PY
    fail "fast forward changed the level's outcome"

# The button: a click held 6 frames lights it once, a second click puts it
# out; with nothing held the dump says so.
cat > button.script <<'S'
1 mouse 320 200
10 click left
25 click left
60 mouse 615 462
61 click left 6
80 state on.json
100 click left 6
120 state off.json
121 quit
S
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 \
    --script button.script > button.log 2>&1 || fail "button: exit $?"
python3 - <<'PY' || fail "the fast-forward button does not toggle"
import json, sys
on, off = json.load(open("on.json")), json.load(open("off.json"))
if on["fastForward"] != 1 or off["fastForward"] != 0:
    sys.exit(f"after one click {on['fastForward']}, after two {off['fastForward']}")
if on["gameState"] != 1 or off["gameState"] != 1:
    sys.exit("a press on the fast-forward button left play")
PY
echo "ok"
