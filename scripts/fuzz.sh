#!/usr/bin/env bash
# Runs each libFuzzer target of build-san (made by scripts/sanitize.sh) for the given number of
# seconds (30 by default) from its seed corpus fuzz/corpus/<target>. New inputs go to
# build-san/fuzz-corpus/<target>; a crash leaves its input in build-san/fuzz-crashes and fails.
# To keep what a long run found: fuzz_<target> -merge=1 fuzz/corpus/<target> build-san/fuzz-corpus/<target>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --build build-san --target fuzz_all
mkdir -p build-san/fuzz-crashes
# The targets write their inputs as files of a data folder in here.
export TMPDIR="$PWD/build-san/fuzz-tmp"
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
for corpus in fuzz/corpus/*/; do
  target="$(basename "$corpus")"
  mkdir -p "build-san/fuzz-corpus/$target"
  echo "fuzz: $target for ${seconds}s"
  nice -n 19 "build-san/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-san/fuzz-crashes/$target-" "build-san/fuzz-corpus/$target" "$corpus" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|INFO: Seed)' || true
  if ls "build-san/fuzz-crashes/$target-"* >/dev/null 2>&1; then
    echo "fuzz: $target found a failing input: $(ls build-san/fuzz-crashes/$target-*)"
    exit 1
  fi
done
