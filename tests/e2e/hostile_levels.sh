# Level files are outside input. Each of these loads (or is refused) and is
# played and drawn for a while without a crash: absurd colours, directions,
# kinds and frames, targets off the grid, teleporters bouncing between each
# other, switches aiming everywhere, a truncated file and plain noise.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
python3 - <<'PY'
import os, random

def level(records, width=8, height=4, tiles=1):
    lines = ["back_1", "0", "1", str(width), str(height)]
    for x in range(width):
        for y in range(height):
            lines += ["0", str(tiles if 0 < y < height - 1 else 0)]
    lines.append(str(len(records)))
    for r in records:
        tipo, x, y, p1, p2, p3 = r[:6]
        valore = r[6] if len(r) > 6 else 0
        actions = r[7] if len(r) > 7 else []
        lines += [str(v) for v in (x, y, 0, 0, tipo, 0, 0, valore, 0, p1, p2, p3, 0, 0, 0, len(actions))]
        for a in actions:
            lines += [str(a[0]), "0", "0"] + [str(v) for v in a[1:]]
    return "".join(l + "\r\n" for l in lines).encode("latin-1")

base = (2, 6, 1, 1, 0, 0)
cases = {
    "colours": [(1, 1, 1, 2, 77, 300), (1, 1, 2, 2, -4, 300), (2, 6, 1, 99, 0, 0), (2, 6, 2, -1, 0, 0),
                (6, 3, 1, 42, 0, 0), (6, 4, 2, -9, 0, 0)],
    "directions": [(1, 1, 1, 9, 1, 300), (1, 2, 1, -3, 1, 300), (3, 4, 1, 0, 0, 77), base],
    "kinds": [(1, 1, 1, 2, 1, 300), (7, 3, 1, 55, 0, 0), (7, 4, 1, 2, -100, -100), (8, 5, 1, 0, 0, 0, 999),
              (8, 5, 2, 0, 0, 0, -7), (42, 2, 2, 1, 1, 1), (-1, 2, 2, 1, 1, 1), base],
    "off_grid": [(1, 1, 1, 2, 1, 200), (1, 99, 99, 2, 1, 200), (3, 3, 1, -5, 9999, 2), (2, -1, -1, 1, 0, 0), base],
    "bouncing": [(1, 1, 1, 2, 1, 200), (3, 2, 1, 5, 1, 2), (3, 5, 1, 2, 1, 4), base],
    "switches": [(1, 1, 1, 2, 1, 200), (4, 2, 1, 0, 0, 0, 0,
                 [(a, 60, -60, 99, 5, 5) for a in range(0, 20)] + [(16, 3, 1, 9999, 0, 0), (14, 3, 2, -9, -9, 9)]),
                 base],
    "tiny_interval": [(1, 1, 1, 2, 1, 0), (1, 1, 2, 4, 1, -1000), base],
}
os.makedirs("hostile", exist_ok=True)
for name, records in cases.items():
    open("hostile/%s.map" % name, "wb").write(level(records))
whole = level(cases["switches"])
open("hostile/truncated.map", "wb").write(whole[: len(whole) * 2 // 3])
random.seed(7)
open("hostile/noise.map", "wb").write(bytes(random.randrange(256) for _ in range(4000)))
open("hostile/wide_tiles.map", "wb").write(level([base], tiles=123456))
PY
printf '1 mouse 320 200\n'  > play.script
for f in 20 60 100 140 180 220 260 300; do printf '%s click left\n%s mouse 122 445\n' "$f" "$f"; done >> play.script
printf '330 state out.json\n340 quit\n' >> play.script
for map in hostile/*.map; do
    name=$(basename "$map" .map)
    rm -f run/maps/*.map out.json
    cp "$map" run/maps/1.map
    "$GAME" --headless --step-ms 16 --seed 3 --data run --level 1 --script play.script \
        > "$name.log" 2>&1 || fail "$name: exit status $?: $(tail -3 "$name.log")"
    [ -s out.json ] || fail "$name: the run ended before its last frame"
done
echo "ok"
