#!/usr/bin/env bash
# The Debian packages, made as a distribution makes them (scripts/package.sh): the game, its
# data for every architecture and its symbols. The dependencies come from dpkg-shlibdeps, the
# layout is Debian's for games, the program is hardened and stripped, the copyright file reads
# right, and lintian at --pedantic, appstreamcli validate --pedantic and desktop-file-validate
# say nothing against them. Their output is printed.
# Usage: PackageTest.sh SOURCE_DIR PACKAGE_BUILD_DIR
set -euo pipefail
source="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source/scripts/package.sh" "$build" >"$work/packages" 2>"$work/package.log" ||
  { cat "$work/package.log"; fail "scripts/package.sh"; }
package="$(grep '/corvelline_[^/]*\.deb$' "$work/packages")"
data="$(grep '/corvelline-data_[^/]*_all\.deb$' "$work/packages")"
symbols="$(grep '/corvelline-dbgsym_[^/]*\.ddeb$' "$work/packages")"
echo "Made: $(basename "$package") $(basename "$data") $(basename "$symbols")"
depends="$(dpkg-deb -f "$package" Depends)"
echo "corvelline Depends: $depends"
for library in libqt6widgets6 libc6 "corvelline-data (= "; do
  [[ "$depends" == *"$library"* ]] || fail "the game does not depend on $library"
done
echo "corvelline-data Depends: $(dpkg-deb -f "$data" Depends)"
[ "$(dpkg-deb -f "$data" Depends)" = fonts-wine ] || fail "the data does not depend on the font"
for field in Maintainer Homepage; do
  if dpkg-deb -f "$package" "$field" | grep -q example; then
    fail "the $field is on a placeholder domain"
  fi
done

# One command, in /usr/games; the program in /usr/lib/games; the data in /usr/share/games, in
# the package for all architectures.
dpkg-deb -c "$package" >"$work/contents"
dpkg-deb -c "$data" >>"$work/contents"
if dpkg-deb -c "$package" | grep -q '\./usr/share/games/'; then
  fail "the game carries the data"
fi
grep -q '\./usr/games/corvelline -> \.\./lib/games/corvelline/Corvelline$' "$work/contents" ||
  fail "the package has no usr/games/corvelline"
! grep -q '\./usr/bin/' "$work/contents" || fail "the package has a command in usr/bin"
grep -q '\./usr/share/games/corvelline/tahoma\.ttf -> \.\./\.\./wine/fonts/tahoma\.ttf$' \
  "$work/contents" || fail "the package carries a copy of the font, not the link to fonts-wine"
grep -q '\./usr/share/games/corvelline/CorvellineDictionaries/English\.txt$' "$work/contents" ||
  fail "the words lists are not in usr/share/games"
! grep -q '\./usr/lib/.*\.txt$' "$work/contents" || fail "data lies in usr/lib"

root="$work/root"
dpkg-deb -x "$package" "$root"
dpkg-deb -x "$data" "$root"
program="$root/usr/lib/games/corvelline/Corvelline"
# Each tool's whole output is kept first: grep -q would end a pipe before the tool is done.
file -b "$program" >"$work/file"
readelf -dlW --dyn-syms "$program" >"$work/elf"
echo "The program: $(cat "$work/file")"
grep -q ', stripped' "$work/file" || fail "the program is not stripped"
grep -q 'FLAGS.*BIND_NOW' "$work/elf" || fail "the program is not linked with BIND_NOW"
grep -q GNU_RELRO "$work/elf" || fail "the program has no RELRO"
grep -q __stack_chk_fail "$work/elf" || fail "the program has no stack protector"
grep -q '__[a-z]*_chk@' "$work/elf" || fail "the program has no fortified functions"
id="$(readelf -n "$program" | sed -n 's/.*Build ID: //p')"
dpkg-deb -c "$symbols" >"$work/symbols"
grep -q "usr/lib/debug/.build-id/${id:0:2}/${id:2}\.debug$" "$work/symbols" ||
  fail "the symbols package has not the program's symbols"

