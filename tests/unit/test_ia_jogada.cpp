// The computer's move on its turn: the card it chooses, the bets it calls, the calls it takes back,
// and the line it speaks. Unless a test says otherwise the opponent is Master (blefe 50, ousadia
// 70, cautela 30) at the full level, and nothing is called yet.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "test_ia_montagem.h"

namespace {

using namespace teste_ia;

enum Chamada { NENHUMA, TRUCO, SEIS, NOVE };

// The call of the computer that stands after a move; fails on more than one.
Chamada chamadaDe(const Partida& p) {
  const int n =
      (p.truco == PEDIDO_PELO_COMPUTADOR) + (p.seis == PEDIDO_PELO_COMPUTADOR) + (p.nove == PEDIDO_PELO_COMPUTADOR);
  EXPECT_LE(n, 1);
  if (p.truco == PEDIDO_PELO_COMPUTADOR) return TRUCO;
  if (p.seis == PEDIDO_PELO_COMPUTADOR) return SEIS;
  if (p.nove == PEDIDO_PELO_COMPUTADOR) return NOVE;
  return NENHUMA;
}

struct Lance {
  int sorte;
  int escolha;  // the slot chosen
  Chamada chamada;
};

// Runs one move per case on a fresh table. The chosen card is marked exactly when no call stands.
struct ConfereJogada {
  int personagem = ADVERSARIO_MASTER;
  int nivel = 3;

