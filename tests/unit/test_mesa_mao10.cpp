// The hand of 10: the notice, the human's question, the computer's decision, the value of 4
// and the penalty for a TRUCO called while a side has 10.
#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include "mesa_apoio.h"

namespace {

const Cor BRANCO = rgb(255, 255, 255), REALCE = rgb(71, 148, 71), VERMELHO = rgb(255, 0, 0),
          FELTRO = rgb(51, 128, 51);
constexpr int H = 600;

class MesaMaoDe10 : public MesaTeste {
 protected:
  void mao(int pontosJogador, int pontosComputador, int vez) {
    const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
    daMao(humano, computador, vez);
    j.partida.pontos[0] = pontosJogador;
    j.partida.pontos[1] = pontosComputador;
  }
  // The computer at 10 decides with `decisao`; on its turn in a trick it plays its first card.
  void computadorDecide(int decisao) {
    roteiro.acao = [decisao](Computador* c, Partida* p, int jogadas) {
      if (p->pontos[1] == 10 && p->maoDe10 == MAO10_INDEFINIDA)
        p->maoDe10 = decisao;
      else
        jogaPrimeiraCarta(c, p, jogadas);
    };
  }
};

TEST_F(MesaMaoDe10, AvisoTrintaPassesDepoisAPerguntaEAPrimeiraRodadaEspera) {
  mao(10, 6, LADO_COMPUTADOR);
  for (int n = 1; n <= 30; n++) {
    passa();
    ASSERT_TRUE(roteiro.jogadas.empty()) << n;
  }
  EXPECT_TRUE(textoNaCor(buffer, calibri, 370, 300, "Esta na mao de 10", BRANCO));
  mouse_x = 381;  // on SIM, with the pointer's sprite below its text
  mouse_y = 358;
  passa(5);
  EXPECT_TRUE(roteiro.jogadas.empty());
  EXPECT_EQ(j.partida.maoDe10, MAO10_INDEFINIDA);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 370, 300, "Deseja jogar?", BRANCO));
  EXPECT_TRUE(textoNaCor(buffer, font, 400, 348, "SIM", REALCE));
  EXPECT_TRUE(textoNaCor(buffer, font, 500, 348, "NAO", BRANCO));
}

struct CasoResposta {
  int x, y;
  int regras;
  int maoDe10, jogadorCorreu, fimDeMao;
};

class RespostaMesaMaoDe10 : public MesaMaoDe10, public testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostaMesaMaoDe10, SimENaoAgemNoPasseEmQueOBotaoEstaApertado) {
  const CasoResposta caso = GetParam();
  mao(10, 6, LADO_COMPUTADOR);
  j.partida.contadorPausa = 30;
  j.partida.mostrarRegras = caso.regras;  // the answers do not look at the rules overlay
  apertaEsquerdo(caso.x, caso.y);
  passa();
  EXPECT_EQ(j.partida.maoDe10, caso.maoDe10) << caso.x << "," << caso.y;
  EXPECT_EQ(j.partida.jogadorCorreu, caso.jogadorCorreu);
  EXPECT_EQ(j.fimDeMao, caso.fimDeMao);
  const bool respondeu = caso.maoDe10 != MAO10_INDEFINIDA || caso.jogadorCorreu;
  EXPECT_EQ(j.partida.contadorPausa, respondeu ? 0 : 30);
  if (caso.maoDe10 == MAO10_JOGADOR_JOGA) {
    // The first trick starts in that very pass, and the hand is worth 4.
    EXPECT_EQ(roteiro.jogadas, std::vector<int>{0});
    EXPECT_EQ(j.partida.valorMao, 4);
    soltaEntrada();
    passa();
    if (!caso.regras) {
      EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Voce aceitou jogar", VERMELHO));
    }
  } else {
    EXPECT_TRUE(roteiro.jogadas.empty());
    EXPECT_EQ(j.partida.valorMao, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zonas, RespostaMesaMaoDe10,
    testing::Values(CasoResposta{381, 331, 0, MAO10_JOGADOR_JOGA, 0, 0},
                    CasoResposta{449, 359, 0, MAO10_JOGADOR_JOGA, 0, 0},
                    CasoResposta{420, 345, 1, MAO10_JOGADOR_JOGA, 0, 0},
                    CasoResposta{380, 345, 0, MAO10_INDEFINIDA, 0, 0},
                    CasoResposta{450, 345, 0, MAO10_INDEFINIDA, 0, 0},
                    CasoResposta{400, 330, 0, MAO10_INDEFINIDA, 0, 0},
                    CasoResposta{400, 360, 0, MAO10_INDEFINIDA, 0, 0},
                    CasoResposta{471, 331, 0, MAO10_INDEFINIDA, 1, 1},
                    CasoResposta{539, 359, 0, MAO10_INDEFINIDA, 1, 1},
                    CasoResposta{500, 345, 1, MAO10_INDEFINIDA, 1, 1},
                    CasoResposta{540, 345, 0, MAO10_INDEFINIDA, 0, 0}));

TEST_F(MesaMaoDe10, NaoEntregaDoisPontosAoComputador) {
  mao(10, 6, LADO_JOGADOR);
  j.partida.contadorPausa = 30;
  apertaEsquerdo(500, 345);
  passa();
  soltaEntrada();
  passa(2);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 545, "Voce correu.", VERMELHO));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Computador ganha 2 pontos", VERMELHO));
  key[KEY_ENTER] = 1;
  passa();
  EXPECT_EQ(j.partida.pontos[0], 10);
  EXPECT_EQ(j.partida.pontos[1], 8);
}

