#!/bin/sh
# The layer check the build runs before compiling: the real tree passes, and
# each include in a wrong direction or of a library only platform may use,
# in quotes or angle brackets, added to a copy of it, stops it; so does the
# software renderer reaching the system or the platform door.
# usage: wrong_direction.sh CHECK_SCRIPT SRC_DIR WORK_DIR LAYERS...
set -eu
check=$1
src=$2
work=$3
shift 3

rm -rf "$work"
mkdir -p "$work"
cp -r "$src" "$work/src"
failures=0

# expect: pass or fail; file: where the include goes, in a copy of src/,
# which is put back afterwards.
try_case() {
    expect=$1 file=$2 line=$3
    shift 3
    if [ -n "$file" ]; then
        if [ -f "$work/src/$file" ]; then cp "$work/src/$file" "$work/saved"; else rm -f "$work/saved"; fi
        printf '%s\n' "$line" >>"$work/src/$file"
    fi
    if python3 "$check" "$work/src" "$@" 2>"$work/errors"; then got=pass; else got=fail; fi
    if [ -n "$file" ]; then
        if [ -f "$work/saved" ]; then mv "$work/saved" "$work/src/$file"; else rm -f "$work/src/$file"; fi
    fi
    if [ "$got" != "$expect" ]; then
        echo "FAIL: '$line' in ${file:-nothing}: expected $expect, got $got"
        cat "$work/errors"
        failures=$((failures + 1))
    elif [ "$got" = fail ] && ! grep -q "$file" "$work/errors"; then
        echo "FAIL: '$line' in $file refused without naming the file"
        cat "$work/errors"
        failures=$((failures + 1))
    fi
}

while IFS='|' read -r expect file line; do
    try_case "$expect" "$file" "$line" "$@"
done <<'CASES'
pass||
fail|level/level_files.cpp|#include "play/play_state.h"
fail|shell/game_state.h|#include "level/level_model.h"
fail|effects/particles.h|#include "app/startup.h"
fail|play/walker.cpp|#include "screens/language.h"
fail|screens/message_box.cpp|#include "bonus/bonus_games.h"
pass|bonus/memory_game.cpp|#include "screens/message_box.h"
fail|platform/clock.cpp|#include "shell/game_state.h"
fail|play/hud.cpp|#include <SDL2/SDL.h>
fail|level/new_file.cpp|#include "tools/helper.h"
pass|play/walker.cpp|#include "level/level_model.h"
pass|app/startup.cpp|#include "bonus/bonus_games.h"
pass|platform/clock.cpp|#include <SDL2/SDL.h>
fail|level/level_files.cpp|#include <app/startup.h>
fail|shell/game_state.h|#include <level/level_model.h>
pass|play/walker.cpp|#include <level/level_model.h>
pass|level/level_files.cpp|#include <vector>
fail|play/walker.cpp|#include <X11/Xlib.h>
fail|effects/particles.h|#include <X11/extensions/XShm.h>
fail|shell/game_state.cpp|#include <SDL_mixer.h>
fail|app/startup.cpp|#include "SDL.h"
fail|screens/title_screen.cpp|#include <GL/gl.h>
fail|level/level_files.cpp|#include <zlib.h>
fail|shell/assets.cpp|#include <png.h>
fail|shell/text_drawing.cpp|#include <ft2build.h>
fail|effects/sound.cpp|#include <vorbis/vorbisfile.h>
fail|effects/sound.cpp|#include <ogg/ogg.h>
fail|effects/sound.cpp|#include <alsa/asoundlib.h>
fail|app/main_loop.cpp|#include <sys/shm.h>
fail|shell/game_log.cpp|#include <unistd.h>
pass|platform/x11_shm_target.cpp|#include <X11/Xlib.h>
pass|platform/file.cpp|#include <zlib.h>
fail|platform/canvas/canvas_backend.cpp|#include <SDL.h>
fail|platform/canvas/retained_canvas.cpp|#include <unistd.h>
fail|platform/canvas/frame_tiles.cpp|#include "platform/display.h"
fail|platform/canvas/frame_tiles.cpp|#include <platform/file.h>
pass|platform/canvas/frame_tiles.cpp|#include "platform/draw.h"
pass|platform/display.cpp|#include "platform/canvas/canvas.h"
CASES

[ "$failures" -eq 0 ]