  void operator()(const std::function<void(Cena&)>& monta, int jogadas, std::initializer_list<Lance> lances) const {
    for (const Lance& l : lances) {
      Cena cena(personagem, nivel);
      monta(cena);
      Ia ia = cena.analisa(jogadas, l.sorte);
      joga(&ia);
      EXPECT_EQ(ia.escolha, l.escolha) << "sorte " << l.sorte;
      EXPECT_EQ(chamadaDe(cena.part), l.chamada) << "sorte " << l.sorte;
      const int marcada = l.chamada == NENHUMA ? l.escolha : -1;
      EXPECT_EQ(cena.marcada(), marcada) << "sorte " << l.sorte;
      EXPECT_EQ(cena.comp.jogou[cena.part.rodada], marcada == -1 ? 0 : 1) << "sorte " << l.sorte;
    }
  }
};

const ConfereJogada master;
const ConfereJogada vantrilinha{ADVERSARIO_VANTRILINHA};
const ConfereJogada malandro{ADVERSARIO_MALANDRO};

TEST(IaJogadaPrimeiraRodada, AbrindoEscolheACarta) {
  // slots: maior 0, meio 1, menor 2 (middle 9): the middle above 20, the 3 below cautela
  master([](Cena& c) { c.mao(10, 9, 1); }, 0, {{20, 0, NENHUMA}, {21, 1, NENHUMA}, {99, 1, NENHUMA}});
  // a best card well above the other two: the middle below ousadia, else the best for the cautious
  vantrilinha([](Cena& c) { c.mao(9, 3, 2); }, 0, {{24, 1, NENHUMA}, {25, 0, NENHUMA}});
  // a middle card above 6 (here the earlier of two 7s, the later one being maior)
  master([](Cena& c) { c.mao(7, 7, 1); }, 0, {{50, 0, NENHUMA}});
  // nothing to choose by: the daring keep the best card, the cautious play it
  master([](Cena& c) { c.mao(5, 4, 1); }, 0, {{50, 1, NENHUMA}});
  vantrilinha([](Cena& c) { c.mao(5, 4, 1); }, 0, {{50, 0, NENHUMA}});
  // on level 1 the best card goes first above sorte 34
  const ConfereJogada facil{ADVERSARIO_MASTER, 1};
  facil([](Cena& c) { c.mao(10, 9, 1); }, 0, {{34, 1, NENHUMA}, {35, 0, NENHUMA}});
}

TEST(IaJogadaPrimeiraRodada, AbrindoPedeTrucoNoBlefeOuComMaoForte) {
  // Malandro bluffs on a sum below 80/6 when sorte < 80/2 - 20
  malandro([](Cena& c) { c.mao(5, 4, 1); }, 0, {{19, 1, TRUCO}, {20, 1, NENHUMA}});
  // a sum above 22, sorte < 25
  master([](Cena& c) { c.mao(14, 10, 1); }, 0, {{24, 1, TRUCO}, {25, 1, NENHUMA}});
}

TEST(IaJogadaPrimeiraRodada, TresCartasIguaisSempreJogamUmaCarta) {
  // maior and menor both fall on slot 2; the middle card is slot 0. Whatever the character and
  // the chance, the computer plays a card or calls: it never stalls.
  for (int personagem = 1; personagem <= 3; personagem++)
    for (int forca : {3, 6, 8, 9})
      for (int sorte = 0; sorte < 100; sorte++) {
        Cena cena(personagem);
        cena.mao(forca, forca, forca);
        cena.decide(0, sorte);
        const bool chamou = cena.part.truco == PEDIDO_PELO_COMPUTADOR;
        EXPECT_NE(chamou, cena.marcada() != -1) << personagem << " " << forca << " " << sorte;
      }
  master([](Cena& c) { c.mao(8, 8, 8); }, 0, {{50, 0, NENHUMA}});
}

TEST(IaJogadaPrimeiraRodada, RespondendoACartaDoHumano) {
  // his card face down loses to anything: the weakest; TRUCO when sorte < (30 + 70 - 10) / 2
  master([](Cena& c) { c.mao(10, 5, 2).humano(0, 9, 1); }, 1, {{44, 2, TRUCO}, {45, 2, NENHUMA}});
  // nothing beats it: the weakest; TRUCO with a sum above 22 when sorte < 25
  master([](Cena& c) { c.mao(9, 5, 2).humano(0, 10); }, 1, {{0, 2, NENHUMA}});
  master([](Cena& c) { c.mao(11, 8, 5).humano(0, 12); }, 1, {{24, 2, TRUCO}, {25, 2, NENHUMA}});
  // our best ties it: kept below cautela, else the weakest
  master([](Cena& c) { c.mao(9, 5, 2).humano(0, 9); }, 1, {{29, 0, NENHUMA}, {30, 2, NENHUMA}});
  // the weakest card that beats it; of two equal ones the lower slot
  master([](Cena& c) { c.mao(5, 5, 1).humano(0, 2); }, 1, {{50, 0, NENHUMA}});
  master([](Cena& c) { c.mao(1, 5, 5).humano(0, 2); }, 1, {{50, 1, NENHUMA}});
  master([](Cena& c) { c.mao(10, 3, 12).humano(0, 2); }, 1, {{50, 1, NENHUMA}});
}

TEST(IaJogadaPrimeiraRodada, ComManilhaAltaEmpataEPede) {
  // his K against our 14, K and 5: our K ties and TRUCO is called; the K stays in hand
  master([](Cena& c) { c.mao(14, 7, 2).humano(0, 7); }, 1, {{0, 1, TRUCO}, {99, 1, TRUCO}});
  // level 1 keeps out of it and plays the only beater
  const ConfereJogada facil{ADVERSARIO_MASTER, 1};
  facil([](Cena& c) { c.mao(14, 7, 2).humano(0, 7); }, 1, {{0, 0, NENHUMA}});
  // two top manilhas: the 13 beats his 2; below blefe the weakest instead, between 40 and 60 the
  // middle card
  master([](Cena& c) { c.mao(14, 13, 1).humano(0, 5); }, 1,
         {{30, 2, NENHUMA}, {45, 1, NENHUMA}, {55, 1, NENHUMA}, {70, 1, NENHUMA}});
  master([](Cena& c) { c.mao(14, 12, 3).humano(0, 2); }, 1, {{40, 2, NENHUMA}, {41, 1, NENHUMA}, {60, 2, NENHUMA}});
  // his 13 tied by ours: TRUCO, taken back above cautela
  master([](Cena& c) { c.mao(14, 13, 1).humano(0, 13); }, 1, {{29, 2, TRUCO}, {31, 2, NENHUMA}, {70, 1, NENHUMA}});
  // after his accepted TRUCO: SEIS below ousadia + 15; after our accepted TRUCO and his accepted
  // SEIS: NOVE
  master([](Cena& c) { c.mao(14, 13, 1).humano(0, 5).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR); }, 1,
         {{84, 1, SEIS}, {85, 1, NENHUMA}});
  master(
      [](Cena& c) {
        c.mao(14, 13, 1).humano(0, 5).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
      },
      1, {{99, 1, NOVE}});
}

