// Texts with a one-pixel dark outline, for letters whose colour alone does not stand out from
// what lies around them: red on the felt or the wood, white on light green, the hovered green
// answers on the message panel.
#pragma once
#include <allegro.h>

// The outline: black, which gives red letters 5.2:1 and white ones 21:1.
int corContorno();

// As textprintf_ex with a transparent background, the letters ringed first by the outline at
// the eight neighbouring offsets, then drawn in `cor` on top. Nothing else moves: the text
// keeps its position, and the outline reaches one pixel beyond its letters on every side.
void escreveContornado(BITMAP* destino, FONT* fonte, int x, int y, int cor, const char* formato, ...)
    __attribute__((format(printf, 6, 7)));
// The outline alone, for a text another function draws on top of it at (x, y).
void contornaTexto(BITMAP* destino, FONT* fonte, int x, int y, const char* texto);
