#!/usr/bin/env bash
# The environment turned hostile: no display, a signal to end (also in the calibration, in a
# recalibration and while a message box is up), a settings file that is a pipe or a device, a
# disk too full to store the settings. Each ends with a clear message and its exit code, or the
# game runs on, and the settings file keeps what it had.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
conf_intacto() { [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]]; }

# No display at all, and a display that is not there: the start-up failure, -1, no signal. The
# one not there is a unix socket path (a name starting with '/') in this test's own scratch
# folder, which does not exist: no server can be listening on it, whatever else runs here.
prepara_pasta "$CONF"
for tela in "" "$PASTA/sem-tela:0"; do
  (cd "$PASTA/jogo" && DISPLAY=$tela timeout 10 ./truco > "$PASTA/saida.txt" 2>&1) && codigo=0 || codigo=$?
  [[ "$codigo" == 255 ]] || falha "sem tela '$tela' terminou com $codigo"
  grep -q "Nao foi possivel iniciar a biblioteca grafica" "$PASTA/saida.txt" || falha "sem tela '$tela': $(cat "$PASTA/saida.txt")"
done
conf_intacto || falha "conf.tvm mudou sem tela"

inicia_xvfb

# Each signal, on the menu, ends through the normal way out with 128 + its number (the graphics
# library's own handler, which would shut it down from inside the signal, says nothing). Also in a
# game started with them blocked, as a launcher that sets its signal mask and execs may leave them.
for sinal in INT:130 TERM:143 HUP:129 QUIT:131 TERM:143:bloqueados; do
  IFS=: read -r nome esperado bloqueados <<< "$sinal"
  inicio=(--default-signal="$nome")
  [[ -n "$bloqueados" ]] && inicio=("--block-signal=INT,TERM,HUP,QUIT")
  refaz_pasta "$CONF"
  inicia_ate_o_menu env "${inicio[@]}"
  kill -s "$nome" "$JOGO_PID"
  espera_fim 5
  [[ "$CODIGO" == "$esperado" ]] || falha "SIG$nome ${bloqueados:+($bloqueados) }terminou com $CODIGO: $(cat "$PASTA/saida.txt")"
  resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
  [[ -z "$resto" ]] || falha "SIG$nome ${bloqueados:+($bloqueados) }disse '$resto'"
  conf_intacto || falha "conf.tvm mudou com SIG$nome"
done

# In the middle of the first calibration: it stops at once and stores nothing.
refaz_pasta ""
inicia_jogo env --default-signal=INT
janela > /dev/null
sleep 1
kill -s INT "$JOGO_PID"
espera_fim 3
[[ "$CODIGO" == 130 ]] || falha "SIGINT na calibracao terminou com $CODIGO"
[[ ! -s "$PASTA/jogo/conf.tvm" ]] || falha "a calibracao interrompida gravou conf.tvm"

# In the middle of a recalibration asked in the settings: the file byte for byte as it was, its
# old tail behind the trailer included.
ANTIGO='62 20\n63 0\n64 0\nNao modifique este arquivovo'
refaz_pasta "$ANTIGO"
cp "$PASTA/jogo/conf.tvm" "$PASTA/conf_antes"
inicia_ate_o_menu env --default-signal=TERM
clica 260 450 0.1   # CONFIGURACOES
move 600 100
clica 160 278 0.1   # Velocidade
move 600 100
sleep 0.9
clica 420 318       # CALCULAR VELOCIDADE IDEAL
move 600 100
sleep 2
foto recalibrando
confere_pixel recalibrando 700 50 "213,213,213"
kill -s TERM "$JOGO_PID"
espera_fim 3
[[ "$CODIGO" == 143 ]] || falha "SIGTERM na recalibracao terminou com $CODIGO"
cmp -s "$PASTA/conf_antes" "$PASTA/jogo/conf.tvm" || falha "a recalibracao interrompida deixou '$(cat "$PASTA/jogo/conf.tvm")'"

