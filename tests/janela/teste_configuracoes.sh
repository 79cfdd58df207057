#!/usr/bin/env bash
# The settings screen: "Velocidade" with MAIS raises the delay shown in its row, "Vozes" with NAO
# moves the marker box, OK stores both in conf.tvm and leaves for the menu (the press does not
# go on to the CREDITOS button under it). The next start reads them: the row shows the same
# delay and the box stands on NAO. CANCELAR after changes writes nothing.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'

# A row label acts only 20 passes after the last one; the open row's bar slides for 16 passes.
ESPERA_ROTULO=0.9
abre_linha() {  # label y
  clica 160 "$1" 0.1
  move 600 100
  sleep "$ESPERA_ROTULO"
}
# The marker box of the "Vozes" row: a white outline around SIM (x 295) or NAO (x 375).
caixa_vozes() {  # foto -> SIM, NAO or a failure
  local sim nao
  sim=$(pixel "$1" 295 241)
  nao=$(pixel "$1" 375 241)
  if [[ "$sim" == "255,255,255" && "$nao" != "255,255,255" ]]; then echo SIM
  elif [[ "$nao" == "255,255,255" && "$sim" != "255,255,255" ]]; then echo NAO
  else falha "caixa de Vozes em $1: SIM $sim, NAO $nao"; fi
}
# The delay as the "Velocidade" row shows it ("Tempo de atraso: %d", red), as a picture.
atraso_mostrado() {  # foto destino
  tem_cor "$1" 240 268 170 8 "$COR_VERMELHA" || falha "$1 sem 'Tempo de atraso'"
  mascara "$1" 240 268 170 8 "$COR_VERMELHA" "$2"
}
mesma_imagem() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }

inicia_xvfb
prepara_pasta "$CONF"
inicia_ate_o_menu
foto menu

clica 260 450 0.1   # CONFIGURACOES
move 600 100
foto tela
# The screen's fixed parts: frame, panel, title band and body, the white heading.
confere_pixel tela 87 300 "90,170,90"
confere_pixel tela 92 300 "100,200,100"
confere_pixel tela 500 125 "100,210,100"
confere_pixel tela 500 300 "100,210,100"
confere_pixel tela 500 150 "100,200,100"
tem_cor tela 110 120 110 16 "$COR_BRANCA" || falha "sem 'Configuracoes'"
tem_cor tela 240 268 170 8 "$COR_VERMELHA" && falha "linha de Velocidade aberta sem clique"

abre_linha 278   # Velocidade
foto velocidade
atraso_mostrado velocidade "$PASTA/atraso_antes.png"
for _ in 1 2 3; do clica 427 268 0.08; done   # MAIS: one step per pass held
move 600 100
sleep 0.3
foto mais
atraso_mostrado mais "$PASTA/atraso_depois.png"
mesma_imagem "$PASTA/atraso_antes.png" "$PASTA/atraso_depois.png" && falha "MAIS nao mudou o atraso mostrado"

abre_linha 278   # any label closes the open row
foto fechada
tem_cor fechada 240 268 170 8 "$COR_VERMELHA" && falha "a linha de Velocidade nao fechou"
abre_linha 248   # Vozes
foto vozes
[[ "$(caixa_vozes vozes)" == SIM ]] || falha "vozes ligadas sem a caixa em SIM"
clica 390 238 0.1   # NAO
move 600 100
sleep 0.3
foto vozes_nao
[[ "$(caixa_vozes vozes_nao)" == NAO ]] || falha "NAO nao moveu a caixa"

clica 316 370 0.1   # OK, over the menu's CREDITOS zone
move 600 100
sleep 0.8
foto depois_ok
d=$(diferenca menu depois_ok 0 0 800 600)
(( d == 0 )) || falha "OK nao voltou ao menu ($d pixels diferentes)"
conteudo=$(cat "$PASTA/jogo/conf.tvm")
[[ "$conteudo" =~ ^62\ ([0-9]+)$'\n'63\ 0$'\n'64\ 0$'\n'Nao\ modifique\ este\ arquivo$ ]] ||
  falha "conf.tvm depois do OK: $conteudo"
atraso=${BASH_REMATCH[1]}
(( atraso > 20 )) || falha "o atraso guardado e $atraso"
echo "atraso guardado: $atraso"
tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"

# The next start reads what OK stored.
inicia_jogo
janela > /dev/null
acorda_ponteiro
tecla Return
sleep 2.5
clica 260 450 0.1
move 600 100
sleep 0.3
abre_linha 278
foto velocidade_lida
atraso_mostrado velocidade_lida "$PASTA/atraso_lido.png"
mesma_imagem "$PASTA/atraso_depois.png" "$PASTA/atraso_lido.png" ||
  falha "a nova partida nao mostra o atraso guardado ($atraso)"
clica 427 268 0.08   # MAIS, then CANCELAR: in use, never stored
abre_linha 278
abre_linha 248
foto vozes_lida
[[ "$(caixa_vozes vozes_lida)" == NAO ]] || falha "as vozes desligadas nao foram lidas"
clica 310 238 0.1   # SIM
move 600 100
sleep 0.3
foto vozes_sim
[[ "$(caixa_vozes vozes_sim)" == SIM ]] || falha "SIM nao moveu a caixa"
clica 466 370 0.1   # CANCELAR
move 600 100
sleep 0.8
foto depois_cancelar
d=$(diferenca menu depois_cancelar 0 0 800 600)
(( d == 0 )) || falha "CANCELAR nao voltou ao menu ($d pixels diferentes)"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$conteudo" ]] || falha "CANCELAR escreveu conf.tvm"
tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$conteudo" ]] || falha "conf.tvm mudou ao sair"
echo ok
