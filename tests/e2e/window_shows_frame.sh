# What the window really shows is the game's own picture, on both drawing
# paths, after frames that changed only a band of rows (the real pointer
# moved by xdotool over the hint scroll, a screen that is otherwise still),
# at the window's first size and again after the window system resized it:
# each window pixel block equals its canvas pixel.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
gcc -O2 -o window_grab "$TESTS/e2e/window_grab.c" -lX11 || fail "cannot build the grabber"
# The hint is closed and the game paused: the pause symbol's glow changes
# a band of rows now and then, the rest stays. Every frame from 200 on is
# saved, the game is stopped, and the window must show one of the last two.
{
    printf '30 mouse 320 300\n31 click left 6\n60 mouse 630 20\n90 key escape\n'
    for frame in $(seq 200 700); do echo "$frame shot shots/$frame.png"; done
    echo "2000 quit"
} > live.script

cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy ZORVINKS_RENDERER=$2 "$1" --data run --level 1 --script live.script > run.log 2>&1 &
game=$!
trap 'kill -9 $game 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Zorvinks | head -1)
# Stops the game once frame $1 is saved, reads the window into $2 and the
# names of the newest frames into $3.
grab_after() {
    for _ in $(seq 600); do [ -s "shots/$1.png" ] && break; sleep 0.05; done
    kill -STOP $game
    sleep 0.3
    ./window_grab "$wid" "$2"
    ls shots | sort -n | tail -3 > "$3"
}
grab_after 300 window.ppm last.txt
kill -CONT $game
# Not a whole multiple of the picture: bars on every side.
xdotool windowsize "$wid" 1000 760
grab_after 600 resized.ppm resized.txt
DRIVE
for path in software opengl; do
    rm -rf shots window.ppm last.txt resized.ppm resized.txt
    mkdir shots
    timeout 120 xvfb-run -a -s "-screen 0 1600x1200x24" sh drive.sh "$GAME" "$path" ||
        fail "driving the window ($path): $(tail -3 run.log)"
    for grab in window:last resized:resized; do
    python3 - "$path" "$TESTS/../tools/art" "${grab%%:*}.ppm" "${grab##*:}.txt" <<'PY' ||
import sys
sys.path.insert(0, sys.argv[2])
from pngio import read_png
data = open(sys.argv[3], "rb").read()
parts = data.split(b"\n", 3)
ww, wh = map(int, parts[1].split())
body = parts[3]
assert "resized" not in sys.argv[3] or (ww, wh) == (1000, 760), "not resized: %dx%d" % (ww, wh)

def differing(name):
    width, height, channels, rows = read_png("shots/" + name)
    factor = min(ww // width, wh // height)
    assert factor >= 1, (ww, wh)
    left, top = (ww - width * factor) // 2, (wh - height * factor) // 2
    bad = 0
    for y in range(height):
        row = rows[y]
        for x in range(width):
            want = bytes(row[x * channels:x * channels + 3])
            for dy in (0, factor - 1):
                at = ((top + y * factor + dy) * ww + left + x * factor + factor - 1) * 3
                if body[at:at + 3] != want:
                    bad += 1
    return bad

# The stop may land between saving a frame and showing it, or while the
# newest picture is still being written.
names = open(sys.argv[4]).read().split()
counts = []
for name in names:
    try:
        counts.append(differing(name))
    except (ValueError, KeyError, IndexError, TypeError, __import__("zlib").error):
        pass
assert counts, names
bad = min(counts)
assert bad == 0, "%d pixels differ from %s (%s, %dx%d)" % (bad, names, sys.argv[1], ww, wh)
PY
        fail "the window does not show the frame ($path, $grab)"
    done
done
echo "ok"
