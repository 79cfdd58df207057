#include "plataforma_allegro.h"

#include <fcntl.h>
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
#include "sinais.h"

extern char** environ;

namespace {

void pausaCurta() {
  const timespec passo{0, 10 * 1000 * 1000};
  nanosleep(&passo, nullptr);  // a signal cuts it short, which is what the callers want
}

long agoraMs() {
  timespec agora;
  clock_gettime(CLOCK_MONOTONIC, &agora);
  return agora.tv_sec * 1000L + agora.tv_nsec / 1000000;
}

// Starts `argv[0]` from the PATH (no shell) with the spawn `flags` the caller wants, as a fresh
// program would: every signal at its default and an empty mask, whatever the game was started with
// and whatever its threads block. Its stdin, stdout and stderr are on /dev/null: nothing it or its
// children print reaches the game's output, and a pipeline or a launcher that reads that output
// until it closes is not held open by them; when they cannot be put there, it is not started at
// all rather than with the game's. Returns its pid, or -1 when it could not be started.
pid_t iniciaFilho(char* const argv[], short flags) {
  posix_spawnattr_t atributos;
  if (posix_spawnattr_init(&atributos) != 0) return -1;
  sigset_t todos, nenhum;
  sigfillset(&todos);
  sigemptyset(&nenhum);
  // Group 0: with POSIX_SPAWN_SETPGROUP, a group of its own.
  bool pronto = posix_spawnattr_setpgroup(&atributos, 0) == 0 &&
                posix_spawnattr_setsigdefault(&atributos, &todos) == 0 &&
                posix_spawnattr_setsigmask(&atributos, &nenhum) == 0 &&
                posix_spawnattr_setflags(&atributos, static_cast<short>(flags | POSIX_SPAWN_SETSIGDEF |
                                                                        POSIX_SPAWN_SETSIGMASK)) == 0;
  pid_t pid = -1;
  posix_spawn_file_actions_t descritores;
  if (pronto && posix_spawn_file_actions_init(&descritores) == 0) {
    pronto = posix_spawn_file_actions_addopen(&descritores, 0, "/dev/null", O_RDONLY, 0) == 0 &&
             posix_spawn_file_actions_addopen(&descritores, 1, "/dev/null", O_WRONLY, 0) == 0 &&
             posix_spawn_file_actions_adddup2(&descritores, 1, 2) == 0;
    if (pronto && posix_spawnp(&pid, argv[0], &descritores, &atributos, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&descritores);
  }
  posix_spawnattr_destroy(&atributos);
  return pid;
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

// One look at whether the message box has ended: still up, reaped now (its status in `status`), or
// gone (not ours to wait for any more). Its pid is unpublished the moment the wait returns it or
// finds it gone, before anything else runs.
enum Colheita { CAIXA_ABERTA, CAIXA_COLHIDA, CAIXA_SUMIDA };
Colheita colheCaixa(pid_t caixa, int* status) {
  const pid_t r = waitpid(caixa, status, WNOHANG);
  if (r != caixa && (r >= 0 || errno == EINTR)) return CAIXA_ABERTA;
  pidDaCaixa.store(0);
  return r == caixa ? CAIXA_COLHIDA : CAIXA_SUMIDA;
}

// Ends the message box with everything it started (its process group): SIGTERM, then SIGKILL to
// whatever of the group is still there half a second later, so that a box that ignores SIGTERM
// or is stopped cannot hold the game. The box itself is signalled too, as it may have left its
// group (which is then empty), and reaped here, waiting for it no longer than that half second
// again after SIGKILL; its children are not ours.
void encerraCaixa(pid_t caixa) {
  bool colhida = false;
  const auto colhe = [&] {
    if (!colhida) colhida = colheCaixa(caixa, nullptr) != CAIXA_ABERTA;
  };
  sinalizaCaixa(caixa, SIGTERM);
  for (const long limite = agoraMs() + 500; agoraMs() < limite; pausaCurta()) {
    colhe();
    // Only once the box is reaped: until then its own zombie still counts in the group.
    if (colhida && kill(-caixa, 0) != 0) return;
  }
  // Once reaped, the pid alone may already be another program's.
  sinalizaCaixa(caixa, SIGKILL, colhida);
  for (const long limite = agoraMs() + 500; !colhida && agoraMs() < limite; pausaCurta()) colhe();
}

// The message box: xmessage with an OK button, as the library's own one, but waited for in short
// steps so that a signal or the close button ends it with the game. It starts as a fresh program
// would (default signal dispositions, whatever the game was started with) in a process group of
// its own, so that the whole of it can be ended, a wrapper script's children included. Without
// xmessage (or when it fails) the text goes to stdout, as the library does.
void caixaDeMensagem(const char* texto) {
  if (fimPedido()) return;  // the game is ending: the text is on stderr, a box would only flash up
  char linha[1024];
  std::snprintf(linha, sizeof linha, "%s\n", texto);  // as the library passes it: one argument, with its newline
  char* argv[] = {const_cast<char*>("xmessage"), const_cast<char*>("-buttons"), const_cast<char*>("OK:101"),
                  const_cast<char*>("-default"), const_cast<char*>("OK"),       const_cast<char*>("-center"),
                  linha,                         nullptr};
  const pid_t pid = iniciaFilho(argv, POSIX_SPAWN_SETPGROUP);
  if (pid < 0) {
    std::fputs(linha, stdout);
    std::fflush(stdout);
    return;
  }
  pidDaCaixa.store(pid);
  int status = 0;
  for (;;) {
    const Colheita c = colheCaixa(pid, &status);
    if (c == CAIXA_COLHIDA) break;
    if (c == CAIXA_SUMIDA) return;
    if (fimPedido()) {
      encerraCaixa(pid);  // the box goes away with the game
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
  // A signal that ended the box ends the game as it would anywhere else; the close button only
  // takes the box away, and the error still ends the game with its own code.
  std::exit(sinalRecebido.load() ? codigoDeSaida() : codigo);
}

int trocaModoGrafico(int telaCheia) {
  if (telaCheia == 1 && set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 800, 600, 0, 0) == 0) return 0;
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) == 0) return telaCheia == 1 ? 1 : 0;
  mostraErroESai(allegro_error, -1);
}

pid_t iniciaSemEsperar(const char* programa, const char* argumento) {
  char* argv[] = {const_cast<char*>(programa), const_cast<char*>(argumento), nullptr};
  // A session of its own: a Ctrl+C at the game's terminal does not reach the browser.
  return iniciaFilho(argv, POSIX_SPAWN_SETSID);
}
