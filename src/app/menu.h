#pragma once
#include "tipos.h"
// One pass of the main menu and of the screen its flags select (settings, tournament, credits).
void menu(int* contadorAnimacao, Config* cfg, Partida* partida, int* contador, Torneio* torneio, int semente,
          Computador* computador);

// How "SAIR" ends the program: at once, with exit code 1 and without deinit. Tests put a
// recorder here.
extern void (*saidaMenu)(int codigo);
