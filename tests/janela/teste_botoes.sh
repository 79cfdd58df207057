#!/usr/bin/env bash
# Presses as a player makes them, in a real window: AMISTOSO held for 0.6 s opens the opponent
# panel and leaves it open; a 50 ms click on MAIS raises the delay by exactly 1 and a 2 s hold by
# about 1 + 1.6 * 8; clicks of under a millisecond, shorter than a pass, act exactly once on a
# toggle (AMISTOSO), a stepper (MAIS), a button that changes the screen (CREDITOS and its
# "voltar") and a hand card; a press begun elsewhere and slid onto SAIR, onto a hand card or onto
# the top-right "sair" does nothing there, while a fresh click on "sair" ends the game; the match's
# MENU answers on its whole plate and not on the felt right of and below it.
source "$(dirname "$0")/lib.sh" "$@"
# A short frame delay, so that even a 50 ms click lasts several passes.
CONF='62 5\n63 0\n64 1\nNao modifique este arquivo'

atraso_gravado() { head -n1 "$PASTA/jogo/conf.tvm" | awk '$1 == 62 { print $2 }'; }
vivo() { kill -0 "$JOGO_PID" 2>/dev/null; }

# A click as input tools and remote desktops send it: press and release within a millisecond.
clique_curto() {  # x y
  move "$1" "$2"
  xdotool click 1
  sleep 0.25
}
painel_aberto() { mostra_imagem "$1" 420 250 "$PASTA/vantrilinha.bmp"; }
# The menu's plates are up (the first plate's gold rim under CREDITOS).
no_menu() { tem_cor "$1" 200 360 132 22 "$COR_BRANCA"; }
creditos_abertos() { tem_cor "$1" 220 130 300 20 "$COR_BRANCA" && ! no_menu "$1"; }
X_MAO=(200 320 440)  # the hand slots; the human's cards at y 450, the computer's played ones stop at y 180
# The computer's call waits on the message panel, its gold rim at y 282.
COR_OURO='r>0.85&&g>0.7&&b>0.4&&b<0.65'
pedido_do_computador() { acima "$(fracao "$1" 412 282 26 1 "$COR_OURO")" 0.8; }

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

# ---- AMISTOSO clicked for under a millisecond, four times: it closes and opens the panel each time.
trocas=0
antes=aberto
for n in 1 2 3 4; do
  clique_curto 260 490
  move 600 100
  sleep 1.2    # the panel's bar slides in or out
  foto amistoso_$n
  depois=fechado; painel_aberto amistoso_$n && depois=aberto
  [[ "$depois" != "$antes" ]] && trocas=$((trocas + 1))
  antes=$depois
done
echo "AMISTOSO, cliques de 1 ms: $trocas de 4 alternaram o painel"
(( trocas == 4 )) || falha "so $trocas de 4 cliques curtos em AMISTOSO alternaram o painel"

# ---- CREDITOS and its "voltar" clicked for under a millisecond, three times each.
idas=0
voltas=0
for n in 1 2 3; do
  clique_curto 260 370
  move 600 100
  foto creditos_$n
  creditos_abertos creditos_$n || continue
  idas=$((idas + 1))
  clique_curto 350 540
  move 600 100
  foto menu_$n
  no_menu menu_$n && voltas=$((voltas + 1))
done
echo "CREDITOS e voltar, cliques de 1 ms: $idas de 3 abriram, $voltas de 3 voltaram"
(( idas == 3 && voltas == 3 )) || falha "cliques curtos: $idas de 3 abriram os creditos, $voltas de 3 voltaram"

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

# ---- Five clicks of under a millisecond on MAIS: five steps.
antes=$(atraso_gravado)
abre_velocidade
for _ in 1 2 3 4 5; do clique_curto 420 268; done
move 600 100
clica 300 370
sleep 0.5
passos=$(( $(atraso_gravado) - antes ))
echo "MAIS, cliques de 1 ms: $passos de 5 passos"
(( passos == 5 )) || falha "5 cliques curtos em MAIS deram $passos passos"

# ---- A press begun on the menu's background and slid onto SAIR does not end the game.
arrasta 600 100 250 530 0.8
vivo || falha "uma pressao arrastada para SAIR terminou o jogo"
foto menu_depois_de_sair

# ---- In a match, once the computer's first card is down: a press begun on the felt and slid
# onto a hand card plays nothing; a click of under a millisecond on another card plays it.
foto antes_de_iniciar
if ! painel_aberto antes_de_iniciar; then
  clica 260 490 0.1     # AMISTOSO
  sleep 1.5
fi
clica 560 430           # INICIAR
move 700 300
na_mesa=
for _ in $(seq 40); do
  sleep 0.5
  foto vez
  if pedido_do_computador vez; then
    clica 100 460       # ACEITAR on the call row
    move 700 300
    continue
  fi
  for x in "${X_MAO[@]}"; do [[ "$(carta_em vez "$x" 180 100)" == frente ]] && na_mesa=$x; done
  [[ -n "$na_mesa" ]] && break
done
[[ -n "$na_mesa" ]] || falha "a carta do computador nao chegou a mesa"
sleep 0.5
foto antes_da_jogada
for x in "${X_MAO[@]}"; do confere_carta antes_da_jogada "$x" 450 frente; done
arrasta 150 330 245 520 0.6   # from the felt left of the hand onto the first card
move 700 300
sleep 0.5
foto deslizada
confere_carta deslizada 200 450 frente
[[ "$(diferenca antes_da_jogada deslizada 0 50 550 550)" == 0 ]] || falha "a pressao arrastada do feltro mudou a mesa"
clique_curto 365 520          # the second card
move 700 300
sleep 0.5
foto jogada
cartas=0
[[ "$(carta_em jogada 320 450)" != frente ]] && cartas=1
echo "Carta, clique de 1 ms: $cartas de 1 jogada"
(( cartas == 1 )) || falha "o clique curto na segunda carta nao a jogou"
confere_carta jogada 200 450 frente

# ---- A press begun on the felt and slid onto the top-right "sair" does not end the game.
foto partida
arrasta 400 250 780 10 0.8
vivo || falha "uma pressao arrastada do feltro para 'sair' terminou o jogo"
foto partida_depois_de_sair

# ---- MENU answers on its plate (20..152 by 538..559), not on the felt right of and below it.
rotulo_menu_branco() { tem_cor "$1" 70 546 32 8 "$COR_BRANCA"; }
# The felt under the four buttons' plates, left of the hand.
na_partida() { acima "$(fracao "$1" 20 380 150 60 "$COR_FELTRO")" 0.9; }
move 185 563
foto menu_no_feltro
rotulo_menu_branco menu_no_feltro && falha "MENU acendeu com o ponteiro no feltro a direita e abaixo da placa"
clica 185 563
move 700 300
sleep 0.5
foto feltro_abaixo_do_menu
na_partida feltro_abaixo_do_menu || falha "um clique no feltro abaixo e a direita de MENU deixou a partida"
move 40 549
foto menu_na_placa
rotulo_menu_branco menu_na_placa || falha "MENU nao acendeu com o ponteiro na parte esquerda da sua placa"
clica 40 549
move 600 100
sleep 0.5
foto menu_depois_da_placa
! na_partida menu_depois_da_placa && no_menu menu_depois_da_placa || falha "um clique na parte esquerda da placa de MENU nao voltou ao menu"

# ---- A fresh click on "sair" in the menu ends the game, through the normal way out.
clica 780 10
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "'sair' terminou com $CODIGO"
echo ok
