# The Debian package as a distribution would check it: lintian finds no
# error and no warning; the copyright file is machine-readable and names the
# licence of every part; Debian's changelog is there for the package's
# version, and the metainfo has a release for it; the desktop entry and the
# metainfo pass their validators and speak all five languages; the font is
# the Debian package's.
# Usage: deb_checks.sh BUILD_DIR WORK_DIR SOURCE_DIR
set -eu
BUILD="$1"
WORK="$2"
SOURCE="$3"
. "$(dirname "$0")/common.inc"
enter_fresh_folder "$WORK"
package=$(sh "$SOURCE/scripts/make-deb.sh" "$BUILD" "$WORK") || fail "make-deb"

lintian --fail-on error,warning "$package" > lintian.log 2>&1 ||
    fail "lintian: $(cat lintian.log)"

dpkg-deb -x "$package" root
doc=root/usr/share/doc/zorvinks
copyright="$doc/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
for licence in GPL-3.0+ CC-BY-SA-4.0 CC0-1.0 Expat; do
    grep -q "^License: .*$licence" "$copyright" || fail "no files under $licence in the copyright file"
    grep -qx "License: $licence" "$copyright" || fail "the copyright file lacks the text of $licence"
done
grep -A2 -x 'Files: content/\*' "$copyright" | grep -qx 'License: CC-BY-SA-4.0' ||
    fail "the content is not under CC-BY-SA-4.0"

version=$(dpkg-deb -f "$package" Version)
[ "$(zcat "$doc/changelog.Debian.gz" | head -1 | sed 's/^zorvinks (\([^)]*\)).*/\1/')" = "$version" ] ||
    fail "the changelog's top entry is not for $version"
id=io.github.zorvinks.Zorvinks
metainfo="root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"${version%-*}\"" "$metainfo" || fail "the metainfo has no release ${version%-*}"
grep -q '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' "$metainfo" ||
    fail "the metainfo's project licence"

desktop="root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" > appstream.log 2>&1 ||
    fail "metainfo: $(cat appstream.log)"
for language in de es fr it; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
    done
    for element in name summary p keyword caption; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metainfo has no $element in $language"
    done
done

font=root/usr/share/zorvinks/gfx/zeroes.TTF
[ "$(readlink "$font")" = ../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf ] ||
    fail "the font is not the Debian package's: $(ls -l "$font")"
dpkg-deb -f "$package" Depends | grep -q fonts-comfortaa || fail "no dependency on the font's package"
echo "ok"
