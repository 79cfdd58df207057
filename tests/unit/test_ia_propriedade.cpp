// The opponent over many random deals: every trick, every table a call can meet (cards landed,
// in flight or not yet chosen), every call state, every character and level and every chance
// number. Whatever it decides, it must not touch an empty slot, must leave the calls in a state
// the game can reach, must act in its own situation only, and must decide the same way twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "TADbaralho.h"
#include "test_ia_montagem.h"

namespace {

using namespace teste_ia;

constexpr int N = PEDIDO_NENHUM, AC = PEDIDO_ACEITO_PELO_COMPUTADOR, AJ = PEDIDO_ACEITO_PELO_JOGADOR,
              PJ = PEDIDO_PELO_JOGADOR, PC = PEDIDO_PELO_COMPUTADOR;

// The bets alternate: whoever accepted one may call the next.
bool combinacaoLegal(int truco, int seis, int nove) {
  if (truco == N || truco == PJ || truco == PC) return seis == N && nove == N;
  if (truco == AC && seis != N && seis != PC && seis != AJ) return false;
  if (truco == AJ && seis != N && seis != PJ && seis != AC) return false;
  if (seis == N || seis == PJ || seis == PC) return nove == N;
  if (seis == AJ) return nove == N || nove == PJ || nove == AC;
  return nove == N || nove == PC || nove == AJ;  // seis == AC
}

enum Situacao { MAO_DE_10, RESPOSTA, VEZ };

struct Mesa {
  Baralho baralho;
  Jogador jogador{};
  Computador comp{};
  Partida part{};
  Config cfg{};
  int jogadas = 0;
  Situacao situacao = VEZ;
  int datafileFicticio = 0;
};

int sorteia(std::mt19937& g, int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); }

// A computer's slot that holds a card, at random.
int slotCom(std::mt19937& g, const Carta* const mao[3]) {
  int slots[3], n = 0;
  for (int i = 0; i < 3; i++)
    if (mao[i]) slots[n++] = i;
  return slots[sorteia(g, n)];
}

void humanoJoga(std::mt19937& g, Mesa& m, int r) {
  const int i = slotCom(g, m.jogador.mao);
  m.part.mesaJogador[r] = m.jogador.mao[i];
  m.jogador.mao[i] = nullptr;
  m.part.movendo[i] = MOVIMENTO_NA_MESA;
}

void computadorJoga(Mesa& m, int slot, int r) {
  m.part.mesaComputador[r] = m.comp.mao[slot];
  m.comp.mao[slot] = nullptr;
  m.part.movendo[3 + slot] = MOVIMENTO_NA_MESA;
  m.comp.jogou[r] = 1;
}

