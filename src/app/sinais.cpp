#include "sinais.h"

#include <csignal>

#include "plataforma.h"

namespace {

constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
bool ignorado[sizeof kSinais / sizeof kSinais[0]];

extern "C" void anotaSinal(int sinal) { sinalRecebido = sinal; }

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

int codigoDeSaida() { return sinalRecebido ? 128 + sinalRecebido : 0; }