# While a message box is up (a missing sound, which ends the game once answered): the box goes
# away with the game within a second, whose exit code is that of the signal. The plain stand-in
# box, and a wrapper-script box with children (one ignoring SIGTERM) in a game started with
# SIGTERM ignored, as some launchers leave it: the box starts with every signal at its default
# and nothing of it stays.
for caso in "TERM 143 simples --default-signal" "INT 130 com_filhos --ignore-signal=TERM"; do
  read -r nome esperado tipo inicio <<< "$caso"
  refaz_pasta "$CONF"
  rm "$PASTA/jogo/erro.wav"
  if [[ $tipo == simples ]]; then
    xmessage_que_espera
    inicia_jogo env "$inicio"
    for _ in $(seq 100); do [[ -n "$(xmessage_pid)" ]] && break; sleep 0.05; done
    caixa=$(xmessage_pid)
    [[ -n "$caixa" ]] || falha "a caixa de mensagem nao apareceu"
  else
    caixa_com_filhos
    inicia_jogo env "$inicio"
    espera_caixa_com_filhos
    caixa=$(caixa_pids)
    foto caixa_aberta
  fi
  mensagens | grep -q "Nao foi possivel carregar o arquivo erro.wav" || falha "caixa com '$(mensagens)'"
  sleep 0.5
  kill -0 "$JOGO_PID" 2>/dev/null || falha "o jogo nao esperou a caixa ($tipo)"
  t0=$(agora_ms)
  kill -s "$nome" "$JOGO_PID"
  espera_fim 3
  ms=$(( $(agora_ms) - t0 ))
  echo "SIG$nome com a caixa aberta ($tipo): $ms ms"
  [[ "$CODIGO" == "$esperado" ]] || falha "SIG$nome com a caixa aberta ($tipo) terminou com $CODIGO"
  (( ms <= 1000 )) || falha "SIG$nome com a caixa aberta ($tipo) levou $ms ms"
  # shellcheck disable=SC2086
  sobra=$(vivos_do_grupo $caixa)
  [[ -z "$sobra" ]] || falha "da caixa ($tipo) ficaram os processos $sobra"
  ! caixa_na_tela || falha "a caixa ($tipo) ficou na tela"
  grep -q "truco: Nao foi possivel carregar o arquivo erro.wav" "$PASTA/saida.txt" || falha "stderr: $(cat "$PASTA/saida.txt")"
done

# Started with a signal ignored (in the background, under nohup, by a script without job
# control): it stays ignored and the game runs on. INT as the game's own; QUIT and the crash
# signals the graphics library would catch; USR1, one the game leaves at its default action.
for nome in INT QUIT ABRT FPE ILL SEGV USR1; do
  refaz_pasta "$CONF"
  inicia_ate_o_menu env --ignore-signal="$nome"
  kill -s "$nome" "$JOGO_PID"
  sleep 1
  kill -0 "$JOGO_PID" 2>/dev/null || { espera_fim 1; falha "SIG$nome ignorado terminou o jogo com $CODIGO"; }
  foto "ignorado_$nome"
  tem_cor "ignorado_$nome" 200 360 132 22 "$COR_BRANCA" || falha "SIG$nome ignorado: o menu nao esta na tela"
  tecla Escape
  espera_fim 5
  [[ "$CODIGO" == 0 ]] || falha "ESC depois do SIG$nome ignorado terminou com $CODIGO"
done

# A settings file that is a pipe, or a device: refused at once, as a missing one is.
for tipo in fifo zero; do
  refaz_pasta --sem-conf
  if [[ $tipo == fifo ]]; then mkfifo "$PASTA/jogo/conf.tvm"; else ln -s /dev/zero "$PASTA/jogo/conf.tvm"; fi
  inicia_jogo
  espera_fim 10
  [[ "$CODIGO" == 1 ]] || falha "conf.tvm ($tipo) terminou com $CODIGO"
  mensagens | grep -q "Erro ao abrir conf.tvm" || falha "conf.tvm ($tipo): mensagem '$(mensagens)'"
done

# A disk too full for the settings: the calibration's and the settings screen's writes say so and
# the game runs on with the values it has; a file that held settings keeps them.
if mount -t tmpfs -o size=64k tmpfs "$PASTA/cheio" 2>/dev/null || { mkdir -p "$PASTA/cheio" &&
   mount -t tmpfs -o size=64k tmpfs "$PASTA/cheio"; }; then
  desmonta() { umount "$PASTA/cheio" 2>/dev/null || true; encerra; }
  trap desmonta EXIT
  refaz_pasta --sem-conf
  : > "$PASTA/cheio/conf.tvm"
  dd if=/dev/zero of="$PASTA/cheio/enche" bs=4k 2>/dev/null || true
  ln -s "$PASTA/cheio/conf.tvm" "$PASTA/jogo/conf.tvm"
  inicia_jogo
  janela > /dev/null
  sleep 7   # the calibration's five seconds
  kill -0 "$JOGO_PID" 2>/dev/null || { espera_fim 1; falha "disco cheio na calibracao terminou com $CODIGO"; }
  mensagens | grep -q "Erro ao gravar conf.tvm" || falha "calibracao em disco cheio: mensagem '$(mensagens)'"
  grep -q "Erro ao gravar conf.tvm" "$PASTA/saida.txt" || falha "stderr: $(cat "$PASTA/saida.txt")"
  [[ ! -s "$PASTA/cheio/conf.tvm" ]] || falha "conf.tvm ficou com '$(cat "$PASTA/cheio/conf.tvm")'"
  acorda_ponteiro
  tecla Return
  sleep 2.5
  foto menu_disco_cheio
  tem_cor menu_disco_cheio 200 360 132 22 "$COR_BRANCA" || falha "o jogo nao seguiu para o menu"
  tecla Escape
  espera_fim 5
  [[ "$CODIGO" == 0 ]] || falha "ESC em disco cheio terminou com $CODIGO"
  umount "$PASTA/cheio"
  trap encerra EXIT
else
  echo "AVISO: sem tmpfs (mount falhou), o caso do disco cheio nao foi testado" >&2
fi
echo ok
