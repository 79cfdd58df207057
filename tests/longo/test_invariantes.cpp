// The long-play driver trusts these checks to tell a broken game from a sound one: each planted
// fault below must be caught, and a sound state must pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "TADComputador.h"
#include "TADbaralho.h"
#include "invariantes.h"
#include "jogo.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Contains;

// A match in its first trick, as the game leaves it: the deck shuffled and dealt with the pile's
// relief, the human's card on the table and the computer's on its way there.
class Invariantes : public testing::Test {
 protected:
  void SetUp() override {
    iniciaJogo(&j, 1700000000);
    ref = referenciaDoBaralho(j.baralho);
    configuraComputador(&j.computador, ADVERSARIO_MASTER, 3);
    std::strcpy(j.computador.nome, "Master");
    j.config.adversario = ADVERSARIO_MASTER;
    std::srand(7);
    embaralha(&j.baralho);
    j.baralho.embaralhado = 1;
    for (int k = 0; k < NUM_CARTAS; k++) {
      j.baralho.cartas[k].x += k / 4;
      j.baralho.cartas[k].y -= k / 4;
    }
    while (distribuiCartas(&j.baralho, 1, 5, &j.jogador, &j.computador) == 0) {
    }
    Partida& p = j.partida;
    p.rodada = 0;
    p.vez = LADO_COMPUTADOR;
    j.etapa = ABERTURA_MENU;
    j.jogando = 1;
    j.contador = 50;
    j.semente = 500;
    j.contadorAnimacao = 2;

    Carta* minha = j.jogador.mao[0];
    minha->y = 320;
    p.mesaJogador[0] = minha;
    j.jogador.mao[0] = nullptr;
    p.movendo[0] = MOVIMENTO_NA_MESA;
    j.cartasNaMesa = 1;
    Carta* dele = j.computador.mao[1];
    dele->virada = 0;
    dele->y = 120;
    p.movendo[4] = MOVIMENTO_PARA_MESA;
    j.computador.jogou[0] = 1;
    antes = j;
  }
  Jogo antes{}, j{};
  ReferenciaBaralho ref{};
};

TEST_F(Invariantes, UmEstadoSaoPassa) { EXPECT_THAT(confereRegistros(antes, j, ref), IsEmpty()); }

// A card from no deck at all.
Carta cartaDeFora{};

struct Falha {
  const char* nome;
  void (*estraga)(Jogo& antes, Jogo& depois);
  const char* trecho;  // part of the line that must report it
};

const Falha kFalhas[] = {
    {"carta em duas maos", [](Jogo&, Jogo& d) { d.computador.mao[2] = d.jogador.mao[1]; }, "esta em jogador.mao[1] e em"},
    {"carta fora do baralho", [](Jogo&, Jogo& d) { d.jogador.mao[2] = &cartaDeFora; }, "fora do baralho"},
    {"face repetida", [](Jogo&, Jogo& d) { d.baralho.cartas[30].imagem = d.baralho.cartas[31].imagem; }, "mais de uma vez"},
    {"verso no lugar de uma face", [](Jogo&, Jogo& d) { d.baralho.cartas[30].imagem = 28; }, "nao e de carta"},
    {"forca trocada", [](Jogo&, Jogo& d) { d.baralho.cartas[12].forca = 15; }, "forca 15"},
    {"carta sumiu da mao", [](Jogo&, Jogo& d) { d.jogador.mao[2] = nullptr; }, "cartas na mao"},
    {"carta a caminho sem carta", [](Jogo&, Jogo& d) { d.computador.mao[1] = nullptr; },
     "a caminho da mesa sem carta"},
    {"carta na mesa ainda na mao", [](Jogo&, Jogo& d) { d.jogador.mao[0] = d.partida.mesaJogador[0]; },
     "na mesa com a carta ainda na mao"},
    {"carta da mao fora do lugar", [](Jogo&, Jogo& d) { d.jogador.mao[1]->x += 3; }, "carta da mao 1"},
    {"carta do computador aberta na mao", [](Jogo&, Jogo& d) { d.computador.mao[0]->virada = 0; },
     "mao do computador esta aberta"},
    {"carta saiu do monte", [](Jogo&, Jogo& d) { d.baralho.cartas[39].y = 300; }, "fora do monte"},
    {"cartasNaMesa errado", [](Jogo&, Jogo& d) { d.cartasNaMesa = 2; }, "cartasNaMesa = 2"},
    {"duas cartas do computador viajando",
     [](Jogo&, Jogo& d) {
       d.partida.movendo[5] = MOVIMENTO_PARA_MESA;
       d.computador.mao[2]->virada = 0;
     },
     "viajam ao mesmo tempo"},
    {"pontos impares", [](Jogo&, Jogo& d) { d.partida.pontos[0] = 3; }, "pontos[0] = 3"},
    {"doze pontos depois da escada", [](Jogo&, Jogo& d) { d.partida.pontos[1] = 12; }, "pontos[1] = 12"},
    {"estado de chamadas ilegal",
     [](Jogo&, Jogo& d) {
       d.partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
       d.partida.seis = PEDIDO_ACEITO_PELO_COMPUTADOR;
       d.partida.valorMao = 8;
     },
     "ilegal (0,0,-1)"},
    {"chamada voltou atras",
     [](Jogo& a, Jogo& d) {
       a.partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
       a.partida.seis = PEDIDO_PELO_COMPUTADOR;
       d.partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
       d.partida.valorMao = 4;
     },
     "passaram de (0,3,-1) a (0,-1,-1)"},
    {"valor sem a chamada aceita", [](Jogo&, Jogo& d) { d.partida.truco = PEDIDO_ACEITO_PELO_JOGADOR; },
     "as chamadas dao 4"},
    {"TRUCO na mao de 10 sem fim da mao",
     [](Jogo&, Jogo& d) {
       d.partida.pontos[1] = 10;
       d.partida.truco = PEDIDO_PELO_JOGADOR;
       d.partida.valorMao = 4;
     },
     "TRUCO na mao de 10"},
    {"mao de 10 do lado errado", [](Jogo&, Jogo& d) {
       d.partida.pontos[1] = 10;
       d.partida.maoDe10 = MAO10_JOGADOR_JOGA;
       d.partida.valorMao = 4;
     },
     "maoDe10 do jogador"},
    {"correu sem fim da mao", [](Jogo&, Jogo& d) { d.partida.computadorCorreu = 1; }, "a mao nao acabou"},
    {"contador alem do limite", [](Jogo&, Jogo& d) { d.contador = 1000001; }, "contador = 1000001"},
    {"semente alem do limite", [](Jogo&, Jogo& d) { d.semente = 1000001; }, "semente = 1000001"},
    {"escada deixou o indice fora", [](Jogo&, Jogo& d) { d.contadorAnimacao = 3; }, "contadorAnimacao = 3"},
    {"adversario diferente do escolhido", [](Jogo&, Jogo& d) { d.config.adversario = ADVERSARIO_MALANDRO; },
     "o computador e 2"},
    {"participantes repetidos",
     [](Jogo&, Jogo& d) {
       d.partida.modoTorneio = 1;
       d.torneio.animacao = 30;
       const int repetidos[4] = {0, 1, 1, 3};
       std::memcpy(d.torneio.participante, repetidos, sizeof repetidos);
     },
     "participantes 0 1 1 3"},
};

