#!/usr/bin/env bash
# The Debian package: cpack makes it from the system install, its dependencies come from
# dpkg-shlibdeps, and lintian finds no error in it (its warnings are printed).
# Usage: PackageTest.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log") ||
  { cat "$work/cpack.log"; fail "cpack"; }
package="$(ls "$work"/corvelline_*.deb)"
depends="$(dpkg-deb -f "$package" Depends)"
echo "Depends: $depends"
for library in libqt6widgets6 libc6 fonts-wine; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library"
done
dpkg-deb -c "$package" >"$work/contents"
grep -q '\./usr/bin/corvelline -> \.\./lib/corvelline/Corvelline$' "$work/contents" ||
  fail "the package has no usr/bin/corvelline"
grep -q '\./usr/lib/corvelline/tahoma\.ttf -> \.\./\.\./share/wine/fonts/tahoma\.ttf$' \
  "$work/contents" || fail "the package carries a copy of the font, not the link to fonts-wine"
lintian --allow-root "$package" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
! grep -q '^E:' "$work/lintian" || fail "lintian found errors"
echo "The package $(basename "$package") is made and lintian finds no error."
