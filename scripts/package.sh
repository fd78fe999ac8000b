#!/usr/bin/env bash
# Makes the Debian package as a distribution builds one: the compiler and linker take
# dpkg-buildflags' hardening (fortified functions, stack protector, full RELRO with BIND_NOW),
# the program is stripped and its debug symbols go into a package of their own.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/package); prints the packages' paths.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
build="${1:-build/package}"
[[ "$build" = /* ]] || build="$PWD/$build"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags, _FORTIFY_SOURCE among them, go with the
# compiler's.
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCORVELLINE_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/corvelline*.*deb
(cd "$build" && cpack -G DEB >/dev/null)

# CPack's symbols package lists its file by the staging path, and carries no documents. As
# Debian's own, it gets its sums right and shares the game's documents.
symbols="$(ls "$build"/corvelline-dbgsym_*.ddeb)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -R "$symbols" "$unpacked"
mkdir -p "$unpacked/usr/share/doc"
ln -s corvelline "$unpacked/usr/share/doc/corvelline-dbgsym"
(cd "$unpacked" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$unpacked" "$symbols" >/dev/null
ls "$build"/corvelline*.*deb
