#!/usr/bin/env bash
# Installs what is missing, builds the game in release and runs it: in a window when there is a
# display, headless otherwise. Arguments go to the game: --headless, --frames N,
# --screenshot PATH (writes the last frame as a PNG).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target game
exec ./build/release/app/game "$@"