TEST_F(MesaMaoDe10, ComputadorRecusaECorreuFicaTrintaPassesAntesDoAviso) {
  mao(4, 10, LADO_JOGADOR);
  computadorDecide(MAO10_COMPUTADOR_CORRE);
  passa(31);
  EXPECT_EQ(roteiro.jogadas.size(), 1u);
  EXPECT_EQ(j.partida.computadorCorreu, 1);
  EXPECT_EQ(j.fimDeMao, 1);
  EXPECT_EQ(j.partida.contadorPausa, 30);
  int correu = 0;
  while (!textoNaCor(buffer, calibri, 350, 290, "Aperte ENTER para reiniciar", BRANCO) && correu < 100) {
    passa();
    if (textoNaCor(buffer, calibri, 370, 300, "Correu", BRANCO)) correu++;
  }
  EXPECT_EQ(correu, 30);
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 545, "O computador correu.", VERMELHO));
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Voce ganha 2 pontos", VERMELHO));
  mouse_b = 2;
  passa();
  EXPECT_EQ(j.partida.pontos[0], 6);
  EXPECT_EQ(j.partida.pontos[1], 10);
}

TEST_F(MesaMaoDe10, ComputadorJogaAMaoQueValeQuatro) {
  mao(4, 10, LADO_JOGADOR);
  computadorDecide(MAO10_COMPUTADOR_JOGA);
  passa(31);
  EXPECT_EQ(j.partida.maoDe10, MAO10_COMPUTADOR_JOGA);
  EXPECT_EQ(j.partida.contadorPausa, 0);
  EXPECT_EQ(j.partida.valorMao, 4);
  passa();
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Computador aceitou jogar", VERMELHO));
  // The computer loses the hand: the human gains 4.
  j.partida.resultado[0] = j.partida.resultado[1] = RESULTADO_JOGADOR;
  j.fimDeMao = 1;
  key[KEY_ENTER] = 1;
  passa();
  EXPECT_EQ(j.partida.pontos[0], 8);
  EXPECT_EQ(j.partida.pontos[1], 10);
}

TEST_F(MesaMaoDe10, AmbosNoDezJogamSemPerguntaPorQuatro) {
  mao(10, 10, LADO_JOGADOR);
  passa(31);
  EXPECT_EQ(j.partida.maoDe10, MAO10_AMBOS);
  EXPECT_EQ(j.partida.contadorPausa, 30);
  EXPECT_EQ(j.partida.valorMao, 4);
  EXPECT_TRUE(roteiro.jogadas.empty());
  EXPECT_FALSE(textoNaCor(buffer, calibri, 370, 300, "Deseja jogar?", BRANCO));
}

struct CasoPenalidade {
  const char* nome;
  int pontosJogador, pontosComputador, maoDe10, contadorPausa;
  int ladoDaEscada;  // contadorAnimacao left by the side that ended the hand
  int pontosDepois[2], jogosDoComputador;  // after the restart: 14 points make a jogo
};

class PenalidadeDoJogador : public MesaMaoDe10, public testing::WithParamInterface<CasoPenalidade> {};

