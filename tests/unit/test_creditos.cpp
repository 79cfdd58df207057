#include <gtest/gtest.h>

#include "creditos.h"
#include "partida.h"
#include "telas_apoio.h"

namespace {

class Creditos : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    zeraPartida(&partida);
    partida.mostrarCreditos = 1;
  }
  Partida partida{};
};

struct CasoVoltar {
  int x, y;
  int dentro;
};

class Voltar : public Creditos, public testing::WithParamInterface<CasoVoltar> {};

TEST_P(Voltar, ZonaDoVoltarSuaCorEOFeltroDoFundo) {
  const CasoVoltar c = GetParam();
  apertaEsquerdo(c.x, c.y);
  creditos(&partida);
  EXPECT_EQ(partida.mostrarCreditos, c.dentro ? 0 : 1);
  EXPECT_TRUE(textoNaCor(buffer, font, 340, 538, "voltar", c.dentro ? rgb(0, 0, 0) : rgb(255, 255, 255)));
  for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 599}, std::pair{700, 300}, std::pair{5, 560}})
    EXPECT_EQ(corEm(buffer, x, y), rgb(51, 128, 51));
}

INSTANTIATE_TEST_SUITE_P(Bordas, Voltar,
                         testing::Values(CasoVoltar{301, 531, 1}, CasoVoltar{432, 551, 1}, CasoVoltar{300, 540, 0},
                                         CasoVoltar{433, 540, 0}, CasoVoltar{350, 530, 0},
                                         CasoVoltar{350, 552, 0}));

TEST_F(Creditos, SoOVoltarSaiDaTela) {
  mouse_x = 350;
  mouse_y = 540;
  mouse_b = 2;
  key[KEY_ENTER] = key[KEY_SPACE] = 1;
  for (int p = 0; p < 3; p++) creditos(&partida);
  EXPECT_EQ(partida.mostrarCreditos, 1);
}

TEST_F(Creditos, TitulosEmArialECreditosEmCalibri) {
  solta(5, 5);
  creditos(&partida);
  const Cor branco = rgb(255, 255, 255);
  EXPECT_TRUE(textoNaCor(buffer, arial, 200, 80, "Programacao e Arte", branco));
  EXPECT_TRUE(textoNaCor(buffer, arial, 320, 200, "Vozes", branco));
  EXPECT_TRUE(textoNaCor(buffer, arial, 250, 380, "Agradecimentos", branco));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 320, 300, "espeak-ng", branco));
}

}  // namespace
