#include "torneio_tela.h"
void jogarTorneio(Partida*, Config*, Torneio*, int, Computador*) {}
void desenhaPersonagem(int, int, int) {}
