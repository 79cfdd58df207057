// The computer's answers to the human's TRUCO, SEIS and NOVE. Each test lays one table and runs
// the answer with chance numbers on both sides of the rule's threshold. Unless a test says
// otherwise the opponent is Master (blefe 50, ousadia 70, cautela 30) at the full level.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "test_ia_montagem.h"

namespace {

using namespace teste_ia;

enum Pedido { TRUCO, SEIS, NOVE };
enum Resposta { CORRE, ACEITA, AUMENTA };

const char* nome(Resposta r) { return r == CORRE ? "corre" : r == ACEITA ? "aceita" : "aumenta"; }

struct Caso {
  int sorte;
  Resposta esperada;
};

// The states of the three calls while the human's call waits.
void poePedido(Cena& cena, Pedido pedido) {
  if (pedido == TRUCO) cena.chamadas(PEDIDO_PELO_JOGADOR);
  if (pedido == SEIS) cena.chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_PELO_JOGADOR);
  if (pedido == NOVE) cena.chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_PELO_JOGADOR);
}

// The answer read back from the call states, checking that nothing else moved.
Resposta resposta(const Partida& p, Pedido pedido) {
  const int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, PJ = PEDIDO_PELO_JOGADOR,
            PC = PEDIDO_PELO_COMPUTADOR;
  if (pedido == TRUCO) {
    EXPECT_EQ(p.nove, N);
    if (p.truco == PJ && p.seis == N) return CORRE;
    if (p.truco == AC && p.seis == N) return ACEITA;
    if (p.truco == AC && p.seis == PC) return AUMENTA;
  }
  if (pedido == SEIS) {
    EXPECT_EQ(p.truco, PEDIDO_ACEITO_PELO_JOGADOR);
    if (p.seis == PJ && p.nove == N) return CORRE;
    if (p.seis == AC && p.nove == N) return ACEITA;
    if (p.seis == AC && p.nove == PC) return AUMENTA;
  }
  if (pedido == NOVE) {
    EXPECT_EQ(p.truco, AC);
    EXPECT_EQ(p.seis, PEDIDO_ACEITO_PELO_JOGADOR);
    if (p.nove == PJ) return CORRE;
    if (p.nove == AC) return ACEITA;
  }
  ADD_FAILURE() << "illegal call states " << p.truco << " " << p.seis << " " << p.nove;
  return CORRE;
}

struct Confere {
  Pedido pedido;
  int personagem = ADVERSARIO_MASTER;
  int nivel = 3;

  void operator()(const std::function<void(Cena&)>& monta, int jogadas, std::initializer_list<Caso> casos) const {
    for (const Caso& caso : casos) {
      Cena cena(personagem, nivel);
      monta(cena);
      poePedido(cena, pedido);
      const Partida antes = cena.part;
      cena.decide(jogadas, caso.sorte);
      EXPECT_STREQ(nome(resposta(cena.part, pedido)), nome(caso.esperada)) << "sorte " << caso.sorte;
      for (int k = 0; k < 6; k++) EXPECT_EQ(cena.part.movendo[k], antes.movendo[k]);
      EXPECT_EQ(cena.part.maoDe10, antes.maoDe10);
    }
  }
};

const Confere truco{TRUCO};
const Confere trucoVantrilinha{TRUCO, ADVERSARIO_VANTRILINHA};
const Confere trucoMalandro{TRUCO, ADVERSARIO_MALANDRO};
const Confere seis{SEIS};
const Confere seisVantrilinha{SEIS, ADVERSARIO_VANTRILINHA};
const Confere seisMalandro{SEIS, ADVERSARIO_MALANDRO};
const Confere nove{NOVE};

// ---- TRUCO ----

TEST(IaRespostaAoTruco, NivelFacilAceitaMetadeAsCegas) {
  // 1: both cards of the first trick down, where no other rule can act
  const Confere facil{TRUCO, ADVERSARIO_MASTER, 1};
  facil([](Cena& c) { c.mao(1, 2, SEM_CARTA).humano(0, 14).computador(0, 3); }, 2,
        {{28, AUMENTA}, {29, ACEITA}, {30, ACEITA}, {49, ACEITA}, {50, CORRE}});
  // at the full level the same table is always run from
  truco([](Cena& c) { c.mao(1, 2, SEM_CARTA).humano(0, 14).computador(0, 3); }, 2, {{0, CORRE}, {28, CORRE}});
}

