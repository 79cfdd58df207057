#pragma once
#include "tipos.h"

// Empty hand, name "Jogador".
void criaJogador(Jogador* jogador);
