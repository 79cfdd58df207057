// The press rules of the front end, through whole passes of the main loop: a button acts only for
// a press that began inside its own hot zone, a toggle once per press, a stepper once and then at
// a steady pace by the wall clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TADtorneio.h"
#include "jogo.h"
#include "mesa_apoio.h"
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
    // The opponent panel is open; in a match the counter belongs to the points ladder.
    return {j.jogando == 0 && j.contadorAnimacao > 0, p.mostrarCreditos, p.modoTorneio, p.mostrarConfiguracoes, c.opcaoAberta,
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

const CasoBotao kBotoes[] = {
    CasoBotao{"amistoso", menuSo, 250, 490}, CasoBotao{"sairDoMenu", menuSo, 250, 530},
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
                    CasoBotao{"voltarDoTorneio", abreTorneio, 520, 510}};
std::string nomeDoBotao(const testing::TestParamInfo<CasoBotao>& i) { return i.param.nome; }

INSTANTIATE_TEST_SUITE_P(Telas, Deslize, testing::ValuesIn(kBotoes), nomeDoBotao);

class CliqueCurto : public Pressao, public testing::WithParamInterface<CasoBotao> {};

// Pressed and released between two passes, as input tools and quick players click: the input
// thread saw it come down on the button, the pointer has moved away since. It acts once, where it
// came down, and the passes after it see the button up.
TEST_P(CliqueCurto, CliqueMaisCurtoQueUmPassoAgeUmaVezOndeDesceu) {
  const CasoBotao c = GetParam();
  c.abre(j);
  passa();
  const std::vector<int> antes = estado();
  soltaEntrada(5, 300);
  registraDescida(BOTAO_ESQUERDO, c.x, c.y);
  passa();
  const std::vector<int> depois = estado();
  EXPECT_NE(depois, antes);
  passa(30);
  EXPECT_EQ(estado(), depois);
}

// A press held since it came down on the background, slid onto the button, then released and
// pressed again there between two passes: the new press is a press of the button.
TEST_P(CliqueCurto, SoltaEApertaDeNovoEntreDoisPassosEUmaPressaoNova) {
  const CasoBotao c = GetParam();
  c.abre(j);
  passa();
  const std::vector<int> antes = estado();
  apertaEsquerdo(5, 300);
  passa();
  arrastaPara(c.x, c.y);
  passa();
  ASSERT_EQ(estado(), antes);
  registraDescida(BOTAO_ESQUERDO, c.x, c.y);
  passa(2);
  EXPECT_NE(estado(), antes);
}

INSTANTIATE_TEST_SUITE_P(Telas, CliqueCurto, testing::ValuesIn(kBotoes), nomeDoBotao);

// Every question of a pass reads the look at its top, however the mouse moves meanwhile.
TEST_F(Pressao, OPassoInteiroVeOQueOOlharDoInicioViu) {
  soltaEntrada(5, 300);
  mouse_x = 250;
  mouse_y = 490;
  mouse_b = 3;
  registraDescida(BOTAO_ESQUERDO, 250, 490);
  EXPECT_FALSE(botaoEsquerdo());
  EXPECT_FALSE(botaoDireito());
  EXPECT_FALSE(naZona({200, 480, 332, 501}));
  observaPressao();
  EXPECT_TRUE(botaoEsquerdo());
  EXPECT_TRUE(botaoDireito());
  EXPECT_TRUE(naZona({200, 480, 332, 501}));
}

// Two presses of the same button reported before one look, the button up since: one click, at
// the place of the last.
TEST_F(Pressao, DoisCliquesNumPassoSaoUmNoLugarDoUltimo) {
  soltaEntrada(5, 300);
  registraDescida(BOTAO_ESQUERDO, 100, 100);
  registraDescida(BOTAO_ESQUERDO, 250, 490);
  observaPressao();
  int x = 0, y = 0;
  ASSERT_TRUE(inicioDaPressao(&x, &y));
  EXPECT_EQ(std::vector<int>({x, y, ponteiroX(), ponteiroY()}), std::vector<int>({250, 490, 250, 490}));
  observaPressao();
  EXPECT_FALSE(botaoEsquerdo());
}

// The library shows a press down before its input thread reports it: the report that comes after
// the look is that same press, not a new one, and a toggle under it acts once.
TEST_F(Pressao, RelatoQueChegaDepoisDoOlharEAMesmaPressao) {
  const std::vector<int> antes = estado();
  soltaEntrada(250, 490);  // AMISTOSO
  mouse_b = 1;
  passa();
  registraDescida(BOTAO_ESQUERDO, 250, 490);
  passa(5);
  EXPECT_EQ(j.contadorAnimacao > 0, antes[0] == 0);
}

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

// The settings-write error's message box holds the game like any blocking wait: a click made on
// it while it is up is spent, and does not press the menu's SAIR that lies under it afterwards.
TEST_F(Pressao, CliqueDuranteACaixaDeErroDeGravacaoNaoAgeDepoisDela) {
  semLinha(j);
  passa();
  apertaEsquerdo(300, 370);  // OK
  gravador.aoAvisar = [](GravadorPlataforma&) {
    mouse_b = 0;
    mouse_x = 250;
    mouse_y = 530;
    registraDescida(BOTAO_ESQUERDO, 250, 530);
  };
  {
    DiscoCheio cheio;
    passa();
  }
  gravador.aoAvisar = nullptr;
  ASSERT_EQ(gravador.avisos, std::vector<std::string>{"Erro ao gravar conf.tvm"});
  ASSERT_EQ(j.partida.mostrarConfiguracoes, 0);
  passa(5);
  EXPECT_TRUE(saidas.empty());
}

// Each key the game reads, fed as the library's input thread feeds it (key[] and the low-level
// callback): a tap between two looks counts once, at the next look, as a click does; two taps in
// two passes are two presses; a key held with auto-repeat is one press, not seen again after its
// release; a report that comes after a look that saw the key down is that same press; a tap made
// during a hold of the game is spent with its clicks.
struct TeclaLida {
  TeclaVigiada tecla;
  int codigo;
  const char* nome;
};
class Tecla : public Pressao, public testing::WithParamInterface<TeclaLida> {};

TEST_P(Tecla, ToqueConteUmaVezERepeticaoNaoConta) {
  const TeclaVigiada tecla = GetParam().tecla;
  const int codigo = GetParam().codigo;
  const auto olha = [&] {
    observaPressao();
    return teclaApertada(tecla);
  };
  toqueDeTecla(codigo);
  EXPECT_TRUE(olha());
  EXPECT_FALSE(olha());
  toqueDeTecla(codigo);
  EXPECT_TRUE(olha()) << "a second tap, in a pass of its own";
  EXPECT_FALSE(olha());

  mudaTecla(codigo, true);
  EXPECT_TRUE(olha());
  for (int r = 0; r < 3; r++) mudaTecla(codigo, true);  // the keyboard's auto-repeat
  EXPECT_TRUE(olha());
  mudaTecla(codigo, true);
  mudaTecla(codigo, false);
  EXPECT_FALSE(olha()) << "the repeats counted as presses";

  // The library marks the key down a moment before its thread reports it.
  key[codigo] = -1;
  EXPECT_TRUE(olha());
  keyboard_lowlevel_callback(codigo);
  mudaTecla(codigo, false);
  EXPECT_FALSE(olha());

  toqueDeTecla(codigo);
  seguraOJogo(2000);
  EXPECT_FALSE(teclaApertada(tecla));
  EXPECT_FALSE(olha());
}

INSTANTIATE_TEST_SUITE_P(Teclas, Tecla,
                         testing::Values(TeclaLida{TECLA_ESC, KEY_ESC, "ESC"}, TeclaLida{TECLA_ENTER, KEY_ENTER, "ENTER"},
                                         TeclaLida{TECLA_ESPACO, KEY_SPACE, "ESPACO"}),
                         [](const testing::TestParamInfo<TeclaLida>& info) { return std::string(info.param.nome); });

// ESC is asked at the top of a pass, before its look: a tap since the last look ends the loop;
// one made during a hold does not.
TEST_F(Pressao, EscCurtoTerminaOLacoNoPassoSeguinte) {
  ASSERT_TRUE(continuaLaco(&j));
  toqueDeTecla(KEY_ESC);
  EXPECT_FALSE(continuaLaco(&j));
  observaPressao();
  EXPECT_FALSE(continuaLaco(&j));
  observaPressao();
  EXPECT_TRUE(continuaLaco(&j));
  toqueDeTecla(KEY_ESC);
  seguraOJogo(2000);
  EXPECT_TRUE(continuaLaco(&j));
}

// A tap of ENTER between two passes skips the opening, as a held ENTER does.
TEST_F(Pressao, EnterCurtoPulaAAbertura) {
  j.etapa = ABERTURA_IMAGEM;
  j.contador = 0;
  toqueDeTecla(KEY_ENTER);
  passa();
  EXPECT_EQ(j.etapa, ABERTURA_ANIMACAO);
}

}  // namespace

