// Card play and tricks: the card travel and clicks of verificaAcoes, the timing of a trick,
// who leads each trick and when the tricks end the hand.
#include <allegro.h>
#include <gtest/gtest.h>

#include "mesa_apoio.h"

namespace {

constexpr int J = RESULTADO_JOGADOR, C = RESULTADO_COMPUTADOR, E = RESULTADO_EMPATE;

// Fresh-deck positions by strength: 3s are 10, 2s 9, Ks 7, 5s 2; the manilhas 14, 13, 12, 11.
constexpr int TRES_1 = 3, TRES_2 = 13, DOIS_2 = 12, CINCO_1 = 5, CINCO_2 = 15, CINCO_3 = 25, REI_1 = 0, REI_2 = 10,
              ZAP = 4, COPAS = 17, ESPADILHA = 21, OUROS = 37;

using CartasNaMao = MesaTeste;

struct CasoClique {
  const char* nome;
  int x, y, botoes;
  void (*ajusta)(Jogo*);
  int acao;
};

void nada(Jogo*) {}
void regrasAbertas(Jogo* j) { j->partida.mostrarRegras = 1; }
void vezDoComputador(Jogo* j) { j->partida.vez = LADO_COMPUTADOR; }
void trucoPendente(Jogo* j) { j->partida.truco = PEDIDO_PELO_JOGADOR; }
void seisDoComputador(Jogo* j) {
  j->partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
  j->partida.seis = PEDIDO_PELO_COMPUTADOR;
}
void novePendente(Jogo* j) { j->partida.nove = PEDIDO_PELO_JOGADOR; }
void jaJogou(Jogo* j) { j->partida.mesaJogador[0] = &j->baralho.cartas[39]; }
void outraRodadaJaJogada(Jogo* j) { j->partida.mesaJogador[1] = &j->baralho.cartas[39]; }

TEST_F(CartasNaMao, CliqueEsquerdoSoJogaCartaDaMaoNaVezDoJogadorSemPedidoNemRegras) {
  const int cx = X_MAO[0], cy = Y_MAO_JOGADOR;
  const CasoClique casos[] = {
      {"livre", cx + 45, cy + 70, 1, nada, ACAO_CARTA_JOGADA},
      {"canto de dentro", cx + 1, cy + 1, 1, nada, ACAO_CARTA_JOGADA},
      {"canto oposto de dentro", cx + 89, cy + 138, 1, nada, ACAO_CARTA_JOGADA},
      {"borda esquerda", cx, cy + 70, 1, nada, ACAO_NENHUMA},
      {"borda de cima", cx + 45, cy, 1, nada, ACAO_NENHUMA},
      {"borda direita", cx + 90, cy + 70, 1, nada, ACAO_NENHUMA},
      {"borda de baixo", cx + 45, cy + 139, 1, nada, ACAO_NENHUMA},
      {"regras abertas", cx + 45, cy + 70, 1, regrasAbertas, ACAO_NENHUMA},
      {"vez do computador", cx + 45, cy + 70, 1, vezDoComputador, ACAO_NENHUMA},
      {"truco pendente", cx + 45, cy + 70, 1, trucoPendente, ACAO_NENHUMA},
      {"seis do computador pendente", cx + 45, cy + 70, 1, seisDoComputador, ACAO_NENHUMA},
      {"nove pendente", cx + 45, cy + 70, 1, novePendente, ACAO_NENHUMA},
      {"ja jogou nesta rodada", cx + 45, cy + 70, 1, jaJogou, ACAO_NENHUMA},
      {"carta na mesa de outra rodada", cx + 45, cy + 70, 1, outraRodadaJaJogada, ACAO_CARTA_JOGADA},
      {"os dois botoes jogam, nao viram", cx + 45, cy + 70, 3, nada, ACAO_CARTA_JOGADA},
  };
  for (const CasoClique& caso : casos) {
    prepara();
    const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
    daMao(humano, computador, LADO_JOGADOR);
    caso.ajusta(&j);
    mouse_x = caso.x;
    mouse_y = caso.y;
    mouse_b = caso.botoes;
    observaPressao();
    const int acao = verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida);
    EXPECT_EQ(acao, caso.acao) << caso.nome;
    const bool jogou = caso.acao == ACAO_CARTA_JOGADA;
    EXPECT_EQ(j.partida.movendo[0], jogou ? MOVIMENTO_PARA_MESA : MOVIMENTO_PARADO) << caso.nome;
    EXPECT_EQ(j.jogador.mao[0]->virada, 0) << caso.nome;
    ASSERT_EQ(gravador.sons.size(), jogou ? 1u : 0u) << caso.nome;
    if (jogou) {
      EXPECT_EQ(gravador.sons[0].amostra, clique);
      EXPECT_EQ(gravador.sons[0].volume, 200);
      EXPECT_EQ(gravador.sons[0].pan, 128);
      EXPECT_EQ(gravador.sons[0].frequencia, 1000);
    }
  }
}

