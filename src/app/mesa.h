#pragma once
#include "jogo.h"

// Card travel and clicks on the human's hand in one pass; a ResultadoAcao.
int verificaAcoes(Baralho* baralho, Jogador* jogador, Computador* computador, int* contador, Partida* partida);

// The computer's decision routine as the match calls it: JogarIA in the game. Tests put a
// scripted opponent here.
using DecisaoComputador = void (*)(Computador* computador, Partida* partida, int jogadas, int semente,
                                   BITMAP* buffer, Config* cfg);
extern DecisaoComputador decisaoComputador;
