#!/usr/bin/env bash
# A friendly match played with the mouse whatever the cards: the table and the deal, the
# human's cards face up and the computer's face down, a first hand played card by card to its
# end (cards travelling to the table, the first trick set aside in the right-hand panel, the
# restart prompt and the score), ENTER dealing the next hand, a TRUCO of ours in it with
# "Pensando..." and the computer's answer, and MENU back to the menu. The state of the hand is
# read from the screenshots only.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
X_MAO=(200 320 440)  # the three hand slots; the human's at y 450, the computer's at y 65

# The four in-match plates are drawn while the hand runs and vanish once it is over.
botoes_na_tela() { ! acima "$(fracao "$1" 22 480 12 18 "$COR_FELTRO")" 0.5; }
# The message panel with its top edge at y: the computer's calls stand at 280, "Pensando...",
# "Correu" and the restart prompt at 270. Its gold rim is probed between two card columns.
COR_OURO='r>0.85&&g>0.7&&b>0.4&&b<0.65'
painel_em() { acima "$(fracao "$1" 412 $(($2 + 2)) 26 1 "$COR_OURO")" 0.8; }
# The prompt's second line, "ou clique com o BOTAO DIREITO ".
aviso_na_tela() { painel_em "$1" 270 && tem_cor "$1" 350 316 200 14 "$COR_BRANCA"; }
mao_completa() { local x; for x in "${X_MAO[@]}"; do [[ "$(carta_em "$1" "$x" 450)" == frente ]] || return 1; done; }

inicia_xvfb
prepara_pasta "$CONF"
inicia_ate_o_menu
foto menu
ate_a_partida
foto distribuindo

# The table while the deal runs: felt between the stripes, a stripe, the score band, the two
# black lines, the names and scores in white, the pile showing the card back.
confere_pixel distribuindo 535 300 "51,128,51"
confere_pixel distribuindo 535 301 "56,133,56"
confere_pixel distribuindo 400 40 "61,148,71"
confere_pixel distribuindo 300 50 "0,0,0"
confere_pixel distribuindo 550 430 "0,0,0"
tem_cor distribuindo 5 5 250 40 "$COR_BRANCA" || falha "sem placar"
confere_carta distribuindo 10 241 verso
# Cards are still on their way: the deal takes about two seconds.
vazios=0
for x in "${X_MAO[@]}"; do
  [[ "$(carta_em distribuindo "$x" 450)" == vazio ]] && vazios=$((vazios + 1))
  [[ "$(carta_em distribuindo "$x" 65)" == vazio ]] && vazios=$((vazios + 1))
done
(( vazios > 0 )) || falha "a distribuicao ja tinha terminado"

for _ in $(seq 20); do
  foto distribuida
  mao_completa distribuida && break
  sleep 0.5
done
mao_completa distribuida || falha "a mao do jogador nao ficou completa"
# Each hand card stands exactly at its slot, 90x139: felt just outside each edge.
for x in "${X_MAO[@]}"; do
  confere_pixel distribuida $((x - 1)) 525 "51,128,51"
  [[ "$(pixel distribuida "$x" 525)" != "51,128,51" ]] || falha "carta nao comeca em x $x"
  [[ "$(pixel distribuida $((x + 89)) 525)" != "51,128,51" ]] || falha "carta mais estreita em x $x"
  confere_pixel distribuida $((x + 90)) 525 "51,128,51"
done
confere_pixel distribuida 245 449 "51,128,51"
[[ "$(pixel distribuida 245 450)" != "51,128,51" ]] || falha "carta nao comeca em y 450"
[[ "$(pixel distribuida 245 588)" != "51,128,51" ]] || falha "carta mais baixa que 139"
confere_pixel distribuida 245 590 "51,128,51"
# The computer's cards are face down; the computer leads the first hand and may already have
# sent one of them toward the table.
versos=0
for x in "${X_MAO[@]}"; do
  c=$(carta_em distribuida "$x" 65)
  [[ "$c" == verso ]] && versos=$((versos + 1))
  [[ "$c" == verso || "$c" == vazio ]] || falha "carta do computador em x $x: $c"
done
(( versos >= 2 )) || falha "so $versos cartas viradas do computador"
botoes_na_tela distribuida || falha "sem os botoes"

