#include "pressao.h"

#include "plataforma.h"
#include "recursos.h"

namespace {

bool soltoVisto = false;  // the button has been seen up at least once
bool segurada = false;    // a press is held, as the last look found it
bool temInicio = false;   // ... and it began after the first release, at (inicioX, inicioY)
int inicioX = 0, inicioY = 0;
bool usada = false;       // a toggle has acted on this press
int passos = 0;           // stepper steps taken in this press
long inicioMs = 0, agoraMs = 0, proximoMs = 0;

// Set by a press that changed the screen; cleared by the first look with the left button up.
bool pressaoPresa = true;

// The button is read many times in a pass, and a press may come down after the look at the top
// of the pass: the first question about it then begins it, where the pointer is, so that the
// pass that first sees it down can act on it (the match's buttons get no second chance, as their
// press edge holds every later pass of a press back).
void alcancaPressao();

}  // namespace

void observaPressao() {
  if (!botaoEsquerdo()) {
    soltoVisto = true;
    segurada = false;
    temInicio = false;
    pressaoPresa = false;
    return;
  }
  agoraMs = plataforma.relogio();
  if (segurada) return;
  segurada = true;
  temInicio = soltoVisto;
  inicioX = mouse_x;
  inicioY = mouse_y;
  usada = false;
  passos = 0;
  inicioMs = agoraMs;
}

namespace {
void alcancaPressao() {
  if (botaoEsquerdo() && !segurada) observaPressao();
}
}  // namespace

bool inicioDaPressao(int* x, int* y) {
  alcancaPressao();
  if (!segurada || !temInicio) return false;
  *x = inicioX;
  *y = inicioY;
  return true;
}

bool apertaZona(int x0, int y0, int x1, int y1) {
  int x, y;
  return naZona(x0, y0, x1, y1) && botaoEsquerdo() && inicioDaPressao(&x, &y) && dentroDaZona(x, y, x0, y0, x1, y1);
}

bool trocaDeTela() {
  if (pressaoPresa) return false;
  pressaoPresa = true;
  return true;
}

bool primeiraVezNaPressao() {
  alcancaPressao();
  if (!segurada || usada) return false;
  usada = true;
  return true;
}

bool passoDoRepetidor() {
  alcancaPressao();
  if (!segurada) return false;
  if (passos == 0) {
    proximoMs = inicioMs + ATRASO_REPETICAO_MS;
  } else {
    if (agoraMs < proximoMs) return false;
    // A steady pace; after a gap (slow passes, the pointer off the button) it restarts from now
    // instead of catching up.
    proximoMs += INTERVALO_REPETICAO_MS;
    if (proximoMs <= agoraMs) proximoMs = agoraMs + INTERVALO_REPETICAO_MS;
  }
  passos++;
  return true;
}
