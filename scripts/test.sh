#!/usr/bin/env bash
# Installs what is missing, checks that includes follow the layer order, builds every target under
# AddressSanitizer and UndefinedBehaviorSanitizer with warnings as errors, and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/check-includes.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
