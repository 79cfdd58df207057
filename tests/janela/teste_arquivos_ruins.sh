#!/usr/bin/env bash
# Damaged assets never crash or hang the game. Each picture datafile, font and sound below is
# damaged the way it was seen to bring the game down (a changed byte, another object type, a
# picture header out of bounds, a font picture without glyph cells, a bad WAV header), or is
# not a regular file at all (a link to /dev/zero, a FIFO, a folder) or is too large: the game
# must end within a few seconds with the message that names the file, on screen and on stderr,
# and exit code 1. A damaged voice file only silences the opponent: the match is played.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
LIMITE=10  # seconds for a start that fails

inicia_xvfb

# The damage of each case runs in the scratch game folder.
escreve() {  # arquivo posicao bytes (printf escapes): bytes written over the file at an offset
  printf '%b' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
troca_por() {  # arquivo comando: the file removed and the command makes something in its place
  rm -f "$1"
  "$2" "$1"
}
link_para_zeros() { ln -s /dev/zero "$1"; }

# file | damage. Offsets in the datafiles: the first object's header at 12 (type at 12), its
# packed stream from 24, whose first bytes after the flag byte are the picture's bits, width
# and height (25, 27, 29). 5126 is a code byte of the first card's packed stream as the cards
# are drawn today (about half of that stream is plain pixel bytes, which a change only
# recolours: if the card is redrawn, pick a byte that the reader refuses). In the WAV files the
# format chunk's fields start at 20.
casos=(
  "cartas.dat|escreve cartas.dat 5126 '\x82'"
  "cartas.dat|escreve cartas.dat 12 'SAMP'"
  "cartas.dat|escreve cartas.dat 25 '\x01\xff'"
  "imagens.dat|escreve imagens.dat 27 '\x7f\xff'"
  "videos.dat|escreve videos.dat 29 '\x7f\xff'"
  "videos.dat|escreve videos.dat 11 '\x17'"
  "imagens.dat|truncate -s 1000000 imagens.dat"
  "arial.pcx|escreve arial.pcx 10 '\x00\x00'"
  "calibri.pcx|escreve calibri.pcx 3 '\x04'"
  "clique.wav|escreve clique.wav 20 '\xfe\xff'"
  "erro.wav|escreve erro.wav 40 '\xff\xff\xff\x7f'"
  "entregacarta.wav|escreve entregacarta.wav 22 '\x07'"
  "videos.dat|troca_por videos.dat link_para_zeros"
  "calibri.pcx|troca_por calibri.pcx link_para_zeros"
  "imagens.dat|troca_por imagens.dat mkfifo"
  "erro.wav|troca_por erro.wav mkfifo"
  "clique.wav|troca_por clique.wav mkdir"
  "cartas.dat|truncate -s 33M cartas.dat"   # over the 32 MiB cap (sparse, costs no disk)
)

for caso in "${casos[@]}"; do
  arquivo=${caso%%|*}
  estrago=${caso#*|}
  refaz_pasta "$CONF"
  (cd "$PASTA/jogo" && eval "$estrago")
  inicio=$SECONDS
  inicia_jogo
  espera_fim "$LIMITE"
  [[ "$CODIGO" == 1 ]] || falha "$estrago: terminou com $CODIGO; saida: $(cat "$PASTA/saida.txt")"
  texto="Nao foi possivel carregar o arquivo $arquivo"
  mensagens | grep -qF "$texto" || falha "$estrago: mensagem '$(mensagens)'"
  grep -qF "$texto" "$PASTA/saida.txt" || falha "$estrago: stderr '$(cat "$PASTA/saida.txt")'"
  echo "$estrago: $((SECONDS - inicio)) s"
done

# The voices are loaded at every match start: damaged, or a FIFO, the match is played without
# them, and the game goes on until ESC. (Under LeakSanitizer, leak checking is off for these
# runs: when main returns, the sounds that each card of the deck loaded are no longer reachable,
# whatever the voice file holds.)
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for estrago in "escreve vozes.dat 73 '\xc4'" "troca_por vozes.dat mkfifo"; do
  refaz_pasta "$CONF"
  (cd "$PASTA/jogo" && eval "$estrago")
  inicia_ate_o_menu
  clica 260 490 0.1   # AMISTOSO
  sleep 1.5
  clica 560 430       # INICIAR
  move 700 300
  sleep 3
  kill -0 "$JOGO_PID" 2>/dev/null || falha "$estrago: o jogo terminou ao comecar a partida: $(cat "$PASTA/saida.txt")"
  foto "partida_sem_vozes"
  # The table's felt between the pile and the human's cards, clear of the message panel that
  # a call of the computer may already show.
  acima "$(fracao partida_sem_vozes 120 400 70 40 "$COR_FELTRO")" 0.95 || falha "$estrago: a mesa nao apareceu"
  [[ -z "$(mensagens)" ]] || falha "$estrago: mensagem '$(mensagens)'"
  tecla Escape
  espera_fim "$LIMITE"
  [[ "$CODIGO" == 0 ]] || falha "$estrago: ESC terminou com $CODIGO"
  echo "$estrago: partida sem vozes"
done
echo ok
