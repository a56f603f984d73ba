#!/usr/bin/env bash
# Installs what is missing, checks that includes follow the layer order, builds every target under
# AddressSanitizer and UndefinedBehaviorSanitizer with warnings as errors, and runs all tests; then
# builds the fuzz targets with clang and runs each for a short while on its seeds, so neither the fuzz
# build nor a target can break unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/check-includes.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
cmake --preset fuzz
cmake --build --preset fuzz
./scripts/fuzz.sh 30