TEST_F(Invariantes, CadaFalhaPlantadaEApanhada) {
  for (const Falha& f : kFalhas) {
    SCOPED_TRACE(f.nome);
    SetUp();
    f.estraga(antes, j);
    EXPECT_THAT(confereRegistros(antes, j, ref), Contains(HasSubstr(f.trecho)));
  }
}

// A hand of 10 that is played is worth 4 with nothing called; left at 2 it is caught.
TEST_F(Invariantes, MaoDe10JogadaValeQuatro) {
  j.partida.pontos[0] = 10;
  j.partida.maoDe10 = MAO10_JOGADOR_JOGA;
  j.partida.valorMao = 4;
  antes = j;
  EXPECT_THAT(confereRegistros(antes, j, ref), IsEmpty());
  j.partida.valorMao = 2;
  EXPECT_THAT(confereRegistros(antes, j, ref), Contains(HasSubstr("as chamadas dao 4")));
}

struct Chamadas {
  EstadoChamadas antes, depois;
  bool alcancavel;
};

TEST(Chamadas, SoAvancamPeloCaminhoDeCadaLado) {
  const Chamadas casos[] = {
      {{-1, -1, -1}, {2, -1, -1}, true},   // PEDIR TRUCO
      {{-1, -1, -1}, {0, 3, -1}, true},    // ... accepted and raised, some passes later
      {{2, -1, -1}, {0, 1, 0}, true},      // the human's branch to the end
      {{3, -1, -1}, {1, 0, 1}, true},      // the computer's branch to the end
      {{0, 1, 2}, {0, 1, 2}, true},        // a NOVE still waiting
      {{2, -1, -1}, {3, -1, -1}, false},   // a call cannot change sides
      {{0, 3, -1}, {0, -1, -1}, false},    // nor be taken back
      {{0, 1, 0}, {1, 0, 1}, false},       // nor jump to the other branch
      {{1, 2, -1}, {1, 2, 3}, false},      // two calls never wait together
      {{-1, -1, -1}, {0, 0, -1}, false},   // not a state at all
  };
  for (const Chamadas& c : casos) {
    SCOPED_TRACE(testing::Message() << "(" << c.antes.truco << "," << c.antes.seis << "," << c.antes.nove << ") -> ("
                                    << c.depois.truco << "," << c.depois.seis << "," << c.depois.nove << ")");
    EXPECT_EQ(chamadasAlcancaveis(c.antes, c.depois), c.alcancavel);
  }
}

struct Valor {
  int truco, seis, nove, pontosJogador, maoDe10;
  int esperado;
};

TEST(Chamadas, ValorDaMao) {
  const Valor casos[] = {
      {-1, -1, -1, 4, -1, 2},   {2, -1, -1, 4, -1, 2},  {0, -1, -1, 4, -1, 4},  {0, 3, -1, 4, -1, 4},
      {1, 0, -1, 4, -1, 8},     {0, 1, 2, 4, -1, 8},    {1, 0, 1, 4, -1, 12},   {-1, -1, -1, 10, 0, 4},
      {-1, -1, -1, 10, -1, 2},  {2, -1, -1, 10, -1, 4},  // the hand of 10's notice and the human's TRUCO in it
  };
  for (const Valor& c : casos) {
    Partida p{};
    p.truco = c.truco;
    p.seis = c.seis;
    p.nove = c.nove;
    p.pontos[0] = c.pontosJogador;
    p.maoDe10 = c.maoDe10;
    EXPECT_EQ(valorEsperado(p), c.esperado) << c.truco << "," << c.seis << "," << c.nove << " pontos " << c.pontosJogador;
  }
}

}  // namespace
