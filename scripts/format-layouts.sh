#!/usr/bin/env bash
# Rewrites every window layout (.ui) one XML element a line, indented one space a level as Qt
# Designer writes them, so that a change of a layout reads as a diff. The content (widgets,
# properties, their order and texts) stays as it is. xmllint comes with libxml2-utils
# (scripts/setup.sh installs it).
#   bash scripts/format-layouts.sh            # every .ui of src/qt/ui and tests/qt/ui
#   bash scripts/format-layouts.sh FILE...    # just these
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then set -- src/qt/ui/*.ui tests/qt/ui/*.ui; fi
for f in "$@"; do
  XMLLINT_INDENT=" " xmllint --format --encode UTF-8 "$f" > "$f.new"
  mv "$f.new" "$f"
done
