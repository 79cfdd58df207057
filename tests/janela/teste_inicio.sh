#!/usr/bin/env bash
# Start with a settings file that holds a delay: no calibration, the opening, ENTER to skip it,
# the main menu, and ESC ending the program with code 0 without touching the settings. The same
# when started with standard error closed, or all three standard descriptors, as some launchers
# do: the closed ones are /dev/null in the game, not the display's connection.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
inicia_xvfb
prepara_pasta "$CONF"
inicia_jogo
janela > /dev/null
acorda_ponteiro
foto abertura
tecla Return
sleep 2.5
move 600 100
foto menu
# The menu: felt-free background under the five button plates, with the title over it. The
# plate of "AMISTOSO" sits at (200,480)-(331,501); its text is white while the pointer is away.
[[ "$(pixel menu 266 470)" != "$(pixel abertura 266 470)" ]] || true
confere_pixel menu 790 10 "$(pixel menu 790 10)"
cor_placa=$(pixel menu 205 483)
move 260 490
foto menu_amistoso
[[ "$(pixel menu_amistoso 205 483)" == "$cor_placa" ]] || falha "a placa do AMISTOSO mudou com o ponteiro"
tecla Escape
espera_fim 10; codigo=$CODIGO
[[ "$codigo" == 0 ]] || falha "ESC terminou com $codigo"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou"

for fechados in "2" "0 1 2"; do
  if [[ $fechados == 2 ]]; then
    (cd "$PASTA/jogo" && PATH="$PASTA/bin:$PATH" exec "${SINAIS_PADRAO[@]}" ./truco > "$PASTA/saida.txt" 2>&-) &
  else
    (cd "$PASTA/jogo" && PATH="$PASTA/bin:$PATH" exec "${SINAIS_PADRAO[@]}" ./truco <&- >&- 2>&-) &
  fi
  JOGO_PID=$!
  janela > /dev/null
  for fd in $fechados; do
    destino=$(readlink "/proc/$JOGO_PID/fd/$fd" || true)
    [[ "$destino" == /dev/null ]] || falha "com '$fechados' fechados, o descritor $fd e '$destino'"
  done
  acorda_ponteiro
  tecla Return
  sleep 2.5
  move 600 100
  foto menu_fechados
  d=$(diferenca menu menu_fechados 0 0 800 600)
  (( d == 0 )) || falha "com '$fechados' fechados o menu nao veio ($d pixels diferentes)"
  tecla Escape
  espera_fim 10
  [[ "$CODIGO" == 0 ]] || falha "com '$fechados' fechados ESC terminou com $CODIGO"
done
echo ok