// The computer took the first trick with its 10 over the human's `humano`.
Cena& segundaGanha(Cena& c, int humano = 3, int virada = 0) {
  return c.rodada(1, RESULTADO_COMPUTADOR).humano(0, humano, virada).computador(0, 10);
}

TEST(IaJogadaSegundaRodada, AbrindoDepoisDeGanharAPrimeira) {
  // a 3 in hand: TRUCO below ousadia + 40; then the 3 below cautela, else the weakest
  vantrilinha([](Cena& c) { segundaGanha(c).mao(10, 3, SEM_CARTA); }, 0,
              {{64, 0, TRUCO}, {65, 0, NENHUMA}, {75, 1, NENHUMA}});
  // with his TRUCO accepted: SEIS above cautela/2
  vantrilinha([](Cena& c) { segundaGanha(c).mao(10, 3, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR); }, 0,
              {{37, 0, NENHUMA}, {38, 0, SEIS}});
  // NOVE as well, but only as far as the best card backs it
  vantrilinha(
      [](Cena& c) {
        segundaGanha(c).mao(14, 3, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
      },
      0, {{37, 0, NENHUMA}, {38, 0, NOVE}});
  vantrilinha(
      [](Cena& c) {
        segundaGanha(c).mao(10, 3, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
      },
      0, {{38, 0, NENHUMA}, {74, 0, NENHUMA}});
  // two cards above a K: careful (below ousadia/2) when he opened with a face-up card above a K
  master([](Cena& c) { segundaGanha(c, 7).mao(9, 8, SEM_CARTA); }, 0,
         {{29, 0, TRUCO}, {34, 1, TRUCO}, {35, 1, NENHUMA}});
  master([](Cena& c) { segundaGanha(c, 7, 1).mao(9, 8, SEM_CARTA); }, 0, {{79, 1, TRUCO}, {80, 1, NENHUMA}});
}

TEST(IaJogadaSegundaRodada, AbrindoSemTerGanhoAPrimeira) {
  // after a tie: the best card, and TRUCO when cautela < 7 x forca(maior) + 7
  master([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).humano(0, 6).computador(0, 6).mao(9, 3, SEM_CARTA); }, 0,
         {{99, 0, TRUCO}});
  vantrilinha([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).humano(0, 6).computador(0, 6).mao(9, 3, SEM_CARTA); }, 0,
              {{3, 0, TRUCO}, {4, 0, NENHUMA}});
  vantrilinha([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).humano(0, 6).computador(0, 6).mao(10, 3, SEM_CARTA); }, 0,
              {{99, 0, TRUCO}});
  // after the human won the first and accepted our SEIS: nothing left to call, the card goes
  master(
      [](Cena& c) {
        c.rodada(1, RESULTADO_JOGADOR).humano(0, 10).computador(0, 6).mao(9, 3, SEM_CARTA);
        c.chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR);
      },
      0, {{5, 0, NENHUMA}});
}

