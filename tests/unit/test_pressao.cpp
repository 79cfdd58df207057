// The press rules of the front end, through whole passes of the main loop: a button acts only for
// a press that began inside its own hot zone, a toggle once per press, a stepper once and then at
// a steady pace by the wall clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "TADtorneio.h"
#include "jogo.h"
#include "telas_apoio.h"

namespace {

// The screens a case starts on, over a game standing in the menu.
void menuSo(Jogo&) {}
void painel(Jogo& j) {
  j.contadorAnimacao = 501;  // bar out
  j.config.alturaPainel = 352;
  j.config.adversario = ADVERSARIO_VANTRILINHA;
}
void abreConfiguracoes(Jogo& j, int opcao) {
  j.partida.mostrarConfiguracoes = 1;
  j.config.opcaoAberta = opcao;
  j.config.larguraBarra = 320;
  j.config.telaCheia = 0;
  j.config.vozesAtivas = 1;
}
void semLinha(Jogo& j) { abreConfiguracoes(j, OPCAO_NENHUMA); }
void linhaTela(Jogo& j) { abreConfiguracoes(j, OPCAO_TELA_CHEIA); }
void linhaVozes(Jogo& j) { abreConfiguracoes(j, OPCAO_VOZES); }
void linhaVelocidade(Jogo& j) { abreConfiguracoes(j, OPCAO_VELOCIDADE); }
void abreCreditos(Jogo& j) { j.partida.mostrarCreditos = 1; }
void abreTorneio(Jogo& j) {
  j.partida.modoTorneio = 1;
  iniciaTorneio(&j.torneio, 0);
  j.torneio.animacao = ANIMACAO_SORTEADO;
}

class Pressao : public MenuTeste {
 protected:
  void SetUp() override {
    MenuTeste::SetUp();  // the assets first, from the game folder
    pasta = std::make_unique<PastaConfig>("62 15\n63 0\n64 1\nNao modifique este arquivo");
  }
  void TearDown() override {
    pasta.reset();
    MenuTeste::TearDown();
  }
  void passa(int n = 1) {
    for (int i = 0; i < n; i++) passo(&j);
  }
  // Everything a front-end button can change.
  std::vector<int> estado() const {
    const Config& c = j.config;
    const Partida& p = j.partida;
    return {j.contadorAnimacao > 0, p.mostrarCreditos, p.modoTorneio, p.mostrarConfiguracoes, c.opcaoAberta,
            c.telaCheia, c.vozesAtivas, t, c.adversario, c.iniciar, j.jogando, j.sair,
            static_cast<int>(saidas.size()), static_cast<int>(gravador.enderecos.size()),
            static_cast<int>(gravador.modos.size())};
  }
  std::unique_ptr<PastaConfig> pasta;  // what OK writes goes there
};

struct CasoBotao {
  const char* nome;
  void (*abre)(Jogo&);
  int x, y;  // a point inside the button's hot zone
};

class Deslize : public Pressao, public testing::WithParamInterface<CasoBotao> {};

// A press begun on the bare background and slid onto the button does nothing there, however long
// it stays; released and pressed again on the button, it acts (so the case does reach the button).
TEST_P(Deslize, PressaoQueComecouForaNaoAgeEPressaoNovaAge) {
  const CasoBotao c = GetParam();
  c.abre(j);
  const std::vector<int> antes = estado();
  apertaEsquerdo(5, 300);
  passa();
  arrastaPara(c.x, c.y);
  for (int p = 0; p < 40; p++) {
    passa();
    ASSERT_EQ(estado(), antes) << "pass " << p;
  }
  soltaEntrada(c.x, c.y);
  passa();
  apertaEsquerdo(c.x, c.y);
  passa();
  EXPECT_NE(estado(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Telas, Deslize,
    testing::Values(CasoBotao{"amistoso", menuSo, 250, 490}, CasoBotao{"sairDoMenu", menuSo, 250, 530},
                    CasoBotao{"creditos", menuSo, 250, 370}, CasoBotao{"torneio", menuSo, 300, 410},
                    CasoBotao{"configuracoes", menuSo, 250, 450}, CasoBotao{"sairNoCanto", menuSo, 780, 10},
                    CasoBotao{"linkDoSite", menuSo, 400, 580}, CasoBotao{"setaEsquerda", painel, 500, 430},
                    CasoBotao{"setaDireita", painel, 620, 430}, CasoBotao{"iniciar", painel, 560, 425},
                    CasoBotao{"rotuloTelaCheia", semLinha, 150, 215}, CasoBotao{"rotuloVozes", semLinha, 150, 245},
                    CasoBotao{"rotuloVelocidade", semLinha, 150, 275}, CasoBotao{"simTela", linhaTela, 300, 210},
                    CasoBotao{"naoTela", linhaTela, 380, 210}, CasoBotao{"naoVozes", linhaVozes, 380, 240},
                    CasoBotao{"mais", linhaVelocidade, 420, 268}, CasoBotao{"menos", linhaVelocidade, 470, 268},
                    CasoBotao{"ok", semLinha, 300, 370}, CasoBotao{"cancelar", semLinha, 450, 370},
                    CasoBotao{"voltarDosCreditos", abreCreditos, 350, 540},
                    CasoBotao{"jogarNoTorneio", abreTorneio, 350, 510},
                    CasoBotao{"voltarDoTorneio", abreTorneio, 520, 510}),
    [](const testing::TestParamInfo<CasoBotao>& i) { return i.param.nome; });

// A press that began on one button and slides onto its neighbour acts on neither of them there.
TEST_F(Pressao, PressaoQueComecouEmOutroBotaoNaoAgeNoVizinho) {
  linhaVelocidade(j);
  gravador.passoRelogio = 20;  // the clock runs, so a held stepper would repeat
  apertaEsquerdo(420, 268);  // MAIS: one step
  passa();
  ASSERT_EQ(t, 16);
  arrastaPara(470, 268);  // onto MENOS
  passa(40);
  EXPECT_EQ(t, 16);
}

struct CasoAlterna {
  const char* nome;
  void (*abre)(Jogo&);
  int x, y;
  int (*valor)(const Jogo&);  // what the toggle switches
};

int painelAberto(const Jogo& j) { return j.contadorAnimacao > 0; }
int linhaAberta(const Jogo& j) { return j.config.opcaoAberta; }

class Alterna : public Pressao, public testing::WithParamInterface<CasoAlterna> {};

TEST_P(Alterna, SeguradoPorCinquentaPassosAlternaUmaVez) {
  const CasoAlterna c = GetParam();
  c.abre(j);
  apertaEsquerdo(c.x, c.y);
  std::vector<int> trocas;
  int antes = c.valor(j);
  for (int p = 0; p < 50; p++) {
    passa();
    if (c.valor(j) != antes) trocas.push_back(p);
    antes = c.valor(j);
  }
  EXPECT_EQ(trocas, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Botoes, Alterna,
    testing::Values(CasoAlterna{"amistoso", menuSo, 250, 490, painelAberto},
                    CasoAlterna{"rotuloTelaCheia", semLinha, 150, 215, linhaAberta},
                    CasoAlterna{"rotuloVozes", linhaVozes, 150, 245, linhaAberta},
                    CasoAlterna{"rotuloVelocidade", semLinha, 150, 275, linhaAberta}),
    [](const testing::TestParamInfo<CasoAlterna>& i) { return i.param.nome; });

struct CasoPasso {
  const char* nome;
  void (*abre)(Jogo&);
  int x, y;
};

class Repete : public Pressao, public testing::WithParamInterface<CasoPasso> {};

// Held for 1 s at 20 ms a pass: a step at the press, then from 400 ms one every 125 ms.
TEST_P(Repete, SeguradoUmSegundoDaUmPassoEDepoisOitoPorSegundo) {
  const CasoPasso c = GetParam();
  c.abre(j);
  t = 100;  // MENOS has room
  gravador.agora = 5000;
  apertaEsquerdo(c.x, c.y);
  std::vector<int> passos;
  for (int p = 0; p < 50; p++) {
    gravador.agora = 5000 + 20 * p;
    const int tAntes = t, adversarioAntes = j.config.adversario;
    passa();
    if (t != tAntes || j.config.adversario != adversarioAntes) passos.push_back(p * 20);
  }
  EXPECT_EQ(passos, (std::vector<int>{0, 400, 540, 660, 780, 900}));
}

INSTANTIATE_TEST_SUITE_P(Botoes, Repete,
                         testing::Values(CasoPasso{"mais", linhaVelocidade, 420, 268},
                                         CasoPasso{"menos", linhaVelocidade, 470, 268},
                                         CasoPasso{"setaEsquerda", painel, 500, 430},
                                         CasoPasso{"setaDireita", painel, 620, 430}),
                         [](const testing::TestParamInfo<CasoPasso>& i) { return i.param.nome; });

// Slow passes (MAIS held raises the delay itself) do not pile up steps: at most one a pass, and
// after a gap the pace starts again from the step just taken.
TEST_F(Pressao, PassosLentosNaoAcumulam) {
  linhaVelocidade(j);
  gravador.agora = 0;
  apertaEsquerdo(420, 268);
  const int tAntes = t;
  for (long agora : {0L, 1000L, 1000L, 1100L, 1125L, 1250L}) {
    gravador.agora = agora;
    passa();
  }
  EXPECT_EQ(t - tAntes, 4);  // at 0, 1000, 1125 and 1250
}

}  // namespace
