#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the one line to run, and fails.
# Usage: scripts/deps.sh build|package|test
set -euo pipefail

# The word lists and the Spanish hunspell dictionary are the sources of the shipped
# dictionaries; the German hunspell dictionary marks the German abbreviations, and SCOWL's
# lists the English names. base-files gives the full texts of the licences some of them name.
# lrelease makes the translations; Debian's translations of Qt give its own texts.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libfontconfig-dev
  wamerican-small wamerican wamerican-huge wbritish wfrench wngerman witalian wdutch
  wportuguese hunspell-es hunspell-de-de scowl base-files fonts-wine xvfb xauth xdotool
  qt6-l10n-tools qt6-translations-l10n
  libx11-dev)
# The Debian package: dpkg-buildflags and dpkg-shlibdeps.
if [ "${1:-build}" != build ]; then
  packages+=(dpkg-dev file)
fi
if [ "${1:-build}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    desktop-file-utils xdg-utils appstream lintian dpkg-dev groff-base
    shared-mime-info libglib2.0-bin libxml2-utils python3-debian)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Install them with:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