TEST(IaJogadaSegundaRodada, RespondendoACartaDoHumano) {
  // his card face down: the weakest, and after a tied first trick TRUCO
  master([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).mao(9, 3, SEM_CARTA).humano(1, 10, 1); }, 1, {{50, 1, TRUCO}});
  master([](Cena& c) { c.rodada(1, RESULTADO_JOGADOR).mao(9, 3, SEM_CARTA).humano(1, 10, 1); }, 1, {{50, 1, NENHUMA}});
  // after a tie: the best card; TRUCO against a card up to a 3 when cautela < 7 x 10 + 7
  vantrilinha([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).mao(10, 9, SEM_CARTA).humano(1, 6); }, 1,
              {{0, 0, TRUCO}, {99, 0, TRUCO}});
  vantrilinha([](Cena& c) { c.rodada(1, RESULTADO_EMPATE).mao(10, 9, SEM_CARTA).humano(1, 11); }, 1,
              {{50, 0, NENHUMA}});
  // after losing the first: the weakest card that beats his, else the best; never a call
  for (const auto& [humano, escolha] : {std::pair{10, 1}, std::pair{8, 1}, std::pair{2, 0}}) {
    const int h = humano;
    master([h](Cena& c) { c.rodada(1, RESULTADO_JOGADOR).mao(3, 9, SEM_CARTA).humano(1, h); }, 1,
           {{0, escolha, NENHUMA}, {99, escolha, NENHUMA}});
  }
}

// The first two tricks: the human's 5 and 10, the computer's 9 and 3.
Cena& terceira(Cena& c, int res0 = RESULTADO_COMPUTADOR) {
  return c.rodada(2, res0, RESULTADO_JOGADOR).humano(0, 5).computador(0, 9).humano(1, 10).computador(1, 3);
}

TEST(IaJogadaTerceiraRodada, RespondendoACartaDoHumano) {
  // ours wins: TRUCO above 4, or the next bet open
  master([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5); }, 1, {{4, 0, NENHUMA}, {5, 0, TRUCO}});
  master([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).chamadas(PEDIDO_ACEITO_PELO_COMPUTADOR); },
         1, {{0, 0, SEIS}});
  master(
      [](Cena& c) {
        terceira(c)
            .mao(9, SEM_CARTA, SEM_CARTA)
            .humano(2, 5)
            .chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
      },
      1, {{0, 0, NOVE}});
  // a tie, the first trick ours: TRUCO below 96
  master([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 9); }, 1, {{95, 0, TRUCO}, {96, 0, NENHUMA}});
  // his 3 beats our 2: Malandro bluffs below 80/2 - 50 + 55, and between 60 and 65
  malandro([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 10); }, 1,
           {{44, 0, TRUCO}, {45, 0, NENHUMA}, {60, 0, NENHUMA}, {61, 0, TRUCO}, {64, 0, TRUCO}, {65, 0, NENHUMA}});
  // level 1: no rule for a winning card, but a blind bet below 30
  const ConfereJogada facil{ADVERSARIO_MASTER, 1};
  facil([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5); }, 1, {{29, 0, TRUCO}, {30, 0, NENHUMA}});
}

TEST(IaJogadaTerceiraRodada, NuncaBlefaContraManilha) {
  for (int sorte = 0; sorte < 100; sorte++) {
    Cena cena(ADVERSARIO_MALANDRO);
    terceira(cena);
    cena.mao(9, SEM_CARTA, SEM_CARTA).humano(2, 11);
    cena.decide(1, sorte);
    EXPECT_EQ(cena.part.truco, PEDIDO_NENHUM) << sorte;
    EXPECT_EQ(cena.marcada(), 0) << sorte;
  }
}