TEST_F(CartasNaMao, CartaViajandoSegueComRegrasAbertasESeguraCliquesEsquerdosMasNaoODireito) {
  const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
  daMao(humano, computador, LADO_JOGADOR);
  jogaCarta(&j.computador, &j.partida, 2);
  j.partida.mostrarRegras = 1;
  sobreMao(1, 1);
  EXPECT_EQ(verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida), ACAO_NENHUMA);
  EXPECT_EQ(j.computador.mao[2]->y, 101);  // one step of 36 toward the table
  EXPECT_EQ(j.computador.mao[2]->virada, 0);  // face up on its way

  j.partida.mostrarRegras = 0;
  EXPECT_EQ(verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida), ACAO_NENHUMA);
  EXPECT_EQ(j.partida.movendo[1], MOVIMENTO_PARADO);

  sobreMao(1, 3);
  j.contador = 21;
  EXPECT_EQ(verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida), ACAO_CARTA_VIRADA);
  EXPECT_EQ(j.jogador.mao[1]->virada, 1);
  EXPECT_EQ(j.contador, 0);
  EXPECT_EQ(j.partida.movendo[1], MOVIMENTO_PARADO);
}

// A hand card answers only a press that began on it, as the buttons do: the left button plays
// it in the press's first pass, the right button turns it; a press that began on the felt or on
// another card and slid onto it does nothing there, however long it stays.
TEST_F(CartasNaMao, SoUmaPressaoQueComecouNaCartaAJogaOuAVira) {
  struct Caso {
    const char* nome;
    int botoes;
    int x, y;  // where the press comes down; it then slides onto the first card
    bool age;
  };
  const Caso casos[] = {
      {"esquerdo na carta", 1, X_MAO[0] + 45, Y_MAO_JOGADOR + 70, true},
      {"esquerdo do feltro", 1, 150, 330, false},
      {"esquerdo da borda da carta", 1, X_MAO[0], Y_MAO_JOGADOR + 70, false},
      {"direito na carta", 2, X_MAO[0] + 45, Y_MAO_JOGADOR + 70, true},
      {"direito do feltro", 2, 150, 330, false},
      {"direito de outra carta", 2, X_MAO[1] + 45, Y_MAO_JOGADOR + 70, false},
  };
  for (const Caso& caso : casos) {
    prepara();
    const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
    daMao(humano, computador, LADO_JOGADOR);
    mouse_x = caso.x;
    mouse_y = caso.y;
    mouse_b = caso.botoes;
    passa();
    sobreMao(0, caso.botoes);
    passa();
    const bool agiu = caso.botoes == 1 ? j.partida.movendo[0] == MOVIMENTO_PARA_MESA : j.jogador.mao[0]->virada == 1;
    EXPECT_EQ(agiu, caso.age) << caso.nome << ", first pass on the card";
    passa(40);
    const bool jogada = j.partida.movendo[0] != MOVIMENTO_PARADO;
    EXPECT_EQ(jogada, caso.age && caso.botoes == 1) << caso.nome;
    if (caso.botoes == 2) {
      EXPECT_EQ(j.jogador.mao[0]->virada, caso.age ? 1 : 0) << caso.nome;
    }
  }
}

// Clicks shorter than a pass, reported by the input thread with the pointer gone since: the left
// one plays the card, the right one turns it, once.
TEST_F(CartasNaMao, CliqueMaisCurtoQueUmPassoJogaOuViraACartaUmaVez) {
  for (const BotaoMouse botao : {BOTAO_ESQUERDO, BOTAO_DIREITO}) {
    prepara();
    const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
    daMao(humano, computador, LADO_JOGADOR);
    soltaEntrada(700, 300);
    registraDescida(botao, X_MAO[0] + 45, Y_MAO_JOGADOR + 70);
    passa();
    if (botao == BOTAO_ESQUERDO) {
      EXPECT_EQ(j.partida.movendo[0], MOVIMENTO_PARA_MESA);
      continue;
    }
    passa(30);
    EXPECT_EQ(j.jogador.mao[0]->virada, 1);
    EXPECT_EQ(j.partida.movendo[0], MOVIMENTO_PARADO);
  }
}

