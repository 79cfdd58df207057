#pragma once
#include "tipos.h"
// One pass of the credits screen.
void creditos(Partida* partida);
