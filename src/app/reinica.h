#pragma once
#include "tipos.h"
// End of a hand: announces the result and, on ENTER, the right button or a new match, gathers
// the cards, scores the hand and clears it for the next deal.
void reinica(Baralho* baralho, Jogador* jogador, Computador* computador, int* semente, int* cartasNaMesa,
             int* fimDeMao, Partida* partida);
