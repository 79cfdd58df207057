#pragma once
#include "tipos.h"
// One pass of the main menu and of the screen its flags select (settings, tournament, credits).
void menu(int* contadorAnimacao, Config* cfg, Partida* partida, int* contador, Torneio* torneio, int semente,
          Computador* computador);

// How "SAIR" ends the program: at once, with exit code 1 and without deinit. Tests put a
// recorder here.
extern void (*saidaMenu)(int codigo);

// The front end's buttons act while the left button is down, not on a fresh press, so a press
// that opened a screen would otherwise go on to act on whatever lies under the pointer there
// (the credits' "voltar" over "SAIR", the settings' OK over "CREDITOS"). Every button that
// changes the screen asks trocaDeTela() last, after its hot zone and the button: a true answer
// holds every such button back until the left button has been seen up once. Buttons that stay
// on their screen (arrows, MAIS, MENOS, SIM, NAO, row labels, AMISTOSO) do not take part. The
// match's MENU takes part too, and the web link at the bottom of the screen obeys the latch
// (and sets it), since the presses that leave the credits and the match land inside its strip.
bool trocaDeTela();
// A pass that finds the left button up frees the screen-changing buttons; the menu calls it
// first in its pass and the loop's tail in every pass.
void observaPressao();
