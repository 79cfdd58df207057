// Once a screen has been shown, its later passes make and free no bitmap and no sprite: the
// outlined texts are drawn from what the first pass kept.
#include <gtest/gtest.h>

#include "config.h"
#include "configuracoes.h"
#include "mesa_apoio.h"
#include "partida.h"
#include "pressao.h"
#include "texto.h"

namespace {

// Bitmaps made and freed while `passos` runs.
template <typename Passos>
ContagemBitmaps contaEm(Passos passos) {
  const ContagemBitmaps antes = contagemBitmaps();
  passos();
  const ContagemBitmaps depois = contagemBitmaps();
  ContagemBitmaps n;
  n.criados = depois.criados - antes.criados;
  n.destruidos = depois.destruidos - antes.destruidos;
  return n;
}

struct CasoPartida {
  const char* nome;
  bool maoDada;  // the cards already in the hands, the first trick about to start
  void (*prepara)(Jogo*);
};

// The deal under way; a trick with the human's TRUCO accepted and points on the band (the status
// line); a hand the human ran from, waiting for its restart (the hand's result).
const CasoPartida kPartidas[] = {
    {"distribuindo", false, [](Jogo*) {}},
    {"trucada", true,
     [](Jogo* j) {
       j->partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
       j->partida.pontos[LADO_JOGADOR] = 7;
       j->partida.pontos[LADO_COMPUTADOR] = 10;
     }},
    {"fim de mao", true,
     [](Jogo* j) {
       j->partida.jogadorCorreu = 1;
       j->fimDeMao = 1;
       j->contador = 11;
     }},
};

// Each starts with nothing kept, as the game does: the first pass then makes what it needs.
class PassoSemBitmaps : public MesaTeste {};

TEST_F(PassoSemBitmaps, SegundoPassoDaPartida) {
  const int humano[3] = {0, 1, 2}, computador[3] = {3, 4, 5};
  for (const CasoPartida& c : kPartidas) {
    SCOPED_TRACE(c.nome);
    prepara();
    if (c.maoDada) daMao(humano, computador, LADO_JOGADOR);
    c.prepara(&j);
    esqueceTextos();
    EXPECT_GT(contaEm([&] { passa(); }).criados, 0);
    const ContagemBitmaps n = contaEm([&] { passa(); });
    EXPECT_EQ(n.criados, 0);
    EXPECT_EQ(n.destruidos, 0);
  }
}

// The menu with the opponent's panel open: the taunt and INICIAR are outlined.
TEST_F(MenuTeste, SegundoPassoDoPainelSemBitmaps) {
  j.contadorAnimacao = 501;
  j.config.alturaPainel = 352;
  mouse_x = 600;
  mouse_y = 100;
  esqueceTextos();
  EXPECT_GT(contaEm([&] { passo(&j); }).criados, 0);
  const ContagemBitmaps n = contaEm([&] { passo(&j); });
  EXPECT_EQ(n.criados, 0);
  EXPECT_EQ(n.destruidos, 0);
}

// The settings' speed row, its delay changed by MAIS and MENOS: each value, once shown, is drawn
// again without a new bitmap, and so is the row's outlined CALCULAR.
class VelocidadeSemBitmaps : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    zeraPartida(&partida);
    partida.mostrarConfiguracoes = 1;
    cfg.opcaoAberta = OPCAO_VELOCIDADE;
    cfg.larguraBarra = 320;
    esqueceTextos();
  }
  void passa() {
    observaPressao();
    configuracoes(&partida, &cfg, &contador);
    contador++;
  }
  // MAIS pressed and released, then MENOS: the delay goes one up and comes back.
  void sobeEDesce() {
    apertaEsquerdo(411, 261);
    passa();
    EXPECT_EQ(t, 16);
    solta(5, 5);
    passa();
    apertaEsquerdo(461, 261);
    passa();
    EXPECT_EQ(t, 15);
    solta(5, 5);
    passa();
  }
  Partida partida{};
  Config cfg{};
  int contador = 21;
};

TEST_F(VelocidadeSemBitmaps, SegundoPassoEMaisEMenos) {
  EXPECT_GT(contaEm([&] { passa(); }).criados, 0);
  ContagemBitmaps n = contaEm([&] { passa(); });
  EXPECT_EQ(n.criados, 0);
  EXPECT_EQ(n.destruidos, 0);
  sobeEDesce();
  n = contaEm([&] { sobeEDesce(); });
  EXPECT_EQ(n.criados, 0);
  EXPECT_EQ(n.destruidos, 0);
}

}  // namespace
