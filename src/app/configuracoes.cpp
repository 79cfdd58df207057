#include "configuracoes.h"
void configuracoes(Partida*, Config*, int*) {}
