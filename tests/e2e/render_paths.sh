# Under Xvfb the OpenGL renderer and the software canvas (both forced with
# ZORVINKS_RENDERER) must show the same picture: the test scene with its
# turned, scaled and faded sprites, the game's title screen, and the first
# level's play field under its stretched hint scroll. Filtered
# scaling may round differently, so a small difference is allowed, but
# nothing may move or change colour. With DEBUG the chosen path is printed.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
printf '1 mouse 320 240\n30 shot scene_%s.png\n31 quit\n' software > scene_software.txt
printf '1 mouse 320 240\n30 shot scene_%s.png\n31 quit\n' opengl > scene_opengl.txt
printf '1 mouse 300 200\n40 shot title_%s.png\n41 quit\n' software > title_software.txt
printf '1 mouse 300 200\n40 shot title_%s.png\n41 quit\n' opengl > title_opengl.txt
for path in software opengl; do
    printf '1 mouse 200 300\n40 shot hint_%s.png\n41 quit\n' $path > hint_$path.txt
done
for path in software opengl; do
    ZORVINKS_RENDERER=$path SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --test-scene --step-ms 16 \
        --seed 7 --data run --script "scene_$path.txt" DEBUG > "scene_$path.log" 2>&1 ||
        fail "test scene, $path"
    (cd run && ZORVINKS_RENDERER=$path SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --step-ms 16 \
        --seed 7 --script "../title_$path.txt") > "title_$path.log" 2>&1 || fail "title, $path"
    (cd run && ZORVINKS_RENDERER=$path SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --level 1 \
        --step-ms 16 --seed 7 --script "../hint_$path.txt") > "hint_$path.log" 2>&1 ||
        fail "hint scroll, $path"
done
grep -q "Display: software canvas" scene_software.log || fail "software path not reported"
grep -q "Display: renderer opengl" scene_opengl.log || fail "OpenGL path not reported"
python3 - scene_software.png scene_opengl.png run/title_software.png run/title_opengl.png \
    run/hint_software.png run/hint_opengl.png <<'PY' ||
import sys, zlib, struct
def pixels(path):
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    width = height = 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos+8])
        body = data[pos+8:pos+8+length]
        if kind == b'IHDR': width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        if kind == b'IDAT': idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6), (path, depth, colour)
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[j] for j in range(stride) if j % bpp < 3)); prev = line
    return width, height, b''.join(rows)
for software, opengl in zip(sys.argv[1::2], sys.argv[2::2]):
    (w1, h1, a), (w2, h2, b) = pixels(software), pixels(opengl)
    assert (w1, h1) == (w2, h2) == (640, 480), (software, w1, h1, w2, h2)
    diffs = [abs(x - y) for x, y in zip(a, b)]
    off = sum(1 for d in diffs if d > 24) / len(diffs)
    mean = sum(diffs) / len(diffs)
    print(software, "channels off by more than 24:", off, "mean difference:", mean)
    assert len(set(a[i:i+3] for i in range(0, len(a), 3 * 97))) > 8, software + " is nearly one colour"
    assert off < 0.005 and mean < 1.0, software
PY
    fail "the two paths show different pictures"
echo "ok"
