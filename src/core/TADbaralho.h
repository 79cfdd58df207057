// The 40-card deck: building, shuffling, the animated deal and gathering the cards back.
#pragma once
#include "tipos.h"

void criaBaralho(Baralho* baralho);
// 30 swaps of whole records drawn with the C library's rand; the caller seeds it.
void embaralha(Baralho* baralho);
// One frame of the deal of three cards to each side, starting at deck position `inicio` and
// going up through the deck when `sentido` is 1, down otherwise. 1 once all six stand in place
// and the empty hand slots are filled.
int distribuiCartas(Baralho* baralho, int sentido, int inicio, Jogador* jogador, Computador* computador);
// Brings every card back to the pile face down within the call; always 1.
int reagrupa(Baralho* baralho);

// The six deck positions of a deal, in dealing order (three for the human, then three for the
// computer).
void posicoesDistribuicao(int sentido, int inicio, int posicoes[6]);
