#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6sql6-sqlite qt6-qpa-plugins
  libgl-dev libxkbcommon-dev libxkbcommon-x11-dev
  libpulse-dev libsndfile1-dev pulseaudio pulseaudio-utils
  sqlite3
  fonts-dejavu-core
  xvfb xdotool x11-xserver-utils x11-utils openbox x11-xkb-utils xkb-data libxtst-dev libx11-dev libxcb-xkb-dev libxcb1-dev
  imagemagick xdg-utils
  desktop-file-utils appstream
  libxdamage-dev
  jackd2 libjack-jackd2-dev librtmidi-dev
  qt6-charts-dev libqt6opengl6-dev libsqlite3-dev
  dpkg-dev lintian ccache
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
)

# What tests would otherwise skip: desktop-file-validate (desktop-file-utils), the layouts that
# e2e_layouts switches between (xkb-data), touch and mount (coreutils, util-linux: always there).
# The full-disk test also needs root, as scripts/test.sh has in CI; CTest reports it as skipped
# without.
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