TEST(IaJogadaTerceiraRodada, Abrindo) {
  // up to a 3: SEIS or TRUCO below blefe/5 + forca
  master(
      [](Cena& c) {
        terceira(c, RESULTADO_JOGADOR).rodada(2, RESULTADO_JOGADOR, RESULTADO_COMPUTADOR).mao(7, SEM_CARTA, SEM_CARTA);
      },
      0, {{16, 0, TRUCO}, {17, 0, NENHUMA}});
  // the 13 after the 14 was seen: always; without that proof below ousadia + 10
  master([](Cena& c) { terceira(c).humano(1, 14).mao(13, SEM_CARTA, SEM_CARTA); }, 0, {{99, 0, TRUCO}});
  master([](Cena& c) { terceira(c).mao(13, SEM_CARTA, SEM_CARTA); }, 0, {{79, 0, TRUCO}, {80, 0, NENHUMA}});
  // the 11 for NOVE: on Master's even chance numbers (a guess below 55), or with all three above it seen
  auto onze = [](bool tresVistas) {
    return [tresVistas](Cena& c) {
      terceira(c);
      if (tresVistas) c.humano(0, 14).computador(0, 12).humano(1, 13);
      c.mao(11, SEM_CARTA, SEM_CARTA).chamadas(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR);
    };
  };
  master(onze(false), 0, {{40, 0, NOVE}, {41, 0, NENHUMA}, {56, 0, NENHUMA}});
  master(onze(true), 0, {{41, 0, NOVE}, {99, 0, NOVE}});
  // level 1: only the blind bet
  const ConfereJogada facil{ADVERSARIO_MASTER, 1};
  facil([](Cena& c) { terceira(c).humano(1, 14).mao(13, SEM_CARTA, SEM_CARTA); }, 0,
        {{29, 0, TRUCO}, {30, 0, NENHUMA}});
}

TEST(IaJogadaPlacar, AOitoPontosRetiraOsPedidos) {
  // TRUCO stands only up to ousadia/2: 12, 35 and 45 for the three characters
  for (const auto& [personagem, limite] :
       {std::pair{ADVERSARIO_VANTRILINHA, 12}, std::pair{ADVERSARIO_MASTER, 35}, std::pair{ADVERSARIO_MALANDRO, 45}}) {
    const ConfereJogada confere{personagem};
    confere([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).placar(0, 8); }, 1,
            {{limite, 0, TRUCO}, {limite + 1, 0, NENHUMA}});
  }
  // SEIS and NOVE never stand on the full level, and do on level 2
  auto aOito = [](int truco, int seis) {
    return [truco, seis](Cena& c) {
      terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).placar(0, 8).chamadas(truco, seis);
    };
  };
  master(aOito(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM), 1, {{0, 0, NENHUMA}});
  master(aOito(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR), 1, {{0, 0, NENHUMA}});
  const ConfereJogada medio{ADVERSARIO_MASTER, 2};
  medio(aOito(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM), 1, {{0, 0, SEIS}});
  medio(aOito(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR), 1, {{0, 0, NOVE}});
}

TEST(IaJogadaPlacar, NaMaoDeDezNuncaPedeTruco) {
  for (const auto& [humano, computador] : {std::pair{10, 0}, std::pair{4, 10}, std::pair{10, 10}}) {
    const int h = humano, c = computador;
    master([h, c](Cena& cena) { terceira(cena).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).placar(h, c); }, 1,
           {{50, 0, NENHUMA}});
    master([h, c](Cena& cena) { cena.mao(14, 10, 1).placar(h, c); }, 0, {{24, 1, NENHUMA}});
  }
}

TEST(IaJogadaMarcacao, SoNaVezDoComputadorESoUmaVezPorRodada) {
  // not its turn: the card is chosen but not marked
  Cena cena;
  cena.mao(10, 9, 1).part.vez = LADO_JOGADOR;
  cena.decide(0, 50);
  EXPECT_EQ(cena.marcada(), -1);
  EXPECT_EQ(cena.comp.jogou[0], 0);
  // its card of this trick already chosen: nothing more
  Cena outra;
  outra.mao(10, 9, 1).emViagem(2);
  const Partida antes = outra.part;
  outra.decide(0, 50);
  for (int k = 0; k < 6; k++) EXPECT_EQ(outra.part.movendo[k], antes.movendo[k]);
  EXPECT_EQ(outra.part.truco, PEDIDO_NENHUM);
}

