#include "adversario.h"
void escolheAdversario(int*, Config*) {}