// Lays a random table the game can reach in one of the three situations.
void monta(std::mt19937& g, Mesa& m) {
  criaBaralho(&m.baralho);
  zeraPartida(&m.part);
  configuraComputador(&m.comp, ADVERSARIO_MASTER, 3);
  m.comp.vozes = reinterpret_cast<DATAFILE*>(&m.datafileFicticio);
  m.cfg.vozesAtivas = 1;
  // six different cards from the deck; a few of the human's face down
  int ordem[NUM_CARTAS];
  for (int i = 0; i < NUM_CARTAS; i++) ordem[i] = i;
  std::shuffle(ordem, ordem + NUM_CARTAS, g);
  for (int i = 0; i < 3; i++) {
    m.jogador.mao[i] = &m.baralho.cartas[ordem[i]];
    m.jogador.mao[i]->virada = sorteia(g, 5) == 0 ? 1 : 0;
    m.comp.mao[i] = &m.baralho.cartas[ordem[3 + i]];
    m.comp.mao[i]->virada = 1;
  }
  for (int& t : m.part.trucosPedidos) t = sorteia(g, 5);
  for (int lado = 0; lado < 2; lado++) {
    m.part.jogos[lado] = sorteia(g, 2);
    m.part.quedas[lado] = sorteia(g, 2);
    m.part.pontos[lado] = 2 * sorteia(g, 5);  // 0 to 8
  }
  if (sorteia(g, 6) == 0) m.part.jogos[0] = m.part.jogos[1] = m.part.pontos[0] = m.part.pontos[1] = 0;

  m.situacao = static_cast<Situacao>(sorteia(g, 10) == 0 ? MAO_DE_10 : 1 + sorteia(g, 2));
  const int r = m.situacao == MAO_DE_10 ? 0 : sorteia(g, 3);
  m.part.rodada = r;
  // the tricks already played
  for (int t = 0; t < r; t++) {
    humanoJoga(g, m, t);
    computadorJoga(m, slotCom(g, m.comp.mao), t);
    m.part.resultado[t] = sorteia(g, 3);  // RESULTADO_JOGADOR, _COMPUTADOR or _EMPATE
  }

  if (m.situacao == MAO_DE_10) {
    m.part.pontos[LADO_COMPUTADOR] = 10;
    m.jogadas = 0;
    return;
  }
  if (m.situacao == VEZ) {
    // its turn: no call waits, its card of this trick not yet chosen
    static const int kSemPedido[][3] = {{N, N, N},   {AC, N, N},   {AJ, N, N},  {AC, AJ, N},
                                        {AJ, AC, N}, {AC, AJ, AC}, {AJ, AC, AJ}};
    const int* c = kSemPedido[sorteia(g, 7)];
    m.part.truco = c[0];
    m.part.seis = c[1];
    m.part.nove = c[2];
    m.part.vez = LADO_COMPUTADOR;
    m.jogadas = sorteia(g, 2);
    if (m.jogadas == 1) humanoJoga(g, m, r);
    // a hand of 10 on either side: played without calls
    const int dez = sorteia(g, 6);
    if (dez == 0 || dez == 1) {
      m.part.pontos[dez] = 10;
      m.part.maoDe10 = dez == 0 ? MAO10_JOGADOR_JOGA : MAO10_COMPUTADOR_JOGA;
      m.part.truco = m.part.seis = m.part.nove = N;
    }
    return;
  }
  // the human's call waits; the trick's cards may have landed, be in flight or not yet chosen
  static const int kPedido[][3] = {{PJ, N, N}, {AJ, PJ, N}, {AC, AJ, PJ}};
  const int* c = kPedido[sorteia(g, 3)];
  m.part.truco = c[0];
  m.part.seis = c[1];
  m.part.nove = c[2];
  m.part.vez = LADO_COMPUTADOR;
  const bool humanoPousou = sorteia(g, 2) == 1;
  const int computador = sorteia(g, 3);  // 0 not chosen, 1 in flight, 2 landed
  if (humanoPousou) humanoJoga(g, m, r);
  const int slot = slotCom(g, m.comp.mao);
  if (computador == 1) {
    m.part.movendo[3 + slot] = MOVIMENTO_PARA_MESA;
    m.comp.jogou[r] = 1;
  }
  if (computador == 2) computadorJoga(m, slot, r);
  m.jogadas = humanoPousou + (computador == 2);
  if (m.jogadas == 2 && sorteia(g, 2) == 0) m.part.resultado[r] = sorteia(g, 3);
}

// Every field of the match record that JogarIA must leave alone.
bool mesmosCamposFixos(const Partida& a, const Partida& b) {
  bool igual = a.modoTorneio == b.modoTorneio && a.novaPartida == b.novaPartida && a.contadorPausa == b.contadorPausa &&
               a.rodada == b.rodada && a.jogadorCorreu == b.jogadorCorreu && a.computadorCorreu == b.computadorCorreu &&
               a.vez == b.vez && a.quemComeca == b.quemComeca && a.valorMao == b.valorMao;
  for (int i = 0; i < 3; i++)
    igual = igual && a.resultado[i] == b.resultado[i] && a.trucosPedidos[i] == b.trucosPedidos[i] &&
            a.mesaJogador[i] == b.mesaJogador[i] && a.mesaComputador[i] == b.mesaComputador[i] &&
            a.movendo[i] == b.movendo[i];
  for (int i = 0; i < 2; i++)
    igual = igual && a.pontos[i] == b.pontos[i] && a.jogos[i] == b.jogos[i] && a.quedas[i] == b.quedas[i];
  return igual;
}