TEST(IaJogadaMarcacao, AceitoOPedidoAJogadaSeguinteMarcaACarta) {
  // the TRUCO of the first run waits; after the human's acceptance the next run plays a card
  Cena cena;
  cena.mao(14, 7, 2).humano(0, 7);
  cena.decide(1, 50);
  ASSERT_EQ(cena.part.truco, PEDIDO_PELO_COMPUTADOR);
  ASSERT_EQ(cena.marcada(), -1);
  cena.part.truco = PEDIDO_ACEITO_PELO_JOGADOR;
  cena.decide(1, 51);
  EXPECT_EQ(cena.part.truco, PEDIDO_ACEITO_PELO_JOGADOR);
  EXPECT_EQ(cena.part.seis, PEDIDO_NENHUM);
  EXPECT_EQ(cena.marcada(), 1);
  EXPECT_EQ(cena.comp.jogou[0], 1);
}

TEST(IaJogadaMarcacao, MesaIncompletaOuMaoVazia) {
  // jogadas says the human's card landed but the table slot is empty: the computer plays as the
  // leader instead of reading the empty slot
  master([](Cena& c) { c.mao(10, 9, 1); }, 1, {{21, 1, NENHUMA}});
  // an empty hand: nothing to play and nothing to bet on
  Cena cena(ADVERSARIO_MALANDRO);
  cena.rodada(2).mao(SEM_CARTA, SEM_CARTA, SEM_CARTA);
  cena.decide(0, 0);
  EXPECT_EQ(cena.part.truco, PEDIDO_NENHUM);
  EXPECT_EQ(cena.marcada(), -1);
}

// ---- The line that closes a move ----

TEST(IaVozDaJogada, AnunciaOProprioPedido) {
  auto abre = [](int truco, int seis) {
    return [truco, seis](Cena& c) { terceira(c).humano(1, 14).mao(13, SEM_CARTA, SEM_CARTA).chamadas(truco, seis); };
  };
  auto responde = [](int truco, int seis) {
    return [truco, seis](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).chamadas(truco, seis); };
  };
  confereVoz(abre(PEDIDO_NENHUM, PEDIDO_NENHUM), 0, {{49, VOZ_TRUCO_A}, {50, VOZ_TRUCO_B}});
  confereVoz(responde(PEDIDO_NENHUM, PEDIDO_NENHUM), 1, {{49, VOZ_TRUCO_C}, {50, VOZ_TRUCO_A}});
  confereVoz(abre(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM), 0, {{49, VOZ_SEIS_A}, {50, VOZ_SEIS_C}});
  confereVoz(responde(PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM), 1, {{49, VOZ_SEIS_B}, {50, VOZ_SEIS_A}});
  confereVoz(abre(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR), 0, {{49, VOZ_NOVE_B}, {50, VOZ_NOVE_A}});
  confereVoz(responde(PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR), 1,
             {{49, VOZ_NOVE_B}, {50, VOZ_NOVE_A}});
}

TEST(IaVozDaJogada, ProvocacaoEManilhaNaUltimaRodada) {
  // no bet open to the computer; his 12 under our 13: the taunt on odd chance numbers or below
  // ousadia, otherwise the remark on his manilha
  auto monta = [](Cena& c) {
    terceira(c).mao(13, SEM_CARTA, SEM_CARTA).humano(2, 12).chamadas(PEDIDO_ACEITO_PELO_JOGADOR);
  };
  confereVoz(monta, 1, {{68, VOZ_PROVOCA}, {70, VOZ_MANILHA}, {71, VOZ_PROVOCA}, {72, VOZ_MANILHA}});
  // his manilha above our card: only the remark, on even chance numbers
  auto perde = [](Cena& c) {
    terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 12).chamadas(PEDIDO_ACEITO_PELO_JOGADOR);
  };
  confereVoz(perde, 1, {{10, VOZ_MANILHA}, {11, VOZ_NENHUMA}});
  // a call line takes the place of the taunt
  auto chama = [](Cena& c) { terceira(c).mao(13, SEM_CARTA, SEM_CARTA).humano(2, 12); };
  confereVoz(chama, 1, {{71, VOZ_TRUCO_A}, {49, VOZ_TRUCO_C}});
}

