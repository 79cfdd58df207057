#!/usr/bin/env bash
# The display goes away under the game (the X server killed, as when the session ends or a
# remote link drops) while the files load, during the first calibration, in a match, many
# times at varied moments, and while a message box is up: each time the game ends within 2 s
# with exit code 1 and the one line that says so (the box's own complaint does not reach the
# game's output), never a signal, a core, a hang or a sanitizer report, conf.tvm is as it was and
# nothing of the box stays.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
LINHA='truco: A conexao com a tela grafica foi perdida'
maximo=0

# Kills the server and checks how the game ended. $1 names the run in a failure; $2, if given, a
# process that also writes to the game's output, whose end is awaited before reading it; $3 the
# game's own lines expected before the last one.
derruba_e_confere() {
  local t0 ms
  t0=$(agora_ms)
  derruba_xvfb
  espera_fim 5
  ms=$(( $(agora_ms) - t0 ))
  (( ms > maximo )) && maximo=$ms
  if [[ -n "${2-}" ]]; then
    for _ in $(seq 40); do kill -0 "$2" 2>/dev/null || break; sleep 0.05; done
  fi
  [[ "$CODIGO" == 1 ]] || falha "$1: terminou com $CODIGO; saida: $(tail -n 5 "$PASTA/saida.txt")"
  (( ms <= 2000 )) || falha "$1: terminou em $ms ms"
  # The sound start-up's complaints about a missing card come before; nothing else may.
  local resto
  resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
  [[ "$resto" == "${3:+$3$'\n'}$LINHA" ]] || falha "$1: saida '$resto'"
  ! ls "$PASTA"/jogo/core* > /dev/null 2>&1 || falha "$1: deixou um core"
}

# While the files load and the opening starts, from the moment the window appears.
for atraso in 0 0.01 0.02 0.04 0.06 0.09 0.13 0.2 0.3 0.5 0.8 1.2; do
  refaz_pasta "$CONF"
  inicia_xvfb
  inicia_jogo
  janela > /dev/null
  sleep "$atraso"
  derruba_e_confere "carregando, $atraso s"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou ($atraso s)"
done
echo "carregando: 12 vezes, no maximo $maximo ms"

# In the first calibration, which draws straight to the screen: nothing is stored.
maximo=0
for atraso in 0.5 2 3.5; do
  refaz_pasta ""
  inicia_xvfb
  inicia_jogo
  janela > /dev/null
  sleep "$atraso"
  derruba_e_confere "calibrando, $atraso s"
  [[ ! -s "$PASTA/jogo/conf.tvm" ]] || falha "a calibracao interrompida gravou conf.tvm"
done
echo "calibrando: 3 vezes, no maximo $maximo ms"

# In a match, while the cards are dealt and the hand is played.
maximo=0
for atraso in 0 0.1 0.2 0.35 0.5 0.7 1 1.5 2 3; do
  refaz_pasta "$CONF"
  inicia_xvfb
  inicia_ate_o_menu
  ate_a_partida
  if [[ $atraso == 0 ]]; then
    foto partida
    confere_carta partida 10 241 verso   # the pile on the table: the match is up
  fi
  sleep "$atraso"
  derruba_e_confere "na partida, $atraso s"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou na partida"
done
echo "na partida: 10 vezes, no maximo $maximo ms"

# While the real xmessage is up (as the wrapper box's child) for a missing sound.
refaz_pasta "$CONF"
caixa_com_filhos
rm "$PASTA/jogo/erro.wav"
inicia_xvfb
inicia_jogo
janela > /dev/null
espera_caixa_com_filhos
caixa=$(caixa_pids)
derruba_e_confere "com a caixa aberta" "$(caixa_pids | tail -n1)" "truco: Nao foi possivel carregar o arquivo erro.wav"
# The wrapper and its child that ignores SIGTERM would outlive the display: the game ends them.
# shellcheck disable=SC2086
caixa_some "com a caixa aberta" $caixa
echo ok
