#pragma once
#include "tipos.h"
struct FONT;
// One pass of the credits screen.
void creditos(Partida* partida);

// The screen's texts, headings and credit lines, in drawing order.
struct LinhaCreditos {
  FONT** fonte;  // the font globals are loaded after start-up, so the table holds their addresses
  int x, y;
  const char* texto;
};
constexpr int NUM_LINHAS_CREDITOS = 9;
extern const LinhaCreditos kLinhasCreditos[NUM_LINHAS_CREDITOS];
