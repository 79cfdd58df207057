#pragma once
#include "tipos.h"
// Fills the opponent's record for a new match and loads its voices (releasing the earlier copy),
// with two progress texts drawn straight on the screen.
void criaComputador(Computador* computador, int personagem, int nivel);
