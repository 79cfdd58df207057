#!/usr/bin/env bash
# However the game ends while a message box is up, nothing of the box outlives it by more than a
# second: SIGQUIT, which ends the game through its normal way out as SIGTERM does; a signal left
# at its default action (USR1); a crash signal, which goes through the graphics library's own
# handler (ABRT, SEGV); and its connection to the display killed (xkill). The box is a wrapper
# script with children, one of which ignores SIGTERM (see caixa_com_filhos).
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
ERRO='truco: Nao foi possivel carregar o arquivo erro.wav'
inicia_xvfb

for caso in "QUIT 131" "USR1 138" "ABRT 134" "SEGV 139" "xkill 1"; do
  read -r como esperado <<< "$caso"
  refaz_pasta "$CONF"
  caixa_com_filhos
  rm "$PASTA/jogo/erro.wav"
  inicia_jogo
  wid=$(janela)
  espera_caixa_com_filhos
  caixa=$(caixa_pids)
  sleep 0.5
  kill -0 "$JOGO_PID" 2>/dev/null || falha "o jogo nao esperou a caixa ($como)"
  if [[ $como == xkill ]]; then xdotool windowkill "$wid"; else kill -s "$como" "$JOGO_PID"; fi
  espera_fim 3
  [[ "$CODIGO" == "$esperado" ]] || falha "$como com a caixa aberta terminou com $CODIGO: $(tail -n 5 "$PASTA/saida.txt")"
  # shellcheck disable=SC2086
  caixa_some "$como" $caixa
  ! caixa_na_tela || falha "$como: a caixa ficou na tela"
  # What the game said: the error, then only the line of a lost display for xkill, and nothing
  # from the library when QUIT takes the normal way out.
  resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
  case $como in
    QUIT) [[ "$resto" == "$ERRO" ]] || falha "QUIT: saida '$resto'" ;;
    xkill) [[ "$resto" == "$ERRO"$'\n''truco: A conexao com a tela grafica foi perdida' ]] || falha "xkill: saida '$resto'" ;;
  esac
done
echo ok
