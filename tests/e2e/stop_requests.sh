# Closing always closes. During play the first close request opens the
# pause menu; a second one, one on the pause menu, or SIGTERM, SIGINT and
# SIGHUP on any screen end the game at once with status 0, the profile
# saved as the pause would save it. A windowed game under Xvfb takes
# SIGTERM mid-level the same way.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/profile_tools.inc"
. "$TESTS/e2e/menu_rows.inc"
copy_run_folder
cd "$WORK"
player_folder run 1 777
cp -R run clean

fresh() {  # the player's folder as before each run, its profile dated long ago
    rm -rf run/user
    cp -R clean/user run/user
    touch -d "2000-01-01" run/user/ANN.user
}

saved_since_start() {
    [ "$(stat -c %Y run/user/ANN.user)" -gt 946771200 ] || fail "$1: the profile was not saved"
    [ "$(profile_field run/user/ANN.user 2)" = 1 ] || fail "$1: the profile lost its level"
    [ "$(profile_field run/user/ANN.user 1)" -ge 777 ] || fail "$1: the profile lost its score"
}

# START on the title (the player's game at level 1), a click that puts away
# the level's first hint, then the requests.
headless_run() {  # NAME SCRIPT-TAIL
    fresh
    : > "$1.script"
    click_row run "$1.script" 10 START
    { echo "40 mouse 320 60"; echo "40 click left 5"
      echo "60 state $1-play.json"; printf '%s\n' "$2"
      echo "400 state $1-still.json"; echo "402 quit"; } >> "$1.script"
    status=0
    timeout 60 "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script "$1.script" \
        > "$1.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "$1: exit status $status: $(tail -3 "$1.log")"
    python3 -c "import json,sys; assert json.load(open('$1-play.json'))['screen'] == 'play'" ||
        fail "$1: not in play"
}

# Two requests in one frame: the second ends the game; nothing after runs.
headless_run twice "100 close
100 close"
[ ! -e twice-still.json ] || fail "two close requests did not end the game"
saved_since_start "two close requests"

# One request pauses; another on the pause menu ends the game.
headless_run pause "100 close
110 state pause-menu.json
120 close"
python3 -c "import json; assert json.load(open('pause-menu.json'))['screen'] == 'pause'" ||
    fail "a close request during play did not pause"
[ ! -e pause-still.json ] || fail "a close request on the pause menu did not end the game"
saved_since_start "close on the pause menu"

# Signals on the title and in play, headless at the real pace.
for signal in INT HUP TERM; do
    fresh
    rm -rf states && mkdir states
    frame=5
    while [ "$frame" -le 3000 ]; do echo "$frame state states/$frame.json"; frame=$((frame + 5)); done > live.script
    { echo "20 mouse 320 176"; echo "20 click left 5"; echo "60 mouse 320 60"; echo "60 click left 5"; } >> live.script
    "$GAME" --headless --no-draw --seed 1 --data run --script live.script > "sig$signal.log" 2>&1 &
    game=$!
    for _ in $(seq 100); do [ -e states/150.json ] && break; sleep 0.1; done
    [ -e states/150.json ] || { kill -9 "$game"; fail "SIG$signal: the game did not get going"; }
    kill "-$signal" "$game"
    status=0
    wait "$game" || status=$?
    [ "$status" = 0 ] || fail "SIG$signal: exit status $status"
    # The signal ended the run, not the script: its last frames never came.
    [ ! -e states/3000.json ] || fail "SIG$signal: the game played on to the script's end"
    saved_since_start "SIG$signal"
done

# A real window mid-level: SIGTERM, as a logout sends.
fresh
rm -rf states && mkdir states
cat > drive.sh <<'DRIVE'
set -eu
SDL_AUDIODRIVER=dummy "$1" --seed 3 --data run --script live.script > window.log 2>&1 &
game=$!
. "$2"
timeout 30 xdotool search --sync --onlyvisible --name Zorvinks > /dev/null
for _ in $(seq 300); do [ -e states/150.json ] && break; sleep 0.1; done
snapshot window-play.json
kill -TERM "$game"
status=0
wait "$game" || status=$?
echo "$status" > window-exit.txt
DRIVE
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" sh drive.sh "$GAME" "$TESTS/e2e/window_states.inc" ||
    fail "driving the window: $(tail -3 window.log)"
python3 -c "import json; assert json.load(open('window-play.json'))['screen'] == 'play'" ||
    fail "the window was not in play"
read -r status < window-exit.txt
[ "$status" = 0 ] || fail "the window: exit status $status"
[ ! -e states/3000.json ] || fail "the window played on to the script's end"
saved_since_start "the window"
echo "ok"
