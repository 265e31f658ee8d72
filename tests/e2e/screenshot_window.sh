# Under Xvfb the real window backend takes 640 x 480 screenshots that are not
# one colour, and two runs with the same arguments give identical pictures.
# The same script headless gives a 640 x 480 picture as well.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
printf '1 mouse 320 240\n30 shot a.png\n31 quit\n' > shot1.txt
printf '1 mouse 320 240\n30 shot b.png\n31 quit\n' > shot2.txt
printf '1 mouse 320 240\n30 shot h.png\n31 quit\n' > shot3.txt
SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --test-scene --step-ms 16 --seed 7 --data run --script shot1.txt || fail "first run"
SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --test-scene --step-ms 16 --seed 7 --data run --script shot2.txt || fail "second run"
"$GAME" --test-scene --headless --step-ms 16 --seed 7 --data run --script shot3.txt || fail "headless run"
for f in a.png b.png h.png; do
    [ -s "$f" ] || fail "$f missing"
    [ "$(png_size "$f")" = "640 480" ] || fail "$f is $(png_size "$f")"
done
cmp -s a.png b.png || fail "two window runs differ"
python3 - <<'PY' || fail "screenshot is one colour"
import zlib, struct
def colours(path):
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos+8])
        if kind == b'IDAT': idat += data[pos+8:pos+8+length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    return len(set(raw[i:i+3] for i in range(1, min(len(raw), 200000), 7)))
for name in ('a.png', 'h.png'):
    assert colours(name) > 8, name
PY
echo "ok"