# Play the first hand with the cards alone: accept the computer's calls and send the first card
# left in the hand until the hand is over. Nobody runs, so the tricks decide it.
jogadas=0
for _ in $(seq 60); do
  foto estado
  botoes_na_tela estado || break
  if painel_em estado 280 && ! painel_em estado 270; then
    cp "$SAIDA/estado.png" "$SAIDA/pedido_do_computador.png"
    tem_cor estado 370 300 40 8 "$COR_BRANCA" || falha "pedido do computador sem palavra"
    move 100 460; sleep 0.6   # ACEITAR SEIS wants the button up for 20 passes
    clica 100 460; move 700 300; sleep 1
    continue
  fi
  for i in 0 1 2; do
    x=${X_MAO[$i]}
    [[ "$(carta_em estado "$x" 450)" == frente ]] || continue
    clica $((x + 45)) 520; move 700 300
    foto jogada
    if [[ "$(carta_em jogada "$x" 450)" != frente ]]; then
      # Gone from the hand: it travelled up to the table, face up, in its own column (its
      # part below the message panel, which covers the rest when this card ended the hand).
      confere_carta jogada "$x" 380 frente 78
      jogadas=$((jogadas + 1))
      cp "$SAIDA/jogada.png" "$SAIDA/jogada_$jogadas.png"
    fi
    break
  done
  sleep 1
done
botoes_na_tela estado && falha "a mao nao terminou"
(( jogadas >= 2 )) || falha "so $jogadas cartas jogadas"

for _ in $(seq 30); do
  foto aviso
  aviso_na_tela aviso && break
  sleep 0.2
done
aviso_na_tela aviso || falha "o aviso de reinicio nao apareceu"
tem_cor aviso 350 291 200 14 "$COR_BRANCA" || falha "aviso sem a primeira linha"
# The first trick's two cards lie in the right-hand panel with its text under them.
confere_carta aviso 560 25 frente
confere_carta aviso 670 25 frente
tem_cor aviso 560 170 230 8 "$COR_BRANCA" || falha "sem o texto da primeira rodada"
# The hand scores unless all three tricks were tied; the red line says who gains.
anuncio=0
tem_cor aviso 565 560 230 14 "$COR_VERMELHA" && anuncio=1

tecla Return
move 700 300
foto reiniciada
painel_em reiniciada 270 && falha "o aviso ficou depois do ENTER"
botoes_na_tela reiniciada || falha "sem os botoes depois do ENTER"
for _ in $(seq 20); do
  foto nova_mao
  mao_completa nova_mao && break
  sleep 0.5
done
mao_completa nova_mao || falha "o ENTER nao distribuiu outra mao"
confere_carta nova_mao 560 25 vazio
tem_cor nova_mao 560 170 230 8 "$COR_BRANCA" && falha "o texto da rodada ficou"
placar=$(diferenca distribuindo nova_mao 0 0 300 45)
if (( anuncio )); then
  (( placar > 0 )) || falha "o placar nao mudou apesar do anuncio"
else
  (( placar == 0 )) || falha "o placar mudou sem anuncio"
fi

# The second hand is led by the human: call TRUCO at once. The computer thinks for 30 passes,
# then accepts (perhaps raising) or runs.
pedi=0
for _ in $(seq 6); do
  clica 100 460; move 700 300
  foto pensando
  if painel_em pensando 270 && ! aviso_na_tela pensando; then pedi=1; break; fi
  sleep 1
done
(( pedi == 1 )) || falha "PEDIR TRUCO nao mostrou o painel"
tem_cor pensando 370 302 80 12 "$COR_BRANCA" || falha "painel sem Pensando..."
# "Pensando..." reaches x 436, "Correu" only x 409.
tem_cor pensando 425 302 25 12 "$COR_BRANCA" || falha "o texto do painel nao e Pensando..."
for _ in $(seq 30); do
  foto resposta
  ! botoes_na_tela resposta || painel_em resposta 280 || tem_cor resposta 565 560 230 14 "$COR_VERMELHA" && break
  sleep 0.25
done
if ! botoes_na_tela resposta; then
  # The computer ran: "Correu" on the panel first, then the prompt; the human gains the hand.
  if ! aviso_na_tela resposta; then
    painel_em resposta 270 && tem_cor resposta 370 302 40 12 "$COR_BRANCA" || falha "sem Correu"
    tem_cor resposta 425 302 25 12 "$COR_BRANCA" && falha "o painel diz mais que Correu"
    cp "$SAIDA/resposta.png" "$SAIDA/correu.png"
  fi
  for _ in $(seq 30); do
    foto aviso_correu
    aviso_na_tela aviso_correu && break
    sleep 0.2
  done
  aviso_na_tela aviso_correu || falha "o aviso nao veio depois de Correu"
  tem_cor aviso_correu 565 545 230 14 "$COR_VERMELHA" || falha "sem 'O computador correu.'"
  tecla Return
  sleep 1
else
  # Accepted: the red status line; or accepted and raised: the computer's call on its panel.
  painel_em resposta 280 || tem_cor resposta 565 560 230 14 "$COR_VERMELHA" || falha "sem 'TRUCO foi aceito'"
fi

clica 120 556   # MENU, on its plate
move 600 100
sleep 1
foto menu_de_novo
d=$(diferenca menu menu_de_novo 0 0 800 600)
(( d == 0 )) || falha "a volta ao menu difere do menu em $d pixels"

tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou"
echo ok
