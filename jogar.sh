#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game (not its tests) and starts it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/prepara.sh" truco  # the game and its assets; the tests are testar.sh's
cd "$raiz/build/jogo"
exec ./truco
