#!/usr/bin/env bash
# A key shorter than a pass counts, as a click does: at a frame delay of a second (the settings'
# MAIS has no upper bound), an ESC held for 40 ms between two passes ends the game with 0.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 1000\n63 0\n64 1\nNao modifique este arquivo'

inicia_xvfb
for n in 1 2 3; do
  refaz_pasta "$CONF"
  inicia_jogo
  janela > /dev/null
  sleep 2.5              # the opening, a pass a second
  xdotool keydown Escape
  sleep 0.04
  xdotool keyup Escape
  inicio=$(agora_ms)
  espera_fim 5
  echo "ESC de 40 ms a um passo por segundo, vez $n: saiu com $CODIGO em $(( $(agora_ms) - inicio )) ms"
  [[ "$CODIGO" == 0 ]] || falha "ESC curto terminou o jogo com $CODIGO"
done
echo ok
