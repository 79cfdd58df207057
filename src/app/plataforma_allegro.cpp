#include "plataforma_allegro.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "carregadores.h"
#include "plataforma.h"
#include "recursos.h"

extern char** environ;

namespace {

void pausaCurta() {
  const timespec passo{0, 10 * 1000 * 1000};
  nanosleep(&passo, nullptr);  // a signal cuts it short, which is what the callers want
}

// The openers started by the web link, left to run on their own; reaped once they end.
constexpr int MAX_ABERTOS = 16;
pid_t abertos[MAX_ABERTOS];

}  // namespace

void recolheFilhos() {
  for (pid_t& pid : abertos)
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) pid = 0;  // ended (or not ours any more)
}

namespace {

void tocaAllegro(SAMPLE* amostra, int volume, int pan, int frequencia) {
  if (amostra) play_sample(amostra, volume, pan, frequencia, 0);
}

SAMPLE* carregaAllegro(const char* arquivo) { return carregaAmostraWav(arquivo); }

// In short steps, so that a signal or the close button is seen within a few milliseconds even in
// the long waits (up to 250 frame delays). Every pass of the game waits here, so this is also
// where the ended openers of the web link are reaped.
void esperaAllegro(int ms) {
  recolheFilhos();
  constexpr int PASSO = 10;
  for (int resta = ms; resta > 0 && !fimPedido(); resta -= PASSO) rest(resta < PASSO ? resta : PASSO);
}

// The message box: xmessage with an OK button, as the library's own one, but waited for in short
// steps so that a signal to end the game closes it. Without xmessage (or when it fails) the text
// goes to stdout, as the library does.
void caixaDeMensagem(const char* texto) {
  char linha[1024];
  std::snprintf(linha, sizeof linha, "%s\n", texto);  // as the library passes it: one argument, with its newline
  char* argv[] = {const_cast<char*>("xmessage"), const_cast<char*>("-buttons"), const_cast<char*>("OK:101"),
                  const_cast<char*>("-default"), const_cast<char*>("OK"),       const_cast<char*>("-center"),
                  linha,                         nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xmessage", nullptr, nullptr, argv, environ) != 0) {
    std::fputs(linha, stdout);
    std::fflush(stdout);
    return;
  }
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return;
    if (sinalRecebido) {
      // The box goes away with the game.
      kill(pid, SIGTERM);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return;
    }
    pausaCurta();
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 101) {
    std::fputs(linha, stdout);
    std::fflush(stdout);
  }
}

void avisaAllegro(const char* texto) {
  std::fprintf(stderr, "truco: %s\n", texto);
  std::fflush(stderr);
  caixaDeMensagem(texto);
}

void vozAllegro(DATAFILE* vozes, int indice) {
  if (!vozes || indice < 0 || indice >= contaObjetos(vozes)) return;
  if (vozes[indice].type != DAT_SAMPLE) return;
  play_sample(static_cast<SAMPLE*>(vozes[indice].dat), 200, 128, 1000, 0);
}

void abreNoNavegador(const char* endereco) {
  recolheFilhos();
  for (pid_t& pid : abertos) {
    if (pid != 0) continue;
    const pid_t novo = iniciaSemEsperar("xdg-open", endereco);
    if (novo > 0) pid = novo;
    return;
  }
  // Sixteen openers still running: the player has asked enough.
}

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
  std::exit(sinalRecebido ? 128 + sinalRecebido : codigo);
}

int trocaModoGrafico(int telaCheia) {
  if (telaCheia == 1 && set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) == 0) return 0;
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) == 0) return telaCheia == 1 ? 1 : 0;
  mostraErroESai(allegro_error, -1);
}

pid_t iniciaSemEsperar(const char* programa, const char* argumento) {
  char* argv[] = {const_cast<char*>(programa), const_cast<char*>(argumento), nullptr};
  posix_spawnattr_t atributos;
  if (posix_spawnattr_init(&atributos) != 0) return -1;
  // A session of its own: a Ctrl+C at the game's terminal does not reach the browser. And the
  // signals the game's threads block are not blocked in it.
  sigset_t nenhum;
  sigemptyset(&nenhum);
  posix_spawnattr_setsigmask(&atributos, &nenhum);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  pid_t pid;
  const int erro = posix_spawnp(&pid, programa, nullptr, &atributos, argv, environ);
  posix_spawnattr_destroy(&atributos);
  return erro == 0 ? pid : -1;
}
