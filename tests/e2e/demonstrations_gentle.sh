# Every shipped level's demonstration wins in the gentle game mode, with the
# level's gentle solution where it has one.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/demonstrations.inc"
play_demonstrations 0
