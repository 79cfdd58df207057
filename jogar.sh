#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the game and starts it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/prepara.sh"
cd "$raiz/build/jogo"
exec ./truco