TEST(IaRespostaAoTruco, PrimeiraRodadaComACartaDoHumanoNaMesa) {
  // 2: nothing of ours beats his 9: sorte < 70/2 + 2 x 10
  truco([](Cena& c) { c.mao(3, 5, 2).humano(0, 9).pedidos(1); }, 1, {{54, ACEITA}, {55, CORRE}});
  // 3: our 9 ties it: sorte < 70 + 15, or always once he has called twice here
  truco([](Cena& c) { c.mao(9, 5, 2).humano(0, 9).pedidos(1); }, 1, {{84, ACEITA}, {85, CORRE}});
  truco([](Cena& c) { c.mao(9, 5, 2).humano(0, 9).pedidos(2); }, 1, {{99, ACEITA}});
  // his card face down is weighed by its strength all the same
  truco([](Cena& c) { c.mao(3, 5, 2).humano(0, 9, 1).pedidos(1); }, 1, {{54, ACEITA}, {55, CORRE}});
}

TEST(IaRespostaAoTruco, PrimeiraRodadaSemCartaNaMesa) {
  // 4: sorte < 70/5 + 13 + 20 x 1 + 15
  truco([](Cena& c) { c.mao(7, 5, 1).pedidos(1); }, 0, {{61, ACEITA}, {62, CORRE}});
  // a best card of 6, or a sum of 12, is always run from
  truco([](Cena& c) { c.mao(6, 5, 2).pedidos(1); }, 0, {{0, CORRE}});
  truco([](Cena& c) { c.mao(7, 4, 1).pedidos(1); }, 0, {{0, CORRE}});
}

TEST(IaRespostaAoTruco, PrimeiraRodadaComANossaCartaNaMesa) {
  // 5: no card of 10 or more: only by the human's insistence, sorte < 20 x 1, and a sum above 12
  truco([](Cena& c) { c.mao(9, 4, SEM_CARTA).computador(0, 6).pedidos(1); }, 1, {{19, ACEITA}, {20, CORRE}});
  truco([](Cena& c) { c.mao(9, 3, SEM_CARTA).computador(0, 6).pedidos(1); }, 1, {{0, CORRE}});
  // 6: both held cards of 10 or more: accepted, raised below ousadia
  truco([](Cena& c) { c.mao(11, 10, SEM_CARTA).computador(0, 3); }, 1, {{69, AUMENTA}, {70, ACEITA}});
  // 7: a 10 or more down or held: always accepted
  truco([](Cena& c) { c.mao(11, 9, SEM_CARTA).computador(0, 3); }, 1, {{99, ACEITA}});
  truco([](Cena& c) { c.mao(9, 1, SEM_CARTA).computador(0, 10); }, 1, {{99, ACEITA}});
  trucoVantrilinha([](Cena& c) { c.mao(14, 13, SEM_CARTA).computador(0, 2); }, 1, {{24, AUMENTA}, {25, ACEITA}});
}

// The human took the first trick with a 10.
Cena& segundaPerdida(Cena& c) { return c.rodada(1, RESULTADO_JOGADOR).humano(0, 10).computador(0, 5).pedidos(1); }

TEST(IaRespostaAoTruco, SegundaRodadaDepoisDePerderAPrimeira) {
  // 8: sorte < 70 + 10
  truco([](Cena& c) { segundaPerdida(c).mao(10, 5, SEM_CARTA); }, 0, {{79, ACEITA}, {80, CORRE}});
  // 9: a sum of exactly 14, sorte < 30 x 1
  truco([](Cena& c) { segundaPerdida(c).mao(10, 4, SEM_CARTA); }, 0, {{29, ACEITA}, {30, CORRE}});
  truco([](Cena& c) { segundaPerdida(c).mao(10, 3, SEM_CARTA).pedidos(3); }, 0, {{0, CORRE}});
  // 10: both top manilhas
  truco([](Cena& c) { segundaPerdida(c).mao(14, 13, SEM_CARTA); }, 0, {{99, AUMENTA}});
  // 11: sorte < 70/5 + 1
  truco([](Cena& c) { segundaPerdida(c).mao(9, 2, SEM_CARTA); }, 0, {{14, ACEITA}, {15, CORRE}});
}

