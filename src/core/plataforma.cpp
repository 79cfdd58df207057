/*
 * Holds the table of outside effects, filled with do-nothing defaults and a real clock, plus the
 * end-request flags and the two holds that run aoFimDaEspera afterwards if it is set.
 */
#include "plataforma.h"

#include <chrono>

namespace {
void nadaToca(SAMPLE*, int, int, int) {}
SAMPLE* nadaCarrega(const char*) { return nullptr; }
void nadaEspera(int) {}
void nadaFala(DATAFILE*, int) {}
int nadaTroca(int) { return 0; }
void nadaAbre(const char*) {}
void nadaAvisa(const char*) {}
long relogioParede() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

std::atomic<int> sinalRecebido{0};
std::atomic<int> fechamentoPedido{0};

// Entries follow the field order of Plataforma. nadaAbre and nadaAvisa share a signature, so
// swapping them would still compile.
Plataforma plataforma = {nadaToca, nadaCarrega, nadaEspera, nadaFala, nadaTroca, nadaAbre, relogioParede, nadaAvisa};

void (*aoFimDaEspera)() = nullptr;

void seguraOJogo(int ms) {
  plataforma.espera(ms);
  if (aoFimDaEspera) aoFimDaEspera();
}

void avisaOJogador(const char* texto) {
  plataforma.avisa(texto);
  if (aoFimDaEspera) aoFimDaEspera();
}

void restauraPlataformaPadrao() {
  plataforma = Plataforma{nadaToca, nadaCarrega, nadaEspera, nadaFala, nadaTroca, nadaAbre, relogioParede, nadaAvisa};
}