// A press held while the hand is dealt began before its cards were there (on the felt, on the
// tournament's "Jogar"): the card that lands under it is not played. A new click plays it.
TEST_F(CartasNaMao, PressaoSeguradaDuranteADistribuicaoNaoJogaACartaQuePousaDebaixoDela) {
  apertaEsquerdo(X_MAO[1] + 45, Y_MAO_JOGADOR + 70);
  for (int n = 0; n < 400 && j.partida.rodada == -1; n++) passa();
  ASSERT_EQ(j.partida.rodada, 0);
  passa(60);  // the computer leads, its card lands and the human's turn comes
  ASSERT_EQ(j.partida.vez, LADO_JOGADOR);
  ASSERT_NE(j.jogador.mao[1], nullptr);
  EXPECT_EQ(j.partida.movendo[1], MOVIMENTO_PARADO);
  apertaEsquerdo(X_MAO[1] + 45, Y_MAO_JOGADOR + 70);
  passa();
  EXPECT_EQ(j.partida.movendo[1], MOVIMENTO_PARA_MESA);
}

TEST_F(CartasNaMao, PrimeiraCartaQuePousaEncerraAChamada) {
  const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
  daMao(humano, computador, LADO_JOGADOR);
  j.jogador.mao[0]->y = 330;
  j.partida.movendo[0] = MOVIMENTO_PARA_MESA;
  jogaCarta(&j.computador, &j.partida, 0);
  EXPECT_EQ(verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida), ACAO_CARTA_NA_MESA);
  EXPECT_EQ(j.partida.mesaJogador[0], &j.baralho.cartas[TRES_1]);
  EXPECT_EQ(j.jogador.mao[0], nullptr);
  EXPECT_EQ(j.partida.movendo[0], MOVIMENTO_NA_MESA);
  EXPECT_EQ(j.partida.vez, LADO_COMPUTADOR);
  EXPECT_EQ(j.computador.mao[0]->y, Y_MAO_COMPUTADOR);  // waits for the next pass
  EXPECT_EQ(j.computador.mao[0]->virada, 1);
}

TEST_F(CartasNaMao, EspacoMarcadoSemCartaNaoTravaNemQuebra) {
  const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
  daMao(humano, computador, LADO_JOGADOR);
  j.computador.mao[1] = nullptr;
  j.partida.movendo[4] = MOVIMENTO_PARA_MESA;
  sobreMao(0, 1);
  EXPECT_EQ(verificaAcoes(&j.baralho, &j.jogador, &j.computador, &j.contador, &j.partida), ACAO_CARTA_JOGADA);
}

TEST_F(CartasNaMao, RodadaSemACartaDeUmLadoNaMesaNaoQuebraNemAvanca) {
  const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
  daMao(humano, computador, LADO_JOGADOR);
  j.partida.mesaJogador[0] = j.jogador.mao[0];
  j.jogador.mao[0] = nullptr;
  j.cartasNaMesa = 2;  // counted two landings, but the computer's card is missing
  passa(40);
  EXPECT_EQ(j.partida.rodada, 0);
  EXPECT_EQ(j.partida.resultado[0], RESULTADO_PENDENTE);
  EXPECT_EQ(j.partida.mesaJogador[0]->y, Y_MAO_JOGADOR);
}

TEST_F(CartasNaMao, BotaoDireitoViraUmaVezPorPressaoEVoltaSoNoDecimoPasseDepois) {
  struct Caso {
    int passesSolto;
    int viradaNoFim;
  };
  // Turned face down by the first press; the second press turns it back only from the 10th
  // pass after the last pass in which the button was down.
  const Caso casos[] = {{0, 1}, {8, 1}, {9, 0}, {20, 0}};
  for (const Caso& caso : casos) {
    prepara();
    const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {TRES_2, CINCO_2, REI_2};
    daMao(humano, computador, LADO_JOGADOR);
    sobreMao(0, 2);
    passa(3);  // held: one turn only
    EXPECT_EQ(j.jogador.mao[0]->virada, 1);
    sobreMao(0, 0);
    passa(caso.passesSolto);
    sobreMao(0, 2);
    passa();
    EXPECT_EQ(j.jogador.mao[0]->virada, caso.viradaNoFim) << caso.passesSolto;
    EXPECT_EQ(j.partida.movendo[0], MOVIMENTO_PARADO);
  }
}