TEST(IaRespostaAoTruco, SegundaRodadaPerdidaComACartaDoHumanoPensaTresSegundosECorre) {
  // 12
  GravadorPlataforma g;
  truco([](Cena& c) { segundaPerdida(c).mao(14, 13, SEM_CARTA).humano(1, 5); }, 1, {{0, CORRE}, {99, CORRE}});
  EXPECT_EQ(g.esperas, (std::vector<int>{3000, 3000}));
  // no wait anywhere else, nor below the level gate
  GravadorPlataforma outro;
  const Confere medio{TRUCO, ADVERSARIO_MASTER, 2};
  medio([](Cena& c) { segundaPerdida(c).mao(14, 13, SEM_CARTA).humano(1, 5); }, 1, {{68, CORRE}});
  truco([](Cena& c) { segundaPerdida(c).mao(14, 13, SEM_CARTA); }, 0, {{0, AUMENTA}});
  EXPECT_TRUE(outro.esperas.empty());
}

// The computer took the first trick (the human's 3 under its 10) and leads the second.
Cena& segundaGanha(Cena& c, int humanoNaPrimeira = 3) {
  return c.rodada(1, RESULTADO_COMPUTADOR).humano(0, humanoNaPrimeira).computador(0, 10).pedidos(1);
}

TEST(IaRespostaAoTruco, SegundaRodadaGanhaComANossaCartaNaMesa) {
  // 13: a 14 down is raised whatever the chance; a 13 down after the human showed the 14 too
  truco([](Cena& c) { segundaGanha(c).mao(SEM_CARTA, 5, SEM_CARTA).computador(1, 14); }, 1, {{99, AUMENTA}});
  truco([](Cena& c) { segundaGanha(c, 14).mao(SEM_CARTA, 5, SEM_CARTA).computador(1, 13); }, 1, {{99, AUMENTA}});
  // ... the 13 without that proof: raised on a guess below 80, then 14: sorte < 260 + 17 + 25 - 200
  truco([](Cena& c) { segundaGanha(c).mao(SEM_CARTA, 5, SEM_CARTA).computador(1, 13); }, 1,
        {{79, AUMENTA}, {80, ACEITA}, {99, ACEITA}});
  // the manilha may be the held card as well
  truco([](Cena& c) { segundaGanha(c).mao(12, SEM_CARTA, SEM_CARTA).computador(1, 11); }, 1, {{69, AUMENTA}});
  // 14 for Vantrilinha with an 11 down and a 4 held: a guess below 10, then sorte < 220 + 6 + 5 - 200
  trucoVantrilinha([](Cena& c) { segundaGanha(c).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 11); }, 1,
                   {{9, AUMENTA}, {10, ACEITA}, {30, ACEITA}, {31, CORRE}});
  // 15 and 16: a 2 down: sorte < 10 + 70 accepts; raised when also below 10 x 5 and above cautela
  truco([](Cena& c) { segundaGanha(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 9); }, 1,
        {{20, ACEITA}, {31, AUMENTA}, {49, AUMENTA}, {50, ACEITA}, {79, ACEITA}, {80, CORRE}});
  // 17 and 18: a low card down: the held manilha, or the human's insistence (sorte < 15 x 2)
  truco([](Cena& c) { segundaGanha(c, 14).mao(13, SEM_CARTA, SEM_CARTA).computador(1, 5); }, 1, {{99, AUMENTA}});
  truco([](Cena& c) { segundaGanha(c).mao(13, SEM_CARTA, SEM_CARTA).computador(1, 5); }, 1,
        {{79, AUMENTA}, {80, CORRE}});
  truco([](Cena& c) { segundaGanha(c).mao(6, SEM_CARTA, SEM_CARTA).computador(1, 5).pedidos(2); }, 1,
        {{29, ACEITA}, {30, CORRE}});
  truco([](Cena& c) { segundaGanha(c).mao(3, SEM_CARTA, SEM_CARTA).computador(1, 5).pedidos(2); }, 1, {{0, CORRE}});
}

TEST(IaRespostaAoTruco, SegundaRodadaGanhaSemANossaCartaNaMesa) {
  // 19 to 21: a 12 held: a guess below 70, then sorte < 80 with a sum above 10, then the insistence
  truco([](Cena& c) { segundaGanha(c).mao(12, 5, SEM_CARTA); }, 0,
        {{69, AUMENTA}, {70, ACEITA}, {79, ACEITA}, {80, CORRE}});
  truco([](Cena& c) { segundaGanha(c).mao(6, 4, SEM_CARTA).pedidos(2); }, 0, {{39, ACEITA}, {40, CORRE}});
  // 22: the 14 held wins the hand
  truco([](Cena& c) { segundaGanha(c).mao(14, 1, SEM_CARTA); }, 0, {{99, AUMENTA}});
  truco([](Cena& c) { segundaGanha(c).mao(14, SEM_CARTA, SEM_CARTA).computador(1, 1); }, 1, {{99, AUMENTA}});
}

