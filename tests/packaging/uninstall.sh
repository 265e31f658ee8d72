# make uninstall takes away exactly what make install put there: into a
# staged prefix that already holds shared folders and a file of someone
# else, installed twice (the second time over the first), then uninstalled:
# the tree is as before. A file the player added to a folder of ours stays,
# with the folders that hold it.
# Usage: uninstall.sh BUILD_DIR WORK_DIR SOURCE_DIR
set -eu
BUILD="$1"
WORK="$2"
SOURCE="$3"
. "$(dirname "$0")/common.inc"
enter_fresh_folder "$WORK"
export INSTALL_RECORD="$WORK/record"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
root="$WORK/root"
mkdir -p "$root$prefix/share/applications" "$root$prefix/share/man/man6"
echo "someone else's" > "$root$prefix/share/applications/other.desktop"
snapshot() { (cd "$root" && find . | sort); }
snapshot > before.txt

tree() { sh "$SOURCE/scripts/install-tree.sh" "$1" "$BUILD" "$root" > "$1.log" 2>&1 || fail "$1: $(tail -3 "$1.log")"; }
tree install
tree install
[ -x "$root$prefix/bin/zorvinks" ] || fail "not installed"
[ -n "$(ls "$root$prefix/share/zorvinks/maps")" ] || fail "no levels installed"
tree uninstall
snapshot > after.txt
cmp -s before.txt after.txt || fail "the tree changed: $(diff before.txt after.txt | head -10)"

tree install
mkdir -p "$root$prefix/share/zorvinks/maps"
echo mine > "$root$prefix/share/zorvinks/maps/mine.map"
tree uninstall
[ -f "$root$prefix/share/zorvinks/maps/mine.map" ] || fail "the player's file went"
[ ! -e "$root$prefix/bin/zorvinks" ] || fail "the program stayed"
echo "ok"
