// Arbitrary bytes as one of the game's PCX fonts: the reader must refuse them, or give a
// picture from which the library makes a one-colour font with a glyph for every character the
// game draws, and draws them all.
#include <cstdint>

#include "allegro_sem_tela.h"
#include "carregadores.h"
#include "pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  iniciaAllegroSemTela();
  PcxLido pcx;
  if (!leFontePcx(dados, tamanho, &pcx)) return 0;
  PALETTE paleta;
  FONT* f = montaFonte(pcx, paleta);
  if (!f || !is_mono_font(f)) __builtin_trap();
  // The library's last glyph: one per cell, from the space on.
  if (get_font_range_begin(f, -1) != FONTE_PRIMEIRO_CARACTERE ||
      get_font_range_end(f, -1) != FONTE_PRIMEIRO_CARACTERE + contaCelulas(pcx) - 1)
    __builtin_trap();
  char texto[FONTE_CELULAS + 1];
  for (int c = 0; c < FONTE_CELULAS; c++) texto[c] = static_cast<char>(FONTE_PRIMEIRO_CARACTERE + c);
  texto[FONTE_CELULAS] = '\0';
  BITMAP* b = create_bitmap(64, 32);
  textout_ex(b, f, texto, -5, 3, makecol(255, 255, 255), -1);
  textout_ex(b, f, texto + 40, 0, -2, makecol(0, 255, 0), makecol(1, 1, 1));
  destroy_bitmap(b);
  destroy_font(f);
  return 0;
}
