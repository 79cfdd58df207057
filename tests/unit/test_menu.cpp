/*
 * Checks the main menu in two ways: some tests call menu directly and read what it left in j and
 * saidas, while others run whole passes with passo, because screens drawn over the menu and the
 * tracking of presses matter there. Button zones, text colours and screens are tables of cases fed
 * to parameterised tests, so a moved button means new numbers in those tables. Simulated input has
 * to be set before the pass that should react to it, and a release needs a pass of its own before
 * the next press counts as fresh.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "jogo.h"
#include "menu.h"
#include "telas_apoio.h"

namespace {

class Menu : public MenuTeste {
 protected:
  // Runs menu with no passo around it, so a value read afterwards, such as contador at 0, is what
  // menu itself left there.
  void umMenu() {
    menu(&j.contadorAnimacao, &j.config, &j.partida, &j.contador, &j.torneio, j.semente, &j.computador);
  }
};

enum Efeito { NADA, PAINEL, SAIU, CREDITOS, TORNEIO, CONFIGURACOES };

struct CasoZona {
  int x, y;
  Efeito efeito;
};

class MenuZonas : public Menu, public testing::WithParamInterface<CasoZona> {};

// The five results are compared in both directions: a press on one button also proves that the
// other four stayed quiet, and a NADA row must leave them all unset.
TEST_P(MenuZonas, CliqueAcionaSoOBotaoDaZona) {
  const CasoZona c = GetParam();
  apertaEsquerdo(c.x, c.y);
  umMenu();
  EXPECT_EQ(j.contadorAnimacao > 0, c.efeito == PAINEL);
  EXPECT_EQ(saidas, c.efeito == SAIU ? std::vector<int>{1} : std::vector<int>{});
  EXPECT_EQ(j.partida.mostrarCreditos, c.efeito == CREDITOS ? 1 : 0);
  EXPECT_EQ(j.partida.modoTorneio, c.efeito == TORNEIO ? 1 : 0);
  EXPECT_EQ(j.partida.mostrarConfiguracoes, c.efeito == CONFIGURACOES ? 1 : 0);
}

// Zones include both edges: AMISTOSO answers for x 201 to 332 and y 481 to 501, so 200, 333, 480
// and 502 miss. TORNEIO sits 40 pixels further right, from 241 to 372, which is why x 333 hits it
// while x 201 does not.
INSTANTIATE_TEST_SUITE_P(
    Bordas, MenuZonas,
    testing::Values(CasoZona{201, 481, PAINEL}, CasoZona{332, 501, PAINEL}, CasoZona{200, 490, NADA},
                    CasoZona{333, 490, NADA}, CasoZona{260, 480, NADA}, CasoZona{260, 502, NADA},
                    CasoZona{201, 521, SAIU}, CasoZona{332, 541, SAIU}, CasoZona{333, 530, NADA},
                    CasoZona{260, 542, NADA}, CasoZona{201, 361, CREDITOS}, CasoZona{332, 381, CREDITOS},
                    CasoZona{260, 360, NADA}, CasoZona{241, 401, TORNEIO}, CasoZona{372, 421, TORNEIO},
                    CasoZona{333, 410, TORNEIO}, CasoZona{240, 410, NADA}, CasoZona{201, 410, NADA},
                    CasoZona{373, 410, NADA}, CasoZona{260, 422, NADA}, CasoZona{201, 441, CONFIGURACOES},
                    CasoZona{332, 461, CONFIGURACOES}, CasoZona{200, 450, NADA}, CasoZona{260, 462, NADA}));

// Presses run open, close, open. With contador at 1 the toggle still happens, so no minimum count
// may be required before it.
TEST_F(Menu, AmistosoAlternaACadaPressaoNovaEZeraOContador) {
  for (int aberto : {1, 0, 1}) {
    j.contador = 1;  // just after the last toggle
    apertaEsquerdo(250, 490);
    umMenu();
    EXPECT_EQ(j.contadorAnimacao > 0, aberto == 1);
    EXPECT_EQ(j.contador, 0);
  }
}

TEST_F(Menu, PainelAbertoDesenhaABarraEDeixaTextosETituloPorCima) {
  j.contadorAnimacao = 1;
  solta(5, 300);
  umMenu();
  // One pass moves the open panel's counter on by 20, from 1 to 21.
  EXPECT_EQ(j.contadorAnimacao, 21);
  EXPECT_TRUE(textoNaCor(buffer, font, 235, 488, "AMISTOSO", rgb(255, 255, 255)));
  EXPECT_TRUE(spriteEm(buffer, imagem(IMG_TITULO), 0, 0));
}

struct CasoCor {
  const char* texto;
  int x, y;
  int mouseX, mouseY;
};

class MenuCores : public Menu, public testing::WithParamInterface<CasoCor> {};

// The pointer is placed near the lower right corner of the zone, inside it but away from the text.
// AMISTOSO, for example, has its text at 235,488 and the pointer at 330,500.
TEST_P(MenuCores, TextoPretoSobOPonteiroEBrancoForaDele) {
  const CasoCor c = GetParam();
  solta(c.mouseX, c.mouseY);
  umMenu();
  EXPECT_TRUE(textoNaCor(buffer, font, c.x, c.y, c.texto, rgb(0, 0, 0)));
  solta(5, 300);
  umMenu();
  EXPECT_TRUE(textoNaCor(buffer, font, c.x, c.y, c.texto, rgb(255, 255, 255)));
}

INSTANTIATE_TEST_SUITE_P(Botoes, MenuCores,
                         testing::Values(CasoCor{"AMISTOSO", 235, 488, 330, 500}, CasoCor{"SAIR", 250, 528, 330, 540},
                                         CasoCor{"CREDITOS", 235, 368, 330, 380},
                                         CasoCor{"TORNEIO", 240, 408, 370, 420},
                                         CasoCor{"CONFIGURACOES", 220, 448, 330, 460}));

// A screen opened by a click covers the menu in the very pass of the click.
struct CasoTela {
  int x, y;
  int pixelX, pixelY;
  Cor cor;
};

class MenuAbreTela : public Menu, public testing::WithParamInterface<CasoTela> {};

// Needs passo, not umMenu: the click is handled and the opened screen drawn within one pass, and
// the sampled pixel must already show that screen's colour.
TEST_P(MenuAbreTela, TelaApareceNoPassoDoClique) {
  const CasoTela c = GetParam();
  apertaEsquerdo(c.x, c.y);
  passo(&j);
  EXPECT_EQ(corEm(buffer, c.pixelX, c.pixelY), c.cor);
}

INSTANTIATE_TEST_SUITE_P(Telas, MenuAbreTela,
                         testing::Values(CasoTela{250, 370, 5, 300, rgb(51, 128, 51)},     // credits' felt
                                         CasoTela{250, 410, 45, 95, rgb(51, 128, 51)},     // a bracket box
                                         CasoTela{250, 450, 500, 390, rgb(100, 210, 100)}  // settings body
                                         ));

// While a screen shows, the menu's zones and its panel do nothing.
struct CasoInerte {
  // A pointer to member, so one test body can raise the flag of whichever screen the row names.
  int Partida::*flag;
  int x, y;
};

class MenuInerte : public Menu, public testing::WithParamInterface<CasoInerte> {};

TEST_P(MenuInerte, BotoesDoMenuNaoRespondem) {
  const CasoInerte c = GetParam();
  j.partida.*c.flag = 1;
  j.torneio.animacao = ANIMACAO_NENHUMA;
  // Starts with the panel open, so that its controls are covered as well as the buttons. The
  // counter must still be 501 after three passes, though the menu would move an opening panel on.
  j.contadorAnimacao = 501;
  j.config.alturaPainel = 352;
  apertaEsquerdo(c.x, c.y);
  for (int p = 0; p < 3; p++) passo(&j);
  EXPECT_TRUE(saidas.empty());
  EXPECT_EQ(j.contadorAnimacao, 501);
  EXPECT_EQ(j.config.iniciar, 0);
  // A sum of 1 rules out a second screen opened over the first, and also the first one closing
  // with nothing in its place.
  EXPECT_EQ(j.partida.mostrarCreditos + j.partida.modoTorneio + j.partida.mostrarConfiguracoes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Telas, MenuInerte,
    testing::Values(CasoInerte{&Partida::mostrarCreditos, 250, 531}, CasoInerte{&Partida::mostrarCreditos, 250, 490},
                    CasoInerte{&Partida::mostrarCreditos, 560, 425}, CasoInerte{&Partida::mostrarCreditos, 350, 410},
                    CasoInerte{&Partida::modoTorneio, 250, 531}, CasoInerte{&Partida::modoTorneio, 250, 450},
                    CasoInerte{&Partida::modoTorneio, 560, 425},
                    CasoInerte{&Partida::mostrarConfiguracoes, 250, 531},
                    CasoInerte{&Partida::mostrarConfiguracoes, 250, 410},
                    CasoInerte{&Partida::mostrarConfiguracoes, 560, 425}));

// A press that closed a screen meets a menu button under the pointer; that button waits for
// the left button to come up, and a fresh press then acts at once.
struct CasoTrava {
  const char* nome;
  int Partida::*telaAberta;
  int x, y;
  Efeito depois;
};

class MenuTrava : public Menu, public testing::WithParamInterface<CasoTrava> {};

// Both points lie in two places at once: 310,535 is on the credits' "voltar" and in the SAIR zone,
// 300,370 is on the settings' OK and in the CREDITOS zone.
TEST_P(MenuTrava, PressaoQueFechouATelaNaoAcionaOMenu) {
  const CasoTrava c = GetParam();
  PastaConfig pasta("62 15\n63 0\n64 1\nNao modifique este arquivo");
  j.partida.*c.telaAberta = 1;
  apertaEsquerdo(c.x, c.y);
  passo(&j);
  ASSERT_EQ(j.partida.*c.telaAberta, 0);
  // Fifteen passes with the button held: the menu must wait for the release, not for a few passes
  // to go by.
  for (int p = 0; p < 15; p++) passo(&j);
  EXPECT_TRUE(saidas.empty());
  EXPECT_EQ(j.partida.mostrarCreditos, 0);
  solta(c.x, c.y);
  // The release needs this pass to be noticed; without it the next press would look like the old
  // one still held.
  passo(&j);
  apertaEsquerdo(c.x, c.y);
  passo(&j);
  EXPECT_EQ(saidas, c.depois == SAIU ? std::vector<int>{1} : std::vector<int>{});
  EXPECT_EQ(j.partida.mostrarCreditos, c.depois == CREDITOS ? 1 : 0);
}

// The lambda turns nome into the test's name, so googletest requires it to be unique and made of
// letters, digits or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Sobreposicoes, MenuTrava,
    testing::Values(CasoTrava{"voltarSobreSair", &Partida::mostrarCreditos, 310, 535, SAIU},
                    CasoTrava{"okSobreCreditos", &Partida::mostrarConfiguracoes, 300, 370, CREDITOS}),
    [](const testing::TestParamInfo<CasoTrava>& i) { return i.param.nome; });

TEST_F(Menu, PressaoQueAbriuUmaTelaNaoAgeNelaMasOsBotoesDaTelaSim) {
  // CREDITOS opens the credits; the same press, dragged onto "voltar", must not close them.
  apertaEsquerdo(250, 370);
  passo(&j);
  ASSERT_EQ(j.partida.mostrarCreditos, 1);
  // Moves the pointer with the button still down, so the next pass sees no new press.
  arrastaPara(350, 540);
  passo(&j);
  EXPECT_EQ(j.partida.mostrarCreditos, 1);
  solta(350, 540);
  passo(&j);
  apertaEsquerdo(350, 540);
  passo(&j);
  EXPECT_EQ(j.partida.mostrarCreditos, 0);
}

}  // namespace
