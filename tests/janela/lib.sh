# Shared by the window tests: a private Xvfb, a scratch copy of the game folder, the game started
# in it, xdotool input held long enough for a polling loop, and screenshots.
# Usage in a test: source lib.sh "$1" "$2"  (game folder, folder for screenshots)
set -euo pipefail
JOGO_ORIGEM=$1
SAIDA=$2/$(basename "$0" .sh)
mkdir -p "$SAIDA"
rm -f "$SAIDA"/*.png  # only this run's pictures
PASTA=$(mktemp -d /tmp/truco-janela-XXXXXX)
XVFB_PID=
JOGO_PID=

encerra() {
  [[ -n "$JOGO_PID" ]] && kill "$JOGO_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$PASTA"
}
trap encerra EXIT

falha() {
  echo "FALHA: $*" >&2
  exit 1
}

inicia_xvfb() {
  local fd_arquivo=$PASTA/display
  rm -f "$fd_arquivo"  # a test may start a new server after killing the last one
  # -noreset: the server would otherwise reset when the last game leaves, and a game started at
  # that moment could not connect.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fd_arquivo" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s "$fd_arquivo" ]] && break
    sleep 0.05
  done
  export DISPLAY=:$(head -n1 "$fd_arquivo")
}

# The X server goes away at once, as when the session ends or a remote link drops.
derruba_xvfb() {
  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# Milliseconds on a monotonic-enough clock, for timing how fast the game ends.
agora_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Copies the game folder and writes its settings file (the text given, or none with --sem-conf).
prepara_pasta() {
  cp -r "$JOGO_ORIGEM"/. "$PASTA/jogo"
  rm -f "$PASTA/jogo/conf.tvm"
  if [[ "${1-}" != "--sem-conf" ]]; then printf '%b' "${1-}" > "$PASTA/jogo/conf.tvm"; fi
  # Message boxes are answered by a stand-in that records their text.
  mkdir -p "$PASTA/bin"
  cat > "$PASTA/bin/xmessage" <<'XM'
#!/bin/sh
echo "$*" >> "$(dirname "$0")/mensagens.txt"
exit 0
XM
  chmod +x "$PASTA/bin/xmessage"
  # The web link's opener, recorded instead of starting a browser.
  cat > "$PASTA/bin/xdg-open" <<'XO'
#!/bin/sh
echo "$*" >> "$(dirname "$0")/enderecos.txt"
exit 0
XO
  chmod +x "$PASTA/bin/xdg-open"
}

# A fresh copy of the game folder in place of the last one, for a test that starts it anew.
refaz_pasta() {  # as prepara_pasta
  rm -rf "${PASTA:?}/jogo" "${PASTA:?}/bin"
  prepara_pasta "$@"
}

# A stand-in opener for the web link that stays, as xdg-open does while the browser it started
# runs: it records the address and its pid, then sleeps for a minute.
abridor_lento() {
  cat > "$PASTA/bin/xdg-open" <<'XO'
#!/bin/sh
echo "$*" >> "$(dirname "$0")/enderecos.txt"
echo $$ > "$(dirname "$0")/abridor.pid"
exec sleep 60
XO
}
# A stand-in message box that stays until it is closed, as a real one waits for its OK: it
# records its text and its pid, then sleeps for a minute.
xmessage_que_espera() {
  cat > "$PASTA/bin/xmessage" <<'XM'
#!/bin/sh
echo "$*" >> "$(dirname "$0")/mensagens.txt"
echo $$ > "$(dirname "$0")/xmessage.pid"
exec sleep 60
XM
}
xmessage_pid() { cat "$PASTA/bin/xmessage.pid" 2>/dev/null || true; }

# A stand-in message box that is a wrapper script, as some systems install one: the real xmessage
# runs as its child (the box on the screen), beside a second child that ignores SIGTERM. It
# records its text, the signal dispositions and mask it was started with (caixa.sinais) and the
# pids of all three (caixa.pids, its own first); ending the box must end every one of them.
caixa_com_filhos() {
  local real
  real=$(command -v xmessage) || falha "sem xmessage"
  sed "s|@XMESSAGE@|$real|" > "$PASTA/bin/xmessage" <<'XM'
#!/bin/sh
ulimit -S -f unlimited  # a test may start the game with no file allowed to grow; not its records
aqui=$(dirname "$0")
echo "$*" >> "$aqui/mensagens.txt"
# Read by the shell itself: while it starts a command it blocks every signal for a moment, and a
# command reading its status could see that mask.
while read -r campo valor; do
  case $campo in SigIgn: | SigBlk:) echo "$campo $valor" ;; esac
done < /proc/$$/status > "$aqui/caixa.sinais"
echo $$ > "$aqui/caixa.tmp"
(trap '' TERM; exec sleep 60) &
echo $! >> "$aqui/caixa.tmp"
@XMESSAGE@ "$@" &
echo $! >> "$aqui/caixa.tmp"
mv "$aqui/caixa.tmp" "$aqui/caixa.pids"
wait
XM
}
caixa_pids() { cat "$PASTA/bin/caixa.pids" 2>/dev/null || true; }

# Waits (5 s unless told) for the wrapper box of caixa_com_filhos to be up with its children and
# on the screen, and checks that it started as a fresh program would, whatever the game was
# started with: no signal blocked, none ignored, and leader of a process group of its own. Signals 32 and 33 are the C
# library's own (no program can set them, and its posix_spawn leaves them ignored in the child).
espera_caixa_com_filhos() {  # [limit in seconds, default 5]
  for _ in $(seq $(( ${1:-5} * 20 ))); do [[ -n "$(caixa_pids)" ]] && break; sleep 0.05; done
  [[ -n "$(caixa_pids)" ]] || falha "a caixa de mensagem nao apareceu"
  local bloqueados ignorados caixa
  bloqueados=$(awk '$1 == "SigBlk:" { print $2 }' "$PASTA/bin/caixa.sinais")
  ignorados=$(awk '$1 == "SigIgn:" { print $2 }' "$PASTA/bin/caixa.sinais")
  (( 0x$bloqueados == 0 && (0x$ignorados & ~0x180000000) == 0 )) ||
    falha "a caixa comecou com os sinais bloqueados $bloqueados e ignorados $ignorados"
  caixa=$(caixa_pids | head -n1)
  [[ "$(ps -o pgid= -p "$caixa" | tr -d ' ')" == "$caixa" ]] || falha "a caixa nao tem um grupo de processos proprio"
  for _ in $(seq 100); do caixa_na_tela && break; sleep 0.05; done
  caixa_na_tela || falha "o xmessage nao abriu sua janela"
}

# The real xmessage's window is on the screen.
caixa_na_tela() { xdotool search --onlyvisible --class Xmessage > /dev/null 2>&1; }

# Processes still running (zombies are not: nothing here may reap the orphans) among the pids
# given and in the process group of the first.
vivos_do_grupo() {  # pid...
  { ps -o pid=,stat= -p "$(echo "$@" | tr ' ' ,)" 2>/dev/null || true
    ps -eo pid=,pgid=,stat= | awk -v g="$1" '$2 == g { print $1, $3 }'
  } | awk '$2 !~ /^Z/ { print $1 }' | sort -u | tr '\n' ' '
}

# Called as soon as the game has ended: every process of the box (the pids given and the process
# group of the first) must be gone within a second. $1 names the run in a failure.
caixa_some() {  # nome pid...
  local nome=$1 t0 ms sobra
  shift
  t0=$(agora_ms)
  for _ in $(seq 20); do
    ms=$(( $(agora_ms) - t0 ))
    sobra=$(vivos_do_grupo "$@")
    [[ -z "$sobra" ]] && break
    sleep 0.05
  done
  if [[ -n "$sobra" ]]; then
    # shellcheck disable=SC2086
    kill -KILL $sobra 2>/dev/null || true
    falha "$nome: da caixa ficaram os processos $sobra"
  fi
  echo "$nome: a caixa sumiu ate $ms ms depois do jogo"
}

abridor_pid() { cat "$PASTA/bin/abridor.pid" 2>/dev/null || true; }

mensagens() { cat "$PASTA/bin/mensagens.txt" 2>/dev/null || true; }
enderecos() { cat "$PASTA/bin/enderecos.txt" 2>/dev/null || true; }

# Every signal back at its default action, whatever the shell running the test left: started
# from a background job of a shell without job control, or under nohup, a test would hand the game
# INT and QUIT (or HUP) ignored, which the game rightly keeps ignored, and its checks of those
# signals would fail there only. Put first, so that a test's own env --ignore-signal or
# --block-signal still wins. The reader of a pipeline gets the same, as in a terminal.
SINAIS_PADRAO=(env --default-signal)

# With LEITOR set (a command, e.g. LEITOR=cat inicia_jogo), the game's output is read through a
# pipe until it closes, as `./truco 2>&1 | tee jogo.log` does; JOGO_PID is then the pipeline,
# which ends only once nothing holds the pipe open any more.
inicia_jogo() {  # [a command that runs the game, e.g. setpriv to change its user]
  if [[ -n "${LEITOR-}" ]]; then
    (cd "$PASTA/jogo" && PATH="$PASTA/bin:$PATH" "${SINAIS_PADRAO[@]}" "$@" ./truco 2>&1 |
      "${SINAIS_PADRAO[@]}" $LEITOR > "$PASTA/saida.txt") &
  else
    (cd "$PASTA/jogo" && PATH="$PASTA/bin:$PATH" exec "${SINAIS_PADRAO[@]}" "$@" ./truco > "$PASTA/saida.txt" 2>&1) &
  fi
  JOGO_PID=$!
}

# Waits for the game's window and returns its id.
janela() {
  local wid=
  for _ in $(seq 200); do
    wid=$(xdotool search --pid "$JOGO_PID" 2>/dev/null | head -n1 || true)
    [[ -z "$wid" ]] && wid=$(xdotool search --name 'truco' 2>/dev/null | head -n1 || true)
    [[ -n "$wid" ]] && { echo "$wid"; return 0; }
    sleep 0.05
  done
  local estado="terminou"
  kill -0 "$JOGO_PID" 2>/dev/null && estado="ainda roda"
  falha "a janela do jogo nao apareceu (o jogo $estado); saida: $(tail -n 5 "$PASTA/saida.txt" 2>/dev/null)"
}

# Waits up to $1 seconds for the game to end and leaves its exit code in CODIGO. Runs in the
# test's own shell (not in a $(...) subshell), which is the only one that can wait for the game.
CODIGO=
espera_fim() {
  local limite=$1
  for _ in $(seq $((limite * 20))); do
    if ! kill -0 "$JOGO_PID" 2>/dev/null; then
      set +e
      wait "$JOGO_PID"
      CODIGO=$?
      set -e
      JOGO_PID=
      return 0
    fi
    sleep 0.05
  done
  falha "o jogo nao terminou em $limite s"
}

tecla() {  # hold a key long enough for the game to poll it
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

move() { xdotool mousemove "$1" "$2"; sleep 0.15; }

clica() {  # left button held over (x, y) for a few frames
  move "$1" "$2"
  xdotool mousedown 1
  sleep "${3:-0.25}"
  xdotool mouseup 1
  sleep 0.1
}

clica_direito() {
  move "$1" "$2"
  xdotool mousedown 3
  sleep 0.25
  xdotool mouseup 3
  sleep 0.1
}

foto() {  # screenshot of the whole root window into $SAIDA/$1.png
  import -window root "$SAIDA/$1.png"
}

# Colour of a pixel of a screenshot as "r,g,b".
pixel() {
  convert "$SAIDA/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

confere_pixel() {  # foto x y r,g,b
  local cor
  cor=$(pixel "$1" "$2" "$3")
  [[ "$cor" == "$4" ]] || falha "pixel ($2,$3) de $1 e $cor, esperado $4"
}

# Starts the game in the scratch folder, waits for its window, skips the opening with ENTER and
# leaves the pointer away from the buttons once the menu is up. Takes inicia_jogo's arguments.
inicia_ate_o_menu() {
  inicia_jogo "$@"
  janela > /dev/null
  acorda_ponteiro
  tecla Return
  sleep 2.5
  move 600 100
}

# From the menu into a friendly match, its first hand being dealt.
ate_a_partida() {
  clica 260 490       # AMISTOSO: the opponent panel slides out
  sleep 1.5
  clica 560 430       # INICIAR
  move 700 300
}

# The first pointer move after the window opens can land in the wrong place: settle it.
acorda_ponteiro() {
  sleep 1
  xdotool mousemove 400 300
  sleep 0.2
  xdotool mousemove_relative 1 1
  sleep 0.2
}

# ---- Regions of a screenshot ------------------------------------------------------------------

# Fraction (0 to 1) of the pixels of the rectangle (x, y, width, height) of a screenshot for
# which a condition on r, g, b (each 0 to 1, ImageMagick fx syntax) holds.
fracao() {  # foto x y largura altura condicao
  convert "$SAIDA/$1.png" -crop "$4x$5+$2+$3" +repage -channel R -fx "($6)?1:0" +channel \
    -format "%[fx:mean.r]" info:
}
COR_BRANCA='r>0.97&&g>0.97&&b>0.97'
COR_VERMELHA='r>0.97&&g<0.03&&b<0.03'
COR_CARTA='r>0.9&&g>0.9&&b>0.85'        # the paper of a card's face
COR_VERSO='r>0.35&&g<0.25&&b<0.3'       # the dark red of the card back
# The felt and its stripes (51,128,51 and 56,133,56).
COR_FELTRO='(abs(r-51/255)<0.003&&abs(g-128/255)<0.003&&abs(b-51/255)<0.003)||(abs(r-56/255)<0.003&&abs(g-133/255)<0.003&&abs(b-56/255)<0.003)'

acima() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }  # acima VALOR LIMITE

# The rectangle holds some pixels of the colour (text, a line...).
tem_cor() {  # foto x y largura altura condicao
  acima "$(fracao "$@")" 0
}

# What a card-sized rectangle (90x139, or only its top rows) at (x, y) shows: "frente" (a face-up
# card), "verso" (the card back), "vazio" (bare felt) or "outro".
carta_em() {  # foto x y [altura]
  local branco verso feltro altura=${4:-139}
  branco=$(fracao "$1" "$2" "$3" 90 "$altura" "$COR_CARTA")
  verso=$(fracao "$1" "$2" "$3" 90 "$altura" "$COR_VERSO")
  feltro=$(fracao "$1" "$2" "$3" 90 "$altura" "$COR_FELTRO")
  if acima "$branco" 0.4; then echo frente
  elif acima "$verso" 0.5; then echo verso
  elif acima "$feltro" 0.7; then echo vazio
  else echo outro; fi
}

confere_carta() {  # foto x y esperado [altura]
  local achou
  achou=$(carta_em "$1" "$2" "$3" "${5-}")
  [[ "$achou" == "$4" ]] || falha "em ($2,$3) de $1 ha '$achou', esperado '$4'"
}

# Number of pixels that differ between the same rectangle of two screenshots.
diferenca() {  # foto1 foto2 x y largura altura
  local g="$5x$6+$3+$4"
  convert "$SAIDA/$1.png" -crop "$g" +repage "$PASTA/recorte1.png"
  convert "$SAIDA/$2.png" -crop "$g" +repage "$PASTA/recorte2.png"
  compare -metric AE "$PASTA/recorte1.png" "$PASTA/recorte2.png" null: 2>&1 || true
}

# The game still draws: its pointer sprite follows the mouse across the top of the picture, whose
# top-left corner is at (x, y) of the screen (0, 0 unless given; full screen centres it).
desenha_ainda() {  # nome [x y]
  local x=${2:-0} y=${3:-0} d
  move $((x + 600)) $((y + 150))
  sleep 0.2
  foto "$1_a"
  move $((x + 300)) $((y + 150))
  sleep 0.2
  foto "$1_b"
  d=$(diferenca "$1_a" "$1_b" $((x + 280)) $((y + 130)) 360 60)
  (( d > 0 )) || falha "$1: a tela parou de ser desenhada"
}

# A picture of one of the game's datafiles as a file of its own, by its index (Allegro's dat
# tool names unnamed objects by index and type).
extrai_imagem() {  # arquivo.dat indice destino.bmp
  dat "$PASTA/jogo/$1" -e "$(printf '%03d_BMP' "$2")" -o "$3" > /dev/null 2>&1 || falha "dat nao extraiu $1 $2"
  [[ -s "$3" ]] || falha "dat nao extraiu $1 $2"
}

# The screenshot shows exactly that picture with its top-left corner at (x, y).
mostra_imagem() {  # foto x y imagem
  local tamanho
  tamanho=$(identify -format "%wx%h" "$4")
  convert "$SAIDA/$1.png" -crop "$tamanho+$2+$3" +repage "$PASTA/recorte.png"
  [[ "$(compare -metric AE "$PASTA/recorte.png" "$4" null: 2>&1 || true)" == 0 ]]
}

# The pixels of a rectangle that have a colour, as a black-and-white picture, so that the same
# text drawn in two colours or at two places can be compared.
mascara() {  # foto x y largura altura condicao destino.png
  convert "$SAIDA/$1.png" -crop "$4x$5+$2+$3" +repage -channel R -fx "($6)?1:0" +channel \
    -separate -delete 1,2 "$7"
}
