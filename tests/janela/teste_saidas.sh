#!/usr/bin/env bash
# The ways out: the exit button "sair" ends with 0 from the opening, "SAIR" in the menu ends at
# once with 1, ESC with 0, and the window's close button (the close request a window manager
# sends) with 0 as ESC, in the menu, in a match and in the first calibration, which then stores
# nothing, and while a message box is up, which goes away with the game (a start-up error's box
# still ends with the error's 1).
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
inicia_xvfb
prepara_pasta "$CONF"

inicia_jogo
janela > /dev/null
acorda_ponteiro
clica 780 10
espera_fim 10; codigo=$CODIGO
[[ "$codigo" == 0 ]] || falha "o botao sair terminou com $codigo"

inicia_jogo
janela > /dev/null
acorda_ponteiro
tecla Return
sleep 2.5
foto menu
clica 260 530
espera_fim 10; codigo=$CODIGO
[[ "$codigo" == 1 ]] || falha "SAIR terminou com $codigo"
[[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou"

# What a window manager sends when the close button is pressed: a WM_DELETE_WINDOW message.
cat > "$PASTA/fecha.c" <<'C'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc != 2) return 2;
  Window w = strtoul(argv[1], NULL, 0);
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
C
cc -o "$PASTA/fecha" "$PASTA/fecha.c" -lX11 || falha "o envio do pedido de fechar nao compilou"

# The boxes (a wrapper script with children, see caixa_com_filhos): at start-up for a missing
# sound, which ends the game once answered, and in the running game for settings the first
# calibration cannot write (no file may grow), after which the game would go on.
for onde in menu partida calibracao caixa_inicio caixa_jogo; do
  case $onde in
    calibracao | caixa_jogo) refaz_pasta "" ;;
    *) refaz_pasta "$CONF" ;;
  esac
  caixa=
  case $onde in
    menu | partida)
      inicia_ate_o_menu
      wid=$(janela)
      [[ $onde == partida ]] && { ate_a_partida; sleep 1; } ;;
    calibracao)
      inicia_jogo
      wid=$(janela)
      sleep 1 ;;
    caixa_inicio)
      caixa_com_filhos
      rm "$PASTA/jogo/erro.wav"
      inicia_jogo
      wid=$(janela)
      espera_caixa_com_filhos
      mensagens | grep -q "Nao foi possivel carregar o arquivo erro.wav" || falha "caixa com '$(mensagens)'" ;;
    caixa_jogo)
      caixa_com_filhos
      # SIGXFSZ ignored: the write then fails with an error instead of ending the process. Only
      # the soft limit, which the stand-in box lifts again for its records.
      inicia_jogo sh -c 'ulimit -S -f 0 && exec env --ignore-signal=XFSZ "$@"' sh
      wid=$(janela)
      espera_caixa_com_filhos 10
      mensagens | grep -q "Erro ao gravar conf.tvm" || falha "caixa com '$(mensagens)'" ;;
  esac
  [[ -n "$(caixa_pids)" ]] && { sleep 0.5; caixa=$(caixa_pids); }
  "$PASTA/fecha" "$wid"
  espera_fim 3
  # A start-up error stays an error: closing the window takes its box away, and the code is 1.
  esperado=0
  [[ $onde == caixa_inicio ]] && esperado=1
  [[ "$CODIGO" == "$esperado" ]] || falha "fechar a janela ($onde) terminou com $CODIGO"
  if [[ -n "$caixa" ]]; then
    # shellcheck disable=SC2086
    sobra=$(vivos_do_grupo $caixa)
    [[ -z "$sobra" ]] || falha "fechar a janela ($onde): da caixa ficaram os processos $sobra"
    ! caixa_na_tela || falha "fechar a janela ($onde): a caixa ficou na tela"
  fi
  case $onde in
    calibracao | caixa_jogo) [[ ! -s "$PASTA/jogo/conf.tvm" ]] || falha "a calibracao fechada gravou conf.tvm ($onde)" ;;
    *) [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou ($onde)" ;;
  esac
done
echo ok
