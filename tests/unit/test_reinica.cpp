// The end of a hand: the announcement, the restart prompt and its timing, the restart itself
// and the score it adds.
#include <allegro.h>
#include <gtest/gtest.h>

#include "mesa_apoio.h"
#include "reinica.h"

namespace {

// Plays the last steps of a hand against a prepared table and checks the flags, the scores and the
// pixels drawn. Cases build a finished hand with maoTerminada, set the trick results and the
// input, then run chama, which clears the canvas and makes one call to reinica. State carries over
// between calls: the first announces and sets fimDeMao, and a later one with Enter held restarts
// and adds the points. Cases that loop call prepara first, so that nothing is left from the
// previous round.
constexpr int J = RESULTADO_JOGADOR, C = RESULTADO_COMPUTADOR, E = RESULTADO_EMPATE, P = RESULTADO_PENDENTE;
const Cor BRANCO = rgb(255, 255, 255), VERMELHO = rgb(255, 0, 0);

class FimDaMao : public MesaTeste {
 protected:
  // A hand in its last trick: cards in the hands, on the table and in the panel.
  void maoTerminada() {
    const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
    daMao(humano, computador, LADO_JOGADOR);
    j.partida.rodada = 2;
    j.partida.mesaJogador[0] = j.jogador.mao[0];
    j.partida.mesaComputador[0] = j.computador.mao[0];
    // The two cards now lie on the table, so their hand slots are emptied; otherwise the same card
    // would be held in two places.
    j.jogador.mao[0] = j.computador.mao[0] = nullptr;
    j.partida.mesaJogador[0]->x = 560;
    j.partida.mesaJogador[0]->y = 25;
    j.partida.mesaComputador[0]->x = 670;
    j.partida.mesaComputador[0]->y = 25;
    j.partida.mesaComputador[0]->virada = 0;
    j.cartasNaMesa = 2;
  }
  // One call, in a pass whose look saw the input as the case left it.
  void chama() {
    observaPressao();
    // Wiping to a colour that is neither red nor white keeps text from an earlier call from being
    // found as if this one had drawn it.
    clear_to_color(buffer, makecol(51, 128, 51));
    reinica(&j.baralho, &j.jogador, &j.computador, &j.semente, &j.cartasNaMesa, &j.fimDeMao, &j.partida);
  }
};

// A null line means no text is expected there, but its absence is tested only when both are null.
struct CasoAnuncio {
  int jogadorCorreu, computadorCorreu, r0, r1, r2, valorMao;
  const char* linha1;  // at y 545
  const char* linha2;  // at y 560
  int pontosJogador, pontosComputador;
};

class Anuncio : public FimDaMao, public testing::WithParamInterface<CasoAnuncio> {};

TEST_P(Anuncio, TextosEQuemGanhaQuanto) {
  const CasoAnuncio caso = GetParam();
  maoTerminada();
  // Unequal, nonzero scores show both who gained and that points are added, not assigned: 4 and 6
  // with a hand worth 8 won by the computer give 4 and 14.
  j.partida.pontos[0] = 4;
  j.partida.pontos[1] = 6;
  j.partida.jogadorCorreu = caso.jogadorCorreu;
  j.partida.computadorCorreu = caso.computadorCorreu;
  j.partida.resultado[0] = caso.r0;
  j.partida.resultado[1] = caso.r1;
  j.partida.resultado[2] = caso.r2;
  j.partida.valorMao = caso.valorMao;
  chama();
  EXPECT_EQ(j.fimDeMao, 1);
  if (caso.linha1) {
    EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 545, caso.linha1, VERMELHO));
  }
  if (caso.linha2) {
    EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, caso.linha2, VERMELHO));
  }
  if (!caso.linha1 && !caso.linha2) {
    EXPECT_FALSE(temCor(buffer, 540, 530, 799, 599, VERMELHO));
  }
  EXPECT_EQ(j.partida.pontos[0], 4);  // nothing is scored before the restart
  EXPECT_EQ(j.partida.pontos[1], 6);
  // The first call ran without Enter and only announced; the restart is left to this second one.
  key[KEY_ENTER] = 1;
  chama();
  EXPECT_EQ(j.fimDeMao, 0);
  EXPECT_EQ(j.partida.pontos[0], caso.pontosJogador);
  EXPECT_EQ(j.partida.pontos[1], caso.pontosComputador);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Anuncio,
    testing::Values(
        CasoAnuncio{1, 0, P, P, P, 2, "Voce correu.", "Computador ganha 2 pontos", 4, 8},
        CasoAnuncio{1, 0, J, J, P, 8, "Voce correu.", "Computador ganha 8 pontos", 4, 14},
        CasoAnuncio{0, 1, C, P, P, 2, "O computador correu.", "Voce ganha 2 pontos", 6, 6},
        CasoAnuncio{0, 1, P, P, P, 4, "O computador correu.", "Voce ganha 4 pontos", 8, 6},
        CasoAnuncio{0, 0, J, E, P, 4, nullptr, "Voce ganha 4 pontos", 8, 6},
        CasoAnuncio{0, 0, E, E, C, 2, nullptr, "Computador ganha 2 pontos", 4, 8},
        CasoAnuncio{0, 0, C, J, E, 12, nullptr, "Computador ganha 12 pontos", 4, 18},
        CasoAnuncio{0, 0, E, E, E, 2, nullptr, nullptr, 4, 6},
        CasoAnuncio{0, 0, J, P, P, 2, nullptr, nullptr, 4, 6}));

