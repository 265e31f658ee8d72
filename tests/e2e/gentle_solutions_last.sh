# Game mode 0 (walkers released 1200 ms later) wins levels 46-90 too: each
# is won by its mode-0 solution, started from the title by a player in that
# mode, at one seed, with every life kept.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/solutions.inc"
levels=$(ls "$RUN_DIR/maps" | sed -n 's/^\([0-9]*\)\.map$/\1/p' | awk '$1 > 45' | sort -n)
[ -n "$levels" ] || fail "no level after level 45 was built"
play_solutions_gentle "$levels" "4"
