#!/usr/bin/env bash
# Sets up the machine when needed, builds the program and runs it. The program works in the
# folder it is started in (its program folder): KESTRANE_HOME, or ~/Kestrane by default.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build"
home="${KESTRANE_HOME:-$HOME/Kestrane}"
mkdir -p "$home"
cd "$home"
if [ -x "$root/build/src/kestrane" ]; then
  exec "$root/build/src/kestrane" "$@"
fi
exec "$root/build/src/kestrane-cli" "$@"
