#pragma once
#include "tipos.h"
// One pass of the tournament screen.
void jogarTorneio(Partida* partida, Config* cfg, Torneio* torneio, int semente, Computador* computador);
// Portrait of character 1..3 at (x, y); nothing for anyone else.
void desenhaPersonagem(int personagem, int x, int y);
