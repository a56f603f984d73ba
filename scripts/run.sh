#!/usr/bin/env bash
# Installs what is missing, builds the game in release and runs it: in a window when there is a
# display, headless otherwise. Arguments go to the game: --headless, --frames N,
# --screenshot PATH (writes the last frame as a PNG), --autoplay N (a scripted player plays N levels).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target game
# Without a display and without arguments a scripted player plays three levels headless.
args=("$@")
if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    args=(--headless --autoplay 3)
fi
exec ./build/release/app/game "${args[@]}"
