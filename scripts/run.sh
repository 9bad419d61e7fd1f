#!/usr/bin/env bash
# Sets up the machine when needed, builds the program and runs it. The program chooses its own
# program folder (KESTRANE_HOME, an existing ~/Kestrane, or ~/.local/share/Kestrane; see the
# README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build"
if [ -x "$root/build/src/kestrane" ]; then
  exec "$root/build/src/kestrane" "$@"
fi
exec "$root/build/src/kestrane-cli" "$@"
