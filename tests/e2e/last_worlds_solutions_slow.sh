# Levels 51-90 at two more seeds (random spawner directions and dropped
# items differ); seed 1 runs in last_worlds_solutions.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/solutions.inc"
levels=$(ls "$RUN_DIR/maps" | sed -n 's/^\([0-9]*\)\.map$/\1/p' | awk '$1 > 50' | sort -n)
[ -n "$levels" ] || fail "no level after world 4 was built"
play_solutions "$levels" "2 3"
