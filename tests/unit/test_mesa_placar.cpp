// The points ladder: jogos, quedas, the tournament hint, and the end of a tournament duel
// (the semi-final's bracket and the final's end screen).
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesa_apoio.h"

namespace {

const Cor BRANCO = rgb(255, 255, 255), PRETO = rgb(0, 0, 0);

// What the screen showed at each blocking wait: a text expected there, by the wait's length.
struct Mensagem {
  int x;
  const char* texto;
};

struct CasoEscada {
  const char* nome;
  int modoTorneio;
  int pontos[2], jogos[2], quedas[2];
  int pontosDepois[2], jogosDepois[2], quedasDepois[2];
  std::vector<int> esperas;
  std::vector<Mensagem> mensagens;  // one per wait
};

// The message panel at (290,270) holds `texto` at (x,300) and nothing else: the screen matches,
// over the panel's whole rectangle, the same screen with a fresh panel and that text drawn on it.
testing::AssertionResult sozinhaNoPainel(BITMAP* tela, int x, const char* texto) {
  BITMAP* painel = imagem(IMG_PAINEL_MENSAGEM);
  BITMAP* esperada = create_bitmap(tela->w, tela->h);
  blit(tela, esperada, 0, 0, 0, 0, tela->w, tela->h);
  draw_sprite(esperada, painel, 290, 270);
  textprintf_ex(esperada, calibri, x, 300, makecol(255, 255, 255), -1, "%s", texto);
  int diferentes = 0;
  for (int y = 270; y < 270 + painel->h; y++)
    for (int i = 290; i < 290 + painel->w; i++) diferentes += !(corEm(tela, i, y) == corEm(esperada, i, y));
  destroy_bitmap(esperada);
  if (diferentes == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << diferentes << " pixels of the panel hold more than \"" << texto << "\"";
}

class EscadaDePontos : public MesaTeste, public testing::WithParamInterface<CasoEscada> {
 protected:
  static std::vector<BITMAP*> telas;
};
std::vector<BITMAP*> EscadaDePontos::telas;

TEST_P(EscadaDePontos, PontosViramJogosEJogosViramQuedas) {
  const CasoEscada& caso = GetParam();
  const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
  daMao(humano, computador, LADO_JOGADOR);
  j.partida.modoTorneio = caso.modoTorneio;
  j.torneio.estado = TORNEIO_SEMIFINAL;
  j.partida.contadorPausa = 17;
  for (int s = 0; s < 2; s++) {
    j.partida.pontos[s] = caso.pontos[s];
    j.partida.jogos[s] = caso.jogos[s];
    j.partida.quedas[s] = caso.quedas[s];
  }
  telas.clear();
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    if (g.esperas.back() == t) return;
    BITMAP* copia = create_bitmap(screen->w, screen->h);
    blit(screen, copia, 0, 0, 0, 0, screen->w, screen->h);
    telas.push_back(copia);
  };
  passa();
  gravador.aoEsperar = nullptr;
  for (int s = 0; s < 2; s++) {
    EXPECT_EQ(j.partida.pontos[s], caso.pontosDepois[s]) << caso.nome << " lado " << s;
    EXPECT_EQ(j.partida.jogos[s], caso.jogosDepois[s]) << caso.nome << " lado " << s;
    EXPECT_EQ(j.partida.quedas[s], caso.quedasDepois[s]) << caso.nome << " lado " << s;
  }
  EXPECT_EQ(esperasLongas(), caso.esperas) << caso.nome;
  ASSERT_EQ(telas.size(), caso.mensagens.size());
  for (size_t n = 0; n < telas.size(); n++) {
    EXPECT_TRUE(textoNaCor(telas[n], calibri, caso.mensagens[n].x, 300, caso.mensagens[n].texto, BRANCO))
        << caso.nome << ": " << caso.mensagens[n].texto;
    EXPECT_TRUE(sozinhaNoPainel(telas[n], caso.mensagens[n].x, caso.mensagens[n].texto)) << caso.nome;
    destroy_bitmap(telas[n]);
  }
  const bool queda = caso.quedasDepois[0] != caso.quedas[0] || caso.quedasDepois[1] != caso.quedas[1];
  EXPECT_EQ(j.partida.contadorPausa, queda ? 0 : 17) << caso.nome;
  EXPECT_EQ(j.contadorAnimacao, 2);
  EXPECT_EQ(j.jogando, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, EscadaDePontos,
    testing::Values(
        CasoEscada{"nada a fazer", 0, {8, 6}, {1, 0}, {0, 0}, {8, 6}, {1, 0}, {0, 0}, {}, {}},
        CasoEscada{"primeiro jogo do jogador", 0, {14, 6}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {2000},
                   {{370, "Voce ganhou 1 JOGO"}}},
        CasoEscada{"primeiro jogo do computador", 0, {4, 12}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {2000},
                   {{350, "O Computador ganhou 1 JOGO"}}},
        // A side's second jogo is announced only as its queda.
        CasoEscada{"segundo jogo do jogador", 0, {14, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {2000},
                   {{370, "Voce ganhou 1 QUEDA"}}},
        CasoEscada{"quedas sem fim no amistoso", 0, {0, 12}, {0, 1}, {0, 5}, {0, 0}, {0, 0}, {0, 6}, {2000},
                   {{350, "O Computador ganhou 1 QUEDA"}}},
        CasoEscada{"primeira queda do computador no torneio", 1, {0, 12}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 1},
                   {2000, 1500},
                   {{350, "O Computador ganhou 1 QUEDA"}, {300, "Se o computador ganhar mais uma perde o torneio"}}},
        CasoEscada{"primeira queda do jogador no torneio", 1, {12, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 1},
                   {2000, 1500}, {{370, "Voce ganhou 1 QUEDA"}, {300, "Se voce ganhar mais uma vence a rodada"}}},
        CasoEscada{"uma queda cada e o primeiro jogo", 1, {12, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 0}, {1, 1}, {2000},
                   {{370, "Voce ganhou 1 JOGO"}}}));

// ENTER restarts an ended hand, and in the same pass the ladder announces what the hand's points
// made. When that pass ends (the tail's frame delay) the screen shows the new hand's table with
// its scores, never again the ended hand and its restart prompt.
TEST_F(MesaTeste, DepoisDoReinicioATelaNaoVoltaAMaoTerminada) {
  struct Caso {
    const char* nome;
    int modoTorneio, pontos, jogos, quedas;
    std::vector<int> esperas;
    const char* placar;  // the human's score line afterwards
  };
  const Caso casos[] = {
      {"sem mensagem", 0, 4, 0, 0, {}, "            : 8 pontos, 0 jogos, 0 quedas"},
      {"jogo", 0, 9, 0, 0, {2000}, "            : 0 pontos, 1 jogos, 0 quedas"},
      {"queda e a dica do torneio", 1, 9, 1, 0, {2000, 1500}, "            : 0 pontos, 0 jogos, 1 quedas"},
      // The semi-final's last queda leaves the match; its last frame still shows the table.
      {"fim da semifinal", 1, 9, 1, 1, {}, "            : 0 pontos, 0 jogos, 0 quedas"},
  };
  static BITMAP* fimDoPasso;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    prepara();
    const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
    daMao(humano, computador, LADO_JOGADOR);
    j.partida.modoTorneio = caso.modoTorneio;
    j.torneio.estado = TORNEIO_SEMIFINAL;
    j.partida.pontos[LADO_JOGADOR] = caso.pontos;
    j.partida.jogos[LADO_JOGADOR] = caso.jogos;
    j.partida.quedas[LADO_JOGADOR] = caso.quedas;
    j.partida.resultado[0] = j.partida.resultado[1] = RESULTADO_JOGADOR;
    j.partida.valorMao = 4;
    j.fimDeMao = 1;
    passa(2);
    ASSERT_TRUE(textoNaCor(screen, calibri, 350, 290, "Aperte ENTER para reiniciar", BRANCO));
    gravador.esperas.clear();
    fimDoPasso = create_bitmap(screen->w, screen->h);
    gravador.aoEsperar = [](GravadorPlataforma& g) {
      if (g.esperas.back() == t) blit(screen, fimDoPasso, 0, 0, 0, 0, screen->w, screen->h);
    };
    key[KEY_ENTER] = 1;
    passa();
    gravador.aoEsperar = nullptr;
    EXPECT_EQ(j.fimDeMao, 0);
    EXPECT_EQ(esperasLongas(), caso.esperas);
    EXPECT_FALSE(textoNaCor(fimDoPasso, calibri, 350, 290, "Aperte ENTER para reiniciar", BRANCO));
    EXPECT_FALSE(painelEm(fimDoPasso, 290, 270));
    EXPECT_TRUE(textoNaCor(fimDoPasso, calibri, 5, 5, caso.placar, BRANCO));
    destroy_bitmap(fimDoPasso);
  }
}

struct CasoSemifinal {
  const char* nome;
  int chaveComputador;
  int participantes[4];
  int adversario;  // the character the human played
  int vencedorDoDuelo;
  int semente;
  int enter;       // ENTER still down from the restart of the last hand
  int vencedores[2];
  int adversarioDepois;
  int fimDeMao, contadorAnimacao;
};

class SemifinalDoTorneio : public MesaTeste, public testing::WithParamInterface<CasoSemifinal> {};

TEST_P(SemifinalDoTorneio, DecideAsDuasChavesEVoltaParaOTorneio) {
  const CasoSemifinal& caso = GetParam();
  // Right after the restart that scored the duel's last hand: nothing dealt yet.
  j.partida.modoTorneio = 1;
  j.config.iniciar = 1;
  j.config.adversario = caso.adversario;
  j.torneio.estado = TORNEIO_SEMIFINAL;
  j.torneio.animacao = ANIMACAO_SORTEADO;
  j.torneio.chaveComputador = caso.chaveComputador;
  for (int k = 0; k < 4; k++) j.torneio.participante[k] = caso.participantes[k];
  j.torneio.vencedor[0] = j.torneio.vencedor[1] = 7;
  const int v = caso.vencedorDoDuelo;
  j.partida.pontos[v] = 12;
  j.partida.jogos[v] = 1;
  j.partida.quedas[v] = 1;
  j.partida.quedas[1 - v] = 1;
  j.semente = caso.semente;
  key[KEY_ENTER] = caso.enter;
  observaPressao();
  quadroPartida(&j);
  EXPECT_TRUE(esperasLongas().empty());
  EXPECT_TRUE(textoNaCor(screen, calibri, 340, 300,
                         v == LADO_JOGADOR ? "Voce ganhou foi para a final do torneio!" : "Voce foi eliminado do torneio!",
                         BRANCO));
  EXPECT_EQ(j.torneio.vencedor[0], caso.vencedores[0]);
  EXPECT_EQ(j.torneio.vencedor[1], caso.vencedores[1]);
  EXPECT_EQ(j.config.adversario, caso.adversarioDepois);
  EXPECT_EQ(j.torneio.animacao, ANIMACAO_FINALISTAS);
  EXPECT_EQ(j.torneio.estado, TORNEIO_SEMIFINAL);
  EXPECT_EQ(j.partida.modoTorneio, 1);
  EXPECT_EQ(j.jogando, 0);
  EXPECT_EQ(j.config.iniciar, 0);
  EXPECT_EQ(j.contador, 0);
  for (int s = 0; s < 2; s++) {
    EXPECT_EQ(j.partida.pontos[s], 0);
    EXPECT_EQ(j.partida.jogos[s], 0);
    EXPECT_EQ(j.partida.quedas[s], 0);
  }
  EXPECT_EQ(j.fimDeMao, caso.fimDeMao);
  EXPECT_EQ(j.contadorAnimacao, caso.contadorAnimacao);
}

INSTANTIATE_TEST_SUITE_P(
    Chaves, SemifinalDoTorneio,
    testing::Values(
        // The human in "Chave 1" against Malandro; the computers' bracket is "Chave 2".
        CasoSemifinal{"perdeu, semente par", 2, {3, 0, 1, 2}, 3, LADO_COMPUTADOR, 1000, 1, {3, 1}, 1, 0, 2},
        CasoSemifinal{"perdeu, semente impar", 2, {3, 0, 1, 2}, 3, LADO_COMPUTADOR, 1001, 0, {3, 2}, 2, 1, 2},
        // The human in "Chave 2"; the computers' bracket is "Chave 1".
        CasoSemifinal{"ganhou, semente par", 1, {2, 1, 0, 3}, 3, LADO_JOGADOR, 1000, 1, {2, 0}, 2, 0, 2},
        CasoSemifinal{"ganhou, semente impar", 1, {2, 1, 0, 3}, 3, LADO_JOGADOR, 1001, 0, {1, 0}, 1, 1, 1},
        // No bracket known: the duel still ends, without touching the bracket.
        CasoSemifinal{"sem chave", 0, {2, 1, 0, 3}, 3, LADO_JOGADOR, 1000, 1, {7, 7}, 3, 0, 2}));

struct CasoFinal {
  int vencedorDoDuelo;
  bool campeao;
};

class FinalDoTorneio : public MesaTeste, public testing::WithParamInterface<CasoFinal> {
 protected:
  struct Voltas {
    int n = 0;
    bool limpouTorneio = false, textos = false, figura = false, naTela = false;
    int xCarta0[3] = {0, 0, 0};
  };
  static Voltas voltas;
  static Jogo* jogo;
  static bool campeao;
};
FinalDoTorneio::Voltas FinalDoTorneio::voltas;
Jogo* FinalDoTorneio::jogo = nullptr;
bool FinalDoTorneio::campeao = false;

TEST_P(FinalDoTorneio, TelaDoFimSoSaiComEspacoEVoltaAoMenu) {
  const CasoFinal caso = GetParam();
  const int humano[3] = {3, 12, 0}, computador[3] = {13, 5, 10};
  daMao(humano, computador, LADO_JOGADOR);
  j.partida.modoTorneio = 1;
  j.config.iniciar = 1;
  j.torneio.estado = TORNEIO_FINAL;
  j.torneio.animacao = ANIMACAO_FINALISTAS;
  j.torneio.chaveComputador = 2;
  const int participantes[4] = {3, 0, 1, 2};
  for (int k = 0; k < 4; k++) j.torneio.participante[k] = participantes[k];
  j.torneio.vencedor[0] = 0;
  j.torneio.vencedor[1] = 2;
  const int v = caso.vencedorDoDuelo;
  j.partida.pontos[v] = 12;
  j.partida.jogos[v] = 1;
  j.partida.quedas[v] = 1;
  voltas = Voltas{};
  jogo = &j;
  campeao = caso.campeao;
  gravador.aoEsperar = [](GravadorPlataforma&) {
    Jogo& g = *jogo;
    voltas.xCarta0[voltas.n] = g.baralho.cartas[0].x;
    if (++voltas.n == 1) {
      voltas.limpouTorneio = g.torneio.estado == TORNEIO_FINAL && g.partida.modoTorneio == 0 && g.torneio.animacao == 0 &&
                             g.torneio.participante[0] == -1 && g.torneio.participante[3] == -1 &&
                             g.torneio.vencedor[0] == -1 && g.torneio.vencedor[1] == -1 && g.jogando == 1;
      voltas.textos = textoNaCor(buffer, calibri, 350, 320, "Aperte ESPACO para terminar", PRETO) &&
                      (campeao ? textoNaCor(buffer, calibri, 340, 300, "PARABENS VOCE E O CAMPEAO!", BRANCO)
                               : textoNaCor(buffer, calibri, 310, 300, "Voce ficou em 2 lugar no torneio", BRANCO));
      voltas.figura = spriteEm(buffer, imagem(IMG_CAMPEAO), 100, 150);
      voltas.naTela = corEm(screen, 350, 300) == corEm(buffer, 350, 300) && corEm(screen, 20, 20) == corEm(buffer, 20, 20);
    }
    // Tapped during the second turn's rest, quicker than a turn: seen by the third turn.
    if (voltas.n == 2) toqueDeTecla(KEY_SPACE);
    // The screen missed it: end the loop instead of hanging.
    if (voltas.n == 3 && g.torneio.estado == TORNEIO_FINAL) fechamentoPedido = 1;
  };
  quadroPartida(&j);
  gravador.aoEsperar = nullptr;
  const bool semEspaco = fechamentoPedido != 0;
  fechamentoPedido = 0;
  ASSERT_FALSE(semEspaco) << "SPACE tapped between two turns did not end the screen";
  EXPECT_EQ(voltas.n, 3);
  EXPECT_EQ(gravador.esperas, (std::vector<int>{t, t, t}));
  EXPECT_TRUE(voltas.limpouTorneio);
  EXPECT_TRUE(voltas.textos);
  EXPECT_EQ(voltas.figura, caso.campeao);
  EXPECT_TRUE(voltas.naTela);
  // The champion's cards fly off to the right, two pixels a turn for position 0.
  if (caso.campeao) {
    EXPECT_LT(voltas.xCarta0[0], voltas.xCarta0[1]);
    EXPECT_LT(voltas.xCarta0[1], voltas.xCarta0[2]);
  } else {
    EXPECT_EQ(voltas.xCarta0[0], voltas.xCarta0[2]);
  }
  EXPECT_EQ(j.torneio.estado, TORNEIO_SORTEIO);
  EXPECT_EQ(j.torneio.animacao, ANIMACAO_NENHUMA);
  EXPECT_EQ(j.partida.modoTorneio, 0);
  EXPECT_EQ(j.jogando, 0);
  EXPECT_EQ(j.config.iniciar, 0);
  EXPECT_EQ(j.contador, 0);
  for (int k = 0; k < 4; k++) EXPECT_EQ(j.torneio.participante[k], PARTICIPANTE_NENHUM);
  // The restart that follows is forced: everything back on the pile, scores zero.
  EXPECT_EQ(j.partida.novaPartida, 0);
  EXPECT_EQ(j.fimDeMao, 0);
  EXPECT_EQ(j.contadorAnimacao, 2);
  for (int s = 0; s < 2; s++) EXPECT_EQ(j.partida.quedas[s] + j.partida.jogos[s] + j.partida.pontos[s], 0);
  for (const Carta& c : j.baralho.cartas) {
    EXPECT_EQ(c.x, 10);
    EXPECT_EQ(c.y, 250);
  }
}

INSTANTIATE_TEST_SUITE_P(QuemVence, FinalDoTorneio,
                         testing::Values(CasoFinal{LADO_JOGADOR, true}, CasoFinal{LADO_COMPUTADOR, false}));

}  // namespace
