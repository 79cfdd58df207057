/*
 * Draws the credits screen with creditos() and checks the result in buffer and in the
 * mostrarCreditos flag. The fixture starts each test with that flag at 1, so a drop to 0 means the
 * screen was left. Two tests walk kLinhasCreditos: one compares the calibri rows with fixed
 * positions, the other measures the painted pixels of each row and compares them pair by pair.
 */
#include <gtest/gtest.h>

#include <algorithm>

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

// The zone is inclusive, x 301 to 432 and y 531 to 551. The first two cases are opposite corners;
// each of the others is one pixel past a single edge, with the other coordinate inside.
INSTANTIATE_TEST_SUITE_P(Bordas, Voltar,
                         testing::Values(CasoVoltar{301, 531, 1}, CasoVoltar{432, 551, 1}, CasoVoltar{300, 540, 0},
                                         CasoVoltar{433, 540, 0}, CasoVoltar{350, 530, 0},
                                         CasoVoltar{350, 552, 0}));

TEST_F(Creditos, SoOVoltarSaiDaTela) {
  mouse_x = 350;
  mouse_y = 540;
  // Bit 1 of mouse_b is the right button, so the pointer rests on the word without a left click.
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
  const int posicoes[6][2] = {{220, 130}, {320, 260}, {310, 280}, {320, 300}, {310, 430}, {305, 445}};
  int credito = 0;
  for (const LinhaCreditos& l : kLinhasCreditos) {
    // fonte holds the address of the font variable, hence the comparison with &calibri here and
    // the *l.fonte where a font is needed.
    if (l.fonte != &calibri) continue;
    // Stops before a seventh calibri row would read past posicoes; the count after the loop
    // catches a missing one.
    ASSERT_LT(credito, 6);
    EXPECT_EQ(l.x, posicoes[credito][0]);
    EXPECT_EQ(l.y, posicoes[credito][1]);
    EXPECT_TRUE(textoNaCor(buffer, calibri, l.x, l.y, l.texto, branco)) << l.texto;
    credito++;
  }
  EXPECT_EQ(credito, 6);
}

// The rectangle around the pixels a text paints, found by drawing it alone.
struct Caixa {
  int x0, y0, x1, y1;  // inclusive
};
Caixa tinta(FONT* fonte, int x, int y, const char* texto) {
  BITMAP* b = create_bitmap(800, 600);
  clear_to_color(b, makecol(0, 0, 0));
  textprintf_ex(b, fonte, x, y, makecol(255, 255, 255), -1, "%s", texto);
  // Starts inside out, so the first painted pixel sets all four sides and a text that paints
  // nothing keeps x1 at -1.
  Caixa c{800, 600, -1, -1};
  for (int py = 0; py < 600; py++)
    for (int px = 0; px < 800; px++)
      if (getpixel(b, px, py) != makecol(0, 0, 0)) {
        c.x0 = std::min(c.x0, px);
        c.y0 = std::min(c.y0, py);
        c.x1 = std::max(c.x1, px);
        c.y1 = std::max(c.y1, py);
      }
  destroy_bitmap(b);
  return c;
}

// Lines at fixed places only 15 or 20 rows apart: no text may run into another, nor off the
// screen, or the screen reads as unfinished.
TEST_F(Creditos, NenhumaLinhaEncostaEmOutraNemSaiDaTela) {
  Caixa caixas[NUM_LINHAS_CREDITOS];
  for (int i = 0; i < NUM_LINHAS_CREDITOS; i++) {
    const LinhaCreditos& l = kLinhasCreditos[i];
    caixas[i] = tinta(*l.fonte, l.x, l.y, l.texto);
    ASSERT_GE(caixas[i].x1, 0) << l.texto << " draws nothing";
    // Drawing is clipped at column 799, so a text running off the right would still measure 799;
    // the lower limit exposes it.
    EXPECT_LT(caixas[i].x1, 790) << l.texto;
  }
  for (int i = 0; i < NUM_LINHAS_CREDITOS; i++)
    for (int k = i + 1; k < NUM_LINHAS_CREDITOS; k++) {
      const Caixa& a = caixas[i];
      const Caixa& b = caixas[k];
      // Touching counts: at least one clear row or column between them.
      const bool separadas = a.x1 + 1 < b.x0 || b.x1 + 1 < a.x0 || a.y1 + 1 < b.y0 || b.y1 + 1 < a.y0;
      // One clear axis is enough. If a ends at row 100, b starting at 101 fails (101 < 101) and at
      // 102 passes.
      EXPECT_TRUE(separadas) << kLinhasCreditos[i].texto << " / " << kLinhasCreditos[k].texto;
    }
}

}  // namespace
