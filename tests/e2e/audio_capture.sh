# A real (not headless) run under Xvfb with SDL's disk audio driver: the
# sound the scene plays at its start must reach the device as non-silent
# samples, so decoding, conversion and mixing all work end to end.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
printf '60 quit\n' > quit.txt
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" \
    in_xvfb "$GAME" --test-scene --step-ms 16 --data run --script quit.txt || fail "the run failed"
[ -s audio.raw ] || fail "no audio was written (was the sound device opened?)"
python3 - "$WORK/audio.raw" <<'PY' || fail "the captured audio is silent"
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
loud = sum(1 for s in samples if abs(s) > 64)
print("samples:", len(samples), "non-silent:", loud)
sys.exit(0 if loud > 0 else 1)
PY
echo "ok"
