#!/usr/bin/env bash
# Another program destroys the game's window (xdotool windowclose, as some window tools and
# scripts do) during the first calibration, on the menu and in a match at varied moments: each
# time the game ends within 2 s with exit code 1 and the one line that says so (the display's own
# complaint never reaches the output), never a signal, a core, a hang or a sanitizer report, and
# conf.tvm is as it was. With a message box up, the game waits for the box and ends with its
# error once it is answered. Any other refused request is told on stderr and the game goes on.
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
LINHA='truco: A janela do jogo foi fechada por outro programa'
inicia_xvfb

# Destroys the window and checks how the game ended. $1 names the run in a failure, $2 is the
# window, $3 the game's own lines expected before the last one.
destroi_e_confere() {
  local t0 ms resto
  t0=$(agora_ms)
  xdotool windowclose "$2" || falha "$1: o xdotool nao destruiu a janela"
  espera_fim 5
  ms=$(( $(agora_ms) - t0 ))
  echo "$1: $ms ms"
  [[ "$CODIGO" == 1 ]] || falha "$1: terminou com $CODIGO; saida: $(tail -n 8 "$PASTA/saida.txt")"
  (( ms <= 2000 )) || falha "$1: terminou em $ms ms"
  # The sound start-up's complaints about a missing card come before; nothing else may.
  resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
  [[ "$resto" == "${3:+$3$'\n'}$LINHA" ]] || falha "$1: saida '$resto'"
  ! ls "$PASTA"/jogo/core* > /dev/null 2>&1 || falha "$1: deixou um core"
}

# The first calibration, which draws straight to the screen: nothing is stored.
for atraso in 0.3 1.5 3.5; do
  refaz_pasta ""
  inicia_jogo
  wid=$(janela)
  sleep "$atraso"
  destroi_e_confere "calibrando, $atraso s" "$wid"
  [[ ! -s "$PASTA/jogo/conf.tvm" ]] || falha "a calibracao interrompida gravou conf.tvm"
done

# The menu, and a match while the cards are dealt and the hand is played.
for atraso in menu 0 0.1 0.25 0.5 1 2; do
  refaz_pasta "$CONF"
  inicia_ate_o_menu
  wid=$(janela)
  [[ $atraso != menu ]] && { ate_a_partida; sleep "$atraso"; }
  nome="na partida, $atraso s"
  [[ $atraso == menu ]] && nome="no menu"
  destroi_e_confere "$nome" "$wid"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou ($atraso)"
done

# A start-up error's box, the real xmessage, is up: the game waits for it as before (the player
# has not read it yet) and ends once it is answered, with the error's code and its line. The window
# gone changes nothing of an end already under way (the line that says so may come, if the display
# refused something before the end began; nothing else may).
refaz_pasta "$CONF"
ln -sf "$(command -v xmessage)" "$PASTA/bin/xmessage"
rm "$PASTA/jogo/erro.wav"
inicia_jogo
wid=$(janela)
for _ in $(seq 100); do caixa_na_tela && break; sleep 0.05; done
caixa_na_tela || falha "a caixa de mensagem nao apareceu"
sleep 1
xdotool windowclose "$wid" || falha "o xdotool nao destruiu a janela"
sleep 1
kill -0 "$JOGO_PID" 2>/dev/null || { espera_fim 1; falha "com a caixa aberta, o jogo terminou com $CODIGO: $(tail -n 8 "$PASTA/saida.txt")"; }
caixa_na_tela || falha "a caixa sumiu com a janela do jogo"
# Its OK is the default button: ENTER with the pointer over it (no window manager gives focus).
xdotool mousemove --window "$(xdotool search --onlyvisible --class Xmessage | head -n1)" 10 10
sleep 0.2
tecla Return
espera_fim 3
[[ "$CODIGO" == 1 ]] || falha "a caixa respondida terminou com $CODIGO: $(tail -n 8 "$PASTA/saida.txt")"
resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
[[ "$resto" == "truco: Nao foi possivel carregar o arquivo erro.wav" ||
   "$resto" == "truco: Nao foi possivel carregar o arquivo erro.wav"$'\n'"$LINHA" ]] || falha "com a caixa aberta: saida '$resto'"

# Another program frees the game's drawing context instead: every drawing is refused, but the
# window is there. The game says so once and goes on; ESC still ends it with 0.
cat > "$PASTA/libera_gc.c" <<'C'
#include <stdlib.h>
#include <xcb/xcb.h>
/* Frees each graphics context among the first resources of the client that owns the window. */
int main(int argc, char** argv) {
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c) || argc != 2) return 2;
  unsigned base = strtoul(argv[1], NULL, 0) & ~0x1fffffu, livres = 0;
  for (unsigned id = base + 1; id < base + 64; id++) {
    xcb_generic_error_t* e = xcb_request_check(c, xcb_free_gc_checked(c, id));
    livres += !e;
    free(e);
  }
  xcb_disconnect(c);
  return livres ? 0 : 1;
}
C
cc -o "$PASTA/libera_gc" "$PASTA/libera_gc.c" -lxcb || falha "libera_gc nao compilou"
refaz_pasta "$CONF"
inicia_ate_o_menu
"$PASTA/libera_gc" "$(janela)" || falha "o contexto grafico do jogo nao foi achado"
sleep 1
kill -0 "$JOGO_PID" 2>/dev/null || { espera_fim 1; falha "sem contexto grafico, terminou com $CODIGO: $(tail -n 8 "$PASTA/saida.txt")"; }
tecla Escape
espera_fim 5
[[ "$CODIGO" == 0 ]] || falha "ESC sem contexto grafico terminou com $CODIGO"
# Each kind of refused request once (the drawings, then freeing the context at the end), nothing else.
resto=$(grep -v '^ALSA lib' "$PASTA/saida.txt" || true)
[[ -n "$resto" && -z "$(sort <<< "$resto" | uniq -d)" ]] &&
  ! grep -qv '^truco: A tela grafica recusou um pedido do jogo (BadGC' <<< "$resto" ||
  falha "sem contexto grafico: saida '$resto'"
echo ok
