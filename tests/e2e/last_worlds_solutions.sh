# Every level of worlds 5-8 (51-90) is won by its solution at one seed, with
# every life kept, and level 90 ends in the game-complete screen; two more
# seeds run in last_worlds_solutions_slow.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/solutions.inc"
levels=$(ls "$RUN_DIR/maps" | sed -n 's/^\([0-9]*\)\.map$/\1/p' | awk '$1 > 50' | sort -n)
[ -n "$levels" ] || fail "no level after world 4 was built"
play_solutions "$levels" "1"
