// The match pass: the table and scores, the deal, pending calls and the status line.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TADbaralho.h"
#include "mesa_apoio.h"

namespace {

const Cor FELTRO = rgb(51, 128, 51), LISTRA = rgb(56, 133, 56), FAIXA = rgb(61, 148, 71), PRETO = rgb(0, 0, 0),
          BRANCO = rgb(255, 255, 255), VERMELHO = rgb(255, 0, 0);

using QuadroPartida = MesaTeste;

// The numbers given to daMao are deck positions, so humano[1] is j.baralho.cartas[17], the card
// looked up again below. Pixels are sampled on both sides of an edge: row 11 is stripe and row 12
// felt, row 45 is score band and row 52 felt.
TEST_F(QuadroPartida, DesenhaFeltroListrasFaixaDoPlacarECartasNoLugar) {
  const int humano[3] = {3, 17, 25}, computador[3] = {12, 14, 15};
  daMao(humano, computador, LADO_JOGADOR);
  j.partida.pontos[LADO_COMPUTADOR] = 6;
  quadroPartida(&j);
  EXPECT_EQ(corEm(buffer, 700, 300), FELTRO);
  EXPECT_EQ(corEm(buffer, 700, 11), LISTRA);
  EXPECT_EQ(corEm(buffer, 700, 591), LISTRA);
  EXPECT_EQ(corEm(buffer, 700, 12), FELTRO);
  EXPECT_EQ(corEm(buffer, 500, 45), FAIXA);
  EXPECT_EQ(corEm(buffer, 500, 52), FELTRO);
  EXPECT_EQ(corEm(buffer, 300, 50), PRETO);
  EXPECT_EQ(corEm(buffer, 550, 300), PRETO);
  // The name stands in the blanks in front of the counts.
  EXPECT_TRUE(textoNaCor(buffer, calibri, 5, 25, "            : 6 pontos, 0 jogos, 0 quedas", BRANCO));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 5, 5, "Jogador", BRANCO));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 5, 25, "Vantrilinha", BRANCO));
  // Faces of the human's cards, the back of the computer's.
  const Carta& minha = j.baralho.cartas[17];
  EXPECT_TRUE(spriteEm(buffer, static_cast<BITMAP*>(cartas[minha.imagem].dat), X_MAO[1], Y_MAO_JOGADOR));
  EXPECT_TRUE(spriteEm(buffer, static_cast<BITMAP*>(cartas[CARTA_VERSO].dat), X_MAO[2], Y_MAO_COMPUTADOR));
}

struct CasoTextoRodada {
  int rodada, r0, r1;
  const char* primeira;  // null: no line at y 170
  const char* segunda;   // null: no line at y 360
};

// The lines shown follow rodada, not just the results: with rodada at 1 the second result may
// already be set, as in the J, C row, and still gets no line.
TEST_F(QuadroPartida, TextosDasRodadasNoPainelDaDireita) {
  const int E = RESULTADO_EMPATE, J = RESULTADO_JOGADOR, C = RESULTADO_COMPUTADOR, P = RESULTADO_PENDENTE;
  const CasoTextoRodada casos[] = {
      {0, P, P, nullptr, nullptr},
      {1, J, P, "Primeira foi sua", nullptr},
      {1, C, P, "O computador fez a primeira", nullptr},
      {1, E, P, "A primeira esta empatada", nullptr},
      {1, J, C, "Primeira foi sua", nullptr},  // a hand decided in its second trick
      {2, E, E, "A primeira esta empatada", "Empatou na segunda"},
      {2, C, J, "O computador fez a primeira", "Voce fez a segunda"},
      {2, J, C, "Primeira foi sua", "Segunda do computador"},
  };
  for (const CasoTextoRodada& caso : casos) {
    j.partida.rodada = caso.rodada;
    j.partida.resultado[0] = caso.r0;
    j.partida.resultado[1] = caso.r1;
    j.fimDeMao = 1;  // nothing but the table is drawn
    // With fimDeMao set, a contador of 10 or less also keeps reinica from running, so it cannot
    // write over the results placed here.
    j.contador = 0;
    quadroPartida(&j);
    // A missing line has no string to look for, so the other branch scans the strip where the text
    // would stand and expects no white pixel.
    if (caso.primeira)
      EXPECT_TRUE(textoNaCor(buffer, font, 560, 170, caso.primeira, BRANCO)) << caso.primeira;
    else
      EXPECT_FALSE(temCor(buffer, 560, 170, 799, 177, BRANCO));
    if (caso.segunda)
      EXPECT_TRUE(textoNaCor(buffer, font, 560, 360, caso.segunda, BRANCO)) << caso.segunda;
    else
      EXPECT_FALSE(temCor(buffer, 560, 360, 799, 367, BRANCO));
  }
}

