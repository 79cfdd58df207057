#!/usr/bin/env bash
# The web link starts the opener and leaves it to run: with an opener that stays for a minute (as
# xdg-open does while the browser it started runs) the game goes on drawing, ESC and the signals
# end it at once, a Ctrl+C at the terminal does not reach the opener, and a pipeline that reads
# the game's output until it closes ends with the game. An opener that ends is reaped (no
# zombie), and a missing one changes nothing the player sees.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
para_abridor() { local p; p=$(abridor_pid); [[ -n "$p" ]] && kill "$p" 2>/dev/null || true; }
trap 'para_abridor; encerra' EXIT

abre_link() {
  clica 400 580
  sleep 0.5
}

# Ends the game (by ESC, a signal to it, or SIGINT to its process group as a terminal's Ctrl+C)
# and checks it ended at once with the code expected; when the game's output is read through a
# pipe, that the pipe closed at once too.
termina() {  # como codigo [the command reading the output]
  local t0 ms onde="com o abridor rodando${3:+, a saida lida por $3}"
  t0=$(agora_ms)
  case $1 in
    ESC) tecla Escape ;;
    TERM) kill -s TERM "$JOGO_PID" ;;
    CTRL_C) kill -s INT -- "-$JOGO_PID" ;;
  esac
  espera_fim 5
  ms=$(( $(agora_ms) - t0 ))
  [[ "$CODIGO" == "$2" ]] || falha "$1 $onde terminou com $CODIGO"
  (( ms <= 1500 )) || falha "$1 $onde levou $ms ms"
  echo "$1 $onde: $ms ms"
}

inicia_xvfb

# The opener that stays: the game goes on and ends at once, each way; the opener, in a session
# of its own, is left running. The last case reads the game's output through a pipe, as
# `./truco 2>&1 | tee jogo.log` does.
for caso in ESC:0 TERM:143 CTRL_C:130 ESC:0:cat; do
  IFS=: read -r como esperado leitor <<< "$caso"
  refaz_pasta "$CONF"
  abridor_lento
  if [[ -n "$leitor" ]]; then
    LEITOR=$leitor inicia_ate_o_menu
  else
    # A process group of its own, as a game started from a terminal has.
    inicia_ate_o_menu setsid
  fi
  abre_link
  [[ "$(enderecos)" == "https://"*"?trucoVantril=1" ]] || falha "o link abriu '$(enderecos)'"
  abridor=$(abridor_pid)
  [[ -n "$abridor" ]] && kill -0 "$abridor" || falha "o abridor nao esta rodando"
  [[ "$(ps -o sid= -p "$abridor")" != "$(ps -o sid= -p "$JOGO_PID")" ]] || falha "o abridor esta na sessao do jogo"
  desenha_ainda "$como$leitor"
  termina "$como" "$esperado" "$leitor"
  kill -0 "$abridor" 2>/dev/null || falha "$como levou o abridor junto"
  para_abridor
done

# An opener that ends at once is reaped while the game runs.
refaz_pasta "$CONF"
inicia_ate_o_menu
abre_link
sleep 0.5
[[ -n "$(enderecos)" ]] || falha "o abridor rapido nao rodou"
zumbis=$(ps -o stat= --ppid "$JOGO_PID" | grep -c Z || true)
[[ "$zumbis" == 0 ]] || falha "o abridor ficou zumbi"
termina ESC 0

# No opener at all: the game goes on, says nothing, ends with ESC as always.
refaz_pasta "$CONF"
rm "$PASTA/bin/xdg-open"
inicia_ate_o_menu env PATH="$PASTA/bin"
abre_link
desenha_ainda sem_abridor
termina ESC 0
resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
[[ -z "$resto" ]] || falha "sem abridor o jogo disse '$resto'"
echo ok
