#!/usr/bin/env bash
# Installs what is missing, builds the game in release and runs it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target game
exec ./build/release/app/game "$@"