struct CasoEstado {
  int maoDe10, truco, seis, nove;
  const char* texto;  // null: no status line
};

// NOVE outranks SEIS and SEIS outranks TRUCO. The highest level called decides alone: if it is
// still unanswered the line stays empty, with no falling back to the level accepted before it. An
// accepted call also wins over the hand of 10, as the MAO10_AMBOS row shows.
TEST_F(QuadroPartida, LinhaDeEstadoMostraONivelMaisAltoChamado) {
  const int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, AJ = PEDIDO_ACEITO_PELO_JOGADOR,
            PJ = PEDIDO_PELO_JOGADOR, I = MAO10_INDEFINIDA;
  const CasoEstado casos[] = {
      {I, N, N, N, nullptr},
      {I, AC, N, N, "TRUCO foi aceito"},
      {I, AJ, N, N, "Voce aceitou o TRUCO"},
      {I, AJ, AC, N, "SEIS foi aceito"},
      {I, AC, AJ, N, "Voce aceitou SEIS"},
      {I, AJ, AC, AJ, "Voce aceitou NOVE"},
      {I, AC, AJ, AC, "NOVE foi aceito"},
      {I, AC, AJ, PJ, nullptr},  // NOVE waits for its answer: nothing, although SEIS was accepted
      {I, AJ, PJ, N, nullptr},
      {MAO10_COMPUTADOR_JOGA, N, N, N, "Computador aceitou jogar"},
      {MAO10_JOGADOR_JOGA, N, N, N, "Voce aceitou jogar"},
      {MAO10_AMBOS, AC, N, N, "TRUCO foi aceito"},
  };
  for (const CasoEstado& caso : casos) {
    j.partida.rodada = 0;
    j.partida.maoDe10 = caso.maoDe10;
    j.partida.truco = caso.truco;
    j.partida.seis = caso.seis;
    j.partida.nove = caso.nove;
    // Set again for each row because a pass can hand the turn over.
    j.partida.vez = LADO_JOGADOR;
    j.contador = 0;
    quadroPartida(&j);
    if (caso.texto)
      EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, caso.texto, VERMELHO)) << caso.texto;
    else
      EXPECT_FALSE(temCor(buffer, 565, 560, 799, 575, VERMELHO)) << caso.truco << caso.seis << caso.nove;
  }
}

struct CasoDistribuicao {
  int semente;
  // The value the shuffle must be seeded with. Both rows fit 2 x semente - 3: 64 gives 125 and 100
  // gives 197.
  int semeadura;
  int posicoes[6];  // deck positions in dealing order: the human's three, then the computer's
};

