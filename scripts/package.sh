#!/usr/bin/env bash
# Builds the Debian package in Release (its own build folder, build-rel), checks it with lintian
# (no error allowed) and unpacked (tests/package/check-package.sh), and says where it is.
#   bash scripts/package.sh [build folder]      (default: build-rel)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
bash "$root/scripts/setup.sh"
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
# Only what the package holds, not the tests.
cmake --build "$build" --target kestrane kestrane-cli kestrane-cli-print kestrane_compressed
rm -f "$build"/kestrane_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kestrane_*.deb)
lintian --fail-on error "$deb"
bash "$root/tests/package/check-package.sh" "$deb"
echo "package: $deb"
