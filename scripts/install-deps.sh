#!/bin/sh
# Installs the Debian packages that building, running and testing the game
# need, and only those that are missing. Works as root or through sudo.
set -eu

PACKAGES="
build-essential cmake pkg-config git python3
libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev libfreetype-dev
libogg-dev libvorbis-dev
librsvg2-bin fluidsynth fluid-soundfont-gm fonts-comfortaa
googletest libgtest-dev libgmock-dev libbenchmark-dev
clang libclang-rt-dev
xvfb xauth x11-utils libx11-dev libxext-dev xdotool libgl1-mesa-dri locales-all
desktop-file-utils appstream dpkg-dev lintian gettext ccache
"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