bool mesmoEstado(const Partida& a, const Partida& b) {
  bool igual =
      mesmosCamposFixos(a, b) && a.truco == b.truco && a.seis == b.seis && a.nove == b.nove && a.maoDe10 == b.maoDe10;
  for (int k = 3; k < 6; k++) igual = igual && a.movendo[k] == b.movendo[k];
  return igual;
}

// Where a check failed; only written out when it fails.
struct Onde {
  const Mesa* m;
  int nivel, sorte;
};
std::ostream& operator<<(std::ostream& s, const Onde& o) {
  const Mesa& m = *o.m;
  s << "situacao " << m.situacao << " rodada " << m.part.rodada << " jogadas " << m.jogadas << " personagem "
    << m.comp.personagem << " nivel " << o.nivel << " sorte " << o.sorte << " pedidos " << m.part.truco << "/"
    << m.part.seis << "/" << m.part.nove << " mao";
  for (const Carta* c : m.comp.mao) s << " " << (c ? c->forca : 0);
  return s;
}

// What one decision did, checked against what its situation allows.
void confere(const Mesa& m, const Partida& antes, const Computador& compAntes, const Partida& p, const Computador& comp,
             const GravadorPlataforma& g, const Onde& onde) {
  const int r = antes.rodada;
  ASSERT_TRUE(mesmosCamposFixos(antes, p)) << onde;
  ASSERT_TRUE(combinacaoLegal(p.truco, p.seis, p.nove)) << onde << " -> " << p.truco << "/" << p.seis << "/" << p.nove;
  ASSERT_LE(g.vozes.size(), 1u) << onde;
  for (int objeto : g.vozes) {
    const int voz = objeto - indiceVoz(comp.personagem, 0);
    ASSERT_TRUE(voz >= 0 && voz < VOZES_POR_PERSONAGEM && voz != 8 && voz != 9 && voz != VOZ_COMEMORA) << onde;
  }
  for (int i = 0; i < 3; i++)
    if (i != r) {
      ASSERT_EQ(comp.jogou[i], compAntes.jogou[i]) << onde;
    }

  if (m.situacao == MAO_DE_10) {
    ASSERT_TRUE(p.maoDe10 == MAO10_COMPUTADOR_JOGA || p.maoDe10 == MAO10_COMPUTADOR_CORRE) << onde;
    ASSERT_TRUE(p.truco == antes.truco && p.seis == antes.seis && p.nove == antes.nove) << onde;
    for (int k = 3; k < 6; k++) ASSERT_EQ(p.movendo[k], antes.movendo[k]) << onde;
    ASSERT_TRUE(g.vozes.empty() && g.esperas.empty()) << onde;
    return;
  }
  ASSERT_EQ(p.maoDe10, antes.maoDe10) << onde;

  if (m.situacao == RESPOSTA) {
    for (int k = 3; k < 6; k++) ASSERT_EQ(p.movendo[k], antes.movendo[k]) << onde;
    ASSERT_EQ(comp.jogou[r], compAntes.jogou[r]) << onde;
    if (antes.truco == PJ) {
      ASSERT_TRUE(p.truco == PJ || p.truco == AC) << onde;
      ASSERT_TRUE(p.seis == N || (p.seis == PC && p.truco == AC)) << onde;
      for (int ms : g.esperas) ASSERT_EQ(ms, 3000) << onde;
      if (!g.esperas.empty()) {
        ASSERT_EQ(r, 1) << onde;
      }
    } else {
      ASSERT_TRUE(g.esperas.empty()) << onde;
      if (antes.seis == PJ) {
        ASSERT_EQ(p.truco, antes.truco) << onde;
        ASSERT_TRUE(p.seis == PJ || p.seis == AC) << onde;
        ASSERT_TRUE(p.nove == N || (p.nove == PC && p.seis == AC)) << onde;
      } else {
        ASSERT_TRUE(p.truco == antes.truco && p.seis == antes.seis) << onde;
        ASSERT_TRUE(p.nove == PJ || p.nove == AC) << onde;
      }
    }
    // the computer that runs says nothing
    if (p.truco == PJ || p.seis == PJ || p.nove == PJ) {
      ASSERT_TRUE(g.vozes.empty()) << onde;
    }
    return;
  }

  // its turn: exactly one card of its hand set moving, or exactly one call of its own
  ASSERT_TRUE(g.esperas.empty()) << onde;
  int marcadas = 0, slot = -1;
  for (int k = 0; k < 3; k++)
    if (p.movendo[3 + k] != antes.movendo[3 + k]) {
      ASSERT_EQ(p.movendo[3 + k], MOVIMENTO_PARA_MESA) << onde;
      marcadas++;
      slot = k;
    }
  const int chamadas = (p.truco == PC) + (p.seis == PC) + (p.nove == PC);
  const int novas = (p.truco != antes.truco) + (p.seis != antes.seis) + (p.nove != antes.nove);
  ASSERT_EQ(marcadas + chamadas, 1) << onde;
  ASSERT_EQ(novas, chamadas) << onde;
  if (marcadas == 1) {
    ASSERT_NE(comp.mao[slot], nullptr) << onde;
    ASSERT_EQ(comp.jogou[r], 1) << onde;
  } else {
    ASSERT_EQ(comp.jogou[r], 0) << onde;
  }
  if (antes.pontos[0] == 10 || antes.pontos[1] == 10) {
    ASSERT_NE(p.truco, PC) << onde;
  }
}

