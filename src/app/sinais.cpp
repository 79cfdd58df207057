#include "sinais.h"

#include <allegro.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "plataforma.h"

std::atomic<pid_t> pidDaCaixa{0};

namespace {

// The signals that ask the game to end.
constexpr int kPedidos[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Signals whose default action does not end the process, and the two no handler can take.
constexpr int kInofensivos[] = {SIGKILL, SIGSTOP, SIGCHLD, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU, SIGURG, SIGWINCH};

template <size_t N>
bool entre(int sinal, const int (&sinais)[N]) {
  return std::find(sinais, sinais + N, sinal) != sinais + N;
}

// What each signal had when the game started. A handler already there belongs to a runtime started
// with the game (a sanitizer's) and is left to it, unless the signal asks the game to end.
enum Inicio : unsigned char { SEM_ACAO, PADRAO, IGNORADO, OUTRO };
Inicio inicio[NSIG];
// For the signals the game ends at once: what took them before its handler (the library's handler,
// or the default action), which then ends the process as it did.
struct sigaction anterior[NSIG];

extern "C" void anotaSinal(int sinal) { sinalRecebido.store(sinal); }

extern "C" void terminaComSinal(int sinal) {
  derrubaCaixa();
  // Blocked while this handler runs: taken by the former action as soon as it returns (a fault
  // would come back anyway when its instruction runs again).
  sigaction(sinal, &anterior[sinal], nullptr);
  raise(sinal);
}

// Runs on the library's input thread: only the flag, the game's loops do the rest.
void anotaFechamento() { fechamentoPedido.store(1); }

void instala(int sinal, void (*tratador)(int), struct sigaction* antes = nullptr) {
  struct sigaction acao {};
  acao.sa_handler = tratador;
  sigemptyset(&acao.sa_mask);
  acao.sa_flags = 0;  // no SA_RESTART: a wait in progress returns at once
  sigaction(sinal, &acao, antes);
}

}  // namespace

void sinalizaCaixa(pid_t caixa, int sinal, bool colhida) {
  kill(-caixa, sinal);
  if (!colhida) kill(caixa, sinal);
}

void derrubaCaixa() {
  const pid_t caixa = pidDaCaixa.load();
  if (caixa > 0) sinalizaCaixa(caixa, SIGKILL);
}

void lembraSinaisIgnorados() {
  for (int sinal = 1; sinal < NSIG; sinal++) {
    struct sigaction atual {};
    if (sigaction(sinal, nullptr, &atual) != 0)
      inicio[sinal] = SEM_ACAO;  // the C library's own
    else if (atual.sa_handler == SIG_IGN)
      inicio[sinal] = IGNORADO;
    else if (atual.sa_handler == SIG_DFL)
      inicio[sinal] = PADRAO;
    else
      inicio[sinal] = OUTRO;
  }
}

void instalaSinais() {
  sigset_t pedidos;
  sigemptyset(&pedidos);
  for (int sinal = 1; sinal < NSIG; sinal++) {
    if (inicio[sinal] == SEM_ACAO || entre(sinal, kInofensivos)) continue;
    if (inicio[sinal] == IGNORADO)
      instala(sinal, SIG_IGN);
    else if (entre(sinal, kPedidos))
      instala(sinal, anotaSinal);
    else if (inicio[sinal] == PADRAO)
      instala(sinal, terminaComSinal, &anterior[sinal]);
    if (entre(sinal, kPedidos)) sigaddset(&pedidos, sinal);
  }
  // Blocked by whatever started the game, they would stay pending for good.
  pthread_sigmask(SIG_UNBLOCK, &pedidos, nullptr);
}

void instalaBotaoFechar() { set_close_button_callback(anotaFechamento); }

void abreDescritoresPadrao() {
  for (int fd = 0; fd <= 2; fd++) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower numbers are open by now, so the new descriptor takes this one.
    const int novo = open("/dev/null", O_RDWR);
    if (novo >= 0 && novo != fd) {
      dup2(novo, fd);
      close(novo);
    }
  }
}

int codigoDeSaida() {
  const int sinal = sinalRecebido.load();
  return sinal ? 128 + sinal : 0;
}
