#include <gtest/gtest.h>

#include <cstring>

#include "apoio.h"
#include "jogo.h"
#include "recursos.h"

namespace {

class Laco : public testing::Test {
 protected:
  void SetUp() override {
    carregaRecursosTeste();
    soltaEntrada(5, 5);
    iniciaJogo(&j, 1700000000);
  }
  // The first pass reads the settings file: give it one with a delay so nothing calibrates.
  void primeiroPasso() {
    PastaConfig pasta("62 20\n63 0\n64 1\nNao modifique este arquivo");
    passo(&j);
  }
  Jogo j{};
  GravadorPlataforma g;
};

TEST_F(Laco, PrimeiroPassoLeConfiguracaoESementeViraTres) {
  primeiroPasso();
  EXPECT_EQ(t, 20);
  EXPECT_EQ(j.etapa, ABERTURA_IMAGEM);
  EXPECT_EQ(j.contador, 1);
  EXPECT_EQ(j.semente, 3);
  passo(&j);
  EXPECT_EQ(j.semente, 4);
  ASSERT_FALSE(g.esperas.empty());
  EXPECT_EQ(g.esperas.back(), 20);
}

TEST_F(Laco, AberturaDuraMilECinquentaPassosEMostraOMenuNoPassoEmQueAcaba) {
  primeiroPasso();
  int passes = 1;
  while (j.etapa != ABERTURA_ANIMACAO) {
    passo(&j);
    passes++;
  }
  EXPECT_EQ(passes, 1051);
  // Frames 1..20 twice each and frame 21 once: 41 passes, then the menu in the next one.
  while (j.etapa != ABERTURA_MENU) {
    passo(&j);
    passes++;
  }
  EXPECT_EQ(passes, 1051 + 41);
  EXPECT_EQ(j.contadorAnimacao, 0);
}

TEST_F(Laco, EnterPulaParaAAnimacaoQueNaoSePula) {
  primeiroPasso();
  passo(&j);
  key[KEY_ENTER] = 1;
  passo(&j);
  EXPECT_EQ(j.etapa, ABERTURA_ANIMACAO);
  EXPECT_EQ(j.contadorAnimacao, 1);
  for (int i = 0; i < 10; i++) passo(&j);
  EXPECT_EQ(j.contadorAnimacao, 11) << "ENTER held during the animation changes nothing";
  key[KEY_ENTER] = 0;
  int passes = 0;
  while (j.etapa != ABERTURA_MENU) {
    passo(&j);
    passes++;
  }
  EXPECT_EQ(passes, 32);  // 31 steps up to 42, then the pass that shows the menu
}

TEST_F(Laco, ContadorVoltaADezESementeRecomecaDepoisDoMilhao) {
  primeiroPasso();
  j.contador = 1000000;
  j.semente = 1000000;
  cauda(&j);
  EXPECT_EQ(j.contador, 10);
  EXPECT_EQ(j.semente, 0);  // 3 x 10 mod 10
  j.contador = 1000000;
  j.fimDeMao = 1;  // while a restart is pending the counter keeps growing
  j.semente = 999999;
  cauda(&j);
  EXPECT_EQ(j.contador, 1000001);
  EXPECT_EQ(j.semente, 1000000);
}

TEST_F(Laco, BotaoSairTerminaOLacoDepoisDoPasso) {
  primeiroPasso();
  struct Caso {
    int x, y;
    bool sai;
  } casos[] = {{751, 1, true}, {799, 20, true}, {750, 10, false}, {780, 21, false}, {780, 0, false}};
  for (const Caso& c : casos) {
    j.sair = 0;
    apertaEsquerdo(c.x, c.y);
    cauda(&j);
    EXPECT_EQ(j.sair == 1, c.sai) << c.x << "," << c.y;
    EXPECT_EQ(continuaLaco(&j), !c.sai);
  }
  j.sair = 0;
  key[KEY_ESC] = 1;
  EXPECT_FALSE(continuaLaco(&j));
}

TEST_F(Laco, LinkDoSiteSoReageForaDaPartidaComContadorAcimaDeDez) {
  primeiroPasso();
  j.contador = 11;
  apertaEsquerdo(400, 580);
  cauda(&j);
  ASSERT_EQ(g.enderecos.size(), 1u);
  EXPECT_EQ(g.enderecos[0], enderecoSite());
  EXPECT_NE(g.enderecos[0].find("?trucoVantril=1"), std::string::npos);
  EXPECT_EQ(mouse_x, 400);  // centred before opening, as the game drew it
  EXPECT_EQ(mouse_y, 300);
  EXPECT_EQ(j.contador, 1);
  // Held: the counter is back at 1, no second opening.
  apertaEsquerdo(400, 580);
  cauda(&j);
  EXPECT_EQ(g.enderecos.size(), 1u);
  // In a match the link is white and inert.
  j.contador = 50;
  j.jogando = 1;
  apertaEsquerdo(400, 580);
  cauda(&j);
  EXPECT_EQ(g.enderecos.size(), 1u);
}

// A press that leaves a screen lands inside the link's strip at the bottom of the screen (the
// credits' "voltar" reaches y 551, the match's MENU y 567); held on, it must not open the browser
// on the screen it led to. Once released, the next press on the strip opens it.
TEST_F(Laco, PressaoQueTrocaDeTelaNaFaixaDoSiteSoAbreOSiteDepoisDeSolta) {
  struct Caso {
    const char* tela;
    int x, y;
    void (*prepara)(Jogo*);
  };
  const Caso casos[] = {
      {"voltar dos creditos", 350, 551, [](Jogo* j) { j->partida.mostrarCreditos = 1; }},
      {"MENU da partida", 100, 555, [](Jogo* j) { j->jogando = 1; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tela);
    soltaEntrada(5, 5);
    iniciaJogo(&j, 1700000000);
    primeiroPasso();
    j.etapa = ABERTURA_MENU;
    j.contador = 50;
    c.prepara(&j);
    g.enderecos.clear();
    apertaEsquerdo(c.x, c.y);
    for (int i = 0; i < 40; i++) passo(&j);  // held for a second
    EXPECT_EQ(j.jogando, 0);
    EXPECT_EQ(j.partida.mostrarCreditos, 0);
    EXPECT_TRUE(g.enderecos.empty());
    mouse_b = 0;
    passo(&j);
    apertaEsquerdo(400, 580);
    passo(&j);
    EXPECT_EQ(g.enderecos.size(), 1u);
  }
}

}  // namespace