// The first trick tied on two 6s.
Cena& segundaEmpatada(Cena& c) { return c.rodada(1, RESULTADO_EMPATE).humano(0, 6).computador(0, 6).pedidos(1); }

TEST(IaRespostaAoTruco, SegundaRodadaDepoisDoEmpate) {
  // 23: our best card beats his
  truco([](Cena& c) { segundaEmpatada(c).mao(9, 2, SEM_CARTA).humano(1, 6); }, 1, {{99, AUMENTA}});
  // ... or not: Malandro bluffs when 2 x 10 + sorte < 80 and sorte > 20 x 1
  trucoMalandro([](Cena& c) { segundaEmpatada(c).mao(9, 2, SEM_CARTA).humano(1, 10); }, 1,
                {{20, CORRE}, {21, ACEITA}, {59, ACEITA}, {60, CORRE}});
  truco([](Cena& c) { segundaEmpatada(c).mao(9, 2, SEM_CARTA).humano(1, 11); }, 1, {{21, CORRE}});
  // 24: no card down: a 9 or better below ousadia
  truco([](Cena& c) { segundaEmpatada(c).mao(9, 3, SEM_CARTA); }, 0, {{69, ACEITA}, {70, CORRE}});
  // ... and the insistence (sorte < 20 x 2), raised only with cautela < sorte < blefe
  trucoMalandro([](Cena& c) { segundaEmpatada(c).mao(6, 3, SEM_CARTA).pedidos(2); }, 0,
                {{10, ACEITA}, {11, AUMENTA}, {39, AUMENTA}, {40, CORRE}});
  trucoVantrilinha([](Cena& c) { segundaEmpatada(c).mao(6, 3, SEM_CARTA).pedidos(2); }, 0,
                   {{11, ACEITA}, {39, ACEITA}});
  // 25: our card down: a manilha, then sorte < 50/4 + 70/4 + 5 x (7 - 4) x 1
  truco([](Cena& c) { segundaEmpatada(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 12); }, 1, {{69, AUMENTA}});
  truco([](Cena& c) { segundaEmpatada(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 7); }, 1,
        {{43, ACEITA}, {44, CORRE}});
  // the second trick already decided: no rule of this group
  truco([](Cena& c) { segundaEmpatada(c).rodada(1, RESULTADO_EMPATE, RESULTADO_JOGADOR).mao(9, 3, SEM_CARTA); }, 0,
        {{0, CORRE}});
}

// The first two tricks: the human's 5 and 10, the computer's 9 and 3 (taken, then lost).
Cena& terceira(Cena& c, int res0 = RESULTADO_COMPUTADOR) {
  return c.rodada(2, res0, RESULTADO_JOGADOR).humano(0, 5).computador(0, 9).humano(1, 10).computador(1, 3).pedidos(1);
}

TEST(IaRespostaAoTruco, TerceiraRodadaComACartaNaMao) {
  // 26: a 13 held after the 14 was seen
  truco([](Cena& c) { terceira(c).humano(1, 14).mao(SEM_CARTA, SEM_CARTA, 13); }, 0, {{99, AUMENTA}});
  // ... a 2: sorte < 20 x 1 + 70/6 + 20; a 10: sorte < 70
  truco([](Cena& c) { terceira(c).mao(5, SEM_CARTA, SEM_CARTA); }, 0, {{50, ACEITA}, {51, CORRE}});
  truco([](Cena& c) { terceira(c).mao(10, SEM_CARTA, SEM_CARTA); }, 0, {{69, ACEITA}, {70, CORRE}});
  // 27: the human's card down and ours wins it; a tie wins for the first trick's winner
  truco([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5); }, 1, {{99, AUMENTA}});
  truco([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1, {{99, AUMENTA}});
  // 28: otherwise a bluff below blefe - 20, never on his manilha, never for Vantrilinha
  truco([](Cena& c) { terceira(c, RESULTADO_JOGADOR).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1,
        {{29, AUMENTA}, {30, CORRE}});
  truco([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 10); }, 1, {{29, AUMENTA}, {30, CORRE}});
  truco([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 11); }, 1, {{0, CORRE}});
  trucoVantrilinha([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 10); }, 1, {{0, CORRE}});
}

