# The display goes away under a running game (the X server ends, as when a
# session is closed): the game must end by itself, on both drawing paths,
# rather than hang at exit waiting on the dead connection.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"
echo "100000 quit" > live.script
for path in software opengl; do
    rm -f display.num
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5> display.num 2> xvfb.log &
    xvfb=$!
    for _ in $(seq 100); do [ -s display.num ] && break; sleep 0.1; done
    [ -s display.num ] || fail "Xvfb did not start: $(tail -2 xvfb.log)"
    export DISPLAY=":$(cat display.num)"
    SDL_AUDIODRIVER=dummy ZORVINKS_RENDERER=$path "$GAME" --data run --level 1 --script live.script \
        > run.log 2>&1 &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --name Zorvinks > /dev/null ||
        fail "no window ($path)"
    sleep 0.5
    # SIGTERM first, as a session's end sends: the game ends in order, or,
    # should it be slow to, the display goes away under it.
    kill "$game"
    sleep 0.5
    kill "$xvfb"
    wait "$xvfb" 2> /dev/null || true
    # A hang is the fault looked for; twenty seconds is far beyond an exit.
    for _ in $(seq 100); do kill -0 "$game" 2> /dev/null || break; sleep 0.2; done
    if kill -0 "$game" 2> /dev/null; then
        kill -9 "$game"
        fail "the game kept running after its display went away ($path)"
    fi
    wait "$game" || true
done
echo "ok"
