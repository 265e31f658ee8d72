#!/bin/sh
# Checks every game sound in a folder against content/audio/manifest.txt: duration per kind,
# peak below full scale, valid Ogg Vorbis. Prints one line per file; non-zero exit on failure.
#   tools/audio/check_audio.sh [RUN_MUSIC_DIR] [AUDIOCHECK_BINARY]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
dir=${1:-$repo/build/run/music}
checker=${2:-}
if [ -z "$checker" ]; then
    for candidate in "$repo/build/content/audio/tools/audiocheck" "/tmp/audiobuild/tools/audiocheck"; do
        if [ -x "$candidate" ]; then checker=$candidate; break; fi
    done
fi
if [ -z "$checker" ]; then
    echo "audiocheck not built: build the 'audio' target first, or pass its path as the second argument" >&2
    exit 2
fi
exec "$checker" "$repo/content/audio/manifest.txt" "$dir"
