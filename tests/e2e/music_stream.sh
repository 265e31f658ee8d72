# Music is decoded from its file while it plays. A real run under Xvfb with
# SDL's disk audio driver: the title song that starts with the game must
# reach the device and keep sounding, not just its first piece. The real
# clock paces the run, so three seconds of frames give three of sound.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
printf '180 quit\n' > quit.txt
(cd run && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw" \
    in_xvfb "$GAME" --seed 3 --script ../quit.txt) > run.log 2>&1 ||
    fail "the run failed: $(tail -3 run.log)"
[ -s audio.raw ] || fail "no audio was written (was the sound device opened?)"
python3 - audio.raw <<'PY' || fail "the music does not keep playing"
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
window = 4410 * 2  # 0.1 s of stereo at 44.1 kHz
loud = [sum(1 for s in samples[i:i + window] if abs(s) > 64) > window // 10
        for i in range(0, len(samples) - window, window)]
print("".join("#" if w else "." for w in loud))
# The device starts before the sounds are loaded: count from the first
# sounding tenth of a second.
playing = loud[loud.index(True):] if True in loud else []
sys.exit(0 if len(playing) >= 10 and sum(playing) >= len(playing) * 9 // 10 else 1)
PY
echo "ok"
