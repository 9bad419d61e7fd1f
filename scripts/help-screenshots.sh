#!/bin/bash
# Refreshes the pictures of the help (help/images) from the program's own windows: the desktop
# tests show every window on the offscreen platform with sample data and write each one to a PNG
# (KESTRANE_SHOTS); the ones the help shows are copied into help/images under the same names.
#   bash scripts/help-screenshots.sh [build folder]      (default: build)
# Pictures wider than 600 pixels are scaled down to 600 with ImageMagick's convert (the help
# window shows them as they are). Then look at the pictures, and commit help/images with the pages that show them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target qt_tests
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$shots}
QT_QPA_PLATFORM=offscreen KESTRANE_SHOTS="$shots" "$build/tests/qt_tests" --gtest_filter='-Help*' > "$shots/run.log" 2>&1 ||
  { tail -20 "$shots/run.log"; exit 1; }
# The pictures the pages show (help/*.html: <img src="images/NAME.png">).
pictures=$(grep -oh 'images/[A-Za-z0-9_-]*\.png' "$root"/help/*.html | sort -u)
missing=0
for picture in $pictures; do
  name=$(basename "$picture")
  if [ -f "$shots/$name" ]; then
    convert "$shots/$name" -resize '600x>' -strip "$root/help/images/$name"
  else
    echo "no window picture $name" >&2
    missing=1
  fi
done
echo "help/images refreshed from $build/tests/qt_tests"
exit $missing