TEST_P(PenalidadeDoJogador, TrucoNaMesaMaoDe10DaQuatroAoComputadorDepoisDoOk) {
  const CasoPenalidade caso = GetParam();
  mao(caso.pontosJogador, caso.pontosComputador, LADO_JOGADOR);
  j.partida.maoDe10 = caso.maoDe10;
  j.partida.contadorPausa = caso.contadorPausa;
  struct Modal {
    int voltas = 0;
    bool soOAviso = false, textos = false, okApagado = false, okRealcado = false, naTela = false;
  };
  static Modal modal;
  modal = Modal{};
  gravador.aoEsperar = [](GravadorPlataforma&) {
    switch (++modal.voltas) {
      case 1:
        // Felt and stripes only: no score band, no cards.
        modal.soOAviso = corEm(buffer, 5, 45) == FELTRO && corEm(buffer, 245, 520) == FELTRO &&
                         corEm(buffer, 245, 521) == rgb(56, 133, 56);
        modal.textos = textoNaCor(buffer, calibri, 350, 300, "VOCE TRUCOU NA MAO DE 10", BRANCO) &&
                       textoNaCor(buffer, calibri, 350, 320, "4 PONTOS PARA O COMPUTADOR.", BRANCO);
        modal.naTela = corEm(screen, 5, 45) == FELTRO;
        apertaEsquerdo(370, 350);  // just left of OK
        break;
      case 2:
        modal.okApagado = textoNaCor(buffer, font, 450, 348, "OK", BRANCO);
        apertaEsquerdo(371, 341);
        break;
      case 3:
        modal.okRealcado = textoNaCor(buffer, font, 450, 348, "OK", REALCE);
        soltaEntrada();
        break;
    }
  };
  apertaEsquerdo(100, H - 140);  // PEDIR TRUCO
  passa();
  EXPECT_EQ(modal.voltas, 4) << caso.nome;  // three turns of the notice, then the pass's own wait
  EXPECT_TRUE(modal.soOAviso) << caso.nome;
  EXPECT_TRUE(modal.textos) << caso.nome;
  EXPECT_TRUE(modal.okApagado) << caso.nome;
  EXPECT_TRUE(modal.okRealcado) << caso.nome;
  EXPECT_TRUE(modal.naTela) << caso.nome;
  ASSERT_EQ(gravador.sons.size(), 1u);
  EXPECT_EQ(gravador.sons[0].amostra, erro);
  EXPECT_EQ(gravador.sons[0].volume, 150);
  EXPECT_EQ(gravador.sons[0].frequencia, 1000);
  EXPECT_EQ(j.fimDeMao, 1);
  EXPECT_EQ(j.partida.resultado[0], RESULTADO_COMPUTADOR);
  EXPECT_EQ(j.partida.resultado[1], RESULTADO_COMPUTADOR);
  EXPECT_EQ(j.partida.valorMao, 4);
  EXPECT_EQ(j.contadorAnimacao, caso.ladoDaEscada);
  EXPECT_TRUE(roteiro.jogadas.empty());  // the computer never answers it
  gravador.aoEsperar = nullptr;
  passa(12);  // the press on PEDIR TRUCO reset the counter that the end of the hand waits for
  EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Computador ganha 4 pontos", VERMELHO));
  key[KEY_ENTER] = 1;
  passa();
  EXPECT_EQ(j.partida.pontos[0], caso.pontosDepois[0]);
  EXPECT_EQ(j.partida.pontos[1], caso.pontosDepois[1]);
  EXPECT_EQ(j.partida.jogos[1], caso.jogosDoComputador);
}

INSTANTIATE_TEST_SUITE_P(
    Momentos, PenalidadeDoJogador,
    testing::Values(CasoPenalidade{"durante o aviso", 10, 6, MAO10_INDEFINIDA, 5, 1, {10, 10}, 0},
                    CasoPenalidade{"durante a pergunta", 10, 6, MAO10_INDEFINIDA, 30, 1, {10, 10}, 0},
                    CasoPenalidade{"mao de 10 aceita", 10, 6, MAO10_JOGADOR_JOGA, 0, 1, {10, 10}, 0},
                    CasoPenalidade{"so o computador no 10", 4, 10, MAO10_COMPUTADOR_JOGA, 0, 2, {0, 0}, 1},
                    CasoPenalidade{"os dois no 10", 10, 10, MAO10_AMBOS, 30, 1, {0, 0}, 1}));

// A press begun on the felt and slid onto an answer does not answer; a fresh press there does.
TEST_F(MesaMaoDe10, RespostaSoParaPressaoQueComecouNela) {
  for (auto [x, y] : {std::pair{420, 345}, std::pair{500, 345}}) {
    prepara();
    mao(10, 6, LADO_COMPUTADOR);
    j.partida.contadorPausa = 30;
    apertaEsquerdo(700, 300);
    arrastaPara(x, y);
    passa(3);
    EXPECT_EQ(j.partida.maoDe10, MAO10_INDEFINIDA) << x;
    EXPECT_EQ(j.fimDeMao, 0) << x;
    apertaEsquerdo(x, y);
    passa();
    EXPECT_TRUE(j.partida.maoDe10 == MAO10_JOGADOR_JOGA || j.fimDeMao == 1) << x;
  }
}

