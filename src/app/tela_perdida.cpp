// The connection to the display breaking: kept apart from the rest, as Xlib's names clash with
// the graphics library's.
#include <X11/Xlib.h>
#include <unistd.h>

#include "sinais.h"

namespace {

// Xlib calls this on whichever thread found the connection broken (the library's input thread
// or the main thread in the middle of a drawing), and would end the process with exit() if it
// returned. No exit handlers here: the library's would hang on the locks of the other thread.
extern "C" int telaPerdida(Display*) {
  derrubaCaixa();
  static const char linha[] = "truco: A conexao com a tela grafica foi perdida\n";
  ssize_t escrito = write(2, linha, sizeof linha - 1);
  (void)escrito;
  _exit(1);
}

}  // namespace

// Xlib wants XInitThreads before any other of its calls in a program with threads; the library
// calls it again when it opens the display, which is harmless.
void instalaPerdaDaTela() {
  XInitThreads();
  XSetIOErrorHandler(telaPerdida);
}
