# Every level of world 0 is won by the solution the level build wrote for
# it, at three seeds, with every life kept.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/solutions.inc"
play_solutions "1 2 3 4 5 6 7 8 9 10" "1 2 3"
