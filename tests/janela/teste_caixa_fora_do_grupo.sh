#!/usr/bin/env bash
# A message box that leaves the process group it was started in (it joins the game's) and waits:
# a signal to the game still ends the box itself, at once or, when it ignores SIGTERM, after the
# half second of grace, and the game ends within a second with the signal's code. A box that does
# not ignore SIGTERM must have received it: signalling only the group the box was started in
# reaches nothing, and the box would go only by the SIGKILL after the grace, still in time.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
para_caixa() { local p; p=$(xmessage_pid); [[ -n "$p" ]] && kill -KILL "$p" 2>/dev/null || true; }
trap 'para_caixa; encerra' EXIT

# The stand-in box records its text, moves into its parent's group, and only then its pid. When
# it does not ignore SIGTERM, it records that one reached it (caixa.term), then dies of it as a
# real box would.
caixa_que_sai_do_grupo() {  # ignore TERM: 0 or 1
  sed "s|@IGNORA@|$1|" > "$PASTA/bin/xmessage" <<'XM'
#!/bin/sh
echo "$*" >> "$(dirname "$0")/mensagens.txt"
exec perl -MPOSIX -e '
  my $termo = "$ARGV[0]/caixa.term";
  $SIG{TERM} = sub {
    open(my $f, ">", $termo) and close $f;
    $SIG{TERM} = "DEFAULT";
    kill "TERM", $$;
  };
  $SIG{TERM} = "IGNORE" if @IGNORA@;
  setpgid(0, getpgrp(getppid())) or die "setpgid: $!";
  my $pid = "$ARGV[0]/xmessage.pid";
  open(my $f, ">", "$pid.tmp") or die; print $f "$$\n"; close $f;
  rename("$pid.tmp", $pid);
  sleep 60' "$(dirname "$0")"
XM
}

inicia_xvfb
for ignora in 0 1; do
  refaz_pasta "$CONF"
  rm "$PASTA/jogo/erro.wav"  # a start-up error: the box, and the game waiting for it
  caixa_que_sai_do_grupo "$ignora"
  # A process group of its own, as a game started from a terminal has; the box joins it.
  inicia_jogo setsid env --default-signal=TERM
  for _ in $(seq 100); do [[ -n "$(xmessage_pid)" ]] && break; sleep 0.05; done
  caixa=$(xmessage_pid)
  [[ -n "$caixa" ]] || falha "a caixa de mensagem nao apareceu"
  [[ "$(ps -o pgid= -p "$caixa" | tr -d ' ')" == "$JOGO_PID" ]] || falha "a caixa nao saiu do seu grupo"
  sleep 0.5
  kill -0 "$JOGO_PID" 2>/dev/null || falha "o jogo nao esperou a caixa"
  t0=$(agora_ms)
  kill -s TERM "$JOGO_PID"
  espera_fim 3
  ms=$(( $(agora_ms) - t0 ))
  echo "SIGTERM com a caixa fora do grupo (TERM ignorado: $ignora): $ms ms"
  [[ "$CODIGO" == 143 ]] || falha "SIGTERM (TERM ignorado: $ignora) terminou com $CODIGO"
  (( ms <= 1000 )) || falha "SIGTERM (TERM ignorado: $ignora) levou $ms ms"
  sobra=$(vivos_do_grupo "$caixa")
  [[ -z "$sobra" ]] || falha "a caixa (TERM ignorado: $ignora) ficou: $sobra"
  if [[ $ignora == 0 ]]; then
    [[ -e "$PASTA/bin/caixa.term" ]] || falha "a caixa fora do grupo nao recebeu SIGTERM"
  fi
  grep -q "truco: Nao foi possivel carregar o arquivo erro.wav" "$PASTA/saida.txt" || falha "stderr: $(cat "$PASTA/saida.txt")"
  para_caixa
done
echo ok
