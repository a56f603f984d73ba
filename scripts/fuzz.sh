#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for the given seconds (default 30) on its checked-in
# seeds. New inputs go to a scratch copy, so the corpus in the repository is only read; a finding
# is kept in build/fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mkdir -p "$scratch/$target"
  echo "fuzz: $target for ${seconds}s"
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$scratch/$target" "$corpus"
done