// Works out the expected order on a copy of the deck, then lets the game shuffle and deal, and
// compares order, pile, landing sounds and hands.
TEST_F(QuadroPartida, DistribuicaoEmbaralhaUmaVezEDaAsCartasPelaSemente) {
  const CasoDistribuicao casos[] = {
      {64, 125, {25, 26, 27, 28, 29, 30}},  // 64 % 39 = 25, odd: forwards
      {100, 197, {22, 21, 20, 19, 18, 17}}, // 100 % 39 = 22, even: backwards
  };
  for (const CasoDistribuicao& caso : casos) {
    prepara();
    // The sound serves as each card's identity in the comparisons below, so the marks must be in
    // place before the deck is copied.
    marcaSons();
    Baralho esperado = j.baralho;
    // The shuffle of the copy uses up random numbers, so the game's own shuffle can match it only
    // if the game seeds again with this same value.
    std::srand(caso.semeadura);
    embaralha(&esperado);
    j.semente = caso.semente;
    const int quemComecava = j.partida.quemComeca;

    passa();
    EXPECT_EQ(j.baralho.embaralhado, 1);
    EXPECT_EQ(j.inicioDistribuicao, caso.posicoes[0]);
    for (int k = 0; k < NUM_CARTAS; k++) EXPECT_EQ(j.baralho.cartas[k].som, esperado.cartas[k].som) << k;
    // The pile shows as a slanted stack (none of these positions is dealt in either case).
    const int pilha[][3] = {{0, 10, 250}, {3, 10, 250}, {4, 11, 249}, {33, 18, 242}, {39, 19, 241}};
    // Rows are position, x and y. The pile shifts one pixel right and one up for every four cards:
    // position 33 gives 33 / 4 = 8, hence x 10 + 8 = 18 and y 250 - 8 = 242.
    for (const auto& c : pilha) {
      EXPECT_EQ(j.baralho.cartas[c[0]].x, c[1]) << c[0];
      EXPECT_EQ(j.baralho.cartas[c[0]].y, c[2]) << c[0];
    }

    int passes = 1;
    // rodada stays at -1 while the deal runs. The limit of 200 turns a deal that does not end into
    // a failed assertion instead of a hang.
    while (j.partida.rodada == -1 && passes < 200) {
      passa();
      passes++;
    }
    ASSERT_EQ(j.partida.rodada, 0);
    // The shuffle happened once: the deck order is the one the first seed gave.
    for (int k = 0; k < NUM_CARTAS; k++) EXPECT_EQ(j.baralho.cartas[k].som, esperado.cartas[k].som) << k;
    // Cards must land in dealing order, the human's three before the computer's three.
    std::vector<SAMPLE*> pousos;
    for (int n = 0; n < 6; n++) pousos.push_back(j.baralho.cartas[caso.posicoes[n]].som);
    EXPECT_EQ(sonsEm(1100), pousos);
    for (int s = 0; s < 3; s++) {
      // Hands hold pointers into the deck, not copies, so the addresses are compared. A virada of
      // 0 shows the face and 1 the back.
      EXPECT_EQ(j.jogador.mao[s], &j.baralho.cartas[caso.posicoes[s]]);
      EXPECT_EQ(j.computador.mao[s], &j.baralho.cartas[caso.posicoes[3 + s]]);
      EXPECT_EQ(j.jogador.mao[s]->virada, 0);
      EXPECT_EQ(j.computador.mao[s]->virada, 1);
    }
    // Back to -1 once the deal is over, as no start position is in use any more.
    EXPECT_EQ(j.inicioDistribuicao, -1);
    EXPECT_EQ(j.cartasNaMesa, 0);
    // The end of the deal swaps who leads, and the turn goes to the new leader.
    EXPECT_NE(j.partida.quemComeca, quemComecava);
    EXPECT_EQ(j.partida.vez, j.partida.quemComeca);
  }
}

TEST_F(QuadroPartida, QuemComecaAlternaACadaDistribuicaoEOComputadorAbreAPrimeira) {
  // After start-up the computer leads, and it is asked to play in the pass the deal ends.
  int passes = 0;
  while (j.partida.rodada == -1 && passes++ < 200) passa();
  EXPECT_EQ(j.partida.quemComeca, LADO_COMPUTADOR);
  // The recorded 0 goes with an empty table; a later test puts cartasNaMesa at 1 and gets 1.
  EXPECT_EQ(roteiro.jogadas, std::vector<int>{0});
  EXPECT_EQ(j.partida.movendo[3], MOVIMENTO_PARA_MESA);

  // The next hand, after a restart, is led by the human.
  key[KEY_ENTER] = 1;
  // Two draws and a third trick won give the hand to the human. No call was made, so the restart
  // adds the plain 2 points.
  j.partida.resultado[0] = j.partida.resultado[1] = RESULTADO_EMPATE;
  j.partida.resultado[2] = RESULTADO_JOGADOR;
  j.fimDeMao = 1;
  passa();
  key[KEY_ENTER] = 0;
  EXPECT_EQ(j.partida.pontos[LADO_JOGADOR], 2);
  passes = 0;
  while (j.partida.rodada == -1 && passes++ < 200) passa();
  EXPECT_EQ(j.partida.quemComeca, LADO_JOGADOR);
  EXPECT_EQ(j.partida.vez, LADO_JOGADOR);
  // Still the single request from the first hand: with the human leading, the computer is not
  // asked to play when the deal ends.
  EXPECT_EQ(roteiro.jogadas.size(), 1u);
}

