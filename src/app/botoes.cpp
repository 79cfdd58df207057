#include "botoes.h"
void desenhaBotoes(Partida*, int*, int*, int*, Config*, Torneio*, int*) {}
void mostraRegras(Partida*) {}
