#!/usr/bin/env bash
# Builds the program, its tests and the fuzz targets (not the benchmarks) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-san,
# runs every test there, and runs each fuzz target briefly (scripts/fuzz.sh). Seconds per fuzz
# target: the first argument (30 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKESTRANE_SANITIZE=ON -DKESTRANE_FUZZ=ON -DKESTRANE_WERROR=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-san
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir build-san --output-on-failure -j2
bash scripts/fuzz.sh "${1:-30}"
