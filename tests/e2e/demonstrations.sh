# Every shipped level's demonstration wins in the normal game mode.
. "$(dirname "$0")/common.inc" "$@"
. "$(dirname "$0")/demonstrations.inc"
play_demonstrations 1
