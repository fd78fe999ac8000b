#!/usr/bin/env bash
# The system install: `cmake --install` into a temporary prefix lays out the game folder, the
# start links, the desktop entry, the icons, the AppStream file, the manual page and the
# licences, and each of them passes its validator.
# Usage: SystemInstallTest.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program in lib/games, what every architecture shares in share/games, and links from the
# one to the other.
game="$prefix/lib/games/corvelline"
data="$prefix/share/games/corvelline"
for file in Help.hlp tahoma.ttf Tahoma-licence.txt "CorvellineDictionaries/English.cvd" \
  "CorvellineDictionaries/English.txt" "CorvellineDictionaries/English licence.txt"; do
  [ -f "$data/$file" ] || fail "the game's data lacks $file"
done
[ -f "$game/Corvelline.system" ] || fail "the game folder lacks its marker"
[ -x "$game/Corvelline" ] || fail "the game is not executable"
for name in Help.hlp tahoma.ttf CorvellineDictionaries; do
  [ "$(readlink "$game/$name")" = "../../../share/games/corvelline/$name" ] ||
    fail "$name beside the program does not lead to the data"
done
[ "$(readlink -f "$prefix/games/corvelline")" = "$(readlink -f "$game/Corvelline")" ] ||
  fail "games/corvelline does not lead to the game"
[ ! -e "$prefix/bin" ] || fail "there is a command in bin beside the one in games"
grep -q "sudo apt remove corvelline" "$data/Help.hlp" || fail "the help does not tell how to remove it"
if grep -q 'Start the program called "Install"' "$data/Help.hlp"; then
  fail "the help describes the installer"
fi
[ -f "$prefix/share/doc/corvelline/Readme.txt" ] || fail "no readme"

id="$(basename "$prefix"/share/applications/*.desktop .desktop)"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Categories=Game;BoardGame;" "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry has not the game's categories"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's icon"
grep -qx "Exec=$prefix/games/corvelline %f" "$prefix/share/applications/$id.desktop" ||
  fail "the entry does not hand the game a file"
grep -qx "MimeType=application/x-corvelline-game;" "$prefix/share/applications/$id.desktop" ||
  fail "the entry does not open saved games"
xmllint --noout "$prefix/share/mime/packages/$id.xml" || fail "the saved games' file type"
grep -q '<glob pattern="\*.cvg"/>' "$prefix/share/mime/packages/$id.xml" ||
  fail "the saved games' type has no glob"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
  { cat "$work/appstream"; fail "AppStream file"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream file names another entry"

for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$icon" ] || fail "no $size pixel icon"
  # A PNG's width and height are the two big-endian words after its header chunk's name.
  [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the $size pixel icon has another size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
xmllint --noout "$prefix/share/icons/hicolor/symbolic/apps/$id-symbolic.svg" || fail "no symbolic icon"

page="$prefix/share/man/man6/corvelline.6.gz"
[ -f "$page" ] || fail "no manual page"
warnings="$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)"
[ -z "$warnings" ] || fail "the manual page: $warnings"

for file in Readme.txt THIRD-PARTY.md copyright changelog.gz; do
  [ -f "$prefix/share/doc/corvelline/$file" ] || fail "no $file"
done

# And out again: nothing of the game stays but the desktop's caches, which forget it.
cmake -DPREFIX="$prefix" -P "$build/Uninstall.cmake" >/dev/null
left="$(cd "$prefix" && find . \( -type f -o -type l \) ! -path './share/mime/*' \
  ! -name mimeinfo.cache)"
[ -z "$left" ] || fail "the uninstall left $left"
if grep -rq corvelline "$prefix/share/mime/globs2" "$prefix/share/applications/mimeinfo.cache"; then
  fail "the desktop's caches still know the game"
fi
echo "The system install is complete and valid."
