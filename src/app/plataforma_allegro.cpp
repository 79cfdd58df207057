#include "plataforma_allegro.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "carregadores.h"
#include "plataforma.h"
#include "recursos.h"

extern char** environ;

namespace {

void tocaAllegro(SAMPLE* amostra, int volume, int pan, int frequencia) {
  if (amostra) play_sample(amostra, volume, pan, frequencia, 0);
}

SAMPLE* carregaAllegro(const char* arquivo) { return carregaAmostraWav(arquivo); }

// In short steps, so that a signal to end the game is seen within a few milliseconds even in
// the long waits (up to 250 frame delays).
void esperaAllegro(int ms) {
  constexpr int PASSO = 10;
  for (int resta = ms; resta > 0 && !sinalRecebido; resta -= PASSO) rest(resta < PASSO ? resta : PASSO);
}

void avisaAllegro(const char* texto) {
  std::fprintf(stderr, "truco: %s\n", texto);
  std::fflush(stderr);
  allegro_message("%s\n", texto);
}

void vozAllegro(DATAFILE* vozes, int indice) {
  if (!vozes || indice < 0 || indice >= contaObjetos(vozes)) return;
  if (vozes[indice].type != DAT_SAMPLE) return;
  play_sample(static_cast<SAMPLE*>(vozes[indice].dat), 200, 128, 1000, 0);
}

void abreNoNavegador(const char* endereco) { executaEspera("xdg-open", endereco); }

}  // namespace

void instalaPlataformaAllegro() {
  plataforma.tocaAmostra = tocaAllegro;
  plataforma.carregaSom = carregaAllegro;
  plataforma.espera = esperaAllegro;
  plataforma.tocaVoz = vozAllegro;
  plataforma.trocaModo = trocaModoGrafico;
  plataforma.abreEndereco = abreNoNavegador;
  plataforma.avisa = avisaAllegro;
}

void mostraErroESai(const char* texto, int codigo) {
  avisaAllegro(texto);
  std::exit(codigo);
}

int trocaModoGrafico(int telaCheia) {
  if (telaCheia == 1 && set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) == 0) return 0;
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) == 0) return telaCheia == 1 ? 1 : 0;
  mostraErroESai(allegro_error, -1);
}

int executaEspera(const char* programa, const char* argumento) {
  char* argv[] = {const_cast<char*>(programa), const_cast<char*>(argumento), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, programa, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