TEST(IaRespostaAoTruco, TerceiraRodadaComANossaUltimaCartaNaMesa) {
  // 29: a 13 down after the 14 was seen
  truco([](Cena& c) { terceira(c).humano(1, 14).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA).computador(2, 13); }, 1,
        {{99, AUMENTA}});
  // 30: sorte < 70/2 + 8 - 4
  truco([](Cena& c) { terceira(c).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA).computador(2, 8); }, 1,
        {{38, ACEITA}, {39, CORRE}});
  truco([](Cena& c) { terceira(c).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA).computador(2, 8).humano(2, 9); }, 2,
        {{38, ACEITA}, {39, CORRE}});
}

// ---- SEIS: the computer called TRUCO, the human accepted and calls SEIS ----

TEST(IaRespostaAoSeis, HumanoComOitoPontosSempreAceito) {
  seis([](Cena& c) { c.mao(1, 2, 3).placar(8, 0); }, 1, {{0, ACEITA}, {99, ACEITA}});
  seis([](Cena& c) { c.mao(1, 2, 3).placar(6, 0).humano(0, 14); }, 1, {{99, CORRE}});
}

TEST(IaRespostaAoSeis, PrimeiraRodada) {
  // 1: a sum above 18 and ousadia above 100 - 25 x pedidos
  seis([](Cena& c) { c.mao(10, 8, 1).pedidos(2); }, 1, {{99, ACEITA}});
  seis([](Cena& c) { c.mao(10, 8, 1).pedidos(1).humano(0, 14); }, 1, {{99, CORRE}});
  // 2: two manilhas
  seis([](Cena& c) { c.mao(14, 12, 1).humano(0, 14); }, 1, {{99, ACEITA}});
  // 3 and 4, no card down: sorte > cautela - 15 with a good hand; raised blind below blefe/4
  seis([](Cena& c) { c.mao(10, 8, 1); }, 0, {{11, AUMENTA}, {12, CORRE}, {15, CORRE}, {16, ACEITA}});
  seis([](Cena& c) { c.mao(1, 2, 3).placar(0, 4); }, 0, {{11, ACEITA}});  // no NOVE from 4 points on
  // 5 and 6: the human's card down
  seis([](Cena& c) { c.mao(9, 8, 1).humano(0, 5); }, 1, {{99, ACEITA}});
  seis([](Cena& c) { c.mao(11, 8, 1).humano(0, 12); }, 1, {{69, ACEITA}, {70, CORRE}});
  // 7 and 8: our card down
  seis([](Cena& c) { c.mao(9, 7, SEM_CARTA).computador(0, 1); }, 1, {{79, ACEITA}, {80, CORRE}});
  seis([](Cena& c) { c.mao(5, 6, SEM_CARTA).computador(0, 1).pedidos(1); }, 1, {{26, ACEITA}, {27, CORRE}});
  // both cards down: 7 and 8 still act
  seis([](Cena& c) { c.mao(9, 7, SEM_CARTA).computador(0, 1).humano(0, 14); }, 2, {{79, ACEITA}, {80, CORRE}});
}

TEST(IaRespostaAoSeis, SegundaRodadaDepoisDeGanharAPrimeira) {
  // 9: our card of the trick down: sorte < 30 x 10 + 70 - 300
  seis([](Cena& c) { segundaGanha(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 10); }, 1, {{69, ACEITA}, {70, CORRE}});
  // ... a 13 down: accepted and NOVE called whatever the chance and the score
  seis([](Cena& c) { segundaGanha(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 13).placar(0, 6); }, 1,
       {{99, AUMENTA}});
  // 10: the 14 held; no NOVE from 4 points on
  seis([](Cena& c) { segundaGanha(c).mao(14, 1, SEM_CARTA); }, 0, {{99, AUMENTA}});
  seis([](Cena& c) { segundaGanha(c).mao(14, 1, SEM_CARTA).placar(0, 4); }, 0, {{99, ACEITA}});
  // 11: the 13 held
  seis([](Cena& c) { segundaGanha(c).mao(13, 1, SEM_CARTA); }, 0, {{99, ACEITA}});
  // 12: the 12 held: a top manilha among the first trick's cards, or a guess below 20
  seis([](Cena& c) { segundaGanha(c, 13).mao(12, 1, SEM_CARTA); }, 0, {{99, AUMENTA}});
  seis([](Cena& c) { segundaGanha(c).mao(12, 1, SEM_CARTA); }, 0, {{19, AUMENTA}, {20, CORRE}});
}

