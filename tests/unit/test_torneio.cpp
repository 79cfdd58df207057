/*
 * Checks the tournament at three levels: the bracket functions alone, the tournament screen drawn
 * one pass at a time, and the whole game reached through its menu. In a bracket, 0 stands for the
 * human and 1 to 3 for the computer's characters; places 0 and 1 form the first pairing, places 2
 * and 3 the second. The screen tests put a Torneio straight into the stage they need, set the
 * pointer, run a pass, then read the back buffer, the recorded waits and the changed state. The
 * menu tests let the main loop carry a seed and the animation from pass to pass, so there the
 * number of passes matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TADtorneio.h"
#include "config.h"
#include "jogo.h"
#include "partida.h"
#include "telas_apoio.h"
#include "torneio_tela.h"

namespace {

// ---- The bracket: draw, the human's first opponent and the computers' pairing.

struct CasoChave {
  // Seed 0 gives {2, 1, 0, 3}: the human is in place 2, so the neighbour in place 3 is the first
  // opponent, and the pairing left to the computers is number 1. Pairings count from 1, not from
  // 0.
  int semente;
  int ordem[4];
  int primeiroAdversario, chaveComputador;
};

class Chaves : public testing::TestWithParam<CasoChave> {};

TEST_P(Chaves, SorteioELugarDoJogador) {
  const CasoChave c = GetParam();
  // The fields start with values the draw would not leave by chance, which tells a reset field
  // from an untouched one: animation, state and the computers' pairing go back to their start,
  // while winners and first opponent stay.
  Torneio tor{};
  tor.vencedor[0] = 2;  // an abandoned tournament's results are left alone
  tor.vencedor[1] = 0;
  tor.primeiroAdversario = 3;
  tor.estado = TORNEIO_FINAL;
  tor.animacao = ANIMACAO_FINALISTAS;
  tor.chaveComputador = 2;
  iniciaTorneio(&tor, c.semente);
  EXPECT_EQ(std::vector<int>(tor.participante, tor.participante + 4), std::vector<int>(c.ordem, c.ordem + 4));
  EXPECT_EQ(tor.animacao, 0);
  EXPECT_EQ(tor.estado, TORNEIO_SORTEIO);
  EXPECT_EQ(tor.chaveComputador, 0);
  EXPECT_EQ(tor.vencedor[0], 2);
  EXPECT_EQ(tor.vencedor[1], 0);
  EXPECT_EQ(tor.primeiroAdversario, 3);
  // The draw only orders the participants. The first opponent and the computers' pairing hold
  // stale or cleared values until this call looks for the human.
  localizaJogador(&tor);
  EXPECT_EQ(tor.primeiroAdversario, c.primeiroAdversario);
  EXPECT_EQ(tor.chaveComputador, c.chaveComputador);
}

// Seeds 0 to 7 give eight different orders and the larger ones wrap round: 8 and 16 repeat seed 0,
// and 1000003, which leaves 3 when divided by 8, repeats seed 3.
INSTANTIATE_TEST_SUITE_P(
    OitoOrdens, Chaves,
    testing::Values(CasoChave{0, {2, 1, 0, 3}, 3, 1}, CasoChave{1, {2, 3, 0, 1}, 1, 1},
                    CasoChave{2, {3, 1, 0, 2}, 2, 1}, CasoChave{3, {0, 1, 2, 3}, 1, 2},
                    CasoChave{4, {2, 0, 1, 3}, 2, 2}, CasoChave{5, {3, 0, 1, 2}, 3, 2},
                    CasoChave{6, {0, 2, 1, 3}, 2, 2}, CasoChave{7, {3, 2, 1, 0}, 1, 1},
                    CasoChave{8, {2, 1, 0, 3}, 3, 1}, CasoChave{16, {2, 1, 0, 3}, 3, 1},
                    CasoChave{1000003, {0, 1, 2, 3}, 1, 2}));

// With no human among the participants the search must write nothing, so the values set beforehand
// have to survive.
TEST(LocalizaJogador, SemJogadorNasChavesNadaMuda) {
  Torneio tor{};
  for (int& p : tor.participante) p = PARTICIPANTE_NENHUM;
  tor.primeiroAdversario = 2;
  tor.chaveComputador = 1;
  localizaJogador(&tor);
  EXPECT_EQ(tor.primeiroAdversario, 2);
  EXPECT_EQ(tor.chaveComputador, 1);
}

struct CasoPar {
  int semente, primeiro, segundo, indice, vencedor;
};

class VencedorPC : public testing::TestWithParam<CasoPar> {};

// The parity of seed / first decides: 10 / 1 = 10 is even and the first wins; 999999 / 2 = 499999
// is odd and the second wins.
TEST_P(VencedorPC, SementePorPrimeiroImparSegundo) {
  const CasoPar c = GetParam();
  Torneio tor{};
  // 7 is no participant, so a write to the wrong pairing's entry would show up in the last check.
  tor.vencedor[0] = tor.vencedor[1] = 7;
  vencedorPC(&tor, c.semente, c.primeiro, c.segundo, c.indice);
  EXPECT_EQ(tor.vencedor[c.indice], c.vencedor);
  EXPECT_EQ(tor.vencedor[1 - c.indice], 7);
}

INSTANTIATE_TEST_SUITE_P(Paridades, VencedorPC,
                         testing::Values(CasoPar{10, 1, 3, 0, 1}, CasoPar{11, 1, 3, 0, 3}, CasoPar{0, 2, 1, 1, 2},
                                         CasoPar{999999, 2, 1, 1, 1}));

TEST(NomePersonagem, NomesDosTresEMaisNinguem) {
  EXPECT_STREQ(nomePersonagem(1), "Vantrilinha");
  EXPECT_STREQ(nomePersonagem(2), "Master");
  EXPECT_STREQ(nomePersonagem(3), "Malandro");
  for (int outro : {-1, 0, 4}) EXPECT_EQ(nomePersonagem(outro), nullptr);
}

// ---- The screen.

constexpr int kLugarX[4] = {52, 202, 502, 652};
// Indexed by participant. The human has no portrait, and the -1 must not reach imagem():
// confereLugar looks up only 1 to 3.
constexpr int kRetrato[4] = {-1, IMG_VANTRILINHA, IMG_MASTER, IMG_MALANDRO};
const Cor kFeltro = rgb(51, 128, 51);

class TelaTorneio : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    zeraPartida(&partida);
    partida.modoTorneio = 1;
    carregaConfig(&cfg);
    // vozes must start null, since TearDown unloads whatever is there.
    std::memset(&computador, 0, sizeof computador);
  }
  void TearDown() override {
    if (computador.vozes) unload_datafile(computador.vozes);
    TelaTeste::TearDown();
  }
  // Jumps past the animation to the drawn bracket. The human is not located here; the screen's own
  // pass does that, as PrimeiroJogo checks through chaveComputador.
  void sorteado(int semente) {
    iniciaTorneio(&tor, semente);
    tor.animacao = ANIMACAO_SORTEADO;
  }
  void passa(int semente = 0) { jogarTorneio(&partida, &cfg, &tor, semente, &computador); }
  // The place's frame holds the portrait of `quem`, or nothing but felt.
  void confereLugar(int x, int y, int quem) {
    if (quem >= 1 && quem <= 3)
      EXPECT_TRUE(spriteEm(buffer, imagem(kRetrato[quem]), x, y)) << "character " << quem << " at " << x;
    else
      EXPECT_EQ(corEm(buffer, x + 2, y + 2), kFeltro) << "empty place at " << x;
  }
  Partida partida{};
  Config cfg{};
  Torneio tor{};
  Computador computador{};
};

struct CasoSorteio {
  int semente;
  int quem[4];  // who shows in each place during the animation
};

class Sorteio : public TelaTorneio, public testing::WithParamInterface<CasoSorteio> {};

// The portraits shown during the animation follow the seed of the pass, not the bracket already
// drawn: seed 4 shows {2, 1, 3, 0}, though a draw with seed 4 gives {2, 0, 1, 3}.
TEST_P(Sorteio, RetratosEmbaralhadosPelaSementeEEsperaDeDoisAtrasos) {
  const CasoSorteio c = GetParam();
  iniciaTorneio(&tor, 0);
  // A delay of its own proves that the wait is derived from t: 2 * 20 = 40.
  t = 20;
  solta(5, 300);
  passa(c.semente);
  EXPECT_EQ(tor.animacao, 1);
  for (int lugar = 0; lugar < 4; lugar++) confereLugar(kLugarX[lugar], 102, c.quem[lugar]);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 360, 480, "Sorteando chaves...", rgb(255, 255, 255)));
  EXPECT_EQ(gravador.esperas, std::vector<int>{40});
}

INSTANTIATE_TEST_SUITE_P(QuatroArranjos, Sorteio,
                         testing::Values(CasoSorteio{4, {2, 1, 3, 0}}, CasoSorteio{5, {0, 3, 2, 1}},
                                         CasoSorteio{6, {3, 2, 1, 0}}, CasoSorteio{7, {0, 2, 1, 3}}));

struct CasoChaveMostrada {
  int semente;
  const char* adversario;
};

class ChaveMostrada : public TelaTorneio, public testing::WithParamInterface<CasoChaveMostrada> {};

TEST_P(ChaveMostrada, QuatroLugaresEPrimeiroAdversario) {
  const CasoChaveMostrada c = GetParam();
  sorteado(c.semente);
  solta(5, 300);
  passa();
  for (int lugar = 0; lugar < 4; lugar++) confereLugar(kLugarX[lugar], 102, tor.participante[lugar]);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 350, 450, "Seu primeiro adversario:", rgb(255, 255, 255)));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 350, 470, c.adversario, rgb(255, 0, 0)));
  EXPECT_TRUE(gravador.esperas.empty());
}

// The four seeds put the human in places 2, 0, 1 and 3 in turn, so the opponent is found on either
// side of the human in both pairings.
INSTANTIATE_TEST_SUITE_P(Lugares, ChaveMostrada,
                         testing::Values(CasoChaveMostrada{0, "Malandro"}, CasoChaveMostrada{3, "Vantrilinha"},
                                         CasoChaveMostrada{4, "Master"}, CasoChaveMostrada{7, "Vantrilinha"}));

enum Botao { NENHUM, JOGAR, VOLTAR };

struct CasoBotao {
  int x, y;
  Botao botao;
};

class PrimeiroJogo : public TelaTorneio, public testing::WithParamInterface<CasoBotao> {};

TEST_P(PrimeiroJogo, JogarEVoltarNasBordas) {
  const CasoBotao c = GetParam();
  sorteado(0);  // the human in place 2 against Malandro
  apertaEsquerdo(c.x, c.y);
  passa();
  EXPECT_EQ(cfg.iniciar, c.botao == JOGAR ? 1 : 0);
  EXPECT_EQ(partida.novaPartida, c.botao == JOGAR ? 1 : 0);
  // Vantrilinha is the opponent the loaded settings start with, so without JOGAR it has to remain.
  EXPECT_EQ(cfg.adversario, c.botao == JOGAR ? ADVERSARIO_MALANDRO : ADVERSARIO_VANTRILINHA);
  EXPECT_EQ(tor.estado, c.botao == JOGAR ? TORNEIO_SEMIFINAL : TORNEIO_SORTEIO);
  EXPECT_EQ(partida.modoTorneio, c.botao == VOLTAR ? 0 : 1);
  // Leaving by VOLTAR keeps the animation marked as finished; reopening the screen relies on this
  // to show the same bracket.
  EXPECT_EQ(tor.animacao, ANIMACAO_SORTEADO);
  EXPECT_EQ(tor.chaveComputador, 1);
  const Cor preto = rgb(0, 0, 0), branco = rgb(255, 255, 255);
  EXPECT_TRUE(textoNaCor(buffer, font, 340, 508, "Jogar", c.botao == JOGAR ? preto : branco));
  EXPECT_TRUE(textoNaCor(buffer, font, 510, 508, "Voltar", c.botao == VOLTAR ? preto : branco));
}

// The points lie on the edges and one pixel beyond: JOGAR answers for x from 301 to 432, VOLTAR
// from 471 to 602, both for y from 501 to 521.
INSTANTIATE_TEST_SUITE_P(Bordas, PrimeiroJogo,
                         testing::Values(CasoBotao{300, 510, NENHUM}, CasoBotao{432, 521, JOGAR},
                                         CasoBotao{301, 501, JOGAR}, CasoBotao{433, 510, NENHUM},
                                         CasoBotao{350, 500, NENHUM}, CasoBotao{350, 522, NENHUM},
                                         CasoBotao{470, 510, NENHUM}, CasoBotao{602, 501, VOLTAR},
                                         CasoBotao{471, 521, VOLTAR}, CasoBotao{603, 510, NENHUM},
                                         CasoBotao{520, 500, NENHUM}));

struct CasoFinal {
  const char* nome;
  int ordem[4];
  int chaveComputador;
  // Winner of each pairing, entry 0 for pairing 1. The human is in the final when the entry of the
  // pairing not left to the computers is 0.
  int vencedor[2];
  int adversarioFinal;  // 0: the human was eliminated
};

class CaixaFinal : public TelaTorneio, public testing::WithParamInterface<CasoFinal> {
 protected:
  void SetUp() override {
    TelaTorneio::SetUp();
    const CasoFinal& c = GetParam();
    std::memcpy(tor.participante, c.ordem, sizeof tor.participante);
    tor.chaveComputador = c.chaveComputador;
    // Holds only while the human sits in place 2 or place 0, as in the cases below; a case with
    // the human in place 1 or 3 would need the other neighbour.
    tor.primeiroAdversario = c.ordem[c.chaveComputador == 1 ? 3 : 1];
    tor.vencedor[0] = c.vencedor[0];
    tor.vencedor[1] = c.vencedor[1];
    tor.estado = TORNEIO_SEMIFINAL;
    tor.animacao = ANIMACAO_FINALISTAS;
  }
};

TEST_P(CaixaFinal, CaixaFinalComJogarParaOFinalistaEVoltarParaOEliminado) {
  const CasoFinal& c = GetParam();
  const bool finalista = c.adversarioFinal != 0;
  const Cor branco = rgb(255, 255, 255), vermelho = rgb(255, 0, 0);
  // The first pass, with the pointer away from the button, checks the idle box; the second presses
  // the button.
  solta(5, 300);
  passa();
  EXPECT_TRUE(textoNaCor(buffer, calibri, 370, 440, "FINAL", vermelho));
  confereLugar(252, 302, c.vencedor[0]);
  confereLugar(402, 302, c.vencedor[1]);
  EXPECT_TRUE(textoNaCor(buffer, font, 390, 508, finalista ? "Jogar" : "Voltar", branco));
  EXPECT_EQ(static_cast<bool>(textoNaCor(buffer, font, 300, 548, "Voce foi eliminado do torneio", vermelho)),
            !finalista);
  EXPECT_FALSE(textoNaCor(buffer, calibri, 350, 450, "Seu primeiro adversario:", branco));
  EXPECT_EQ(partida.modoTorneio, 1);
  EXPECT_EQ(cfg.iniciar, 0);

  // The same spot serves both outcomes: the box has a single button, whose label and effect depend
  // on whether the human won.
  apertaEsquerdo(482, 521);
  passa();
  if (finalista) {
    EXPECT_EQ(cfg.iniciar, 1);
    EXPECT_EQ(partida.novaPartida, 1);
    EXPECT_EQ(cfg.adversario, c.adversarioFinal);
    EXPECT_EQ(tor.estado, TORNEIO_FINAL);
    EXPECT_EQ(computador.personagem, c.adversarioFinal);
    EXPECT_STREQ(computador.nome, nomePersonagem(c.adversarioFinal));
    EXPECT_EQ(partida.modoTorneio, 1);
  } else {
    EXPECT_EQ(cfg.iniciar, 0);
    EXPECT_EQ(partida.modoTorneio, 0);
    // Unlike VOLTAR before the first match, leaving after elimination clears the animation and the
    // state, so the next tournament draws afresh.
    EXPECT_EQ(tor.animacao, ANIMACAO_NENHUMA);
    EXPECT_EQ(tor.estado, TORNEIO_SORTEIO);
  }
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Finalistas, CaixaFinal,
    testing::Values(CasoFinal{"jogadorNaChave2ContraOVencedorDaChave1", {2, 1, 0, 3}, 1, {2, 0}, 2},
                    CasoFinal{"jogadorNaChave1ContraOVencedorDaChave2", {0, 1, 2, 3}, 2, {0, 3}, 3},
                    CasoFinal{"eliminadoNaChave2", {2, 1, 0, 3}, 1, {1, 3}, 0},
                    CasoFinal{"eliminadoNaChave1", {0, 1, 2, 3}, 2, {1, 2}, 0}),
    [](const testing::TestParamInfo<CasoFinal>& i) { return i.param.nome; });

// ---- Through the menu and the main loop.

class TorneioNoMenu : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    iniciaJogo(&j, 1700000000);
    j.etapa = ABERTURA_MENU;
    j.semente = 3;  // the bracket (0, 1, 2, 3)
    j.contador = 11;
  }
  // Pointer away from every button; the left button up.
  void passaSolto(int vezes) {
    for (int i = 0; i < vezes; i++) {
      solta(5, 300);
      passo(&j);
    }
  }
  // Takes two passes: one with the button up over the spot, so that the press counts as new, then
  // one with it down. Tests that count waits or seeds depend on both.
  void clica(int x, int y) {
    solta(x, y);
    passo(&j);
    apertaEsquerdo(x, y);
    passo(&j);
  }
  Jogo j{};
};

TEST_F(TorneioNoMenu, AnimacaoDeTrintaPassosEDepoisACaixaDoPrimeiroJogo) {
  j.partida.modoTorneio = 1;
  std::vector<std::vector<int>> esperas;
  std::vector<bool> caixa;
  for (int p = 0; p < 31; p++) {
    gravador.esperas.clear();
    passaSolto(1);
    esperas.push_back(gravador.esperas);
    caixa.push_back(textoNaCor(buffer, calibri, 350, 450, "Seu primeiro adversario:", rgb(255, 255, 255)));
  }
  // In the first 30 passes the screen waits 2 * 15 = 30 and the main loop adds its own 15;
  // afterwards only the loop waits.
  std::vector<std::vector<int>> esperadas(30, std::vector<int>{30, 15});
  esperadas.push_back({15});
  EXPECT_EQ(esperas, esperadas);
  std::vector<bool> comCaixa(31, false);
  // The pass that ends the animation, index 29, already shows the box although it still makes the
  // long wait.
  comCaixa[29] = comCaixa[30] = true;
  EXPECT_EQ(caixa, comCaixa);
  EXPECT_EQ(std::vector<int>(j.torneio.participante, j.torneio.participante + 4), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TorneioNoMenu, VoltarDoPrimeiroJogoEReabrirMostraAMesmaChave) {
  j.partida.modoTorneio = 1;
  passaSolto(30);
  clica(510, 510);
  ASSERT_EQ(j.partida.modoTorneio, 0);
  passaSolto(5);
  gravador.esperas.clear();
  clica(300, 410);
  EXPECT_EQ(j.partida.modoTorneio, 1);
  EXPECT_EQ(j.torneio.animacao, ANIMACAO_SORTEADO);
  EXPECT_EQ(std::vector<int>(j.torneio.participante, j.torneio.participante + 4), (std::vector<int>{0, 1, 2, 3}));
  // One loop wait for each pass of the click and no 30 among them: the animation did not run
  // again.
  EXPECT_EQ(gravador.esperas, (std::vector<int>{15, 15}));
}

TEST_F(TorneioNoMenu, EliminadoVoltaAoMenuENovoTorneioSorteiaDeNovo) {
  const int ordem[4] = {0, 1, 2, 3};
  std::memcpy(j.torneio.participante, ordem, sizeof ordem);
  j.torneio.chaveComputador = 2;
  j.torneio.vencedor[0] = 1;
  j.torneio.vencedor[1] = 2;
  j.torneio.estado = TORNEIO_SEMIFINAL;
  j.torneio.animacao = ANIMACAO_FINALISTAS;
  j.partida.modoTorneio = 1;
  clica(400, 510);
  ASSERT_EQ(j.partida.modoTorneio, 0);
  passaSolto(1);
  // The seed moves on by one per pass. The click's first pass, button up, raises it, and the
  // second draws with it, hence semente + 1 below.
  const int semente = j.semente;
  gravador.esperas.clear();
  clica(300, 410);
  EXPECT_EQ(j.partida.modoTorneio, 1);
  EXPECT_EQ(j.torneio.animacao, 1);
  Torneio novo{};
  iniciaTorneio(&novo, semente + 1);
  EXPECT_EQ(std::vector<int>(j.torneio.participante, j.torneio.participante + 4),
            std::vector<int>(novo.participante, novo.participante + 4));
  // The release pass waits 15; the press opens the tournament and runs the first animation step in
  // the same pass, which adds 30 before the loop's 15.
  EXPECT_EQ(gravador.esperas, (std::vector<int>{15, 30, 15}));
}

}  // namespace
