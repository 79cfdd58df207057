#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game and runs every test: the unit
# and screen tests (no display needed), the fuzzer and the long play, then the window tests,
# which open the game in their own Xvfb and run one at a time so that their timing holds.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/prepara.sh"
cd "$raiz/build"
ctest --output-on-failure -j"$(nproc)" -LE janela "$@"
ctest --output-on-failure -L janela "$@"