TEST(IaRespostaAoSeis, NossaCartaDaSegundaAindaEmViagem) {
  // The human called while our chosen card travels: the table slot is empty and the card is still
  // in its hand slot. Rule 9 weighs the chosen card.
  seis([](Cena& c) { segundaGanha(c).mao(13, 5, SEM_CARTA).emViagem(0).placar(0, 6); }, 0, {{99, AUMENTA}});
  seis([](Cena& c) { segundaGanha(c).mao(5, 10, SEM_CARTA).emViagem(1); }, 0, {{69, ACEITA}, {70, CORRE}});
  // nothing chosen and nothing down: the rule does not act
  seis([](Cena& c) { segundaGanha(c).mao(5, 10, SEM_CARTA); }, 0, {{0, CORRE}, {69, CORRE}});
}

TEST(IaRespostaAoSeis, SegundaRodadaDepoisDePerderAPrimeira) {
  // 13: sorte < ousadia with a 3 or better and a sum above 16, unless his card is down and ours
  // does not beat it
  seis([](Cena& c) { segundaPerdida(c).mao(10, 7, SEM_CARTA); }, 0, {{69, ACEITA}, {70, CORRE}});
  seis([](Cena& c) { segundaPerdida(c).mao(10, 7, SEM_CARTA).humano(1, 9); }, 1, {{69, ACEITA}});
  seis([](Cena& c) { segundaPerdida(c).mao(10, 7, SEM_CARTA).humano(1, 11); }, 1, {{0, CORRE}});
  // 14: ousadia above 100 - 25 x 2
  seis([](Cena& c) { segundaPerdida(c).mao(10, 7, SEM_CARTA).pedidos(2); }, 0, {{99, ACEITA}});
  seis([](Cena& c) { segundaPerdida(c).mao(10, 7, SEM_CARTA).humano(1, 11).pedidos(2); }, 1, {{99, CORRE}});
}

TEST(IaRespostaAoSeis, SegundaRodadaDepoisDoEmpate) {
  // 15 and 16, no card down: a 12 after a top manilha was seen; a 10 below ousadia + 10
  seis([](Cena& c) { segundaEmpatada(c).humano(0, 13).mao(12, 1, SEM_CARTA); }, 0, {{99, AUMENTA}});
  seis([](Cena& c) { segundaEmpatada(c).mao(10, 1, SEM_CARTA); }, 0, {{79, ACEITA}, {80, CORRE}});
  // 17: below a 3, only by the human's insistence: ousadia above 100 - 20 x 2
  seis([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).pedidos(2); }, 0, {{99, ACEITA}});
  seis([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).pedidos(1); }, 0, {{99, CORRE}});
  // 18: his 3 above our 2: only below blefe/2: 10, 25 and 40 for the three characters
  seisVantrilinha([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).humano(1, 10); }, 1,
                  {{9, ACEITA}, {10, CORRE}});
  seis([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).humano(1, 10); }, 1, {{24, ACEITA}, {25, CORRE}});
  seisMalandro([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).humano(1, 10); }, 1, {{39, ACEITA}, {40, CORRE}});
  seisMalandro([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).humano(1, 11); }, 1, {{0, CORRE}});
  // 19: ours beats or ties his: accepted, raised below ousadia - 20
  seis([](Cena& c) { segundaEmpatada(c).mao(9, 1, SEM_CARTA).humano(1, 9); }, 1, {{49, AUMENTA}, {50, ACEITA}});
  // 20 and 21, our card down: up to a 3 raised after a top manilha or below 20; then accepted
  // when sorte < (3 x forca + 25) / 3: 18 for a 10 (already raised below 20), 19 for an 11
  seis([](Cena& c) { segundaEmpatada(c).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 10); }, 1,
       {{19, AUMENTA}, {20, CORRE}});
  seis([](Cena& c) { segundaEmpatada(c).humano(0, 13).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 10); }, 1,
       {{99, AUMENTA}});
  seis([](Cena& c) { segundaEmpatada(c).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 11); }, 1,
       {{18, ACEITA}, {19, CORRE}});
}

