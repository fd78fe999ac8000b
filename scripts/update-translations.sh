#!/usr/bin/env bash
# Brings the translators' files up to date with the texts in the code: a new text comes in
# unfinished, and a text gone from the code is dropped.
# Usage: scripts/update-translations.sh [LANGUAGE...]   (all six without one)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=("${@:-fr de es it nl pt}")
files=()
for language in ${languages[*]}; do
  files+=("translations/corvelline_$language.ts")
done
# Tr and TR_NOOP are the game's own names for QCoreApplication::translate and
# QT_TRANSLATE_NOOP. No line numbers: the files change only when a text does.
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
  -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP src -ts "${files[@]}"
