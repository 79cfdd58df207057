// One decision of the computer opponent in each of its three situations. Each iteration starts
// from the same records (copied in, as the decision writes them) and walks the chance number
// through its whole range.
#include <benchmark/benchmark.h>

#include "TADComputador.h"
#include "partida.h"

namespace {

struct Mesa {
  Carta cartas[8] = {};
  Computador comp{};
  Partida part{};
  Config cfg{};
  int datafileFicticio = 0;

  Mesa() {
    zeraPartida(&part);
    configuraComputador(&comp, ADVERSARIO_MASTER, 3);
    comp.vozes = reinterpret_cast<DATAFILE*>(&datafileFicticio);  // voice selection runs; nothing plays
    cfg.vozesAtivas = 1;
    part.vez = LADO_COMPUTADOR;
  }
  Carta* carta(int i, int forca) {
    cartas[i].forca = forca;
    return &cartas[i];
  }
};

void rodaDecisao(benchmark::State& state, const Mesa& modelo, int jogadas) {
  int semente = 0;
  for (auto _ : state) {
    Computador comp = modelo.comp;
    Partida part = modelo.part;
    Config cfg = modelo.cfg;
    JogarIA(&comp, &part, jogadas, semente++, nullptr, &cfg);
    benchmark::DoNotOptimize(part);
    benchmark::DoNotOptimize(comp);
  }
}

// The computer at 10 points decides its hand.
void BM_JogarIA_MaoDe10(benchmark::State& state) {
  Mesa m;
  m.part.rodada = 0;
  m.part.pontos[LADO_COMPUTADOR] = 10;
  m.part.pontos[LADO_JOGADOR] = 8;
  m.comp.mao[0] = m.carta(0, 14);
  m.comp.mao[1] = m.carta(1, 5);
  m.comp.mao[2] = m.carta(2, 1);
  rodaDecisao(state, m, 0);
}
BENCHMARK(BM_JogarIA_MaoDe10);

// The human calls TRUCO in the second trick after the computer took the first, with the
// computer's card of the trick down.
void BM_JogarIA_Resposta(benchmark::State& state) {
  Mesa m;
  m.part.rodada = 1;
  m.part.resultado[0] = RESULTADO_COMPUTADOR;
  m.part.mesaJogador[0] = m.carta(0, 3);
  m.part.mesaComputador[0] = m.carta(1, 10);
  m.part.mesaComputador[1] = m.carta(2, 9);
  m.comp.mao[2] = m.carta(3, 5);
  m.part.trucosPedidos[1] = 1;
  m.part.truco = PEDIDO_PELO_JOGADOR;
  rodaDecisao(state, m, 1);
}
BENCHMARK(BM_JogarIA_Resposta);

// The computer answers the human's first card with two manilhas in hand.
void BM_JogarIA_Jogada(benchmark::State& state) {
  Mesa m;
  m.part.rodada = 0;
  m.part.mesaJogador[0] = m.carta(0, 5);
  m.comp.mao[0] = m.carta(1, 14);
  m.comp.mao[1] = m.carta(2, 13);
  m.comp.mao[2] = m.carta(3, 1);
  rodaDecisao(state, m, 1);
}
BENCHMARK(BM_JogarIA_Jogada);

}  // namespace
