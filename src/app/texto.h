// Texts with a one-pixel dark outline, for letters whose colour alone does not stand out from
// what lies around them: red on the felt or the wood, white on light green, the hovered green
// answers on the message panel.
#pragma once
#include <allegro.h>

#include <cstddef>

// The outline: black, which gives red letters 5.2:1 and white ones 21:1.
int corContorno();

// As textprintf_ex with a transparent background, the letters ringed first by the outline at
// the eight neighbouring offsets, then drawn in `cor` on top. Nothing else moves: the text
// keeps its position, and the outline reaches one pixel beyond its letters on every side.
void escreveContornado(BITMAP* destino, FONT* fonte, int x, int y, int cor, const char* formato, ...)
    __attribute__((format(printf, 6, 7)));
// The outline alone, for a text another function draws on top of it at (x, y).
void contornaTexto(BITMAP* destino, FONT* fonte, int x, int y, const char* texto);

// Both draw each text, outline and letters, once into a sprite kept for the next passes, keyed
// by font, colour, colour depth and the text itself. At most this many are kept: the one unused
// for longest makes room for a new one.
constexpr size_t kTextosGuardados = 64;
size_t textosGuardados();
// Frees the kept texts (before the fonts go, and at the end).
void esqueceTextos();
