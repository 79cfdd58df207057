#!/usr/bin/env bash
# Presses as a player makes them, in a real window: AMISTOSO held for 0.6 s opens the opponent
# panel and leaves it open; a 50 ms click on MAIS raises the delay by exactly 1 and a 2 s hold by
# about 1 + 1.6 * 8; a press begun elsewhere and slid onto SAIR or onto the top-right "sair" does
# not end the game, while a fresh click on "sair" does.
source "$(dirname "$0")/lib.sh" "$@"
# A short frame delay, so that even a 50 ms click lasts several passes.
CONF='62 5\n63 0\n64 1\nNao modifique este arquivo'

atraso_gravado() { head -n1 "$PASTA/jogo/conf.tvm" | awk '$1 == 62 { print $2 }'; }
vivo() { kill -0 "$JOGO_PID" 2>/dev/null; }

# Left button down at (x1, y1), moved to (x2, y2) while held for $5 seconds there, then released.
arrasta() {
  move "$1" "$2"
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove "$3" "$4"
  sleep "$5"
  xdotool mouseup 1
  sleep 0.3
}

# The settings screen with the speed row open and its bar out.
abre_velocidade() {
  clica 260 450         # CONFIGURACOES
  sleep 0.5
  foto configuracoes
  # The row stays open from the last visit; otherwise its label opens it.
  if ! tem_cor configuracoes 240 268 150 8 "$COR_VERMELHA"; then
    clica 150 275       # Velocidade
    sleep 0.5
  fi
}

inicia_xvfb
prepara_pasta "$CONF"
extrai_imagem imagens.dat 13 "$PASTA/vantrilinha.bmp"  # the first opponent's portrait
inicia_ate_o_menu

# ---- AMISTOSO held for 0.6 s: the panel opens and stays open.
clica 260 490 0.6
sleep 1.5
foto painel
mostra_imagem painel 420 250 "$PASTA/vantrilinha.bmp" || falha "o painel de adversarios nao ficou aberto"

# ---- MAIS: a 50 ms click is one step; a 2 s hold is one step and then 8 a second.
abre_velocidade
move 420 268
xdotool mousedown 1
sleep 0.05
xdotool mouseup 1
sleep 0.2
move 600 100
foto um_clique
clica 300 370           # OK writes the delay
sleep 0.5
[[ "$(atraso_gravado)" == 6 ]] || falha "um clique de 50 ms em MAIS levou o atraso de 5 a $(atraso_gravado)"

abre_velocidade
clica 420 268 2
move 600 100
foto dois_segundos
clica 300 370
sleep 0.5
passos=$(( $(atraso_gravado) - 6 ))
echo "MAIS segurado 2 s: $passos passos"
(( passos >= 11 && passos <= 16 )) || falha "MAIS segurado 2 s deu $passos passos, esperado cerca de 14"

# ---- A press begun on the menu's background and slid onto SAIR does not end the game.
arrasta 600 100 250 530 0.8
vivo || falha "uma pressao arrastada para SAIR terminou o jogo"
foto menu_depois_de_sair

# ---- In a match, a press begun on the felt and slid onto the top-right "sair" does not either.
clica 560 430           # INICIAR (the panel is still open)
sleep 2
foto partida
arrasta 400 250 780 10 0.8
vivo || falha "uma pressao arrastada do feltro para 'sair' terminou o jogo"
foto partida_depois_de_sair

# ---- A fresh click on "sair" ends it, through the normal way out.
clica 780 10
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "'sair' terminou com $CODIGO"
echo ok