namespace {

// The blocking waits of a match: the jogo message holds the game for 2 s with no pass.
class EsperaNaPartida : public MesaTeste {
 protected:
  // A dealt hand whose next pass announces the human's first jogo and waits on it.
  void jogoNoProximoPasso() {
    const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
    daMao(humano, computador, LADO_JOGADOR);
    j.partida.pontos[LADO_JOGADOR] = 12;
  }
};

// A click made on the message acts on nothing, even where a button lies under it afterwards.
TEST_F(EsperaNaPartida, CliqueDuranteAMensagemNaoAgeDepoisDela) {
  jogoNoProximoPasso();
  soltaEntrada(600, 300);
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    if (g.esperas.back() == 2000) registraDescida(BOTAO_ESQUERDO, 780, 10);  // the top-right "sair"
  };
  passa(5);
  ASSERT_EQ(esperasLongas(), std::vector<int>{2000});
  EXPECT_EQ(j.sair, 0);
}

// A held press released during the wait and pressed again on CORRER begins there: after the
// wait, CORRER answers it. A press that began elsewhere would not move it.
TEST_F(EsperaNaPartida, PressaoNovaDuranteAEsperaComecaOndeDesceu) {
  jogoNoProximoPasso();
  apertaEsquerdo(600, 300);  // on the felt, held into the wait
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    if (g.esperas.back() != 2000) return;
    mouse_b = 0;
    mouse_x = 100;
    mouse_y = 490;  // CORRER
    registraDescida(BOTAO_ESQUERDO, 100, 490);
    mouse_b = 1;
  };
  passa(3);
  ASSERT_EQ(esperasLongas(), std::vector<int>{2000});
  EXPECT_EQ(j.partida.jogadorCorreu, 1);
}

}  // namespace
