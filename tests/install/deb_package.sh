# The Debian package as a player gets it: built from the install tree,
# installed with apt-get, started as `zorvinks` from /tmp under Xvfb by a
# new player who plays level 1; the profile lands in ~/.local/share/zorvinks,
# nothing changes under /usr, and the package removes cleanly.
# Usage: deb_package.sh BUILD_DIR WORK_DIR TESTS_DIR
set -eu
BUILD="$1"
WORK="$2"
TESTS="$3"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIPPED: $*"
    exit 77
}
. "$TESTS/install/new_player.inc"

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
else
    skip "installing a package needs root or passwordless sudo"
fi
if dpkg-query -W -f='${Status}' zorvinks 2>/dev/null | grep -q "ok installed"; then
    skip "a zorvinks package is installed already; this test leaves it alone"
fi

rm -rf "$WORK"
mkdir -p "$WORK"
cd "$WORK"
package=$(sh "$TESTS/../scripts/make-deb.sh" "$BUILD" "$WORK") || fail "make-deb"
depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libfreetype6 libvorbisfile3; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done

apt() {
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120 "$@" \
        > "$WORK/apt.log" 2>&1 || fail "apt-get $1: $(tail -5 "$WORK/apt.log")"
}
remove_package() {
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120 \
        remove zorvinks > /dev/null 2>&1 || true
}
trap remove_package EXIT
apt install "./$(basename "$package")"
# Debian's games live in /usr/games, on the PATH of a desktop session.
export PATH="$PATH:/usr/games"
[ "$(command -v zorvinks)" = /usr/games/zorvinks ] || fail "zorvinks is not in /usr/games"
snapshot() {
    dpkg -L zorvinks | while read -r file; do
        [ -e "$file" ] && stat -c '%n %s %Y' "$file"
    done
    find /usr/share/zorvinks | sort
}
snapshot > before.txt

# The player's home is a scratch folder, without XDG_DATA_HOME: the default
# user folder under it is used.
mkdir -p home "/tmp/zorvinks-deb-$$"
new_player_script /usr/share/zorvinks "$BUILD/solutions/1.script" play.script "$WORK/states"
(cd "/tmp/zorvinks-deb-$$" && env -u XDG_DATA_HOME HOME="$WORK/home" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" zorvinks --step-ms 16 --seed 1 \
    --script "$WORK/play.script" > "$WORK/run.log" 2>&1) || fail "run: $(tail -5 "$WORK/run.log")"
left=$(ls -A "/tmp/zorvinks-deb-$$")
rmdir "/tmp/zorvinks-deb-$$" 2>/dev/null || true
[ -z "$left" ] || fail "wrote into the start folder: $left"
check_new_player "$WORK/home/.local/share/zorvinks" "$WORK/states"
snapshot > after.txt
cmp -s before.txt after.txt || fail "wrote under /usr: $(diff before.txt after.txt | head -5)"
dpkg --verify zorvinks || fail "installed files changed"

apt remove zorvinks
[ ! -e /usr/games/zorvinks ] && [ ! -e /usr/share/zorvinks ] || fail "files left after removal"
trap - EXIT
echo "ok"