TEST(IaPropriedades, QualquerMesaQualquerSorte) {
  std::mt19937 g(20240611);
  int porSituacao[3] = {};
  for (int n = 0; n < 2000; n++) {
    Mesa m;
    monta(g, m);
    porSituacao[m.situacao]++;
    for (int personagem = 1; personagem <= 3; personagem++)
      for (int nivel = 1; nivel <= 3; nivel++) {
        Computador tracos{};
        configuraComputador(&tracos, personagem, nivel);
        m.comp.personagem = personagem;
        m.comp.nivel = nivel;
        m.comp.blefe = tracos.blefe;
        m.comp.ousadia = tracos.ousadia;
        m.comp.cautela = tracos.cautela;
        for (int sorte = 0; sorte < 100; sorte++) {
          const Onde onde{&m, nivel, sorte};
          const int semente = 100 * n + sorte;
          Partida p = m.part;
          Computador c = m.comp;
          Config cfg = m.cfg;
          GravadorPlataforma gravador;
          JogarIA(&c, &p, m.jogadas, semente, nullptr, &cfg);
          confere(m, m.part, m.comp, p, c, gravador, onde);
          if (HasFatalFailure()) return;
          // nothing is kept between calls: the same records give the same decision
          Partida p2 = m.part;
          Computador c2 = m.comp;
          GravadorPlataforma outro;
          JogarIA(&c2, &p2, m.jogadas, semente, nullptr, &cfg);
          ASSERT_TRUE(mesmoEstado(p, p2)) << onde;
          ASSERT_EQ(c.jogou[m.part.rodada], c2.jogou[m.part.rodada]) << onde;
          ASSERT_EQ(outro.vozes, gravador.vozes) << onde;
        }
      }
  }
  // every situation was met often
  for (int quantas : porSituacao) EXPECT_GT(quantas, 150);
}

}  // namespace
