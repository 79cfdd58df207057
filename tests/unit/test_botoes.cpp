// The in-match buttons (call row, CORRER, REGRAS, MENU), their press edge and the rules overlay.
#include <allegro.h>
#include <gtest/gtest.h>

#include "botoes.h"
#include "mesa_apoio.h"

namespace {

constexpr int H = 600;
constexpr int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, AJ = PEDIDO_ACEITO_PELO_JOGADOR,
              PJ = PEDIDO_PELO_JOGADOR, PC = PEDIDO_PELO_COMPUTADOR;
const Cor BRANCO = rgb(255, 255, 255), PRETO = rgb(0, 0, 0);

class BotoesDaPartida : public MesaTeste {
 protected:
  // One pass of the buttons, after the look at its top.
  void chama() {
    observaPressao();
    desenhaSemOlhar();
  }
  // The buttons of a pass whose look was taken already.
  void desenhaSemOlhar() {
    clear_to_color(buffer, makecol(51, 128, 51));
    desenhaBotoes(&j.partida, &j.contador, &j.fimDeMao, &j.jogando, &j.config, &j.torneio, &j.contadorAnimacao);
  }
  // Nothing is drawn on the call row's plate.
  bool linhaVazia() { return spriteEm(buffer, imagem(IMG_BOTAO), 20, H - 152); }
};

struct Rotulo {
  const char* texto;  // null: none
  int x;
  bool branco;
};

struct CasoPedido {
  const char* nome;
  int truco, seis, nove, vez, rodada, contador;
  bool naLinha, esquerdo;
  Rotulo rotulos[2];  // what the row shows, in drawing order
  int trucoDepois, seisDepois, noveDepois, vezDepois, contadorDepois;
};

class LinhaDePedidos : public BotoesDaPartida, public testing::WithParamInterface<CasoPedido> {};

TEST_P(LinhaDePedidos, RotuloECorPorEstadoEEfeitoDaPressao) {
  const CasoPedido caso = GetParam();
  j.partida.truco = caso.truco;
  j.partida.seis = caso.seis;
  j.partida.nove = caso.nove;
  j.partida.vez = caso.vez;
  j.partida.rodada = caso.rodada;
  j.partida.trucosPedidos[0] = 2;
  j.contador = caso.contador;
  const int x = caso.naLinha ? 100 : 300, y = caso.naLinha ? H - 140 : 300;
  if (caso.esquerdo)
    apertaEsquerdo(x, y);
  else
    soltaEntrada(x, y);
  chama();
  if (!caso.rotulos[0].texto) {
    EXPECT_TRUE(linhaVazia());
  }
  for (const Rotulo& r : caso.rotulos) {
    if (!r.texto) continue;
    EXPECT_FALSE(linhaVazia());
    EXPECT_TRUE(textoNaCor(buffer, font, r.x, H - 144, r.texto, r.branco ? BRANCO : PRETO)) << r.texto;
  }
  EXPECT_EQ(j.partida.truco, caso.trucoDepois);
  EXPECT_EQ(j.partida.seis, caso.seisDepois);
  EXPECT_EQ(j.partida.nove, caso.noveDepois);
  EXPECT_EQ(j.partida.vez, caso.vezDepois);
  EXPECT_EQ(j.contador, caso.contadorDepois);
  const bool pediuTruco = caso.truco == N && caso.trucoDepois == PJ;
  EXPECT_EQ(j.partida.trucosPedidos[0], pediuTruco ? 3 : 2);
}

constexpr Rotulo SEM = {nullptr, 0, false};

INSTANTIATE_TEST_SUITE_P(
    Estados, LinhaDePedidos,
    testing::Values(
        CasoPedido{"pede truco", N, N, N, 0, 0, 12, true, true, {{"PEDIR TRUCO", 40, true}, SEM}, PJ, N, N, 1, 0},
        CasoPedido{"truco na distribuicao", N, N, N, 0, -1, 12, true, true, {{"PEDIR TRUCO", 40, false}, SEM}, N, N, N,
                   0, 0},
        CasoPedido{"truco na vez do computador", N, N, N, 1, 0, 12, true, true, {{"PEDIR TRUCO", 40, false}, SEM}, N, N,
                   N, 1, 0},
        CasoPedido{"truco com o botao preso", N, N, N, 0, 0, 5, true, true, {{"PEDIR TRUCO", 40, true}, SEM}, N, N, N, 0,
                   0},
        CasoPedido{"truco fora da linha", N, N, N, 0, 0, 12, false, false, {{"PEDIR TRUCO", 40, false}, SEM}, N, N, N, 0,
                   12},
        CasoPedido{"aceitar seis cedo demais", AC, PC, N, 0, 0, 15, true, true, {SEM, SEM}, AC, PC, N, 0, 0},
        // The NOVE row then sees the state the SEIS row has just left, out of the human's turn,
        // and draws its black label last.
        CasoPedido{"aceita seis", AC, PC, N, 0, 0, 21, true, true, {{"PEDIR NOVE", 45, false}, SEM}, AC, AJ, N, 1, 0},
        CasoPedido{"seis do computador fora da linha", AC, PC, N, 0, 0, 15, false, false,
                   {{"ACEITAR SEIS", 40, false}, SEM}, AC, PC, N, 0, 15},
        CasoPedido{"pede seis", AJ, N, N, 0, 0, 12, true, true, {{"PEDIR SEIS", 45, true}, SEM}, AJ, PJ, N, 1, 0},
        CasoPedido{"seis com o botao preso", AJ, N, N, 0, 0, 1, true, true, {SEM, SEM}, AJ, N, N, 0, 0},
        CasoPedido{"seis ao soltar", AJ, N, N, 0, 0, 12, true, false, {{"PEDIR SEIS", 45, true}, SEM}, AJ, N, N, 0, 12},
        CasoPedido{"aceita truco", PC, N, N, 0, 0, 12, true, true, {{"ACEITAR TRUCO", 40, true}, SEM}, AJ, N, N, 1, 0},
        CasoPedido{"aceitar truco com o botao preso", PC, N, N, 0, 0, 3, true, true, {{"ACEITAR TRUCO", 40, true}, SEM},
                   PC, N, N, 0, 0},
        CasoPedido{"pede nove", AC, AJ, N, 0, 0, 12, true, true, {{"PEDIR NOVE", 45, true}, SEM}, AC, AJ, PJ, 1, 0},
        CasoPedido{"aceita nove", AJ, AC, PC, 0, 0, 12, true, true, {{"ACEITAR NOVE", 40, true}, SEM}, AJ, AC, AJ, 1, 0},
        CasoPedido{"nove do computador fora da linha", AJ, AC, PC, 0, 0, 12, false, false,
                   {{"ACEITAR NOVE", 40, false}, SEM}, AJ, AC, PC, 0, 12},
        CasoPedido{"nove pendente em outro estado, fora da linha", AC, AC, PC, 0, 0, 12, false, false, {SEM, SEM}, AC,
                   AC, PC, 0, 12},
        CasoPedido{"truco aceito sem aumento", AC, N, N, 0, 0, 12, true, true, {SEM, SEM}, AC, N, N, 0, 0},
        CasoPedido{"seis aceito pelo computador", AJ, AC, N, 0, 0, 12, true, true, {SEM, SEM}, AJ, AC, N, 0, 0},
        CasoPedido{"truco do jogador esperando", PJ, N, N, 0, 0, 12, true, true, {SEM, SEM}, PJ, N, N, 0, 0},
        CasoPedido{"truco do jogador esperando, fora da linha", PJ, N, N, 1, 0, 12, false, false, {SEM, SEM}, PJ, N, N, 1,
                   12},
        CasoPedido{"depois do nove", AJ, AC, AJ, 0, 2, 12, true, true, {SEM, SEM}, AJ, AC, AJ, 0, 0}));

struct CasoBordaPressao {
  bool esquerdo;
  int antes, depois;
};

TEST_F(BotoesDaPartida, BordaDePressaoNoFimDeCadaChamada) {
  const CasoBordaPressao casos[] = {{false, 0, 11}, {false, 10, 11}, {false, 11, 11}, {false, 50, 50},
                                    {true, 50, 0},  {true, 5, 0}};
  for (const CasoBordaPressao& caso : casos) {
    j.partida.truco = PJ;  // nothing on the call row
    j.contador = caso.antes;
    mouse_x = 400;
    mouse_y = 300;
    mouse_b = caso.esquerdo ? 1 : 0;
    chama();
    EXPECT_EQ(j.contador, caso.depois) << caso.esquerdo << " " << caso.antes;
  }
}

TEST_F(BotoesDaPartida, CorrerNaoEsperaOContadorMasPrecisaDaMaoDistribuida) {
  struct Caso {
    int rodada, vez, fimDeMao;
    int x, y;
    bool rotuloBranco;
    int correu;
  };
  const Caso casos[] = {
      {-1, 0, 0, 100, H - 110, true, 0},  // during the deal: white and inert
      {1, 1, 0, 100, H - 110, true, 1},   // the computer's turn does not matter
      {0, 0, 0, 152, H - 121, true, 1},   // the zone's inclusive right edge
      {0, 0, 0, 153, H - 110, false, 0},
      {0, 0, 0, 100, H - 122, false, 0},  // top and bottom edges are outside
      {0, 0, 0, 100, H - 100, false, 0},
  };
  for (const Caso& caso : casos) {
    prepara();
    j.partida.rodada = caso.rodada;
    j.partida.vez = caso.vez;
    j.contador = 0;
    apertaEsquerdo(caso.x, caso.y);
    chama();
    EXPECT_TRUE(textoNaCor(buffer, font, 65, H - 114, "CORRER", caso.rotuloBranco ? BRANCO : PRETO));
    EXPECT_EQ(j.partida.jogadorCorreu, caso.correu) << caso.x << "," << caso.y;
    EXPECT_EQ(j.fimDeMao, caso.correu);
  }
}

// MENU answers on its plate, 20 < x <= 152, h - 62 < y < h - 40, like the three buttons above it;
// its label sits further in, but the felt right of and below the plate is no button.
TEST_F(BotoesDaPartida, MenuRespondeNaSuaPlacaEZeraOTorneio) {
  struct Caso {
    int x, y, contador;
    bool naZona;
    int saiu;
  };
  const Caso casos[] = {
      {40, H - 51, 12, true, 1},  // the plate's left part, left of its label
      {21, H - 61, 12, true, 1},
      {152, H - 41, 12, true, 1},
      {20, H - 50, 12, false, 0},  // the left and top edges are out, the right one is in
      {100, H - 62, 12, false, 0},
      {100, H - 40, 12, false, 0},
      {153, H - 50, 12, false, 0},
      {185, H - 37, 12, false, 0},  // the bare felt right of and below the plate
      {160, H - 50, 12, false, 0},
      {100, H - 45, 10, true, 0},
  };
  for (const Caso& caso : casos) {
    prepara();
    j.partida.modoTorneio = 1;
    j.torneio.estado = TORNEIO_SEMIFINAL;
    j.torneio.animacao = ANIMACAO_SORTEADO;
    j.config.iniciar = 1;
    j.contadorAnimacao = 2;
    j.contador = caso.contador;
    apertaEsquerdo(caso.x, caso.y);
    chama();
    EXPECT_TRUE(textoNaCor(buffer, font, 70, H - 54, "MENU", caso.naZona ? BRANCO : PRETO));
    EXPECT_EQ(j.jogando, caso.saiu ? 0 : 1) << caso.x << "," << caso.y;
    EXPECT_EQ(j.partida.novaPartida, caso.saiu);
    EXPECT_EQ(j.config.iniciar, caso.saiu ? 0 : 1);
    EXPECT_EQ(j.partida.modoTorneio, caso.saiu ? 0 : 1);
    EXPECT_EQ(j.torneio.animacao, caso.saiu ? ANIMACAO_NENHUMA : ANIMACAO_SORTEADO);
    EXPECT_EQ(j.torneio.estado, caso.saiu ? TORNEIO_SORTEIO : TORNEIO_SEMIFINAL);
    EXPECT_EQ(j.contadorAnimacao, caso.saiu ? 0 : 2);
    EXPECT_EQ(j.contador, 0);  // the press edge of the held button
  }
}

TEST_F(BotoesDaPartida, RegrasAlternaOPainelEFecharPorEleGuardaARolagem) {
  j.contador = 12;
  j.partida.rolagemRegras = 300;
  apertaEsquerdo(100, H - 80);
  chama();
  EXPECT_EQ(j.partida.mostrarRegras, 1);
  EXPECT_TRUE(textoNaCor(buffer, font, 65, H - 84, "REGRAS", BRANCO));
  chama();  // held: the press edge keeps it from toggling again
  EXPECT_EQ(j.partida.mostrarRegras, 1);
  j.contador = 12;
  chama();  // and so does the press itself, whatever contador says
  EXPECT_EQ(j.partida.mostrarRegras, 1);
  apertaEsquerdo(100, H - 80);
  j.contador = 12;
  chama();
  EXPECT_EQ(j.partida.mostrarRegras, 0);
  EXPECT_EQ(j.partida.rolagemRegras, 300);
  // While the hand is over the button is dead.
  apertaEsquerdo(100, H - 80);
  j.contador = 12;
  j.fimDeMao = 1;
  chama();
  EXPECT_EQ(j.partida.mostrarRegras, 0);
  EXPECT_TRUE(textoNaCor(buffer, font, 65, H - 84, "REGRAS", PRETO));
}

TEST_F(BotoesDaPartida, PainelDeRegrasMostraAPaginaPelaRolagem) {
  j.partida.mostrarRegras = 1;
  j.partida.rolagemRegras = 400;
  chama();
  BITMAP* pagina = imagem(IMG_REGRAS);
  const int pontos[][2] = {{10, 10}, {250, 300}, {499, 549}};
  for (const auto& p : pontos)
    EXPECT_EQ(corEm(buffer, 160 + p[0], 30 + p[1]), corEm(pagina, p[0], 400 + p[1])) << p[0] << "," << p[1];
}

TEST_F(BotoesDaPartida, SetasRolamDeCincoEmCincoEntreCincoEOitocentosECinco) {
  j.partida.mostrarRegras = 1;
  j.partida.rolagemRegras = 0;
  apertaEsquerdo(630, 571);
  std::vector<int> visto;
  for (int n = 0; n < 170; n++) {
    chama();
    visto.push_back(j.partida.rolagemRegras);
  }
  EXPECT_EQ(visto[0], 5);
  EXPECT_EQ(visto[159], 800);
  EXPECT_EQ(visto[160], 805);
  EXPECT_EQ(visto[169], 805);
  apertaEsquerdo(630, 51);
  visto.clear();
  for (int n = 0; n < 170; n++) {
    chama();
    visto.push_back(j.partida.rolagemRegras);
  }
  EXPECT_EQ(visto[0], 800);
  EXPECT_EQ(visto[159], 5);
  EXPECT_EQ(visto[169], 5);
  // Outside the arrows' zones nothing scrolls.
  const int fora[][2] = {{610, 60}, {647, 60}, {630, 50}, {630, 102}, {630, 520}, {630, 572}};
  for (const auto& p : fora) {
    j.partida.rolagemRegras = 400;
    apertaEsquerdo(p[0], p[1]);
    chama();
    EXPECT_EQ(j.partida.rolagemRegras, 400) << p[0] << "," << p[1];
  }
}

// A press begun on the felt and slid onto a button does nothing there, even with contador above
// 10; a fresh press on the button acts.
TEST_F(BotoesDaPartida, PressaoAgeSoNoBotaoOndeComecou) {
  struct Caso {
    const char* nome;
    int x, y;
    int mostrarRegras, rolagemRegras;
  };
  const Caso casos[] = {
      {"pedir truco", 100, H - 140, 0, 0}, {"correr", 100, H - 110, 0, 0}, {"regras", 100, H - 80, 0, 0},
      {"menu", 100, H - 50, 0, 0},         {"fechar regras", 700, 40, 1, 400}, {"rolar para baixo", 630, 560, 1, 400},
      {"rolar para cima", 630, 60, 1, 400},
  };
  const auto estado = [this] {
    const Partida& p = j.partida;
    return std::vector<int>{p.truco, p.jogadorCorreu, j.fimDeMao, p.mostrarRegras, p.rolagemRegras, j.jogando};
  };
  for (const Caso& caso : casos) {
    const auto arma = [&] {
      prepara();
      j.partida.rodada = 0;
      j.partida.vez = LADO_JOGADOR;
      j.partida.mostrarRegras = caso.mostrarRegras;
      j.partida.rolagemRegras = caso.rolagemRegras;
    };
    arma();
    const std::vector<int> antes = estado();
    apertaEsquerdo(400, 300);
    arrastaPara(caso.x, caso.y);
    for (int n = 0; n < 3; n++) {
      j.contador = 12;
      chama();
    }
    EXPECT_EQ(estado(), antes) << caso.nome;
    apertaEsquerdo(caso.x, caso.y);
    j.contador = 12;
    chama();
    EXPECT_NE(estado(), antes) << caso.nome;
    // A press that comes down in the middle of a pass, after the look at its top, is not lost to
    // the press edge at the pass's end: the next pass acts on it.
    arma();
    soltaEntrada(caso.x, caso.y);
    j.contador = 12;
    mouse_b = 1;
    desenhaSemOlhar();
    EXPECT_EQ(estado(), antes) << caso.nome << ", press after the look";
    j.contador++;  // as the loop's tail
    chama();
    EXPECT_NE(estado(), antes) << caso.nome << ", press after the look";
  }
}

TEST_F(BotoesDaPartida, IconeFecharFechaEZeraARolagem) {
  struct Caso {
    int x, y;
    int aberto;
  };
  const Caso casos[] = {{700, 40, 0}, {631, 26, 0}, {828, 53, 0}, {630, 40, 1}, {700, 25, 1}, {700, 54, 1}};
  for (const Caso& caso : casos) {
    j.partida.mostrarRegras = 1;
    j.partida.rolagemRegras = 400;
    apertaEsquerdo(caso.x, caso.y);
    chama();
    EXPECT_EQ(j.partida.mostrarRegras, caso.aberto) << caso.x << "," << caso.y;
    EXPECT_EQ(j.partida.rolagemRegras, caso.aberto ? 400 : 0);
  }
}

}  // namespace
