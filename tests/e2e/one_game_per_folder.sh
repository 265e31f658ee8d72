# One game per user folder: while one copy runs, a second copy started on
# the same folder says that the game is already running, ends with status 1
# and writes nothing; a copy on another folder runs as usual. Once the first
# copy has ended, however it ended, the folder is free again.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/profile_tools.inc"
copy_run_folder
cd "$WORK"
player_folder run 4 1200
cp -R run other

mkdir states
frame=5
while [ "$frame" -le 6000 ]; do echo "$frame state states/$frame.json"; frame=$((frame + 5)); done > first.script
"$GAME" --headless --no-draw --seed 1 --data run --script first.script > first.log 2>&1 &
first=$!
trap 'kill -9 $first 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e states/20.json ] && break; sleep 0.1; done
[ -e states/20.json ] || fail "the first copy did not start: $(tail -3 first.log)"

# Everything in the folder but the first copy's states, with contents.
listing() { (cd run && find . -path ./states -prune -o -type f -print | sort | xargs md5sum); }
before=$(listing)
echo "30 quit" > second.script
status=0
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run DEBUG --script second.script \
    > second.log 2>&1 || status=$?
[ "$status" = 1 ] || fail "the second copy: exit status $status: $(tail -3 second.log)"
grep -qx "Zorvinks is already running." second.log || fail "the second copy did not say so: $(cat second.log)"
[ "$(listing)" = "$before" ] || fail "the second copy wrote into the folder"

# Another folder is another game.
status=0
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data other --script second.script \
    > other.log 2>&1 || status=$?
[ "$status" = 0 ] || fail "a copy on another folder: exit status $status: $(tail -3 other.log)"

# A copy killed outright leaves no lock behind.
kill -9 "$first"
wait "$first" 2> /dev/null || true
status=0
"$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script second.script \
    > third.log 2>&1 || status=$?
[ "$status" = 0 ] || fail "after the first copy died: exit status $status: $(tail -3 third.log)"
echo "ok"
