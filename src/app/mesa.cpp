#include "mesa.h"
int verificaAcoes(Baralho*, Jogador*, Computador*, int*, Partida*) { return ACAO_NENHUMA; }
void quadroPartida(Jogo*) {}
