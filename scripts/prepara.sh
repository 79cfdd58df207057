#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/pacotes.txt and builds into build/: the targets
# given (jogar.sh asks for the game alone, `truco`, which brings its generated assets and settings
# file into build/jogo), or everything, the tests included, when none is given (testar.sh).
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

faltam=()
while read -r pacote; do
  [[ -z "$pacote" || "$pacote" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed" || faltam+=("$pacote")
done < "$raiz/scripts/pacotes.txt"

if ((${#faltam[@]})); then
  echo "Instalando pacotes: ${faltam[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${faltam[@]}"
fi

cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
alvos=()
(($#)) && alvos=(--target "$@")
cmake --build "$raiz/build" -j"$(nproc)" "${alvos[@]}"
