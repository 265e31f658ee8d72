#!/bin/sh
# Builds the Debian package from a built tree, with the same install rules
# as `make install`, under the prefix /usr.
# Usage: make-deb.sh BUILD_DIR OUT_DIR   (prints the package's path)
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"

source=$(cd "$(dirname "$0")/.." && pwd)
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
# Debian keeps manual pages compressed.
find "$root/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
# Debian keeps games in /usr/games. The game finds its data from there as
# from /usr/bin: ../share/zorvinks.
mkdir -p "$root/usr/games"
mv "$root/usr/bin/zorvinks" "$root/usr/games/zorvinks"
rmdir "$root/usr/bin"
game="$root/usr/games/zorvinks"
# The debugging symbols stay out of the package, as Debian wants.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$game"

# The font comes from Debian's own package: the game's font file is a link
# to it, and its licence is that package's business.
font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
rm -f "$root/usr/share/zorvinks/gfx/zeroes.TTF" "$root/usr/share/zorvinks/gfx/zeroes-LICENSE.txt"
ln -s "../../fonts/truetype/comfortaa/$(basename "$font")" "$root/usr/share/zorvinks/gfx/zeroes.TTF"

# The copyright file names every part's licence; the changelog is Debian's.
doc="$root/usr/share/doc/zorvinks"
mkdir -p "$doc"
rm "$doc/LICENSE" "$doc/COPYING" "$doc/LICENSE.content"
cp "$source/packaging/copyright" "$doc/copyright"
gzip -9n < "$source/packaging/changelog.Debian" > "$doc/changelog.Debian.gz"
# What lintian reports and is right for this package, each with its reason.
mkdir -p "$root/usr/share/lintian/overrides"
cp "$source/packaging/lintian-overrides" "$root/usr/share/lintian/overrides/zorvinks"
# Whatever the umask of the build: files readable by all, the program and
# the folders also searchable.
find "$root/usr" -type d -exec chmod 0755 {} +
find "$root/usr" -type f -exec chmod 0644 {} +
chmod 0755 "$game"

# The libraries the program links, with the versions its symbols need, as
# the Debian tools derive them from the installed packages.
mkdir -p "$work/debian"
printf 'Source: zorvinks\n\nPackage: zorvinks\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "$game" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "no dependencies derived for the program" >&2; exit 1; }
# SDL opens OpenGL itself at run time, so no link shows it.
depends="$depends, libgl1, fonts-comfortaa"

arch=$(dpkg --print-architecture)
version=$(sed -n 's/^Version: //p' "$build/packaging/deb-control")
size=$(du -sk "$root/usr" | cut -f1)
mkdir -p "$root/DEBIAN"
{
    sed '/^Description:/,$d' "$build/packaging/deb-control"
    echo "Architecture: $arch"
    echo "Installed-Size: $size"
    echo "Depends: $depends"
    sed -n '/^Description:/,$p' "$build/packaging/deb-control"
} > "$root/DEBIAN/control"
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2) > "$root/DEBIAN/md5sums"

package="$out/zorvinks_${version}_${arch}.deb"
# The pictures and sounds are compressed already: gzip packs them as
# small as xz would, in a fraction of the time.
dpkg-deb --root-owner-group -Zgzip --build "$root" "$package" >/dev/null
echo "$package"