// The press on PEDIR TRUCO that opened the notice, slid onto its OK, does not close it; the
// next press on OK does.
TEST_F(MesaMaoDe10, OkDoAvisoNaoAceitaAPressaoQueTrucou) {
  mao(10, 6, LADO_JOGADOR);
  j.partida.maoDe10 = MAO10_JOGADOR_JOGA;
  static int voltas;
  voltas = 0;
  gravador.aoEsperar = [](GravadorPlataforma&) {
    switch (++voltas) {
      case 1: arrastaPara(450, 350); break;
      case 4: apertaEsquerdo(450, 350); break;
      case 5: soltaEntrada(); break;
    }
  };
  apertaEsquerdo(100, H - 140);  // PEDIR TRUCO
  passa();
  gravador.aoEsperar = nullptr;
  EXPECT_EQ(voltas, 6);  // five turns of the notice, then the pass's own wait
  EXPECT_EQ(j.fimDeMao, 1);
}

// The notice waits for its OK alone, but a signal or the close button gets the game out of it:
// the pass completes and the main loop stops.
class PedidoDeFim : public MesaMaoDe10, public testing::WithParamInterface<std::atomic<int>*> {
 protected:
  static inline std::atomic<int>* bandeira = nullptr;
};

TEST_P(PedidoDeFim, SaiDoAvisoSemOk) {
  bandeira = GetParam();
  mao(10, 6, LADO_JOGADOR);
  j.partida.maoDe10 = MAO10_JOGADOR_JOGA;
  gravador.aoEsperar = [](GravadorPlataforma&) { *bandeira = bandeira == &sinalRecebido ? SIGTERM : 1; };
  apertaEsquerdo(100, H - 140);  // PEDIR TRUCO
  passa();
  gravador.aoEsperar = nullptr;
  const bool continua = continuaLaco(&j);
  *bandeira = 0;
  EXPECT_EQ(gravador.esperas.size(), 2u);  // one turn of the notice, then the pass's own wait
  EXPECT_FALSE(continua);
}

INSTANTIATE_TEST_SUITE_P(SinalOuFechar, PedidoDeFim, testing::Values(&sinalRecebido, &fechamentoPedido));

TEST_F(MesaMaoDe10, TrucoDoComputadorNaMesaMaoDe10DaQuatroAoJogador) {
  struct Caso {
    int pontosJogador, pontosComputador, maoDe10;
    int pontosDepois, jogosDepois;  // the human's, after the restart and the ladder
  };
  const Caso casos[] = {{4, 10, MAO10_COMPUTADOR_JOGA, 8, 0}, {10, 6, MAO10_JOGADOR_JOGA, 0, 1}};
  for (const Caso& caso : casos) {
    prepara();
    mao(caso.pontosJogador, caso.pontosComputador, LADO_COMPUTADOR);
    j.partida.maoDe10 = caso.maoDe10;
    roteiro.acao = [](Computador*, Partida* p, int) { p->truco = PEDIDO_PELO_COMPUTADOR; };
    static bool aviso;
    aviso = false;
    gravador.aoEsperar = [](GravadorPlataforma& g) {
      if (g.esperas.back() == 250 * 15)
        aviso = textoNaCor(screen, font, 370, 300, "IXI, TRUQUEI NA MAO DE 10", BRANCO) &&
                textoNaCor(screen, font, 370, 330, "GANHOU 4 PONTOS.", BRANCO);
    };
    passa();
    EXPECT_EQ(esperasLongas(), std::vector<int>{250 * 15});
    EXPECT_TRUE(aviso);
    EXPECT_EQ(j.fimDeMao, 1);
    EXPECT_EQ(j.partida.resultado[0], RESULTADO_JOGADOR);
    EXPECT_EQ(j.partida.resultado[1], RESULTADO_JOGADOR);
    EXPECT_EQ(j.partida.valorMao, 4);
    gravador.aoEsperar = nullptr;
    passa(2);
    EXPECT_TRUE(textoNaCor(buffer, calibri, 565, 560, "Voce ganha 4 pontos", VERMELHO));
    key[KEY_ENTER] = 1;
    passa();
    EXPECT_EQ(j.partida.pontos[0], caso.pontosDepois);
    EXPECT_EQ(j.partida.jogos[0], caso.jogosDepois);
  }
}

}  // namespace
