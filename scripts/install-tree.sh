#!/bin/sh
# make install and make uninstall: the install rules of a built tree, and
# their exact undoing. `install` records the files it puts in place and the
# folders it had to make; `uninstall` removes those files and then those
# folders, each only if it is empty, so nothing that was there before goes,
# nor anything the user has put into a folder of ours meanwhile.
# The record is kept in BUILD_DIR/install-record (or $INSTALL_RECORD), apart
# from CMake's own install_manifest.txt, which every `cmake --install` (the
# package build's too) writes anew.
# Usage: install-tree.sh install|uninstall BUILD_DIR [DESTDIR]
set -eu
action="$1"
build="$2"
export DESTDIR="${3-}"
record="${INSTALL_RECORD:-$build/install-record}"
manifest="$record/files"
folders="$record/folders"

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
top="$DESTDIR$prefix"

# Every folder from the root down to and under $top that exists now.
existing_folders() {
    at="$top"
    while [ "$at" != / ] && [ -n "$at" ]; do
        [ -d "$at" ] && echo "$at"
        at=$(dirname "$at")
    done
    [ -d "$top" ] && find "$top" -type d
    return 0
}

case "$action" in
install)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    existing_folders | sort -u > "$work/before"
    cmake --install "$build"
    mkdir -p "$record"
    # CMake lists the files without DESTDIR. Files of an earlier install
    # that this one no longer makes stay listed.
    touch "$manifest"
    sed "s|^|$DESTDIR|" "$build/install_manifest.txt" | sort -u - "$manifest" > "$work/files"
    cp "$work/files" "$manifest"
    existing_folders | sort -u > "$work/after"
    # Folders made by an earlier install stay ours.
    touch "$work/after.ours"
    if [ -f "$folders" ]; then cat "$folders" >> "$work/after.ours"; fi
    comm -13 "$work/before" "$work/after" >> "$work/after.ours"
    sort -u "$work/after.ours" > "$folders"
    ;;
uninstall)
    [ -f "$manifest" ] || { echo "Nothing installed from $build (no $manifest)" >&2; exit 1; }
    while IFS= read -r file; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            rm -f "$file"
            echo "Removed $file"
        fi
    done < "$manifest"
    if [ -f "$folders" ]; then
        # Deepest first, so a folder's own subfolders are gone before it.
        awk '{ print length($0) "\t" $0 }' "$folders" | sort -rn | cut -f2- |
            while IFS= read -r folder; do
                if [ -d "$folder" ] && rmdir "$folder" 2>/dev/null; then
                    echo "Removed $folder/"
                fi
            done
        rm -f "$folders"
    fi
    rm -f "$manifest"
    rmdir "$record" 2>/dev/null || true
    ;;
*)
    echo "usage: install-tree.sh install|uninstall BUILD_DIR [DESTDIR]" >&2
    exit 2
    ;;
esac
