// The rules of a hand that need no screen: the match record's start values, the frame wait,
// judging a trick, who wins a hand, its score and the reset for the next deal.
#pragma once
#include "tipos.h"

void zeraPartida(Partida* partida);

// Frame-count wait: below the limit it counts one more and returns 0; at or above it, 1.
int pausa(int* contador, int limite);

// The trick `rodada`: a face-down human card loses to anything, else the higher strength wins.
int verificaRodada(Partida* partida);

// Winner of the hand by its trick results, as a Lado, or -1 when nobody takes it.
int vencedorMao(const Partida* partida);

// Side that scores the finished hand (runs first, then the tricks), or -1 for nobody.
int ladoQuePontua(const Partida* partida);

// Clears the hand's fields for the next deal (both hands, table, calls, results, value, motion,
// run flags), halving trucosPedidos while the score stands at 0-0.
void limpaMao(Partida* partida, Jogador* jogador, Computador* computador, Baralho* baralho, int* cartasNaMesa);

// The hand's value from the accepted calls: 4 for TRUCO, then 8 for SEIS, 12 for NOVE.
void aplicaValorMao(Partida* partida);

// True while a call of either side waits for its answer.
inline bool pedidoPendente(const Partida* p) { return p->truco > 1 || p->seis > 1 || p->nove > 1; }
inline bool pedidoAceito(int estado) {
  return estado == PEDIDO_ACEITO_PELO_COMPUTADOR || estado == PEDIDO_ACEITO_PELO_JOGADOR;
}
