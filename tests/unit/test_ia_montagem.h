// Tables laid card by card for the opponent's decision tests: a hand, the table cards of each
// trick, the call states and the score, then one decision with a chosen chance number.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "TADComputador.h"
#include "apoio.h"
#include "ia_interno.h"
#include "partida.h"

namespace teste_ia {

enum { SEM_CARTA = 0 };  // an empty slot in a hand given by strengths

struct Cena {
  std::deque<Carta> cartas;  // a deque keeps the cards' addresses while it grows
  Computador comp{};
  Partida part{};
  Config cfg{};
  int datafileFicticio = 0;  // its address stands for a loaded voice datafile

  explicit Cena(int personagem = ADVERSARIO_MASTER, int nivel = 3) {
    zeraPartida(&part);
    configuraComputador(&comp, personagem, nivel);
    comp.vozes = reinterpret_cast<DATAFILE*>(&datafileFicticio);
    cfg.vozesAtivas = 1;
    part.rodada = 0;
    part.vez = LADO_COMPUTADOR;
  }

  Carta* carta(int forca, int virada = 0) {
    cartas.push_back(Carta{});
    Carta* c = &cartas.back();
    c->forca = forca;
    c->virada = virada;
    return c;
  }
  // The computer's hand by slot, as strengths; SEM_CARTA leaves a slot empty.
  Cena& mao(int s0, int s1, int s2) {
    const int forcas[3] = {s0, s1, s2};
    for (int i = 0; i < 3; i++) comp.mao[i] = forcas[i] == SEM_CARTA ? nullptr : carta(forcas[i]);
    return *this;
  }
  Cena& rodada(int r, int res0 = RESULTADO_PENDENTE, int res1 = RESULTADO_PENDENTE) {
    part.rodada = r;
    part.resultado[0] = res0;
    part.resultado[1] = res1;
    return *this;
  }
  Cena& humano(int r, int forca, int virada = 0) {
    part.mesaJogador[r] = carta(forca, virada);
    return *this;
  }
  Cena& computador(int r, int forca) {
    part.mesaComputador[r] = carta(forca);
    return *this;
  }
  // The computer's card of this trick chosen and still on its way to the table.
  Cena& emViagem(int slot) {
    part.movendo[3 + slot] = MOVIMENTO_PARA_MESA;
    comp.jogou[part.rodada] = 1;
    return *this;
  }
  Cena& pedidos(int n) {
    part.trucosPedidos[part.rodada] = n;
    return *this;
  }
  Cena& chamadas(int truco, int seis = PEDIDO_NENHUM, int nove = PEDIDO_NENHUM) {
    part.truco = truco;
    part.seis = seis;
    part.nove = nove;
    return *this;
  }
  Cena& placar(int humano, int computador) {
    part.pontos[LADO_JOGADOR] = humano;
    part.pontos[LADO_COMPUTADOR] = computador;
    return *this;
  }

  static int semente(int sorte) { return 4200 + sorte; }
  void decide(int jogadas, int sorte) { JogarIA(&comp, &part, jogadas, semente(sorte), nullptr, &cfg); }
  Ia analisa(int jogadas, int sorte) {
    Ia ia;
    analisaMao(&ia, &comp, &part, jogadas, semente(sorte));
    return ia;
  }
  // The computer's slot marked to travel to the table, or -1.
  int marcada() const {
    for (int k = 0; k < 3; k++)
      if (part.movendo[3 + k] == MOVIMENTO_PARA_MESA) return k;
    return -1;
  }
};

// The voice lines a recorder heard, as positions inside the character's block.
inline std::vector<int> vozesOuvidas(const GravadorPlataforma& g, int personagem) {
  std::vector<int> vozes;
  for (int objeto : g.vozes) vozes.push_back(objeto - indiceVoz(personagem, 0));
  return vozes;
}

struct CasoVoz {
  int sorte;
  int voz;
};

// Runs a decision on a fresh table per case and compares the lines heard.
inline void confereVoz(const std::function<void(Cena&)>& monta, int jogadas, std::initializer_list<CasoVoz> casos,
                       int personagem = ADVERSARIO_MASTER) {
  for (const CasoVoz& caso : casos) {
    GravadorPlataforma g;
    Cena cena(personagem);
    monta(cena);
    cena.decide(jogadas, caso.sorte);
    const std::vector<int> esperado = caso.voz == VOZ_NENHUMA ? std::vector<int>{} : std::vector<int>{caso.voz};
    EXPECT_EQ(vozesOuvidas(g, personagem), esperado) << "sorte " << caso.sorte;
  }
}

}  // namespace teste_ia
