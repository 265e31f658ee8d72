# With DEBUG the game writes game/<date>_log.txt, CR LF lines with a time
# prefix, in start-up order, and echoes each text to standard output.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
printf '10 state s.json\n20 quit\n' > s.txt
(cd run && "$GAME" DEBUG --headless --step-ms 16 --script ../s.txt > ../out.txt 2>&1) || fail "exit status"
log="run/game/$(LC_ALL=C date '+%d %b %Y')_log.txt"
[ -f "$log" ] || fail "no log file $log"
python3 - "$log" out.txt <<'PY' || fail "log contents"
import re, sys
raw = open(sys.argv[1], 'rb').read()
assert raw.endswith(b'\r\n'), 'lines must end with CR LF'
lines = raw.decode('latin-1').split('\r\n')[:-1]
texts = []
for line in lines:
    m = re.match(r'^\d\d:\d\d:\d\d : (.*)$', line)
    assert m, 'no time prefix: %r' % line
    texts.append(m.group(1))
assert texts[0].startswith('LOG FILE: '), texts[0]
assert texts[1] == '-' * 46, texts[1]
order = ['Loading gfx - start', 'Loading gfx - finish', 'Video mode..0', 'Start graphics : 0']
positions = []
for wanted in order:
    hits = [i for i, t in enumerate(texts) if t.startswith(wanted)]
    assert hits, 'missing line: ' + wanted
    positions.append(hits[0])
assert positions == sorted(positions), 'out of order: %r' % positions
assert any(t.startswith('IMAGE gfx/player_1.png Loaded!') for t in texts), 'no IMAGE Loaded! line'
echoed = open(sys.argv[2], 'rb').read().decode('latin-1')
assert 'Loading gfx - start' in echoed, 'not echoed to standard output'
PY
grep -q '"gameState"' run/s.json || fail "state has no gameState"
echo "ok"
