/*
 * Builds, shuffles, deals and regathers a deck held in one array. The deal keeps no progress of
 * its own but reads it from the cards' coordinates, so sentido and inicio must stay the same until
 * it returns 1. The hands then point into that array, so shuffling while they are held changes the
 * cards under them.
 */
#include "TADbaralho.h"

#include <cstdlib>

#include "TADcarta.h"

namespace {

// Rank by position inside each suit's block of ten.
constexpr char kValorPorPosicao[10] = {'k', 'a', '2', '3', '4', '5', '6', '7', 'q', 'j'};

constexpr int ALTURA_TELA = 600;

struct Destino {
  int x, y;
  bool viraParaCima;  // the human's cards are turned face up on arrival
};
constexpr Destino kDestinos[6] = {
    {200, ALTURA_TELA - 150, true}, {320, ALTURA_TELA - 150, true}, {440, ALTURA_TELA - 150, true},
    {200, 65, false},               {320, 65, false},               {440, 65, false},
};

}  // namespace

void criaBaralho(Baralho* baralho) {
  baralho->embaralhado = 0;
  for (int i = 0; i < NUM_CARTAS; i++) criaCarta(&baralho->cartas[i], i / 10 + 1, kValorPorPosicao[i % 10]);
}

void embaralha(Baralho* baralho) {
  for (int n = 0; n < 30; n++) {
    const int a = std::rand() % NUM_CARTAS;
    const int b = std::rand() % NUM_CARTAS;
    const Carta troca = baralho->cartas[a];
    baralho->cartas[a] = baralho->cartas[b];
    baralho->cartas[b] = troca;
  }
}

void posicoesDistribuicao(int sentido, int inicio, int posicoes[6]) {
  // Folds outside values into 0..38: 45 gives 6, -5 gives 5.
  if (inicio < 0 || inicio > 39) inicio = std::abs(inicio % 39);
  const int direcao = (sentido == 1) ? 1 : -1;
  // The second modulo lifts negative remainders: from 2 going down, k = 3 gives -1, then 39.
  for (int k = 0; k < 6; k++) posicoes[k] = ((inicio + direcao * k) % NUM_CARTAS + NUM_CARTAS) % NUM_CARTAS;
}

int distribuiCartas(Baralho* baralho, int sentido, int inicio, Jogador* jogador, Computador* computador) {
  int p[6];
  posicoesDistribuicao(sentido, inicio, p);
  // The first card not yet in place takes one step; the ones after it wait.
  for (int k = 0; k < 6; k++) {
    Carta* carta = &baralho->cartas[p[k]];
    if (moveCarta(carta, kDestinos[k].x, kDestinos[k].y, 20) == 0) return 0;
    // Landed cards are visited again on every call; without the virada test they would keep
    // flipping.
    if (kDestinos[k].viraParaCima && carta->virada == 1) viraCarta(carta);
  }
  // Filled slots are kept, so both hands must be null before a new deal.
  for (int s = 0; s < 3; s++) {
    if (!jogador->mao[s]) jogador->mao[s] = &baralho->cartas[p[s]];
    if (!computador->mao[s]) computador->mao[s] = &baralho->cartas[p[3 + s]];
  }
  return 1;
}

int reagrupa(Baralho* baralho) {
  for (Carta& carta : baralho->cartas) {
    if (carta.x == PILHA_X && carta.y == PILHA_Y) continue;
    if (carta.virada == 0) viraCarta(&carta);
    while (moveCarta(&carta, PILHA_X, PILHA_Y, 100) == 0) {
    }
  }
  return 1;
}
