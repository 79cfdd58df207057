#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game and runs every test: the unit
# and screen tests (no display needed) and the window tests (each starts its own Xvfb).
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/prepara.sh"
cd "$raiz/build"
ctest --output-on-failure -j"$(nproc)" "$@"
