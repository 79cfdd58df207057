#pragma once
#include "tipos.h"
// One pass of the friendly-match opponent panel; `largura` is the sliding bar's width.
void escolheAdversario(int* largura, Config* cfg);