// When each event of the first trick happens, counting the passes from 1.
struct CasoLinhaDoTempo {
  int vez;
  int cliqueDe, cliqueAte;  // passes with the left button held over the human's first card
  int pousaJogador, pousaComputador;
  int chamadaComputador, jogadasInformadas;
};

class LinhaDoTempo : public MesaTeste, public testing::WithParamInterface<CasoLinhaDoTempo> {};

TEST_P(LinhaDoTempo, CartasPousamEsperamTrintaPassesEVaoParaOPainel) {
  const CasoLinhaDoTempo caso = GetParam();
  const int humano[3] = {TRES_1, DOIS_2, REI_1}, computador[3] = {DOIS_2 + 20, CINCO_2, REI_2};
  daMao(humano, computador, caso.vez);
  int pousouJogador = 0, pousouComputador = 0, chamada = 0, voltouVez = 0, saiu = 0, julgada = 0;
  for (int n = 1; n <= 60 && !julgada; n++) {
    sobreMao(0, (n >= caso.cliqueDe && n <= caso.cliqueAte) ? 1 : 0);
    const size_t chamadas = roteiro.jogadas.size();
    passa();
    if (!pousouJogador && j.partida.mesaJogador[0]) pousouJogador = n;
    if (!pousouComputador && j.partida.mesaComputador[0]) pousouComputador = n;
    if (!chamada && roteiro.jogadas.size() > chamadas) chamada = n;
    if (chamada && !voltouVez && j.partida.vez == LADO_JOGADOR) voltouVez = n;
    if (!saiu && pousouJogador && pousouComputador && j.baralho.cartas[TRES_1].x != X_MAO[0]) saiu = n;
    if (j.partida.rodada == 1) julgada = n;
  }
  EXPECT_EQ(pousouJogador, caso.pousaJogador);
  EXPECT_EQ(pousouComputador, caso.pousaComputador);
  EXPECT_EQ(chamada, caso.chamadaComputador);
  EXPECT_EQ(roteiro.jogadas, std::vector<int>{caso.jogadasInformadas});
  EXPECT_EQ(voltouVez, chamada + 1);  // the turn comes back while the computer's card travels
  EXPECT_EQ(saiu, 44);   // 30 passes after the second card landed in pass 14
  EXPECT_EQ(julgada, 54);
  EXPECT_EQ(j.partida.resultado[0], J);  // 3 beats 2
  EXPECT_EQ(j.partida.vez, LADO_JOGADOR);
  EXPECT_EQ(j.cartasNaMesa, 0);
  EXPECT_EQ(j.baralho.cartas[TRES_1].x, 560);
  EXPECT_EQ(j.baralho.cartas[TRES_1].y, 25);
  EXPECT_EQ(j.baralho.cartas[DOIS_2 + 20].x, 670);
  EXPECT_EQ(j.baralho.cartas[DOIS_2 + 20].y, 25);
  // Landing sounds: each card's own, the human's at 1100 and the computer's at 1400.
  EXPECT_EQ(sonsEm(1400).size(), 1u);
  EXPECT_FALSE(sonsEm(1100).empty());
}

INSTANTIATE_TEST_SUITE_P(
    PorQuemAbre, LinhaDoTempo,
    testing::Values(
        // The human clicks in pass 1; his card lands 6 steps later; the computer answers in the
        // next pass and its card lands 6 steps after that.
        CasoLinhaDoTempo{LADO_JOGADOR, 1, 1, 7, 14, 8, 1},
        // The computer leads in pass 1; the human's held button waits for its card to land.
        CasoLinhaDoTempo{LADO_COMPUTADOR, 2, 8, 14, 7, 1, 0}));

struct CasoMao {
  const char* nome;
  int vez;
  int humano[3], computador[3];  // trick k is played with slot k of each side
  int resultados[3];             // RESULTADO_PENDENTE where the hand ended before
  int lideres[3];                // who leads each trick played
  int rodadaFinal;               // the trick in which the hand ended
  int passesAposSegunda;         // 0: ended in the pass the second card landed; 1: the pass after
};

class MaosCompletas : public MesaTeste, public testing::WithParamInterface<CasoMao> {};