# The copyright file as a parser reads it: Debian's own python3-debian.
/usr/bin/python3 - "$root/usr/share/doc/corvelline/copyright" <<'PYTHON' || fail "debian/copyright"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
expected = {
    "usr/lib/games/corvelline/Corvelline": "Expat",
    "usr/share/games/corvelline/Help.hlp": "Expat",
    "usr/share/games/corvelline/tahoma.ttf": "LGPL-2.1+",
    "usr/share/games/corvelline/CorvellineDictionaries/English.txt": "SCOWL",
    "usr/share/games/corvelline/CorvellineDictionaries/English Small.cvd": "SCOWL",
    "usr/share/games/corvelline/CorvellineDictionaries/British English licence.txt": "SCOWL",
    "usr/share/games/corvelline/CorvellineDictionaries/French.txt": "GPL-2+",
    "usr/share/games/corvelline/CorvellineDictionaries/German.cvd": "GPL-2 or GPL-3",
    "usr/share/games/corvelline/CorvellineDictionaries/Italian.txt": "GPL-3+",
    "usr/share/games/corvelline/CorvellineDictionaries/Dutch.txt": "BSD-3-clause or CC-BY-3.0",
    "usr/share/games/corvelline/CorvellineDictionaries/Portuguese.txt":
        "GPL-2+ or LGPL-2.1+ or MPL-1.1",
    "usr/share/games/corvelline/CorvellineDictionaries/Spanish licence.txt":
        "GPL-3+ or LGPL-3+ or MPL-1.1+",
}
wrong = 0
for path, licence in expected.items():
    found = copyright.find_files_paragraph(path).license.synopsis
    print(f"copyright: {path}: {found}")
    if found != licence:
        print(f"  expected {licence}", file=sys.stderr)
        wrong += 1
sys.exit(wrong)
PYTHON

id="arpa.home.corvelline"
echo "desktop-file-validate usr/share/applications/$id.desktop:"
desktop-file-validate "$root/usr/share/applications/$id.desktop" | tee "$work/desktop"
[ ! -s "$work/desktop" ] || fail "desktop-file-validate"
echo "appstreamcli validate --pedantic usr/share/metainfo/$id.metainfo.xml:"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" |
  tee "$work/appstream"
[ "$(grep -v '^$' "$work/appstream")" = "✔ Validation was successful." ] ||
  fail "appstreamcli validate --pedantic"

# The menu entry, the AppStream text, the game's texts and its help in each of its languages.
for language in fr de es it nl pt; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$root/usr/share/applications/$id.desktop" ||
      fail "the menu entry has no $key[$language]"
  done
  [ "$(grep -c -e "<summary xml:lang=\"$language\">" -e "<p xml:lang=\"$language\">" \
    "$root/usr/share/metainfo/$id.metainfo.xml")" -eq 3 ] ||
    fail "the AppStream text lacks its $language summary or description"
  for file in "translations/corvelline_$language.qm" "Help.$language.hlp"; do
    [ -s "$root/usr/share/games/corvelline/$file" ] || fail "the package lacks $file"
    [ -e "$root/usr/lib/games/corvelline/$file" ] || fail "the program does not reach $file"
  done
done

# With pages of its own named in the build settings, the software centres also get the links
# and the screenshot; that form passes too.
cmake -S "$source" -B "$work/pages" -G Ninja -DCORVELLINE_TESTS=OFF \
  -DCORVELLINE_HOMEPAGE=https://corvelline.example.net/ \
  -DCORVELLINE_BUG_TRACKER=https://corvelline.example.net/issues \
  -DCORVELLINE_SOURCE_PAGE=https://corvelline.example.net/source \
  -DCORVELLINE_SCREENSHOT_URL=https://corvelline.example.net/screenshot.png >/dev/null
pages="$work/pages/data/system/$id.metainfo.xml"
grep -c -e '<url type=' -e '<image type="source"' "$pages" | grep -qx 4 ||
  fail "the settings' pages do not reach the AppStream file"
echo "appstreamcli validate --pedantic, with the pages of the build settings:"
appstreamcli validate --pedantic --no-net "$pages" | tee "$work/appstream-pages"
[ "$(grep -v '^$' "$work/appstream-pages")" = "✔ Validation was successful." ] ||
  fail "appstreamcli validate --pedantic, with pages"

echo "lintian --pedantic --display-info:"
lintian --allow-root --pedantic --display-info "$package" "$data" "$symbols" 2>&1 |
  tee "$work/lintian" || true
# What stays, and why: lintian sees the packages alone, not the source they come from, so it
# cannot tell that the symbols package's documents are the game's.
unexpected="$(grep -v -e '^N:' -e '^O: ' \
  -e '^I: corvelline-dbgsym: cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package$' \
  "$work/lintian" || true)"
[ -z "$unexpected" ] || fail "lintian: $unexpected"
echo "The packages are made, and lintian, AppStream and the desktop entry pass."
