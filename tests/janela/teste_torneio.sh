#!/usr/bin/env bash
# The tournament from the menu: the draw animation, the two brackets with the three portraits
# and the human's empty place, the first-match box naming the character of the human's bracket,
# "Voltar" keeping the bracket, "Jogar" starting the match against that character, and the
# in-match MENU giving the tournament up, so that the next visit draws again.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
LUGARES=("52 102" "202 102" "502 102" "652 102")  # the portraits' corners in the four places

inicia_xvfb
prepara_pasta "$CONF"
# The portraits as the game stores them: Vantrilinha (1), Master (2), Malandro (3).
extrai_imagem imagens.dat 13 "$PASTA/retrato1.bmp"
extrai_imagem imagens.dat 12 "$PASTA/retrato2.bmp"
extrai_imagem imagens.dat 11 "$PASTA/retrato3.bmp"

# Who stands in a place: 1 to 3 for a character's portrait, 0 for an empty frame, ? otherwise.
quem_esta() {  # foto lugar
  local x y id
  read -r x y <<< "${LUGARES[$2]}"
  for id in 1 2 3; do
    mostra_imagem "$1" "$x" "$y" "$PASTA/retrato$id.bmp" && { echo "$id"; return; }
  done
  acima "$(fracao "$1" "$x" "$y" 90 120 "$COR_FELTRO")" 0.99 && { echo 0; return; }
  echo "?"
}
# The four places as "a b c d"; three characters once each and one empty frame, or a failure.
chaves() {  # foto
  local lugar lista=() ordenada
  for lugar in 0 1 2 3; do lista+=("$(quem_esta "$1" "$lugar")"); done
  ordenada=$(printf '%s\n' "${lista[@]}" | sort | tr '\n' ' ')
  [[ "$ordenada" == "0 1 2 3 " ]] || falha "lugares de $1: ${lista[*]}"
  echo "${lista[*]}"
}
# The screen's fixed parts: the felt outline of the rules, its white text, the two felt boxes
# with their white frames and captions.
confere_fundo() {  # foto
  confere_pixel "$1" 90 40 "51,128,51"
  confere_pixel "$1" 710 40 "51,128,51"
  tem_cor "$1" 100 10 600 60 "$COR_BRANCA" || falha "$1 sem as regras"
  local x
  for x in 50 144 200 294 500 594 650 744; do confere_pixel "$1" "$x" 160 "255,255,255"; done
  confere_pixel "$1" 45 95 "51,128,51"
  confere_pixel "$1" 750 230 "51,128,51"
  tem_cor "$1" 150 240 60 14 "$COR_BRANCA" || falha "$1 sem 'Chave 1'"
  tem_cor "$1" 600 240 60 14 "$COR_BRANCA" || falha "$1 sem 'Chave 2'"
}
sorteando() { tem_cor "$1" 360 480 130 14 "$COR_BRANCA"; }

inicia_ate_o_menu
foto menu

clica 300 410 0.1   # TORNEIO
move 780 300
foto sorteio
# The draw runs 30 passes of about three frame delays each: two seconds.
sorteando sorteio || falha "sem 'Sorteando chaves...'"
confere_fundo sorteio
chaves sorteio > /dev/null
tem_cor sorteio 300 500 310 22 "$COR_BRANCA" && falha "botoes durante o sorteio"

sleep 3
foto chaves
sorteando chaves && falha "o sorteio nao terminou"
confere_fundo chaves
ordem=$(chaves chaves)
read -r -a lugar <<< "$ordem"
for p in 0 1 2 3; do [[ "${lugar[$p]}" == 0 ]] && humano=$p; done
adversario=${lugar[$((humano ^ 1))]}  # the other place of the human's bracket
echo "humano no lugar $humano, primeiro adversario $adversario"
# The first-match box: its two plates, the white heading, the red name, "Jogar" and "Voltar".
tem_cor chaves 350 450 170 14 "$COR_BRANCA" || falha "sem 'Seu primeiro adversario:'"
tem_cor chaves 350 470 100 14 "$COR_VERMELHA" || falha "sem o nome do adversario"
tem_cor chaves 340 508 40 8 "$COR_BRANCA" || falha "sem 'Jogar'"
tem_cor chaves 510 508 48 8 "$COR_BRANCA" || falha "sem 'Voltar'"
[[ "$(pixel chaves 305 510)" != "$(pixel sorteio 305 510)" ]] || falha "sem a placa de 'Jogar'"
mascara chaves 350 470 68 16 "$COR_VERMELHA" "$PASTA/nome_torneio.png"

# "Voltar" goes back to the menu; the tournament screen then comes back at once with the same
# bracket, without a new draw.
clica 536 510 0.1
move 600 100
sleep 0.5
foto menu_voltar
d=$(diferenca menu menu_voltar 0 0 800 600)
(( d == 0 )) || falha "Voltar nao mostrou o menu ($d pixels diferentes)"
clica 300 410 0.1
move 780 300
foto chaves_de_novo
sorteando chaves_de_novo && falha "sorteou de novo depois de Voltar"
d=$(diferenca chaves chaves_de_novo 0 0 800 600)
(( d == 0 )) || falha "as chaves mudaram depois de Voltar ($d pixels)"

# "Jogar": the match table, whose second score line names the announced character.
clica 366 510 0.1
move 700 300
sleep 1
foto partida
confere_pixel partida 535 430 "51,128,51"
confere_pixel partida 400 40 "61,148,71"
confere_pixel partida 550 430 "0,0,0"
mascara partida 5 25 68 16 "$COR_BRANCA" "$PASTA/nome_partida.png"
d=$(compare -metric AE "$PASTA/nome_torneio.png" "$PASTA/nome_partida.png" null: 2>&1 || true)
[[ "$d" == 0 ]] || falha "o placar nao nomeia o adversario sorteado ($d pixels)"
sleep 2

# MENU gives the tournament up: back to the menu, and TORNEIO draws again.
clica 120 556
move 600 100
sleep 1
foto menu_de_novo
d=$(diferenca menu menu_de_novo 0 0 800 600)
(( d == 0 )) || falha "MENU nao voltou ao menu ($d pixels diferentes)"
clica 300 410 0.1
move 780 300
foto sorteio_de_novo
sorteando sorteio_de_novo || falha "o torneio abandonado nao sorteou de novo"

tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou"
echo ok
