/*
 * Checks the card deck: its fixed starting order, the seeded shuffle, the animated deal and the
 * gathering of cards back onto the pile. Each test builds a fresh Mesa, whose constructor sets up
 * the deck and both players. The deal moves on a little per call and returns 0 until it is done,
 * so tests that need full hands call it in a loop. Hands hold pointers into the deck's own array,
 * which tells a test where a dealt card came from. A GravadorPlataforma, where declared, collects
 * the sounds played.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "TADComputador.h"
#include "TADJogador.h"
#include "TADbaralho.h"
#include "apoio.h"

namespace {

struct Mesa {
  Baralho baralho{};
  Jogador jogador{};
  Computador computador{};
  Mesa() {
    criaBaralho(&baralho);
    criaJogador(&jogador);
    configuraComputador(&computador, 1, 3);
  }
  // Subtracting the array's start turns a hand pointer into a deck index, 0 to 39. The card must
  // belong to this same Mesa.
  int posicao(const Carta* c) const { return static_cast<int>(c - baralho.cartas); }
  // The count includes the last call, the one that returns nonzero. A deal that never finished
  // would hang here.
  int distribuiTudo(int sentido, int inicio) {
    int passes = 1;
    while (distribuiCartas(&baralho, sentido, inicio, &jogador, &computador) == 0) passes++;
    return passes;
  }
};

TEST(CriaBaralho, OrdemFixa) {
  Mesa m;
  EXPECT_EQ(m.baralho.embaralhado, 0);
  EXPECT_EQ(m.baralho.cartas[0].imagem, 36);  // K of suit 1
  EXPECT_EQ(m.baralho.cartas[0].forca, 7);
  EXPECT_EQ(m.baralho.cartas[4].forca, 14);  // the four manilhas
  EXPECT_EQ(m.baralho.cartas[17].forca, 13);
  EXPECT_EQ(m.baralho.cartas[21].forca, 12);
  EXPECT_EQ(m.baralho.cartas[37].forca, 11);
  EXPECT_EQ(m.baralho.cartas[39].imagem, 31);  // J of suit 4
  EXPECT_EQ(m.baralho.cartas[39].forca, 6);
}

TEST(Embaralha, SementeFixaDaSempreAMesmaOrdemEMantemAsQuarentaCartas) {
  Mesa a, b;
  std::srand(125);
  embaralha(&a.baralho);
  // Both shuffles draw on the same global generator, so without this second seeding b would carry
  // on from where a stopped.
  std::srand(125);
  embaralha(&b.baralho);
  std::vector<int> faces;
  for (int i = 0; i < NUM_CARTAS; i++) {
    EXPECT_EQ(a.baralho.cartas[i].imagem, b.baralho.cartas[i].imagem);
    faces.push_back(a.baralho.cartas[i].imagem);
  }
  // std::unique compares neighbours only, hence the sort. An unmoved end means that no face
  // appears twice.
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(std::unique(faces.begin(), faces.end()), faces.end());
}

struct CasoDistribuicao {
  int sentido, inicio;
  // Entries 0 to 2 are the player's slots, 3 to 5 the computer's.
  int posicoes[6];
};

class DistribuicaoTabela : public testing::TestWithParam<CasoDistribuicao> {};

TEST_P(DistribuicaoTabela, PosicoesDoBaralhoVaoParaAsMaos) {
  const CasoDistribuicao c = GetParam();
  Mesa m;
  m.distribuiTudo(c.sentido, c.inicio);
  for (int s = 0; s < 3; s++) {
    ASSERT_NE(m.jogador.mao[s], nullptr);
    ASSERT_NE(m.computador.mao[s], nullptr);
    EXPECT_EQ(m.posicao(m.jogador.mao[s]), c.posicoes[s]);
    EXPECT_EQ(m.posicao(m.computador.mao[s]), c.posicoes[3 + s]);
  }
}

// Direction 1 counts upwards, while 0, 2 and -1 count down. Both ends wrap: 37 going up gives 37,
// 38, 39, 0, and 2 going down gives 2, 1, 0, 39. A start of -5 is expected to begin at 5, and 45
// at 6, that is 45 - 39.
INSTANTIATE_TEST_SUITE_P(
    Casos, DistribuicaoTabela,
    testing::Values(CasoDistribuicao{1, 7, {7, 8, 9, 10, 11, 12}}, CasoDistribuicao{0, 2, {2, 1, 0, 39, 38, 37}},
                    CasoDistribuicao{1, 37, {37, 38, 39, 0, 1, 2}}, CasoDistribuicao{2, 5, {5, 4, 3, 2, 1, 0}},
                    CasoDistribuicao{-1, 5, {5, 4, 3, 2, 1, 0}}, CasoDistribuicao{1, -5, {5, 6, 7, 8, 9, 10}},
                    CasoDistribuicao{1, 45, {6, 7, 8, 9, 10, 11}}));

TEST(DistribuiCartas, UmaCartaDeCadaVezNaOrdemDoDealComSomAoChegar) {
  GravadorPlataforma g;
  Mesa m;
  // While the first card travels, the other five stay on the pile.
  EXPECT_EQ(distribuiCartas(&m.baralho, 1, 7, &m.jogador, &m.computador), 0);
  EXPECT_NE(m.baralho.cartas[7].y, 250);
  for (int p = 8; p <= 12; p++) EXPECT_EQ(m.baralho.cartas[p].y, 250) << p;
  // Run until the first card arrives: it turns face up and the second takes its first step in
  // that same pass.
  while (m.baralho.cartas[7].x != 200 || m.baralho.cartas[7].y != 450) {
    EXPECT_EQ(m.baralho.cartas[8].y, 250);
    distribuiCartas(&m.baralho, 1, 7, &m.jogador, &m.computador);
  }
  EXPECT_EQ(m.baralho.cartas[7].virada, 0);
  EXPECT_NE(m.baralho.cartas[8].y, 250);
  EXPECT_EQ(m.baralho.cartas[9].y, 250);
  while (distribuiCartas(&m.baralho, 1, 7, &m.jogador, &m.computador) == 0) {
  }
  EXPECT_EQ(g.sons.size(), 6u);
  for (const SomTocado& s : g.sons) EXPECT_EQ(s.frequencia, 1100);
  const int alvoX[3] = {200, 320, 440};
  for (int s = 0; s < 3; s++) {
    EXPECT_EQ(m.jogador.mao[s]->x, alvoX[s]);
    EXPECT_EQ(m.jogador.mao[s]->y, 450);
    EXPECT_EQ(m.jogador.mao[s]->virada, 0);
    EXPECT_EQ(m.computador.mao[s]->x, alvoX[s]);
    EXPECT_EQ(m.computador.mao[s]->y, 65);
    EXPECT_EQ(m.computador.mao[s]->virada, 1);
  }
}

TEST(DistribuiCartas, DeNovoDepoisDeProntaNadaMuda) {
  GravadorPlataforma g;
  Mesa m;
  m.distribuiTudo(1, 7);
  const size_t sons = g.sons.size();
  Carta* antes = m.jogador.mao[1];
  EXPECT_EQ(distribuiCartas(&m.baralho, 1, 7, &m.jogador, &m.computador), 1);
  EXPECT_EQ(m.jogador.mao[1], antes);
  EXPECT_EQ(g.sons.size(), sons);
}

TEST(DistribuiCartas, CartaDoComputadorJaDesviradaContinuaDesvirada) {
  Mesa m;
  // Starting at 7 and going up, cards 7 to 9 go to the player, so 10 is the computer's first.
  m.baralho.cartas[10].virada = 0;
  m.distribuiTudo(1, 7);
  EXPECT_EQ(m.computador.mao[0]->virada, 0);
}

TEST(DistribuiCartas, SoPreencheOsLugaresVazios) {
  Mesa m;
  m.jogador.mao[1] = &m.baralho.cartas[30];
  m.distribuiTudo(1, 7);
  EXPECT_EQ(m.posicao(m.jogador.mao[0]), 7);
  EXPECT_EQ(m.posicao(m.jogador.mao[1]), 30);
  // Positions are tied to slots: with slot 1 already filled, slot 2 still gets card 9, not the
  // skipped 8.
  EXPECT_EQ(m.posicao(m.jogador.mao[2]), 9);
}

TEST(Reagrupa, TudoVoltaVirado) {
  GravadorPlataforma g;
  Mesa m;
  Carta& c = m.baralho.cartas[3];
  c.x = 200;
  c.y = 450;
  c.virada = 0;
  m.baralho.cartas[5].virada = 0;  // on the pile already: left as it lies
  EXPECT_EQ(reagrupa(&m.baralho), 1);
  EXPECT_EQ(c.x, 10);
  EXPECT_EQ(c.y, 250);
  EXPECT_EQ(c.virada, 1);
  EXPECT_EQ(m.baralho.cartas[5].virada, 0);
  ASSERT_EQ(g.sons.size(), 1u);
  EXPECT_EQ(g.sons[0].frequencia, 1100);
}

TEST(Reagrupa, PilhaArrumadaNaoToca) {
  GravadorPlataforma g;
  Mesa m;
  EXPECT_EQ(reagrupa(&m.baralho), 1);
  EXPECT_TRUE(g.sons.empty());
}

}  // namespace
