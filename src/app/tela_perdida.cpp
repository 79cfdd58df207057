// The display or the game's window lost: kept apart from the rest, as Xlib's names clash with
// the graphics library's (its own X header sorts them out here, where only its window is needed).
#include <allegro.h>
#include <unistd.h>
#include <xalleg.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "sinais.h"

namespace {

// Xlib calls the handlers below on whichever thread found the trouble (the library's input thread
// or the main thread in the middle of a drawing), and would end the process with exit() there. No
// exit handlers here: the library's would hang on the locks of the other thread.
template <size_t N>
[[noreturn]] void terminaJa(const char (&linha)[N]) {
  derrubaCaixa();
  ssize_t escrito = write(2, linha, N - 1);
  (void)escrito;
  _exit(1);
}

extern "C" int telaPerdida(Display*) { terminaJa("truco: A conexao com a tela grafica foi perdida\n"); }

bool janelaDoJogo(XID id) {
  return id != None && (id == _xwin.window || id == _xwin.wm_window || id == _xwin.fs_window);
}

// Set once the process is on its way out (exit handlers running, the library's shutdown among them).
std::atomic<bool> saindo{false};

extern "C" void marcaSaida() { saindo.store(true); }

extern "C" int pedidoRecusado(Display* tela, XErrorEvent* erro) {
  switch (avaliaRecusa(erro->error_code, erro->resourceid, saindo.load())) {
    case RECUSA_JANELA_PERDIDA:
      terminaJa("truco: A janela do jogo foi fechada por outro programa\n");
    case RECUSA_CALADA:
      return 0;
    case RECUSA_CONTADA:
      break;
  }
  // It says so once for each kind of refusal in a row, as a refused drawing comes back on every frame.
  static int ultimo = -1;
  const int este = erro->error_code << 16 | erro->request_code << 8 | erro->minor_code;
  if (este == ultimo) return 0;
  ultimo = este;
  char nome[128];
  XGetErrorText(tela, erro->error_code, nome, sizeof nome);
  char linha[256];
  const int n = std::snprintf(linha, sizeof linha, "truco: A tela grafica recusou um pedido do jogo (%s; pedido %d.%d)\n",
                              nome, erro->request_code, erro->minor_code);
  ssize_t escrito = write(2, linha, n < static_cast<int>(sizeof linha) ? n : sizeof linha - 1);
  (void)escrito;
  return 0;
}

}  // namespace

Recusa avaliaRecusa(int codigoDeErro, unsigned long recurso, bool terminando) {
  // The library's shutdown on a window already gone fails on and on: the window it reparents into,
  // pixmaps made on it, contexts made on those and freed again.
  if (terminando) return RECUSA_CALADA;
  if ((codigoDeErro == BadWindow || codigoDeErro == BadDrawable) && janelaDoJogo(recurso)) return RECUSA_JANELA_PERDIDA;
  return RECUSA_CONTADA;
}

// Xlib wants XInitThreads before any other of its calls in a program with threads; the library
// calls it again when it opens the display, which is harmless.
void instalaPerdaDaTela() {
  XInitThreads();
  XSetIOErrorHandler(telaPerdida);
  XSetErrorHandler(pedidoRecusado);
}

void instalaSaidaSemJanela() { std::atexit(marcaSaida); }
