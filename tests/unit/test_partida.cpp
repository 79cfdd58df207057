// The rules of a hand that need no screen: judging a trick, the winner of a hand, who scores,
// the reset for the next deal, the hand's value and the frame wait.
#include <gtest/gtest.h>

#include "TADComputador.h"
#include "TADJogador.h"
#include "TADbaralho.h"
#include "partida.h"

namespace {

constexpr int P = RESULTADO_PENDENTE, J = RESULTADO_JOGADOR, C = RESULTADO_COMPUTADOR, E = RESULTADO_EMPATE;

struct CasoRodada {
  int forcaJogador, viradaJogador, forcaComputador;
  int esperado;
};

TEST(VerificaRodada, CartaViradaPerdeEMaiorForcaGanha) {
  const CasoRodada casos[] = {
      {14, 1, 1, C},   // face down loses even the strongest card against the weakest
      {1, 0, 14, C},   {14, 0, 13, J}, {5, 0, 5, E}, {10, 0, 9, J},
      {5, 1, 5, C},    // face down does not tie either
  };
  for (const CasoRodada& caso : casos) {
    Partida p;
    zeraPartida(&p);
    Carta minha{}, dele{};
    minha.forca = caso.forcaJogador;
    minha.virada = caso.viradaJogador;
    dele.forca = caso.forcaComputador;
    p.rodada = 1;
    p.mesaJogador[1] = &minha;
    p.mesaComputador[1] = &dele;
    EXPECT_EQ(verificaRodada(&p), caso.esperado)
        << caso.forcaJogador << "/" << caso.viradaJogador << " x " << caso.forcaComputador;
  }
}

TEST(VerificaRodada, SemAsDuasCartasNaoHaResultado) {
  Partida p;
  zeraPartida(&p);
  Carta uma{};
  uma.forca = 10;
  p.rodada = 0;
  EXPECT_EQ(verificaRodada(&p), P);
  p.mesaJogador[0] = &uma;
  EXPECT_EQ(verificaRodada(&p), P);
  p.mesaJogador[0] = nullptr;
  p.mesaComputador[0] = &uma;
  EXPECT_EQ(verificaRodada(&p), P);
}

struct CasoMao {
  int r0, r1, r2;
  int vencedor;  // Lado, or -1 for nobody
};

TEST(VencedorMao, TabelaCompletaParaOsDoisLados) {
  const CasoMao casos[] = {
      // the same side twice
      {J, J, P, J}, {C, C, P, C}, {J, J, C, J}, {C, C, J, C},
      // a win and a tie after it
      {J, E, P, J}, {C, E, P, C}, {J, E, C, J},
      // a tie and a win after it
      {E, J, P, J}, {E, C, P, C}, {E, C, J, C},
      // one trick each: the third decides, a tied third goes to the first trick's winner
      {J, C, J, J}, {J, C, C, C}, {C, J, J, J}, {C, J, C, C}, {J, C, E, J}, {C, J, E, C},
      // two ties: the third decides; three ties: nobody
      {E, E, J, J}, {E, E, C, C}, {E, E, E, -1},
      // undecided hands
      {P, P, P, -1}, {J, P, P, -1}, {E, P, P, -1}, {J, C, P, -1}, {E, E, P, -1},
  };
  for (const CasoMao& caso : casos) {
    Partida p;
    zeraPartida(&p);
    p.resultado[0] = caso.r0;
    p.resultado[1] = caso.r1;
    p.resultado[2] = caso.r2;
    EXPECT_EQ(vencedorMao(&p), caso.vencedor) << caso.r0 << "," << caso.r1 << "," << caso.r2;
  }
}

struct CasoPonto {
  int jogadorCorreu, computadorCorreu;
  int r0, r1;
  int lado;
};

TEST(LadoQuePontua, QuemCorreEntregaAMaoAntesDasRodadas) {
  const CasoPonto casos[] = {
      {1, 0, J, J, LADO_COMPUTADOR},  // the human ran although the tricks were his
      {0, 1, C, C, LADO_JOGADOR},
      {1, 1, P, P, LADO_COMPUTADOR},  // the human's run is looked at first
      {0, 0, C, E, LADO_COMPUTADOR},
      {0, 0, P, P, -1},
  };
  for (const CasoPonto& caso : casos) {
    Partida p;
    zeraPartida(&p);
    p.jogadorCorreu = caso.jogadorCorreu;
    p.computadorCorreu = caso.computadorCorreu;
    p.resultado[0] = caso.r0;
    p.resultado[1] = caso.r1;
    EXPECT_EQ(ladoQuePontua(&p), caso.lado);
  }
}

struct MaoJogada {
  Baralho baralho;
  Jogador jogador;
  Computador computador{};
  Partida p;
  int cartasNaMesa = 2;

