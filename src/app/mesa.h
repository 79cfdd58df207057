#pragma once
#include "jogo.h"
// Card travel and clicks on the human's hand in one pass; a ResultadoAcao.
int verificaAcoes(Baralho* baralho, Jogador* jogador, Computador* computador, int* contador, Partida* partida);
