# make install into a staging folder (DESTDIR), then the installed files are
# checked by the desktop's own validators, and the installed program, started
# from another folder as a new player, keeps the profile and the log in
# $XDG_DATA_HOME/zorvinks and writes nowhere else.
# Usage: install_tree.sh BUILD_DIR WORK_DIR TESTS_DIR
set -eu
BUILD="$1"
WORK="$2"
TESTS="$3"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$TESTS/install/new_player.inc"
rm -rf "$WORK"
mkdir -p "$WORK"
cd "$WORK"
root="$WORK/root"
prefix="$root/opt/zorvinks"
DESTDIR="$root" cmake --install "$BUILD" --prefix /opt/zorvinks > install.log ||
    fail "install: $(tail -3 install.log)"

id=io.github.zorvinks.Zorvinks
share="$prefix/share"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop file"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" > appstream.log 2>&1 ||
    fail "metainfo: $(cat appstream.log)"
for size in 64 128 256; do
    icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $4 + $3 * 256, $8 + $7 * 256}')" = "$size $size" ] ||
        fail "icon $icon is not $size x $size"
done
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
grep -q '<screenshot type="default">' "$share/metainfo/$id.metainfo.xml" || fail "no screenshots listed"
for shot in "$share"/doc/zorvinks/screenshots/*.png; do
    [ "$(od -An -tu1 -j16 -N8 "$shot" | awk '{print $4 + $3 * 256, $8 + $7 * 256}')" = "640 480" ] ||
        fail "screenshot $shot"
done
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/zorvinks.6" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"
[ ! -e "$share/zorvinks/user" ] || fail "the players' folder was installed"
# "Show me" plays the levels' solutions, installed beside the maps.
for map in "$share"/zorvinks/maps/[0-9]*.map; do
    n=$(basename "$map" .map)
    [ -s "$share/zorvinks/solutions/$n.script" ] || fail "no solution installed for level $n"
done

# A new player, started from an empty folder, with a home of its own.
find "$root" -exec stat -c '%n %s %Y' {} + | sort > before.txt
mkdir elsewhere home
new_player_script "$share/zorvinks" "$BUILD/solutions/1.script" play.script "$WORK/states"
(cd elsewhere && env HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg" SDL_AUDIODRIVER=dummy \
    "$prefix/bin/zorvinks" DEBUG --headless --no-draw --step-ms 16 --seed 1 \
    --script "$WORK/play.script" > "$WORK/run.log" 2>&1) || fail "run: $(tail -5 run.log)"
check_new_player "$WORK/xdg/zorvinks" "$WORK/states"
log="$WORK/xdg/zorvinks/game/$(LC_ALL=C date '+%d %b %Y')_log.txt"
[ -s "$log" ] || fail "no log in the user folder: $(ls -R xdg)"
[ -z "$(ls -A elsewhere)" ] || fail "wrote into the start folder: $(ls -A elsewhere)"
[ -z "$(ls -A home)" ] || fail "wrote into the home despite XDG_DATA_HOME: $(ls -RA home)"
find "$root" -exec stat -c '%n %s %Y' {} + | sort > after.txt
cmp -s before.txt after.txt || fail "wrote under the prefix: $(diff before.txt after.txt | head -5)"
echo "ok"
