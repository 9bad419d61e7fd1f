#!/usr/bin/env bash
# Kills a process doing the program's rewrites at random moments, the given number of times
# (1000 by default), and checks the folder after each kill (tests/crash/KillTrials.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target kill_trials
nice -n 19 build/tests/kill_trials --trials "${1:-1000}" "${@:2}"