TEST_F(QuadroPartida, DistribuicaoInterrompidaRecomecaDoMesmoPontoComOutroEmbaralhamento) {
  j.semente = 64;
  // Three passes start the deal without finishing it, so rodada is still -1 and 25 is the start
  // position in use.
  passa(3);
  ASSERT_EQ(j.partida.rodada, -1);
  ASSERT_EQ(j.inicioDistribuicao, 25);
  j.partida.novaPartida = 1;  // MENU in the middle of the deal
  passa();
  EXPECT_EQ(j.baralho.embaralhado, 1);  // the same pass dealt again, from a fresh shuffle
  EXPECT_EQ(j.inicioDistribuicao, 25);
  // A card turned up by the deal that was broken off would show here as 0.
  for (const Carta& c : j.baralho.cartas) EXPECT_EQ(c.virada, 1);
}

// Passes 1 to 30 only show that the computer is thinking, and pass 31 asks it. The turn is handed
// to the human from the first pass on, although it is set to the computer beforehand.
TEST_F(QuadroPartida, PedidoDoJogadorPensaTrintaPassesEDepoisOComputadorResponde) {
  struct Caso {
    bool aceita;
    int trucoDepois, computadorCorreu, fimDeMao;
  };
  const Caso casos[] = {{true, PEDIDO_ACEITO_PELO_COMPUTADOR, 0, 0}, {false, PEDIDO_PELO_JOGADOR, 1, 1}};
  for (const Caso& caso : casos) {
    prepara();
    const int humano[3] = {3, 17, 25}, computador[3] = {12, 14, 15};
    daMao(humano, computador, LADO_JOGADOR);
    // Refusing means leaving truco as it was: when the call is still pending after the computer
    // was asked, the pass sets computadorCorreu and ends the hand.
    roteiro.acao = [&](Computador*, Partida* p, int) {
      if (caso.aceita) p->truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
    };
    j.partida.truco = PEDIDO_PELO_JOGADOR;
    j.partida.vez = LADO_COMPUTADOR;
    j.cartasNaMesa = 1;
    for (int n = 1; n <= 30; n++) {
      passa();
      ASSERT_TRUE(roteiro.jogadas.empty()) << n;
      EXPECT_EQ(j.partida.vez, LADO_JOGADOR);
    }
    EXPECT_TRUE(textoNaCor(buffer, calibri, 370, 300, "Pensando...", BRANCO));
    passa();
    EXPECT_EQ(roteiro.jogadas, std::vector<int>{1});
    EXPECT_EQ(j.partida.truco, caso.trucoDepois);
    EXPECT_EQ(j.partida.computadorCorreu, caso.computadorCorreu);
    EXPECT_EQ(j.fimDeMao, caso.fimDeMao);
    // The pause counter must be back at 0, or the next pause would start partly used up.
    EXPECT_EQ(j.partida.contadorPausa, 0);
    EXPECT_EQ(j.partida.vez, LADO_JOGADOR);
  }
}

// While the computer's call waits for the human, the table stands still: the computer is not asked
// to play and its card does not travel. The word shown is that of the pending call, not of the
// levels accepted before it.
TEST_F(QuadroPartida, PedidoDoComputadorMostraAPalavraEPassaAVezSemMoverCartas) {
  struct Caso {
    int truco, seis, nove;
    const char* palavra;
  };
  const Caso casos[] = {
      {PEDIDO_PELO_COMPUTADOR, PEDIDO_NENHUM, PEDIDO_NENHUM, "TRUCO!"},
      {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_PELO_COMPUTADOR, PEDIDO_NENHUM, "SEIS!"},
      {PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_PELO_COMPUTADOR, "NOVE!"},
  };
  for (const Caso& caso : casos) {
    prepara();
    const int humano[3] = {3, 17, 25}, computador[3] = {12, 14, 15};
    daMao(humano, computador, LADO_COMPUTADOR);
    jogaCarta(&j.computador, &j.partida, 1);  // a card that was travelling stops where it is
    j.partida.truco = caso.truco;
    j.partida.seis = caso.seis;
    j.partida.nove = caso.nove;
    // Forty passes go beyond the thirty the computer takes to think, so an answer made by mistake
    // would show. The turn is given back to the computer before each pass to prove that the pass
    // itself hands it over.
    for (int n = 0; n < 40; n++) {
      j.partida.vez = LADO_COMPUTADOR;
      passa();
      EXPECT_EQ(j.partida.vez, LADO_JOGADOR);
    }
    EXPECT_TRUE(roteiro.jogadas.empty());
    EXPECT_EQ(j.computador.mao[1]->y, Y_MAO_COMPUTADOR);
    EXPECT_EQ(j.fimDeMao, 0);
    EXPECT_TRUE(textoNaCor(buffer, font, 370, 300, caso.palavra, BRANCO)) << caso.palavra;
    EXPECT_FALSE(textoNaCor(buffer, calibri, 370, 300, "Pensando...", BRANCO));
  }
}

