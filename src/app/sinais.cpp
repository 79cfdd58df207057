#include "sinais.h"

#include <allegro.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "plataforma.h"

namespace {

constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
bool ignorado[sizeof kSinais / sizeof kSinais[0]];

extern "C" void anotaSinal(int sinal) { sinalRecebido.store(sinal); }

// Runs on the library's input thread: only the flag, the game's loops do the rest.
void anotaFechamento() { fechamentoPedido.store(1); }

}  // namespace

void lembraSinaisIgnorados() {
  for (size_t i = 0; i < sizeof kSinais / sizeof kSinais[0]; i++) {
    struct sigaction atual {};
    ignorado[i] = sigaction(kSinais[i], nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN;
  }
}

void instalaSinais() {
  for (size_t i = 0; i < sizeof kSinais / sizeof kSinais[0]; i++) {
    struct sigaction acao {};
    acao.sa_handler = ignorado[i] ? SIG_IGN : anotaSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = 0;  // no SA_RESTART: a wait in progress returns at once
    sigaction(kSinais[i], &acao, nullptr);
  }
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
