#include "creditos.h"
void creditos(Partida*) {}
