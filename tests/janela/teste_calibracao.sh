#!/usr/bin/env bash
# An empty settings file: the first start measures the machine for about five seconds and
# writes the delay it found; the next start reads it without measuring.
source "$(dirname "$0")/lib.sh" "$@"
inicia_xvfb
prepara_pasta ""
inicia_jogo
janela > /dev/null
sleep 2
foto calibrando
# The calibration screen is plain grey under its two texts.
confere_pixel calibrando 700 50 "213,213,213"
sleep 5
conteudo=$(cat "$PASTA/jogo/conf.tvm")
[[ "$conteudo" =~ ^62\ [0-9]+$'\n'63\ 0$'\n'64\ 1$'\n'Nao\ modifique\ este\ arquivo$ ]] ||
  falha "conf.tvm depois da calibracao: $conteudo"
atraso=$(head -n1 "$PASTA/jogo/conf.tvm" | cut -d' ' -f2)
(( atraso >= 0 && atraso <= 1000 )) || falha "atraso $atraso"
tecla Escape
espera_fim 10; [[ "$CODIGO" == 0 ]] || falha "ESC"

# Second start: the delay is read, nothing is measured or written.
inicia_jogo
janela > /dev/null
sleep 1.5
foto segunda
[[ "$(pixel segunda 700 50)" != "213,213,213" ]] || falha "calibrou de novo"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$conteudo" ]] || falha "conf.tvm mudou na segunda partida"
tecla Escape
espera_fim 10; [[ "$CODIGO" == 0 ]] || falha "ESC"
echo ok