TEST_P(MaosCompletas, RodadasDecidemAMaoEQuemAbreCadaUma) {
  const CasoMao caso = GetParam();
  daMao(caso.humano, caso.computador, caso.vez);
  roteiro.acao = [](Computador* c, Partida* p, int) { jogaCarta(c, p, p->rodada); };
  int lideres[3] = {caso.vez, -1, -1}, segunda[3] = {0, 0, 0}, fim = 0, contadorNaTerceira = -1;
  for (int n = 1; n <= 400 && !fim; n++) {
    const int r = j.partida.rodada, cartas = j.cartasNaMesa;
    const bool minhaVez = j.partida.vez == LADO_JOGADOR && j.partida.movendo[r] == MOVIMENTO_PARADO;
    sobreMao(r, minhaVez ? 1 : 0);
    passa();
    if (j.cartasNaMesa == 2 && cartas < 2) segunda[j.partida.rodada] = n;
    if (j.partida.rodada != r) {
      lideres[j.partida.rodada] = j.partida.vez;
      if (j.partida.rodada == 2) contadorNaTerceira = j.contador;
    }
    if (j.fimDeMao == 1) fim = n;
  }
  ASSERT_NE(fim, 0) << caso.nome;
  EXPECT_EQ(j.partida.rodada, caso.rodadaFinal) << caso.nome;
  EXPECT_EQ(fim - segunda[caso.rodadaFinal], caso.passesAposSegunda) << caso.nome;
  for (int k = 0; k < 3; k++) EXPECT_EQ(j.partida.resultado[k], caso.resultados[k]) << caso.nome << " rodada " << k;
  for (int k = 0; k <= caso.rodadaFinal; k++) EXPECT_EQ(lideres[k], caso.lideres[k]) << caso.nome << " rodada " << k;
  // The cards of the last trick stay on the table.
  EXPECT_EQ(j.partida.mesaJogador[caso.rodadaFinal]->y, 320) << caso.nome;
  EXPECT_EQ(j.partida.mesaComputador[caso.rodadaFinal]->y, 180) << caso.nome;
  if (caso.rodadaFinal == 2 && caso.resultados[0] == E) {
    // Set aside after two ties, the counter restarts and the press edge lifts it to 11.
    EXPECT_EQ(contadorNaTerceira, 12) << caso.nome;
  }
}

constexpr int P = RESULTADO_PENDENTE, LJ = LADO_JOGADOR, LC = LADO_COMPUTADOR;

INSTANTIATE_TEST_SUITE_P(
    Tabela, MaosCompletas,
    testing::Values(
        CasoMao{"empate e vitoria do jogador", LC, {TRES_1, DOIS_2, REI_1}, {TRES_2, CINCO_1, REI_2}, {E, J, P},
                {LC, LJ}, 1, 0},
        CasoMao{"empate e vitoria do computador", LJ, {TRES_1, CINCO_1, REI_1}, {TRES_2, DOIS_2, REI_2}, {E, C, P},
                {LJ, LJ}, 1, 0},
        CasoMao{"dois empates e a terceira", LC, {TRES_1, REI_1, CINCO_1}, {TRES_2, REI_2, ZAP}, {E, E, C},
                {LC, LJ, LJ}, 2, 0},
        CasoMao{"jogador faz as duas", LJ, {ZAP, COPAS, CINCO_2}, {CINCO_1, CINCO_3, REI_1}, {J, J, P}, {LJ, LJ}, 1,
                1},
        CasoMao{"computador faz a primeira e empata a segunda", LJ, {CINCO_1, REI_1, CINCO_2}, {ZAP, REI_2, CINCO_3},
                {C, E, P}, {LJ, LC}, 1, 1},
        CasoMao{"uma para cada e o jogador fecha", LC, {ZAP, CINCO_1, COPAS}, {CINCO_3, ESPADILHA, CINCO_2},
                {J, C, J}, {LC, LJ, LC}, 2, 0},
        CasoMao{"uma para cada e empate na terceira", LJ, {CINCO_1, ZAP, TRES_1}, {ESPADILHA, CINCO_3, TRES_2},
                {C, J, E}, {LJ, LC, LJ}, 2, 0},
        CasoMao{"empate com o computador abrindo: o jogador abre a segunda", LC, {REI_1, OUROS, CINCO_1},
                {REI_2, COPAS, CINCO_2}, {E, C, P}, {LC, LJ}, 1, 0}));

}  // namespace
