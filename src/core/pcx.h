// The game's two bitmap fonts (calibri.pcx, arial.pcx): an 8-bit PCX picture decoded and
// checked here, then made into a font by the graphics library from these pixels.
//
// The font picture is a grid: everything is index 255 except the glyph cells cut out of it.
// A cell's top-left corner is a grid pixel with grid pixels to its right and below and none
// diagonally inside; the cell's width is the run of grid pixels along the top edge, its height
// the run down the left edge. Cells are read left to right, top to bottom, the first being the
// space. The glyphs are drawn in one ink index (0 is the background), which makes a one-colour
// font that is drawn in whatever colour the game asks for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int PCX_LADO_MAXIMO = 4096;
constexpr int FONTE_PRIMEIRO_CARACTERE = 32;
constexpr int FONTE_ULTIMO_CARACTERE = 126;
// The cells the game needs: every printable ASCII character.
constexpr int FONTE_CELULAS = FONTE_ULTIMO_CARACTERE - FONTE_PRIMEIRO_CARACTERE + 1;

struct PcxLido {
  int largura = 0;
  int altura = 0;
  std::vector<uint8_t> pixels;  // largura x altura palette indices, rows from the top
  uint8_t paleta[768] = {};     // r, g, b per index, 0 to 255 as stored
};

// An 8-bit, single-plane, run-length coded PCX whose runs fill each line exactly (no run
// crosses a line's end) and end exactly where the 256-colour palette starts, which ends the
// file. False on anything else.
bool lePcx(const uint8_t* dados, size_t tamanho, PcxLido* saida);

// Number of glyph cells of the grid, found the way the graphics library finds them.
int contaCelulas(const PcxLido& pcx);

// The picture is a grid of at least `celulas` cells and its glyphs use exactly one ink index.
bool gradeDeFonte(const PcxLido& pcx, int celulas = FONTE_CELULAS);

// lePcx and gradeDeFonte together: a picture the game can use as a font.
bool leFontePcx(const uint8_t* dados, size_t tamanho, PcxLido* saida);