TEST_F(FimDaMao, AvisoSoAparteDaSegundaChamadaOuDepoisDoCorreu) {
  struct Caso {
    int computadorCorreu, contadorPausa;
    int chamadasSemAviso;  // calls before the prompt shows
  };
  // When the computer ran, the counter's start and the silent calls add up to 60: from 0 the
  // prompt first shows on call 61, from 30 on call 31. Otherwise it shows on the second call.
  const Caso casos[] = {{0, 0, 1}, {1, 0, 60}, {1, 30, 30}};
  for (const Caso& caso : casos) {
    prepara();
    maoTerminada();
    j.partida.resultado[0] = j.partida.resultado[1] = J;
    j.partida.computadorCorreu = caso.computadorCorreu;
    j.partida.contadorPausa = caso.contadorPausa;
    for (int n = 1; n <= caso.chamadasSemAviso + 1; n++) {
      chama();
      const bool aviso = n > caso.chamadasSemAviso;
      EXPECT_EQ(bool(textoNaCor(buffer, calibri, 350, 290, "Aperte ENTER para reiniciar", BRANCO)), aviso) << n;
      if (aviso) {
        EXPECT_TRUE(textoNaCor(buffer, calibri, 350, 315, "ou clique com o BOTAO DIREITO ", BRANCO));
      }
      EXPECT_EQ(bool(textoNaCor(buffer, calibri, 370, 300, "Correu", BRANCO)), !aviso && caso.computadorCorreu == 1) << n;
      // The panel is there for both "Correu" and the prompt, so it is missing only on the first
      // call of a hand nobody ran from.
      const bool painel = painelEm(buffer, 290, 270);
      EXPECT_EQ(painel, aviso || caso.computadorCorreu == 1) << n;
    }
    EXPECT_EQ(j.fimDeMao, 1);
  }
}

TEST_F(FimDaMao, EnterBotaoDireitoOuNovaPartidaRecomecamAMao) {
  struct Caso {
    int enter, botoes, novaPartida;
    bool recomeca;
  };
  // mouse_b is a bit mask with the right button in bit 1: 2 and 3 restart the hand, while 1, the
  // left button alone, does not.
  const Caso casos[] = {{1, 0, 0, true}, {0, 2, 0, true}, {0, 3, 0, true},
                        {0, 1, 0, false}, {0, 0, 1, true}, {0, 0, 0, false}};
  for (const Caso& caso : casos) {
    prepara();
    maoTerminada();
    j.partida.resultado[0] = j.partida.resultado[1] = C;
    // A nonzero start also gives the later check for 0 something to prove.
    j.partida.contadorPausa = 80;
    j.partida.novaPartida = caso.novaPartida;
    key[KEY_ENTER] = caso.enter;
    mouse_b = caso.botoes;
    chama();
    EXPECT_EQ(j.fimDeMao, caso.recomeca ? 0 : 1);
    EXPECT_EQ(j.partida.pontos[LADO_COMPUTADOR], caso.recomeca ? 2 : 0);
    if (!caso.recomeca) continue;
    EXPECT_EQ(j.partida.contadorPausa, 0);
    EXPECT_EQ(j.partida.novaPartida, 0);
    EXPECT_EQ(j.partida.rodada, -1);
    EXPECT_EQ(j.cartasNaMesa, 0);
    EXPECT_EQ(j.baralho.embaralhado, 0);
    for (const Carta& carta : j.baralho.cartas) {
      EXPECT_EQ(carta.x, 10);
      EXPECT_EQ(carta.y, 250);
      EXPECT_EQ(carta.virada, 1);
    }
    for (int s = 0; s < 3; s++) EXPECT_EQ(j.jogador.mao[s], nullptr);
  }
}

TEST_F(FimDaMao, PedidosDeTrucoCaemPelaMetadeQuandoAMaoDeixaZeroAZero) {
  struct Caso {
    int r0, r1, r2;
    int depois[3];
  };
  // Halving drops the fraction, so 3, 1, 4 become 1, 0, 2. In the second row the player's win ends
  // the 0-0, and the requests stay whole.
  const Caso casos[] = {
      {E, E, E, {1, 0, 2}},  // nobody scores: still 0-0
      {J, J, P, {3, 1, 4}},
  };
  for (const Caso& caso : casos) {
    prepara();
    maoTerminada();
    j.partida.resultado[0] = caso.r0;
    j.partida.resultado[1] = caso.r1;
    j.partida.resultado[2] = caso.r2;
    const int antes[3] = {3, 1, 4};
    for (int s = 0; s < 3; s++) j.partida.trucosPedidos[s] = antes[s];
    key[KEY_ENTER] = 1;
    chama();
    for (int s = 0; s < 3; s++) EXPECT_EQ(j.partida.trucosPedidos[s], caso.depois[s]) << s;
  }
}

TEST_F(FimDaMao, NovaPartidaNoMeioDaMaoNaoPontuaEReduzOsPedidos) {
  maoTerminada();
  j.partida.rodada = 0;
  j.partida.resultado[0] = P;
  // These points must be gone before the restart looks at the score: only at 0-0 are the 5
  // requests halved to 2.
  j.partida.pontos[0] = 8;
  j.partida.trucosPedidos[0] = 5;
  j.partida.novaPartida = 1;
  passa();  // the pass's reset zeroes the scores first
  EXPECT_EQ(j.partida.pontos[0], 0);
  EXPECT_EQ(j.partida.pontos[1], 0);
  EXPECT_EQ(j.partida.trucosPedidos[0], 2);
  EXPECT_EQ(j.partida.novaPartida, 0);
}

}  // namespace
