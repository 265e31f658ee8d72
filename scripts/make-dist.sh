#!/bin/sh
# The source release: zorvinks-VERSION.tar.gz with every file of the
# project (as the working tree has it) under zorvinks-VERSION/, enough to
# build and test offline on a Debian machine with the packages
# scripts/install-deps.sh installs. The same files always give the same
# bytes: names sorted, owner root, times of the last commit.
# Usage: make-dist.sh OUT_DIR   (prints the tarball's path)
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
version=$(sed -n 's/^project(zorvinks VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
name="zorvinks-$version"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # The files under version control; a file deleted but not yet committed
    # is left out.
    git ls-files -z | xargs -0 -n 200 sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' sh \
        > "$work/files"
    stamp=$(git log -1 --format=%ct)
else
    # An unpacked release: everything but what builds and tools make.
    find . \( -name 'build' -o -name 'build-*' -o -name '__pycache__' -o -name po -o -name .git \) \
        -prune -o \( -type f -o -type l \) -print | sed 's|^\./||' > "$work/files"
    stamp=$(stat -c %Y CMakeLists.txt)
fi

tar --create --file="$work/$name.tar" --verbatim-files-from --files-from="$work/files" \
    --transform="s|^|$name/|SH" --sort=name --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go+r,go-w' --mtime="@$stamp" --format=gnu
gzip -9n "$work/$name.tar"
mv "$work/$name.tar.gz" "$out/$name.tar.gz"
echo "$out/$name.tar.gz"
