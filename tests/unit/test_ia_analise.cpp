// The opponent's view of its hand, the difficulty gate, the manilhas it has seen, the bets it may
// call and its hand of 10.
#include <gtest/gtest.h>

#include "test_ia_montagem.h"

namespace {

using namespace teste_ia;

struct CasoMao {
  int s0, s1, s2;  // strengths by slot, SEM_CARTA = empty
  int qtd, soma, maior, menor, meio, forcaMeio;
};

class IaAnaliseDaMao : public testing::TestWithParam<CasoMao> {};

TEST_P(IaAnaliseDaMao, IndicesESomas) {
  const CasoMao c = GetParam();
  Cena cena;
  cena.mao(c.s0, c.s1, c.s2);
  const Ia ia = cena.analisa(0, 0);
  EXPECT_EQ(ia.qtdCartas, c.qtd);
  EXPECT_EQ(ia.somaForcas, c.soma);
  EXPECT_EQ(ia.indiceMaior, c.maior);
  EXPECT_EQ(ia.indiceMenor, c.menor);
  EXPECT_EQ(ia.indiceMeio, c.meio);
  EXPECT_EQ(ia.forcaMeio, c.forcaMeio);
}

INSTANTIATE_TEST_SUITE_P(Maos, IaAnaliseDaMao,
                         testing::Values(
                             // ties go to the later slot, for the strongest and for the weakest card alike
                             CasoMao{5, 5, 3, 3, 13, 1, 2, 0, 5}, CasoMao{3, 5, 5, 3, 13, 2, 0, 1, 5},
                             CasoMao{5, 3, 5, 3, 13, 2, 1, 0, 5}, CasoMao{14, 1, 9, 3, 24, 0, 1, 2, 9},
                             // three equal cards: maior and menor are both slot 2; the middle is slot 0, a held card
                             CasoMao{5, 5, 5, 3, 15, 2, 2, 0, 5},
                             // two cards or one: no middle strength; the middle index stays on a held card
                             CasoMao{SEM_CARTA, 7, 7, 2, 14, 2, 2, 1, 0},
                             CasoMao{SEM_CARTA, 9, SEM_CARTA, 1, 9, 1, 1, 1, 0},
                             CasoMao{4, 9, SEM_CARTA, 2, 13, 1, 0, 1, 0},
                             // empty hand
                             CasoMao{SEM_CARTA, SEM_CARTA, SEM_CARTA, 0, 0, -1, -1, -1, 0}));

TEST(IaAnaliseDaMao, ForcaDoMaiorEDoMenor) {
  Cena cena;
  cena.mao(SEM_CARTA, SEM_CARTA, SEM_CARTA);
  Ia ia = cena.analisa(0, 0);
  EXPECT_EQ(ia.forcaMaior, 0);  // an empty hand weighs nothing
  EXPECT_EQ(ia.forcaMenor, 0);
  cena.mao(8, SEM_CARTA, 3);
  ia = cena.analisa(0, 0);
  EXPECT_EQ(ia.forcaMaior, 8);
  EXPECT_EQ(ia.forcaMenor, 3);
}

TEST(IaAnaliseDaMao, SorteEhASementeModuloCem) {
  Cena cena;
  cena.mao(1, 2, 3);
  for (const auto& [semente, sorte] : {std::pair{1234, 34}, std::pair{99, 99}, std::pair{100, 0}, std::pair{0, 0}}) {
    Ia ia;
    analisaMao(&ia, &cena.comp, &cena.part, 1, semente);
    EXPECT_EQ(ia.sorte, sorte) << semente;
    EXPECT_EQ(ia.jogadas, 1);
    EXPECT_EQ(ia.escolha, -1);
  }
}

TEST(IaPassaNivel, LimitePorNivel) {
  struct Caso {
    int nivel, sorte;
    bool passa;
  };
  for (const Caso& c : {Caso{2, 67, true}, Caso{2, 68, false}, Caso{1, 33, true}, Caso{1, 34, false}, Caso{3, 99, true},
                        Caso{3, 0, true}}) {
    Cena cena(ADVERSARIO_MASTER, c.nivel);
    cena.mao(1, 2, 3);
    const Ia ia = cena.analisa(0, c.sorte);
    EXPECT_EQ(passaNivel(&ia), c.passa) << "nivel " << c.nivel << " sorte " << c.sorte;
  }
}

// Master dares 70: a blind 13 passes below 80, a blind 12 below 70, a blind 11 below 55.
struct CasoManilha {
  int k;
  ConjuntoVisto conjunto;
  int j0, c0, j1, c1;  // table cards of the first two tricks, SEM_CARTA = none
  int sorte;
  bool garantida;
};

class IaManilhaGarantida : public testing::TestWithParam<CasoManilha> {};

TEST_P(IaManilhaGarantida, PorVistasOuOusadia) {
  const CasoManilha c = GetParam();
  Cena cena;
  cena.mao(c.k, 1, 2).rodada(2);
  if (c.j0) cena.humano(0, c.j0);
  if (c.c0) cena.computador(0, c.c0);
  if (c.j1) cena.humano(1, c.j1);
  if (c.c1) cena.computador(1, c.c1);
  const Ia ia = cena.analisa(0, c.sorte);
  EXPECT_EQ(manilhaGarantida(&ia, c.k, c.conjunto), c.garantida);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IaManilhaGarantida,
    testing::Values(
        CasoManilha{14, VISTAS_J1, 3, 4, 5, 6, 99, true},
        // 13: the human's first card was the 14, whatever the chance
        CasoManilha{13, VISTAS_J1, 14, 4, 5, 6, 99, true}, CasoManilha{13, VISTAS_J1, 12, 4, 5, 6, 79, true},
        CasoManilha{13, VISTAS_J1, 12, 4, 5, 6, 80, false},
        // the 14 on the computer's side of the first trick is not in the human's set
        CasoManilha{13, VISTAS_J1, 3, 14, 5, 6, 80, false}, CasoManilha{13, VISTAS_1, 3, 14, 5, 6, 80, true},
        // 12: with a one-card set only the chance part can hold
        CasoManilha{12, VISTAS_J1, 14, 4, 5, 6, 69, true}, CasoManilha{12, VISTAS_J1, 14, 4, 5, 6, 70, false},
        CasoManilha{12, VISTAS_12, 14, 4, 13, 6, 99, true}, CasoManilha{12, VISTAS_12, 14, 4, 5, 6, 99, false},
        // 11: all three above it seen
        CasoManilha{11, VISTAS_12, 14, 12, 5, 13, 99, true}, CasoManilha{11, VISTAS_12, 14, 12, 5, 6, 54, true},
        CasoManilha{11, VISTAS_12, 14, 12, 5, 6, 55, false},
        // empty table slots are scanned safely and count as nothing seen
        CasoManilha{13, VISTAS_12, SEM_CARTA, SEM_CARTA, 14, SEM_CARTA, 99, true},
        CasoManilha{12, VISTAS_12, SEM_CARTA, SEM_CARTA, SEM_CARTA, SEM_CARTA, 70, false},
        // not a manilha
        CasoManilha{10, VISTAS_12, 14, 13, 12, 11, 0, false}));

TEST(IaContaVistasAcima, ConjuntosEVazios) {
  Cena cena;
  cena.humano(0, 14).computador(0, 12).humano(1, 13);
  EXPECT_EQ(contaVistasAcima(&cena.part, VISTAS_J1, 11), 1);
  EXPECT_EQ(contaVistasAcima(&cena.part, VISTAS_1, 11), 2);
  EXPECT_EQ(contaVistasAcima(&cena.part, VISTAS_12, 11), 3);  // mesaComputador[1] is empty
  EXPECT_EQ(contaVistasAcima(&cena.part, VISTAS_12, 13), 1);
}

// The bets as the computer may call them, from each state of the three calls.
struct CasoAposta {
  int truco, seis, nove;
  int aposta[3], aposta2[3];
};

TEST(IaPedeAposta, ProximaApostaDoComputador) {
  constexpr int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, AJ = PEDIDO_ACEITO_PELO_JOGADOR,
                PC = PEDIDO_PELO_COMPUTADOR;
  const CasoAposta casos[] = {
      {N, N, N, {PC, N, N}, {PC, N, N}},
      {AC, N, N, {AC, PC, N}, {AC, PC, N}},      // the computer accepted the human's TRUCO: SEIS is its call
      {AC, PC, N, {AC, PC, N}, {AC, PC, N}},     // its SEIS already waits
      {AJ, N, N, {AJ, N, N}, {AJ, N, N}},        // SEIS would be the human's to call
      {AJ, AC, N, {AJ, AC, PC}, {AJ, AC, N}},    // NOVE is its call; pedeAposta2 never calls it
      {AC, AJ, N, {AC, AJ, N}, {AC, AJ, N}},     // NOVE would be the human's
      {AJ, AC, AJ, {AJ, AC, AJ}, {AJ, AC, AJ}},  // nothing left to call
  };
  for (const CasoAposta& c : casos) {
    for (int variante = 0; variante < 2; variante++) {
      Cena cena;
      cena.mao(9, 5, 1).chamadas(c.truco, c.seis, c.nove);
      Ia ia = cena.analisa(0, 0);
      if (variante == 0)
        pedeAposta(&ia);
      else
        pedeAposta2(&ia);
      const int* esperado = variante == 0 ? c.aposta : c.aposta2;
      EXPECT_EQ(cena.part.truco, esperado[0]) << c.truco << c.seis << c.nove << " variante " << variante;
      EXPECT_EQ(cena.part.seis, esperado[1]) << c.truco << c.seis << c.nove << " variante " << variante;
      EXPECT_EQ(cena.part.nove, esperado[2]) << c.truco << c.seis << c.nove << " variante " << variante;
    }
  }
}

TEST(IaPedeAposta, NoveDaVarianteForteSegueAMaiorCarta) {
  // sorte < 20 x forca(maior) + ousadia/5 - 180; Master's ousadia/5 is 14: with a 10, below 34;
  // with a 9, below 14; with an 8, never.
  struct Caso {
    int maior, sorte;
    bool nove;
  };
  for (const Caso& c : {Caso{10, 33, true}, Caso{10, 34, false}, Caso{9, 13, true}, Caso{9, 14, false},
                        Caso{8, 0, false}, Caso{14, 99, true}}) {
    Cena cena;
    cena.mao(c.maior, 1, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
    Ia ia = cena.analisa(0, c.sorte);
    pedeApostaForte(&ia);
    EXPECT_EQ(cena.part.nove, c.nove ? PEDIDO_PELO_COMPUTADOR : PEDIDO_NENHUM) << c.maior << " " << c.sorte;
  }
  // TRUCO and SEIS need no strength
  Cena cena;
  cena.mao(1, 2, 3);
  Ia ia = cena.analisa(0, 99);
  pedeApostaForte(&ia);
  EXPECT_EQ(cena.part.truco, PEDIDO_PELO_COMPUTADOR);
}

TEST(IaPedeAposta, NoveDaVarianteParPelaParidadeOuPelasTresVistas) {
  // Master's ousadia 70 is even.
  struct Caso {
    int sorte;
    bool tresVistas;
    bool nove;
  };
  for (const Caso& c : {Caso{40, false, true}, Caso{41, false, false}, Caso{41, true, true}}) {
    Cena cena;
    cena.mao(11, SEM_CARTA, SEM_CARTA).rodada(2).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
    cena.humano(0, 14).computador(0, 3).humano(1, c.tresVistas ? 12 : 5).computador(1, 13);
    Ia ia = cena.analisa(0, c.sorte);
    pedeApostaPar(&ia, VISTAS_12);
    EXPECT_EQ(cena.part.nove, c.nove ? PEDIDO_PELO_COMPUTADOR : PEDIDO_NENHUM) << c.sorte << " " << c.tresVistas;
  }
}

TEST(IaAceitaEAumenta, AceitaTrucoEChamaSeisSoSeLivre) {
  Cena cena;
  cena.mao(1, 2, 3).chamadas(PEDIDO_PELO_JOGADOR);
  Ia ia = cena.analisa(0, 0);
  aceitaEAumenta(&ia);
  aceitaEAumenta(&ia);
  EXPECT_EQ(cena.part.truco, PEDIDO_ACEITO_PELO_COMPUTADOR);
  EXPECT_EQ(cena.part.seis, PEDIDO_PELO_COMPUTADOR);
  EXPECT_EQ(cena.part.nove, PEDIDO_NENHUM);
}

// The hand of 10, decided through JogarIA with the computer at 10 and the question open.
struct CasoMaoDe10 {
  int personagem;
  int humano;  // the human's points
  int s0, s1, s2;
  int sorte;
  int decisao;
};

class IaMaoDe10 : public testing::TestWithParam<CasoMaoDe10> {};

TEST_P(IaMaoDe10, DecidePeloPlacarEPelaMao) {
  const CasoMaoDe10 c = GetParam();
  GravadorPlataforma g;
  Cena cena(c.personagem);
  cena.mao(c.s0, c.s1, c.s2).placar(c.humano, 10);
  cena.decide(0, c.sorte);
  EXPECT_EQ(cena.part.maoDe10, c.decisao);
  EXPECT_TRUE(g.vozes.empty());
  EXPECT_EQ(cena.marcada(), -1);
}

constexpr int JOGA = MAO10_COMPUTADOR_JOGA, CORRE = MAO10_COMPUTADOR_CORRE;
INSTANTIATE_TEST_SUITE_P(
    Casos, IaMaoDe10,
    testing::Values(
        // the human far behind: the sum of strengths alone, whatever the chance
        CasoMaoDe10{ADVERSARIO_MASTER, 6, 9, 4, 4, 0, JOGA}, CasoMaoDe10{ADVERSARIO_MASTER, 6, 9, 4, 4, 99, JOGA},
        CasoMaoDe10{ADVERSARIO_MASTER, 6, 9, 4, 3, 0, CORRE}, CasoMaoDe10{ADVERSARIO_MALANDRO, 0, 14, 1, 1, 0, CORRE},
        // the human at 8: a 9 or better with a middle card of 6 or better plays
        CasoMaoDe10{ADVERSARIO_VANTRILINHA, 8, 9, 6, 1, 99, JOGA},
        CasoMaoDe10{ADVERSARIO_VANTRILINHA, 8, 8, 8, 8, 99, CORRE},
        // ... otherwise a dare below ousadia/3: 8, 23 and 30 for the three characters
        CasoMaoDe10{ADVERSARIO_MASTER, 8, 14, 5, 1, 22, JOGA}, CasoMaoDe10{ADVERSARIO_MASTER, 8, 14, 5, 1, 23, CORRE},
        CasoMaoDe10{ADVERSARIO_VANTRILINHA, 8, 14, 5, 1, 7, JOGA},
        CasoMaoDe10{ADVERSARIO_VANTRILINHA, 8, 14, 5, 1, 8, CORRE},
        CasoMaoDe10{ADVERSARIO_MALANDRO, 8, 1, 2, 3, 29, JOGA},
        CasoMaoDe10{ADVERSARIO_MALANDRO, 8, 1, 2, 3, 30, CORRE}));

TEST(IaMaoDe10, SoDecideEnquantoIndefinidaEComOComputadorEmDez) {
  // decided already: the call goes on to the move
  Cena cena;
  cena.mao(9, 4, 4).placar(0, 10);
  cena.part.maoDe10 = MAO10_COMPUTADOR_JOGA;
  cena.decide(0, 0);
  EXPECT_EQ(cena.part.maoDe10, MAO10_COMPUTADOR_JOGA);
  EXPECT_NE(cena.marcada(), -1);
}

TEST(IaMaoDe10, ComUmPedidoPendenteSoMudaADecisao) {
  GravadorPlataforma g;
  Cena cena;
  cena.mao(14, 13, 12).placar(8, 10).chamadas(PEDIDO_PELO_JOGADOR).pedidos(1);
  cena.decide(1, 10);
  EXPECT_EQ(cena.part.maoDe10, JOGA);
  EXPECT_EQ(cena.part.truco, PEDIDO_PELO_JOGADOR);
  EXPECT_EQ(cena.part.seis, PEDIDO_NENHUM);
  EXPECT_TRUE(g.vozes.empty());
  EXPECT_TRUE(g.esperas.empty());
}

}  // namespace
