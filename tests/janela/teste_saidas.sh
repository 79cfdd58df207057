#!/usr/bin/env bash
# The ways out: the exit button "sair" ends with 0 from the opening, "SAIR" in the menu ends at
# once with 1, ESC with 0.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
inicia_xvfb
prepara_pasta "$CONF"

inicia_jogo
janela > /dev/null
acorda_ponteiro
clica 780 10
espera_fim 10; codigo=$CODIGO
[[ "$codigo" == 0 ]] || falha "o botao sair terminou com $codigo"

inicia_jogo
janela > /dev/null
acorda_ponteiro
tecla Return
sleep 2.5
foto menu
clica 260 530
espera_fim 10; codigo=$CODIGO
[[ "$codigo" == 1 ]] || falha "SAIR terminou com $codigo"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou"
echo ok
