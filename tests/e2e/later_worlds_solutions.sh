# Every level of worlds 1-4 (11-50) is won by its solution at one seed, with
# every life kept; two more seeds run in later_worlds_solutions_slow.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/solutions.inc"
levels=$(ls "$RUN_DIR/maps" | sed -n 's/^\([0-9]*\)\.map$/\1/p' | awk '$1 > 10 && $1 <= 50' | sort -n)
[ -n "$levels" ] || fail "no level after world 0 was built"
play_solutions "$levels" "1"
