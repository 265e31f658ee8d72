#!/bin/sh
# The circle check the build runs before compiling: the real tree passes, and
# each include that closes a circle of units, added to a copy of it, stops it
# and names the unit.
# usage: circle_check.sh CHECK_SCRIPT SRC_DIR WORK_DIR
set -eu
check=$1
src=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
cp -r "$src" "$work/src"
failures=0

# expect: pass or fail; file: where the include goes, in a copy of src/,
# which is put back afterwards.
try_case() {
    expect=$1 file=$2 line=$3
    if [ -n "$file" ]; then
        cp "$work/src/$file" "$work/saved"
        printf '%s\n' "$line" >>"$work/src/$file"
    fi
    if python3 "$check" "$work/src" 2>"$work/errors"; then got=pass; else got=fail; fi
    [ -z "$file" ] || mv "$work/saved" "$work/src/$file"
    unit=${file%.*}
    if [ "$got" != "$expect" ]; then
        echo "FAIL: '$line' in ${file:-nothing}: expected $expect, got $got"
        cat "$work/errors"
        failures=$((failures + 1))
    elif [ "$got" = fail ] && ! grep -q "circle:.*$unit" "$work/errors"; then
        echo "FAIL: '$line' in $file refused without naming $unit"
        cat "$work/errors"
        failures=$((failures + 1))
    fi
}

while IFS='|' read -r expect file line; do
    try_case "$expect" "$file" "$line"
done <<'CASES'
pass||
fail|shell/world_scenery.cpp|#include "shell/game_state.h"
fail|shell/world_scenery.cpp|#include <shell/game_state.h>
pass|shell/world_scenery.cpp|// #include "shell/game_state.h"
fail|effects/particle_style.cpp|#include "effects/particles.h"
fail|app/demonstration.cpp|#include "app/play_frame.h"
pass|app/state_dump.cpp|#include "app/play_frame.h"
fail|screens/menu.h|#include "screens/title_screen.h"
fail|platform/clock.cpp|#include "platform/display.h"
CASES

[ "$failures" -eq 0 ]