  MaoJogada() {
    criaBaralho(&baralho);
    criaJogador(&jogador);
    configuraComputador(&computador, 2, 3);
    zeraPartida(&p);
    baralho.embaralhado = 1;
    p.rodada = 2;
    p.resultado[0] = J;
    p.resultado[1] = C;
    p.resultado[2] = E;
    p.jogadorCorreu = p.computadorCorreu = 1;
    p.valorMao = 8;
    p.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
    p.seis = PEDIDO_ACEITO_PELO_JOGADOR;
    p.nove = PEDIDO_PELO_JOGADOR;
    p.maoDe10 = MAO10_AMBOS;
    p.vez = LADO_COMPUTADOR;
    p.quemComeca = LADO_COMPUTADOR;
    for (int s = 0; s < 3; s++) {
      jogador.mao[s] = &baralho.cartas[s];
      computador.mao[s] = &baralho.cartas[3 + s];
      p.mesaJogador[s] = &baralho.cartas[6 + s];
      p.mesaComputador[s] = &baralho.cartas[9 + s];
      computador.jogou[s] = 1;
      p.movendo[s] = MOVIMENTO_NA_MESA;
      p.movendo[3 + s] = MOVIMENTO_PARA_MESA;
    }
  }
};

TEST(LimpaMao, DeixaAMaoProntaParaOutraDistribuicao) {
  MaoJogada m;
  m.p.pontos[0] = 4;
  limpaMao(&m.p, &m.jogador, &m.computador, &m.baralho, &m.cartasNaMesa);
  EXPECT_EQ(m.cartasNaMesa, 0);
  EXPECT_EQ(m.baralho.embaralhado, 0);
  EXPECT_EQ(m.p.rodada, -1);
  EXPECT_EQ(m.p.valorMao, 2);
  EXPECT_EQ(m.p.jogadorCorreu, 0);
  EXPECT_EQ(m.p.computadorCorreu, 0);
  EXPECT_EQ(m.p.truco, PEDIDO_NENHUM);
  EXPECT_EQ(m.p.seis, PEDIDO_NENHUM);
  EXPECT_EQ(m.p.nove, PEDIDO_NENHUM);
  EXPECT_EQ(m.p.maoDe10, MAO10_INDEFINIDA);
  for (int s = 0; s < 3; s++) {
    EXPECT_EQ(m.p.resultado[s], P);
    EXPECT_EQ(m.jogador.mao[s], nullptr);
    EXPECT_EQ(m.computador.mao[s], nullptr);
    EXPECT_EQ(m.p.mesaJogador[s], nullptr);
    EXPECT_EQ(m.p.mesaComputador[s], nullptr);
    EXPECT_EQ(m.computador.jogou[s], 0);
  }
  for (int i = 0; i < 6; i++) EXPECT_EQ(m.p.movendo[i], MOVIMENTO_PARADO);
  // Kept for the next deal and the next hands.
  EXPECT_EQ(m.p.vez, LADO_COMPUTADOR);
  EXPECT_EQ(m.p.quemComeca, LADO_COMPUTADOR);
  EXPECT_EQ(m.p.pontos[0], 4);
}

struct CasoMetade {
  int pontos0, pontos1;
  int antes[3];
  int depois[3];
};

TEST(LimpaMao, PedidosDeTrucoCaemPelaMetadeSoComPlacarZeroAZero) {
  const CasoMetade casos[] = {
      {0, 0, {3, 1, 4}, {1, 0, 2}},
      {0, 0, {7, 0, 2}, {3, 0, 1}},
      {2, 0, {3, 1, 4}, {3, 1, 4}},
      {0, 12, {3, 1, 4}, {3, 1, 4}},
  };
  for (const CasoMetade& caso : casos) {
    MaoJogada m;
    m.p.pontos[0] = caso.pontos0;
    m.p.pontos[1] = caso.pontos1;
    for (int s = 0; s < 3; s++) m.p.trucosPedidos[s] = caso.antes[s];
    limpaMao(&m.p, &m.jogador, &m.computador, &m.baralho, &m.cartasNaMesa);
    for (int s = 0; s < 3; s++) EXPECT_EQ(m.p.trucosPedidos[s], caso.depois[s]) << caso.pontos0 << "-" << caso.pontos1;
  }
}

constexpr int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, AJ = PEDIDO_ACEITO_PELO_JOGADOR,
              PJ = PEDIDO_PELO_JOGADOR, PC = PEDIDO_PELO_COMPUTADOR;

struct CasoValor {
  int truco, seis, nove;
  int antes, depois;
};

TEST(AplicaValorMao, CadaNivelSoContaSobreOAnteriorAceito) {
  const CasoValor casos[] = {
      {N, N, N, 2, 2},
      {N, N, N, 4, 4},     // a hand of 10 keeps its 4
      {PJ, N, N, 2, 2},    // a run from TRUCO gives the value before it
      {PC, N, N, 4, 4},
      {AC, N, N, 2, 4},    {AJ, N, N, 2, 4},
      {AJ, PJ, N, 2, 4},   // running from SEIS gives 4
      {AC, AJ, N, 2, 8},   {AJ, AC, N, 2, 8},
      {AC, AJ, PJ, 2, 8},
      {AJ, AC, AJ, 2, 12}, {AC, AJ, AC, 2, 12},
      {N, AC, AC, 2, 2},   // a SEIS without an accepted TRUCO does not count
  };
  for (const CasoValor& caso : casos) {
    Partida p;
    zeraPartida(&p);
    p.truco = caso.truco;
    p.seis = caso.seis;
    p.nove = caso.nove;
    p.valorMao = caso.antes;
    aplicaValorMao(&p);
    EXPECT_EQ(p.valorMao, caso.depois) << caso.truco << "," << caso.seis << "," << caso.nove;
  }
}

TEST(Pausa, ContaAteOLimiteEDepoisFicaParada) {
  struct Caso {
    int contador, limite;
    int resultado, contadorDepois;
  };
  const Caso casos[] = {{0, 30, 0, 1}, {29, 30, 0, 30}, {30, 30, 1, 30}, {80, 60, 1, 80}, {0, 0, 1, 0}};
  for (const Caso& caso : casos) {
    int contador = caso.contador;
    EXPECT_EQ(pausa(&contador, caso.limite), caso.resultado) << caso.contador << "/" << caso.limite;
    EXPECT_EQ(contador, caso.contadorDepois);
  }
  int contador = 0, chamadas = 1;
  while (pausa(&contador, 30) == 0) chamadas++;
  EXPECT_EQ(chamadas, 31);  // 30 passes of waiting, then done
}

}  // namespace
