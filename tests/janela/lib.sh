# Shared by the window tests: a private Xvfb, a scratch copy of the game folder, the game started
# in it, xdotool input held long enough for a polling loop, and screenshots.
# Usage in a test: source lib.sh "$1" "$2"  (game folder, folder for screenshots)
set -euo pipefail
JOGO_ORIGEM=$1
SAIDA=$2/$(basename "$0" .sh)
mkdir -p "$SAIDA"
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
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_arquivo" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s "$fd_arquivo" ]] && break
    sleep 0.05
  done
  export DISPLAY=:$(head -n1 "$fd_arquivo")
}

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

mensagens() { cat "$PASTA/bin/mensagens.txt" 2>/dev/null || true; }
enderecos() { cat "$PASTA/bin/enderecos.txt" 2>/dev/null || true; }

inicia_jogo() {
  (cd "$PASTA/jogo" && PATH="$PASTA/bin:$PATH" exec ./truco > "$PASTA/saida.txt" 2>&1) &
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
  falha "a janela do jogo nao apareceu"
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

# The first pointer move after the window opens can land in the wrong place: settle it.
acorda_ponteiro() {
  sleep 1
  xdotool mousemove 400 300
  sleep 0.2
  xdotool mousemove_relative 1 1
  sleep 0.2
}
