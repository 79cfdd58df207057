#include "texto.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The letters alone as an 8-bit mask (0 where no ink), kept between calls and grown as needed.
BITMAP* molde = nullptr;

BITMAP* moldeCom(int largura, int altura) {
  if (molde && (molde->w < largura || molde->h < altura)) {
    destroy_bitmap(molde);
    molde = nullptr;
  }
  if (!molde) molde = create_bitmap_ex(8, largura, altura);
  return molde;
}

}  // namespace

int corContorno() { return makecol(0, 0, 0); }

void contornaTexto(BITMAP* destino, FONT* fonte, int x, int y, const char* texto) {
  // Drawn from the mask, not as more texts: only the letters themselves are text.
  const int largura = text_length(fonte, texto) + 2, altura = text_height(fonte) + 2;
  BITMAP* m = moldeCom(largura, altura);
  if (!m) return;
  clear_to_color(m, 0);
  textout_ex(m, fonte, texto, 1, 1, 1, -1);
  const int escuro = corContorno();
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (dx != 0 || dy != 0) draw_character_ex(destino, m, x - 1 + dx, y - 1 + dy, escuro, -1);
}

void escreveContornado(BITMAP* destino, FONT* fonte, int x, int y, int cor, const char* formato, ...) {
  char texto[512];
  va_list args;
  va_start(args, formato);
  std::vsnprintf(texto, sizeof texto, formato, args);
  va_end(args);
  contornaTexto(destino, fonte, x, y, texto);
  textout_ex(destino, fonte, texto, x, y, cor, -1);
}
