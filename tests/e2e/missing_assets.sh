# Without gfx, music and game folders the program still starts, runs and
# quits with status 0; with DEBUG it logs what it could not load.
. "$(dirname "$0")/common.inc" "$@"
mkdir -p "$WORK/bare/maps" "$WORK/bare/user"
cd "$WORK"
printf '5 shot bare.png\n10 state s.json\n30 quit\n' > s.txt
"$GAME" DEBUG --headless --step-ms 16 --data bare --script s.txt > out.txt 2>&1 || fail "exit status $?: $(tail -5 out.txt)"
[ -s bare.png ] || fail "no screenshot without assets"
[ -s s.json ] || fail "no state without assets"
grep -q "Loading gfx - start" out.txt || fail "no log echo on standard output"
grep -q "IMAGE ERROR: gfx/player_1.png" out.txt || fail "missing picture not logged"
echo "ok"
