# The rules pinned down: level 1 played by its solution at seed 1 ends in
# exactly the state checked in next to this test, field by field. A change
# that moves any number (score, walkers, goals, clock, particles) fails here
# and must be looked at; an intended one updates the expected file.
# PINNED_UPDATE=1 writes the expected file from this run instead.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
EXPECTED="$TESTS/fixtures/pinned/level1_seed1.json"
solution="$RUN_DIR/../solutions/1.script"
[ -f "$solution" ] || fail "no solution script for level 1"
quit=$(awk '$2 ~ /^quit/ { print $1 }' "$solution")
[ -n "$quit" ] || fail "the solution of level 1 never quits"
cd "$WORK"
{ awk '$2 !~ /^quit/' "$solution"; echo "$quit state final.json"; echo "$quit quit"; } |
    sort -s -n -k1,1 > play.script
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --level 1 \
    --script play.script > run.log 2>&1 || fail "exit $?: $(tail -3 run.log)"
[ -s final.json ] || fail "no state written"
if [ "${PINNED_UPDATE:-0}" = 1 ]; then
    python3 -c 'import json, sys; json.dump(json.load(open(sys.argv[1])), open(sys.argv[2], "w"), indent=1); open(sys.argv[2], "a").write("\n")' final.json "$EXPECTED"
    echo "updated $EXPECTED"
    exit 0
fi
python3 - "$EXPECTED" final.json <<'PY' || fail "the state after level 1 changed"
import json, sys
expected = json.load(open(sys.argv[1]))
actual = json.load(open(sys.argv[2]))

def differences(path, want, got):
    if isinstance(want, dict) and isinstance(got, dict):
        for key in sorted(set(want) | set(got)):
            if key not in got:
                yield f"{path}{key}: missing"
            elif key not in want:
                yield f"{path}{key}: new field, {got[key]!r}"
            else:
                yield from differences(f"{path}{key}.", want[key], got[key])
    elif isinstance(want, list) and isinstance(got, list) and len(want) == len(got):
        for i, (w, g) in enumerate(zip(want, got)):
            yield from differences(f"{path}{i}.", w, g)
    elif want != got:
        yield f"{path.rstrip('.')}: expected {want!r}, got {got!r}"

found = list(differences("", expected, actual))
for line in found:
    print(line)
sys.exit(1 if found else 0)
PY
echo "ok"