TEST(IaRespostaAoSeis, TerceiraRodada) {
  // 22: sorte < 3 x 7 + 70/4 + (30 x 1)/4
  seis([](Cena& c) { terceira(c).mao(7, SEM_CARTA, SEM_CARTA); }, 0, {{44, ACEITA}, {45, CORRE}});
  // 23: a 12 or better held with no card down is always accepted
  seis([](Cena& c) { terceira(c).mao(12, SEM_CARTA, SEM_CARTA); }, 0, {{99, ACEITA}});
  // 24: his card down and ours wins it
  seis([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5); }, 1, {{99, AUMENTA}});
  seis([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1, {{99, AUMENTA}});
  seis([](Cena& c) { terceira(c, RESULTADO_JOGADOR).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1, {{0, CORRE}});
  // 25: our manilha down
  seis([](Cena& c) { terceira(c).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA).computador(2, 11).humano(1, 12); }, 1,
       {{99, AUMENTA}});
  seis([](Cena& c) { terceira(c).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA).computador(2, 11); }, 1,
       {{19, AUMENTA}, {20, CORRE}});
  seis([](Cena& c) { segundaEmpatada(c).humano(0, 13).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 10); }, 1,
       {{99, AUMENTA}});
}

TEST(IaRespostaAoSeis, MaoVaziaNaoEhLidaComoCarta) {
  // With jogadas 0 in the last trick the card would still be in hand; with an empty hand the
  // rules that weigh the held card do not act.
  seis([](Cena& c) { terceira(c).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA); }, 0, {{0, CORRE}});
}

// ---- NOVE: the human called TRUCO, the computer accepted and called SEIS, the human accepted
// and calls NOVE ----

TEST(IaRespostaAoNove, Regras) {
  // 1: the human above 2 points
  nove([](Cena& c) { c.mao(1, 2, SEM_CARTA).computador(0, 3).placar(4, 0); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { c.mao(1, 2, SEM_CARTA).computador(0, 3).placar(2, 0); }, 1, {{99, CORRE}});
  // 2: first trick: a sum above 22, or sorte < 35
  nove([](Cena& c) { c.mao(12, 11, SEM_CARTA).computador(0, 3); }, 2, {{99, ACEITA}});
  nove([](Cena& c) { c.mao(1, 2, SEM_CARTA).computador(0, 3); }, 2, {{34, ACEITA}, {35, CORRE}});
  // 3: second trick after winning the first: a manilha held, or our card of the trick above a 2,
  // down or on its way
  nove([](Cena& c) { segundaGanha(c).mao(11, SEM_CARTA, SEM_CARTA).computador(1, 1).humano(1, 5); }, 2, {{99, ACEITA}});
  nove([](Cena& c) { segundaGanha(c).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 10).humano(1, 5); }, 2, {{99, ACEITA}});
  nove([](Cena& c) { segundaGanha(c).mao(1, SEM_CARTA, SEM_CARTA).computador(1, 9).humano(1, 5); }, 2, {{0, CORRE}});
  nove([](Cena& c) { segundaGanha(c).mao(10, 1, SEM_CARTA).emViagem(0).humano(1, 14); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { segundaGanha(c).mao(10, 1, SEM_CARTA).humano(1, 14); }, 1, {{99, CORRE}});
  // 4 and 6: his card down, ours beats (4, last trick) or ties it (6)
  nove([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 8); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 10); }, 1, {{99, CORRE}});
  // 5: no card of the trick down
  nove([](Cena& c) { terceira(c).mao(1, SEM_CARTA, SEM_CARTA); }, 0, {{99, ACEITA}});
  // 7: our card down: a manilha with somaForcas/(r+1) > 2, or somaForcas/(r+1) > 5
  nove([](Cena& c) { segundaEmpatada(c).mao(6, SEM_CARTA, SEM_CARTA).computador(1, 11); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { segundaEmpatada(c).mao(5, SEM_CARTA, SEM_CARTA).computador(1, 11); }, 1, {{99, CORRE}});
  nove([](Cena& c) { segundaEmpatada(c).mao(12, SEM_CARTA, SEM_CARTA).computador(1, 9); }, 1, {{99, ACEITA}});
  nove([](Cena& c) { segundaEmpatada(c).mao(11, SEM_CARTA, SEM_CARTA).computador(1, 9); }, 1, {{99, CORRE}});
}

