/*
 * Drives escolheAdversario pass by pass, as the game's loop would, and checks the opponent
 * selection screen through the width, the Config and the pixels it leaves. The width and the panel
 * height carry state from one call to the next: the bar slides out first, the panel then grows,
 * and the arrows and INICIAR answer once the height is 352. Tests of the controls and of the card
 * start from painelCheio to skip that opening; the mouse has to be set before the call that should
 * see it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "adversario.h"
#include "config.h"
#include "telas_apoio.h"

namespace {

class Adversario : public TelaTeste {
 protected:
  // GoogleTest builds a new fixture for each test, so largura is back at 1 and cfg is zeroed
  // before the defaults are loaded.
  void SetUp() override {
    TelaTeste::SetUp();
    carregaConfig(&cfg);
  }
  // The panel already out and full, as after its first opening.
  void painelCheio(int adversario) {
    largura = 501;
    cfg.alturaPainel = 352;
    cfg.adversario = adversario;
  }
  Config cfg{};
  int largura = 1;
};

TEST_F(Adversario, BarraDesliza25PassosEPainelCresceQuatroAntesDosControles) {
  apertaEsquerdo(560, 425);  // INICIAR held from the start
  std::vector<int> larguras, alturas;
  int passes = 0;
  while (cfg.iniciar == 0 && passes < 100) {
    // The value is noted before the call that changes it, so the lists hold what each pass started
    // from. The width goes from 1 to 501 in 25 passes, the height doubles from 22 to 352 in four
    // more, and the 30th pass finds 352 and accepts the held button.
    if (largura < 501) larguras.push_back(largura);
    else alturas.push_back(cfg.alturaPainel);
    escolheAdversario(&largura, &cfg);
    passes++;
  }
  std::vector<int> esperadas;
  for (int l = 1; l <= 481; l += 20) esperadas.push_back(l);
  EXPECT_EQ(larguras, esperadas);
  EXPECT_EQ(alturas, (std::vector<int>{22, 44, 88, 176, 352}));
  EXPECT_EQ(passes, 30);
  EXPECT_EQ(largura, 501);
  EXPECT_EQ(cfg.alturaPainel, 352);
}

TEST_F(Adversario, ReabertoMostraOPainelCheioLogoQueABarraSai) {
  cfg.alturaPainel = 352;
  apertaEsquerdo(560, 425);
  // These 25 passes only bring the width from 1 to 501. With the height already at 352 there is no
  // growth to wait for, so the 26th starts the game.
  for (int p = 0; p < 25; p++) escolheAdversario(&largura, &cfg);
  EXPECT_EQ(cfg.iniciar, 0);
  escolheAdversario(&largura, &cfg);
  EXPECT_EQ(cfg.iniciar, 1);
}

struct CasoSeta {
  int x, y;
  int adversario, adversarioDepois;
};

class Setas : public Adversario, public testing::WithParamInterface<CasoSeta> {};

TEST_P(Setas, SetaPassaOPersonagemEDaAVolta) {
  const CasoSeta c = GetParam();
  painelCheio(c.adversario);
  apertaEsquerdo(c.x, c.y);
  escolheAdversario(&largura, &cfg);
  EXPECT_EQ(cfg.adversario, c.adversarioDepois);
  EXPECT_EQ(cfg.iniciar, 0);
}

// The cases pin the edges from both sides: x 491 and 521 hit the left arrow, while 490 and 522
// leave opponent 2 as it was. Left goes 3, 2, 1 and wraps to 3; right wraps from 3 to 1.
INSTANTIATE_TEST_SUITE_P(
    ZonasEVoltas, Setas,
    testing::Values(
        // left arrow 490..521 x 420..451
        CasoSeta{491, 421, 1, 3}, CasoSeta{521, 451, 2, 1}, CasoSeta{500, 430, 3, 2}, CasoSeta{490, 430, 2, 2},
        CasoSeta{522, 430, 2, 2}, CasoSeta{500, 420, 2, 2}, CasoSeta{500, 452, 2, 2},
        // right arrow 610..641 x 420..451
        CasoSeta{611, 421, 3, 1}, CasoSeta{641, 451, 1, 2}, CasoSeta{620, 430, 2, 3}, CasoSeta{610, 430, 2, 2},
        CasoSeta{642, 430, 2, 2}));

TEST_F(Adversario, ControlesNaoRespondemEnquantoOPainelCresce) {
  largura = 501;
  cfg.alturaPainel = 176;
  for (auto [x, y] : {std::pair{560, 425}, std::pair{500, 430}, std::pair{620, 430}}) {
    apertaEsquerdo(x, y);
    // One call lets the panel grow from 176 to 352, which would make the next click valid. Putting
    // the height back keeps it half open for all three clicks.
    const int altura = cfg.alturaPainel;
    escolheAdversario(&largura, &cfg);
    cfg.alturaPainel = altura;
  }
  EXPECT_EQ(cfg.iniciar, 0);
  EXPECT_EQ(cfg.adversario, 1);
}

struct CasoIniciar {
  int x, y;
  int inicia;
};

class Iniciar : public Adversario, public testing::WithParamInterface<CasoIniciar> {};

TEST_P(Iniciar, ZonaDoIniciarEASuaCor) {
  const CasoIniciar c = GetParam();
  painelCheio(1);
  apertaEsquerdo(c.x, c.y);
  escolheAdversario(&largura, &cfg);
  EXPECT_EQ(cfg.iniciar, c.inicia);
  // The same zone decides both the start and the red text, so one expected value serves for both.
  const Cor cor = c.inicia ? rgb(255, 0, 0) : rgb(255, 255, 255);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 540, 420, "INICIAR", cor));
}

INSTANTIATE_TEST_SUITE_P(Bordas, Iniciar,
                         testing::Values(CasoIniciar{541, 411, 1}, CasoIniciar{599, 439, 1}, CasoIniciar{540, 420, 0},
                                         CasoIniciar{600, 420, 0}, CasoIniciar{560, 410, 0},
                                         CasoIniciar{560, 440, 0}));

struct CasoCartao {
  int adversario;
  int retrato;
  const char* linhas[6];
};

class Cartao : public Adversario, public testing::WithParamInterface<CasoCartao> {};

TEST_P(Cartao, CartaoDoPersonagemEscolhido) {
  const CasoCartao c = GetParam();
  painelCheio(c.adversario);
  // The button is up and the pointer far from the controls, so the opponent set above is still the
  // one drawn.
  solta(5, 5);
  escolheAdversario(&largura, &cfg);
  EXPECT_TRUE(spriteEm(buffer, imagem(c.retrato), 420, 250));
  const int ys[6] = {250, 270, 285, 300, 315, 345};
  const Cor cores[6] = {rgb(255, 255, 255), rgb(0, 0, 0),       rgb(255, 255, 255),
                        rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 0, 0)};
  for (int i = 0; i < 6; i++) EXPECT_TRUE(textoNaCor(buffer, font, 520, ys[i], c.linhas[i], cores[i]));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 400, 160, "Escolha um adversario", rgb(255, 255, 255)));
}

INSTANTIATE_TEST_SUITE_P(
    Personagens, Cartao,
    testing::Values(CasoCartao{1, IMG_VANTRILINHA,
                               {"Nome: Vantrilinha", "Caracteristicas:", "Blefe: 20/100", "Ousadia: 25/100",
                                "Cautela: 75/100", "E ai, quer perder?"}},
                    CasoCartao{2, IMG_MASTER,
                               {"Nome: Master", "Caracteristicas:", "Blefe: 50/100", "Ousadia: 70/100",
                                "Cautela: 30/100", "Quero jogar com um bom"}},
                    CasoCartao{3, IMG_MALANDRO,
                               {"Nome: Malandro", "Caracteristicas:", "Blefe: 80/100", "Ousadia: 90/100",
                                "Cautela: 10/100", "Nao jogo com pato"}}));

}  // namespace
