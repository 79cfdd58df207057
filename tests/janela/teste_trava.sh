#!/usr/bin/env bash
# A press that leaves a screen and is held on acts on nothing in the screen it led to: the
# credits' "voltar" at its lowest row and the match's MENU both lie inside the web link's strip
# at the bottom of the screen, and neither opens the browser while held. Once released, a click
# on the strip opens it, once.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'

# The menu's plates are up (the first plate's gold rim under CREDITOS).
no_menu() { tem_cor "$1" 200 360 132 22 "$COR_BRANCA"; }

inicia_xvfb
prepara_pasta "$CONF"
inicia_ate_o_menu

clica 260 370          # CREDITOS
sleep 0.5
foto creditos
tem_cor creditos 220 130 300 20 "$COR_BRANCA" || falha "os creditos nao abriram"
clica 350 551 1        # "voltar" on its last row, held for a second
sleep 0.5
foto menu_dos_creditos
[[ -z "$(enderecos)" ]] || falha "voltar abriu o navegador: $(enderecos)"
no_menu menu_dos_creditos || falha "voltar nao levou ao menu"

clica 260 490 0.1      # AMISTOSO
sleep 1.5
clica 560 430          # INICIAR
sleep 2
foto partida
clica 100 555 1        # MENU, on the part of its plate inside the strip, held for a second
sleep 0.5
foto menu_da_partida
[[ -z "$(enderecos)" ]] || falha "MENU abriu o navegador: $(enderecos)"
no_menu menu_da_partida || falha "MENU nao levou ao menu"

clica 400 580          # a fresh click on the strip opens the page
sleep 0.5
[[ "$(enderecos)" == "https://"*"?trucoVantril=1" ]] || falha "o link abriu '$(enderecos)'"
[[ $(enderecos | wc -l) == 1 ]] || falha "o link abriu $(enderecos | wc -l) vezes"
tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"
echo ok