// ---- The line after an answer ----

TEST(IaVozDaResposta, TrucoAumentadoParaSeis) {
  // accepted and raised by the 14 held after the first trick was ours, whoever led
  confereVoz([](Cena& c) { segundaGanha(c).mao(14, 1, SEM_CARTA).chamadas(PEDIDO_PELO_JOGADOR); }, 0,
             {{49, VOZ_SEIS_A}, {50, VOZ_SEIS_C}});
  confereVoz(
      [](Cena& c) { segundaGanha(c).mao(14, SEM_CARTA, SEM_CARTA).computador(1, 1).chamadas(PEDIDO_PELO_JOGADOR); }, 1,
      {{49, VOZ_SEIS_B}, {50, VOZ_SEIS_A}});
  // raised with both cards down: no line at all, not even the acceptance
  confereVoz(
      [](Cena& c) {
        segundaGanha(c).mao(14, SEM_CARTA, SEM_CARTA).computador(1, 1).humano(1, 2).chamadas(PEDIDO_PELO_JOGADOR);
      },
      2, {{49, VOZ_NENHUMA}, {50, VOZ_NENHUMA}});
}

TEST(IaVozDaResposta, SeisAumentadoParaNoveNuncaSoaComoAceite) {
  confereVoz(
      [](Cena& c) { segundaGanha(c).mao(14, 1, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_PELO_JOGADOR); },
      0, {{49, VOZ_NOVE_B}, {50, VOZ_NOVE_A}});
}

TEST(IaVozDaResposta, AceiteEDesconfianca) {
  // NOVE with the human at 4 points is always accepted; the line follows sorte and the human's
  // TRUCO calls in this trick position
  auto monta = [](int pedidos) {
    return [pedidos](Cena& c) {
      c.mao(1, 2, 3).placar(4, 0).pedidos(pedidos).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR,
                                                            PEDIDO_PELO_JOGADOR);
    };
  };
  confereVoz(monta(1), 0,
             {{32, VOZ_ACEITA_A}, {33, VOZ_ACEITA_B}, {65, VOZ_ACEITA_B}, {66, VOZ_ACEITA_C}, {99, VOZ_ACEITA_C}});
  confereVoz(
      monta(2), 0,
      {{0, VOZ_DESCONFIA_A}, {77, VOZ_DESCONFIA_B}, {78, VOZ_DESCONFIA_A}, {79, VOZ_DESCONFIA_B}, {80, VOZ_ACEITA_C}});
}

TEST(IaVozDaResposta, QuemCorreNaoFala) {
  confereVoz([](Cena& c) { c.mao(1, 2, SEM_CARTA).computador(0, 3).chamadas(PEDIDO_PELO_JOGADOR); }, 2,
             {{0, VOZ_NENHUMA}, {99, VOZ_NENHUMA}});
  confereVoz(
      [](Cena& c) {
        c.mao(1, 2, SEM_CARTA)
            .computador(0, 3)
            .chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_PELO_JOGADOR);
      },
      2, {{99, VOZ_NENHUMA}});
}

TEST(IaVozDaResposta, VozesDesligadasOuSemDatafile) {
  for (int caso = 0; caso < 3; caso++) {
    GravadorPlataforma g;
    Cena cena;
    cena.mao(1, 2, 3).placar(4, 0).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR,
                                            PEDIDO_PELO_JOGADOR);
    if (caso == 0) cena.cfg.vozesAtivas = 0;
    if (caso == 1) cena.cfg.vozesAtivas = 2;
    if (caso == 2) cena.comp.vozes = nullptr;
    cena.decide(0, 10);
    EXPECT_EQ(cena.part.nove, PEDIDO_ACEITO_PELO_COMPUTADOR);  // the answer itself does not change
    EXPECT_TRUE(g.vozes.empty()) << caso;
  }
}

TEST(IaVozDaResposta, CadaPersonagemFalaDoSeuBloco) {
  for (int personagem = 1; personagem <= 3; personagem++) {
    GravadorPlataforma g;
    Cena cena(personagem);
    cena.mao(1, 2, 3).placar(4, 0).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR,
                                            PEDIDO_PELO_JOGADOR);
    cena.decide(0, 10);
    EXPECT_EQ(g.vozes, (std::vector<int>{19 * (3 - personagem) + VOZ_ACEITA_A}));
  }
}

}  // namespace
