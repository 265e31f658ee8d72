# A real run under Xvfb with SDL's disk audio driver, on a corridor whose
# only walker reaches its base after about 600 frames, in a data folder with
# the maps and the arrival sound alone: nothing is heard before the arrival,
# the arrival is heard, and its flash of particles shows in the state.
. "$(dirname "$0")/common.inc" "$@"
cd "$WORK"
mkdir -p data/maps data/music
cp "$RUN_DIR/music/o_go.ogg" data/music/
# Spawner (kind 1) at 1,1 walking right, blue, one walker a 100 s; blue base at 6,1.
python3 "$TESTS/e2e/write_map.py" data/maps/1.map 8 3 "0-7,1" "1,1,1,2,1,100000" "2,6,1,1,0,0"

capture() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$1.raw" \
        in_xvfb "$GAME" --step-ms 16 --seed 1 --data data --level 1 --script "$1.script" \
        > "$1.log" 2>&1 || fail "$1: exit status $?: $(tail -3 "$1.log")"
    [ -s "$1.raw" ] || fail "$1: no audio written (was the sound device opened?)"
}

loud_samples() {
    python3 - "$1" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
print(sum(1 for s in samples if abs(s) > 64))
PY
}

printf '400 state before.json\n550 quit\n' > early.script
capture early
[ "$(loud_samples early.raw)" -eq 0 ] || fail "sound before any arrival"

{ frame=540; while [ "$frame" -lt 700 ]; do echo "$frame state state-$frame.json"; frame=$((frame + 4)); done
  echo "760 quit"; } > arrival.script
capture arrival
[ "$(loud_samples arrival.raw)" -gt 0 ] || fail "the arrival made no sound"
python3 - <<'PY' || fail "particles"
import glob, json
samples = sorted((int(p[6:-5]), json.load(open(p))) for p in glob.glob("state-*.json"))
before = [s for f, s in samples if s["walkersArrived"] == 0]
after = [s for f, s in samples if s["walkersArrived"] == 1]
assert before and after, "the walker did not arrive in the sampled frames"
# Walking raises a little dust; the arrival flash adds a dozen at once.
assert after[0]["particles"] >= before[-1]["particles"] + 6, (before[-1], after[0])
PY
echo "ok"
