# A malformed script stops the program before the game starts and names the line.
. "$(dirname "$0")/common.inc" "$@"
cd "$WORK"
printf '1 mouse 10 10\n# comment\n3 jump 4\n5 quit\n' > bad.txt
if "$GAME" --headless --step-ms 16 --script bad.txt > out.txt 2>&1; then
    fail "bad script accepted"
fi
grep -q "line 3" out.txt || fail "error does not name line 3: $(cat out.txt)"
printf '1 mouse ten 10\n' > bad2.txt
if "$GAME" --headless --script bad2.txt > out2.txt 2>&1; then fail "bad number accepted"; fi
grep -q "line 1" out2.txt || fail "error does not name line 1: $(cat out2.txt)"
echo "ok"
