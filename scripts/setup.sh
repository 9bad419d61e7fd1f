#!/usr/bin/env bash
# Brings a fresh Debian 12 machine to the point where Kestrane builds and its tests pass.
# Quick when everything is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev qt6-charts-dev
  xvfb xauth xdotool imagemagick poppler-utils
  fonts-liberation2 fonts-liberation fonts-dejavu-core fonts-comic-neue
  fonts-crosextra-carlito fonts-crosextra-caladea locales
  libsodium-dev pkg-config nlohmann-json3-dev libxml2-utils python3
  clang libclang-rt-14-dev
  lintian appstream desktop-file-utils librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

# The tests pin day-first and month-first locales; Debian's locale-gen only builds
# what /etc/locale.gen has uncommented.
need_locales=0
for l in en_AU.utf8 en_US.utf8; do
  locale -a 2>/dev/null | grep -qx "$l" || need_locales=1
done
if [ $need_locales -eq 1 ]; then
  for l in "en_AU.UTF-8 UTF-8" "en_US.UTF-8 UTF-8"; do
    $SUDO sed -i "s/^# *${l}/${l}/" /etc/locale.gen
    grep -qx "${l}" /etc/locale.gen || echo "${l}" | $SUDO tee -a /etc/locale.gen >/dev/null
  done
  $SUDO locale-gen
fi
echo "setup: ready"
