#pragma once
#include "tipos.h"
// One pass of the settings screen.
void configuracoes(Partida* partida, Config* cfg, int* contador);