TEST(IaVozDaJogada, ProvocacaoDepoisDoEmpateSoContraCartaBaixa) {
  auto monta = [](int humano) {
    return [humano](Cena& c) {
      c.rodada(1, RESULTADO_EMPATE).humano(0, 6).computador(0, 6).mao(9, 3, SEM_CARTA).humano(1, humano);
      c.chamadas(PEDIDO_ACEITO_PELO_JOGADOR);
    };
  };
  confereVoz(monta(7), 1, {{50, VOZ_PROVOCA}, {72, VOZ_NENHUMA}, {73, VOZ_PROVOCA}});
  confereVoz(monta(8), 1, {{51, VOZ_NENHUMA}});
  // after a first trick that was not tied there is no taunt before the last trick
  confereVoz(
      [](Cena& c) {
        c.rodada(1, RESULTADO_JOGADOR).humano(0, 10).computador(0, 3).mao(9, 3, SEM_CARTA).humano(1, 5);
        c.chamadas(PEDIDO_ACEITO_PELO_JOGADOR);
      },
      1, {{51, VOZ_NENHUMA}});
}

TEST(IaVozDaJogada, NovoJogoComOComputadorNaFrenteEmQuedas) {
  auto monta = [](int quedasHumano, int quedasComputador) {
    return [quedasHumano, quedasComputador](Cena& c) {
      c.mao(5, 4, 1);
      c.part.quedas[LADO_JOGADOR] = quedasHumano;
      c.part.quedas[LADO_COMPUTADOR] = quedasComputador;
    };
  };
  confereVoz(monta(0, 1), 0, {{49, VOZ_NOVO_JOGO}, {50, VOZ_NENHUMA}}, ADVERSARIO_VANTRILINHA);
  confereVoz(monta(1, 1), 0, {{0, VOZ_NENHUMA}}, ADVERSARIO_VANTRILINHA);
  confereVoz([](Cena& c) { c.mao(5, 4, 1).humano(0, 9).part.quedas[LADO_COMPUTADOR] = 1; }, 1, {{49, VOZ_NOVO_JOGO}},
             ADVERSARIO_VANTRILINHA);
  // any point or jogo on the board: not a fresh jogo
  confereVoz(
      [monta](Cena& c) {
        monta(0, 1)(c);
        c.part.jogos[LADO_JOGADOR] = 1;
      },
      0, {{0, VOZ_NENHUMA}}, ADVERSARIO_VANTRILINHA);
}

TEST(IaVozDaJogada, PedidoRetiradoNaoSeOuve) {
  // at 8 points the TRUCO is taken back above sorte 35; the taunt is still heard
  confereVoz([](Cena& c) { terceira(c).mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5).placar(0, 8); }, 1,
             {{35, VOZ_TRUCO_C}, {51, VOZ_PROVOCA}, {52, VOZ_PROVOCA}});
}

TEST(IaVozDaJogada, VozesDesligadas) {
  GravadorPlataforma g;
  Cena cena;
  terceira(cena);
  cena.mao(9, SEM_CARTA, SEM_CARTA).humano(2, 5);
  cena.cfg.vozesAtivas = 0;
  cena.decide(1, 50);
  EXPECT_EQ(cena.part.truco, PEDIDO_PELO_COMPUTADOR);
  EXPECT_TRUE(g.vozes.empty());
}

}  // namespace
