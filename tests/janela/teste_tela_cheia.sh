#!/usr/bin/env bash
# Full screen, asked in the settings: the 800x600 picture in the middle of the screen, the exit
# button "sair" ending the game with 0. The graphics library keeps its 800x600 window "truco"
# unmapped behind the full-screen one; when another program destroys that hidden window (xdotool
# windowclose, as some window tools and scripts do), what the player sees is untouched: the game
# goes on drawing and each later way out keeps its own exit code (ESC 0, SIGTERM 143, "sair" 0),
# with nothing said and the settings as they were.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 1\n64 1\nNao modifique este arquivo'
# Where the picture lies on the 1024x768 screen of the private server: centred.
DX=$(( (1024 - 800) / 2 ))
DY=$(( (768 - 600) / 2 ))
PRETO='r<0.02&&g<0.02&&b<0.02'
inicia_xvfb

# The game is in full screen: the menu (the white text of its first plate) where the centred
# picture puts it, and black all around the picture.
em_tela_cheia() {  # foto
  tem_cor "$1" $((DX + 200)) $((DY + 360)) 132 22 "$COR_BRANCA" || return 1
  local faixa
  for faixa in "0 0 1024 $DY" "0 $((DY + 600)) 1024 $DY" "0 $DY $DX 600" "$((DX + 800)) $DY $DX 600"; do
    # shellcheck disable=SC2086
    [[ "$(fracao "$1" $faixa "$PRETO")" == 1 ]] || return 1
  done
}

# First the hidden window left alone (full screen and its exit button by themselves), then the
# hidden window destroyed before each way out.
for caso in sair:0:intacta ESC:0 TERM:143 sair:0; do
  IFS=: read -r como esperado janela_intacta <<< "$caso"
  nome="$como${janela_intacta:+, janela intacta}"
  refaz_pasta "$CONF"
  inicia_ate_o_menu
  wid=$(janela)   # the window named "truco": the library's hidden one, not the full-screen one
  xwininfo -id "$wid" | grep -q 'Map State: IsUnMapped' || falha "$nome: a janela 'truco' esta a vista"
  foto "menu_$como$janela_intacta"
  em_tela_cheia "menu_$como$janela_intacta" || falha "$nome: o jogo nao esta em tela cheia"
  if [[ -z "$janela_intacta" ]]; then
    xdotool windowclose "$wid" || falha "$nome: o xdotool nao destruiu a janela"
    ! xwininfo -id "$wid" > /dev/null 2>&1 || falha "$nome: a janela escondida continua la"
    sleep 1
    kill -0 "$JOGO_PID" 2>/dev/null ||
      { espera_fim 1; falha "$nome: sem a janela escondida, terminou com $CODIGO: $(grep -v '^ALSA lib' "$PASTA/saida.txt" | tail -n 5)"; }
    desenha_ainda "$como" "$DX" "$DY"
  fi
  case $como in
    ESC) tecla Escape ;;
    TERM) kill -s TERM "$JOGO_PID" ;;
    sair) clica $((DX + 780)) $((DY + 10)) ;;
  esac
  espera_fim 5
  [[ "$CODIGO" == "$esperado" ]] || falha "$nome: terminou com $CODIGO: $(grep -v '^ALSA lib' "$PASTA/saida.txt" | tail -n 5)"
  # The sound start-up's complaints about a missing card; nothing else.
  resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
  [[ -z "$resto" ]] || falha "$nome: saida '$resto'"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "$nome: conf.tvm mudou"
  echo "$nome: $CODIGO"
done
echo ok
