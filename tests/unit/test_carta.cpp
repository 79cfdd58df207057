/*
 * Checks how a card gets its strength and face, how it turns over, and how repeated moveCarta
 * calls bring it to a target. Cards start zeroed, and criaCarta then fills in strength, face and
 * the starting place at (10, 250). The movement tests hold a GravadorPlataforma during the calls
 * and read from g.sons the sounds played meanwhile. moveCarta advances one step per call and
 * returns 1 once the card is on its target, so callers repeat it.
 */
#include <gtest/gtest.h>

#include "TADbaralho.h"
#include "TADcarta.h"
#include "apoio.h"

namespace {

struct CasoCarta {
  int naipe;
  char valor;
  int forca;
  int imagem;
};

class CriaCartaTabela : public testing::TestWithParam<CasoCarta> {};

TEST_P(CriaCartaTabela, ForcaEFace) {
  const CasoCarta c = GetParam();
  Carta carta{};
  criaCarta(&carta, c.naipe, c.valor);
  EXPECT_EQ(carta.forca, c.forca);
  EXPECT_EQ(carta.imagem, c.imagem);
}

// A manilha depends on suit and value together: '4' gives 14 in suit 1 but only 1 in suit 2. These
// four rank 11 to 14, above the best common card, a '3' with 10.
INSTANTIATE_TEST_SUITE_P(Manilhas, CriaCartaTabela,
                         testing::Values(CasoCarta{1, '4', 14, 11}, CasoCarta{2, '7', 13, 20}, CasoCarta{3, 'a', 12, 25},
                                         CasoCarta{4, '7', 11, 22}));
INSTANTIATE_TEST_SUITE_P(Comuns, CriaCartaTabela,
                         testing::Values(CasoCarta{1, '7', 4, 23}, CasoCarta{3, 'Q', 5, 38}, CasoCarta{2, 'q', 5, 37},
                                         CasoCarta{2, '4', 1, 8}, CasoCarta{1, 'k', 7, 36}, CasoCarta{4, 'J', 6, 31},
                                         CasoCarta{1, 'A', 8, 27}, CasoCarta{4, '3', 10, 6}, CasoCarta{2, '2', 9, 0},
                                         CasoCarta{1, 'Q', 5, 40}));

TEST(CriaCarta, TodaCartaNovaNasceViradaNaPilha) {
  GravadorPlataforma g;
  Carta carta{};
  criaCarta(&carta, 2, 'K');
  EXPECT_EQ(carta.virada, 1);
  EXPECT_EQ(carta.x, 10);
  EXPECT_EQ(carta.y, 250);
  EXPECT_EQ(carta.largura, 90);
  EXPECT_EQ(carta.altura, 139);
}

TEST(CriaCarta, NaipeOuValorDesconhecidoNaoMudaForcaNemFace) {
  for (const auto& [naipe, valor] : {std::pair{5, '4'}, std::pair{0, 'A'}, std::pair{1, 'X'}, std::pair{2, '8'}}) {
    Carta carta{};
    // Marker values that show criaCarta leaves strength and face alone when the pair is unknown,
    // while it still sets position, size and virada.
    carta.forca = 77;
    carta.imagem = 66;
    carta.x = carta.y = 0;
    carta.virada = 0;
    criaCarta(&carta, naipe, valor);
    EXPECT_EQ(carta.forca, 77) << naipe << valor;
    EXPECT_EQ(carta.imagem, 66) << naipe << valor;
    EXPECT_EQ(carta.virada, 1);
    EXPECT_EQ(carta.x, 10);
    EXPECT_EQ(carta.largura, 90);
  }
}

TEST(CriaCarta, CadaFaceDoBaralhoApareceUmaVezEONoveNunca) {
  Baralho b{};
  criaBaralho(&b);
  bool vista[41] = {};
  for (const Carta& c : b.cartas) {
    // The two ASSERTs end the test before a face outside 0 to 40 could index past vista.
    ASSERT_GE(c.imagem, 0);
    ASSERT_LE(c.imagem, 40);
    EXPECT_NE(c.imagem, CARTA_VERSO);
    EXPECT_FALSE(vista[c.imagem]) << c.imagem;
    vista[c.imagem] = true;
  }
}

TEST(ViraCarta, DuasVezesVoltaAoEstado) {
  Carta carta{};
  carta.virada = 1;
  viraCarta(&carta);
  EXPECT_EQ(virada(carta), 0);
  viraCarta(&carta);
  EXPECT_EQ(virada(carta), 1);
  carta.virada = 7;  // anything but 0 counts as face down
  viraCarta(&carta);
  EXPECT_EQ(carta.virada, 0);
}

TEST(MoveCarta, PassosCrescemComADistanciaESomNaChegadaVertical) {
  GravadorPlataforma g;
  Carta carta{};
  criaCarta(&carta, 1, '5');
  // The step shrinks as the card nears: with passo 20, y moves 60 from 200 away, 40 from 140 and
  // 20 from 60. Y arrives on call 6, which plays the sound, but x still lacks 10, so only call 7
  // returns 1.
  const int ys[] = {310, 350, 390, 410, 430, 450, 450};
  const int xs[] = {50, 90, 130, 150, 170, 190, 200};
  for (int i = 0; i < 7; i++) {
    const int r = moveCarta(&carta, 200, 450, 20);
    EXPECT_EQ(carta.x, xs[i]) << "chamada " << i + 1;
    EXPECT_EQ(carta.y, ys[i]) << "chamada " << i + 1;
    EXPECT_EQ(r, i == 6 ? 1 : 0) << "chamada " << i + 1;
    EXPECT_EQ(g.sons.size(), i >= 5 ? 1u : 0u) << "chamada " << i + 1;
  }
  ASSERT_EQ(g.sons.size(), 1u);
  EXPECT_EQ(g.sons[0].volume, 150);
  EXPECT_EQ(g.sons[0].pan, 128);
  EXPECT_EQ(g.sons[0].frequencia, 1100);
}

TEST(MoveCarta, CartaNoAlvoNaoMexeNemToca) {
  GravadorPlataforma g;
  Carta carta{};
  carta.x = 200;
  carta.y = 450;
  EXPECT_EQ(moveCarta(&carta, 200, 450, 20), 1);
  EXPECT_TRUE(g.sons.empty());
}

TEST(MoveCarta, PassoGrandePassaDoAlvoEVoltaSemSom) {
  GravadorPlataforma g;
  Carta carta{};
  carta.x = 160;
  carta.y = 250;
  // At 150 away the step is doubled to 200, so x goes from 160 to -40. The next call, 50 away, is
  // within one step and lands exactly on 10.
  EXPECT_EQ(moveCarta(&carta, 10, 250, 100), 0);
  EXPECT_EQ(carta.x, -40);
  EXPECT_EQ(moveCarta(&carta, 10, 250, 100), 1);
  EXPECT_EQ(carta.x, 10);
  EXPECT_TRUE(g.sons.empty());
}

TEST(MoveCarta, FrequenciaDoSomPeloPasso) {
  for (const auto& [passo, freq] : {std::pair{18, 1400}, std::pair{20, 1100}, std::pair{100, 1100}, std::pair{7, 1300}}) {
    GravadorPlataforma g;
    Carta carta{};
    carta.x = 0;
    carta.y = 0;
    // Each passo exceeds the distance of 5, so the card lands without overshooting and the
    // frequency depends on passo alone.
    while (moveCarta(&carta, 0, 5, passo) == 0) {
    }
    ASSERT_EQ(g.sons.size(), 1u) << passo;
    EXPECT_EQ(g.sons[0].frequencia, freq) << passo;
  }
}

}  // namespace
