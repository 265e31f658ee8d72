# --frame-stats: a run that ends with quit leaves one line per screen it
# showed, with as many intervals as frames it presented there but its first.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
# The hint scroll of level 1 is closed at frame 31; play goes on until 120.
printf '30 mouse 320 300\n31 click left 6\n120 quit\n' > s.txt
"$GAME" --headless --seed 1 --data run --level 1 --script s.txt --frame-stats frames.txt ||
    fail "exit status $?"
[ -s frames.txt ] || fail "no frame figures written"
python3 - <<'PY' || fail "figures: $(cat frames.txt)"
lines = open("frames.txt").read().split("\n")
assert lines[0].split() == ["screen", "frames", "median_ms", "p99_ms", "max_ms", "late",
                            "over_two_periods", "refresh_ms"], lines[0]
rows = {r.split()[0]: r.split()[1:] for r in lines[1:] if r}
assert "play" in rows, rows
frames, median, p99, longest, late, over2, period = rows["play"]
assert 60 <= int(frames) < 120, frames
# Paced at the refresh rate: the median frame lies near one period.
assert abs(float(median) - float(period)) < 8, (median, period)
assert float(median) <= float(p99) <= float(longest), rows["play"]
PY
echo "ok"