// Covers both sides of the limit: contador at 10 leaves the finished hand alone, and 11 lets
// reinica run, seen by contadorPausa going from 0 to 80.
TEST_F(QuadroPartida, FimDeMaoSoChamaReinicaComContadorAcimaDeDezENaoDesenhaBotoes) {
  const int humano[3] = {3, 17, 25}, computador[3] = {12, 14, 15};
  daMao(humano, computador, LADO_JOGADOR);
  j.partida.resultado[0] = j.partida.resultado[1] = RESULTADO_JOGADOR;
  j.fimDeMao = 1;
  j.contador = 10;
  j.partida.contadorPausa = 0;
  quadroPartida(&j);
  EXPECT_EQ(j.partida.contadorPausa, 0);  // reinica did not run
  EXPECT_FALSE(textoNaCor(buffer, font, 65, 600 - 84, "REGRAS", PRETO));
  EXPECT_EQ(j.contadorAnimacao, 0);       // the ladder did not look at any side
  j.contador = 11;
  quadroPartida(&j);
  EXPECT_EQ(j.partida.contadorPausa, 80);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Voce ganha 2 pontos", VERMELHO));
  // ENTER restarts the hand, and the buttons come back in that very pass.
  key[KEY_ENTER] = 1;
  // quadroPartida is called directly here, so the new state of the input has to be taken in by
  // hand before it.
  observaPressao();
  quadroPartida(&j);
  EXPECT_EQ(j.fimDeMao, 0);
  EXPECT_EQ(j.partida.pontos[LADO_JOGADOR], 2);
  EXPECT_TRUE(textoNaCor(buffer, font, 65, 600 - 84, "REGRAS", PRETO));
  // The ladder is looked at again for both sides in the pass of the restart, against 0 while the
  // hand was over.
  EXPECT_EQ(j.contadorAnimacao, 2);
}

// A call counts towards the value only once accepted. With TRUCO accepted and SEIS still pending,
// running costs 4, the same as with TRUCO alone.
TEST_F(QuadroPartida, CorrerEntregaOValorDaMaoAntesDaChamadaPendente) {
  struct Caso {
    int truco, seis;
    int valor;
  };
  // TRUCO accepted and the computer's SEIS standing: running gives the computer 4.
  const Caso casos[] = {{PEDIDO_NENHUM, PEDIDO_NENHUM, 2}, {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM, 4},
                        {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_PELO_COMPUTADOR, 4}};
  for (const Caso& caso : casos) {
    // Starts each row from a fresh match, so that points and calls of the row before do not add
    // up.
    prepara();
    const int humano[3] = {3, 17, 25}, computador[3] = {12, 14, 15};
    daMao(humano, computador, LADO_JOGADOR);
    j.partida.truco = caso.truco;
    j.partida.seis = caso.seis;
    apertaEsquerdo(100, 600 - 110);
    passa();
    EXPECT_EQ(j.partida.jogadorCorreu, 1);
    EXPECT_EQ(j.fimDeMao, 1);
    soltaEntrada();
    passa(12);  // the press edge reset the counter the end of the hand waits for
    EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 545, "Voce correu.", VERMELHO));
    EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560,
                           caso.valor == 2 ? "Computador ganha 2 pontos" : "Computador ganha 4 pontos", VERMELHO));
    key[KEY_ENTER] = 1;
    passa();
    // Points are credited by the restart, not when the human runs, so ENTER has to come before
    // this check. The same pass puts rodada back to -1 for the next deal.
    EXPECT_EQ(j.partida.pontos[LADO_COMPUTADOR], caso.valor);
    EXPECT_EQ(j.partida.rodada, -1);
  }
}

}  // namespace
