#pragma once
#include "tipos.h"
// The four in-match buttons (call row, CORRER, REGRAS, MENU) and the press edge.
void desenhaBotoes(Partida* partida, int* contador, int* fimDeMao, int* jogando, Config* config, Torneio* torneio,
                   int* contadorAnimacao);
// The scrollable rules overlay.
void mostraRegras(Partida* partida);
