#include "texto.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The letters alone as an 8-bit mask (0 where no ink), kept between calls and grown to the
// widest and the tallest text drawn so far, so that texts of alternating shapes reuse it.
BITMAP* molde = nullptr;

BITMAP* moldeCom(int largura, int altura) {
  if (molde && (molde->w < largura || molde->h < altura)) {
    if (molde->w > largura) largura = molde->w;
    if (molde->h > altura) altura = molde->h;
    destroy_bitmap(molde);
    molde = nullptr;
  }
  if (!molde) molde = create_bitmap_ex(8, largura, altura);
  return molde;
}

// The ring from the letters' mask: the mask drawn in the outline's colour at the eight
// neighbouring offsets, its top-left corner one pixel up and left of the text's.
void contornaComMolde(BITMAP* destino, FONT* fonte, int x, int y, const char* texto) {
  BITMAP* m = moldeCom(text_length(fonte, texto) + 2, text_height(fonte) + 2);
  if (!m) return;
  clear_to_color(m, 0);
  textout_ex(m, fonte, texto, 1, 1, 1, -1);
  const int escuro = corContorno();
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (dx != 0 || dy != 0) draw_character_ex(destino, m, x - 1 + dx, y - 1 + dy, escuro, -1);
}

// A text already drawn, outline and letters, as a sprite one pixel larger than the text on every
// side. `cor` is the letters' colour, or -1 for the outline alone.
struct Guardado {
  FONT* fonte;
  int cor;
  int profundidade;
  uint32_t resumo;
  std::string texto;
  RLE_SPRITE* sprite;
  unsigned long usadoEm;  // value of the clock at its last use
};

// Few texts are on screen at once; the oldest unused one makes room for a new one, so scores,
// the delay and the taunts, which keep changing, never pile up.
std::vector<Guardado> guardados;
unsigned long relogio = 0;

uint32_t resumoDe(const char* texto) {
  uint32_t h = 2166136261u;
  for (const char* c = texto; *c; c++) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
  return h;
}

RLE_SPRITE* desenhaGuardado(int profundidade, FONT* fonte, int cor, const char* texto) {
  BITMAP* quadro = create_bitmap_ex(profundidade, text_length(fonte, texto) + 2, text_height(fonte) + 2);
  if (!quadro) return nullptr;
  clear_to_color(quadro, bitmap_mask_color(quadro));
  contornaComMolde(quadro, fonte, 1, 1, texto);
  if (cor >= 0) textout_ex(quadro, fonte, texto, 1, 1, cor, -1);
  RLE_SPRITE* sprite = get_rle_sprite(quadro);
  destroy_bitmap(quadro);
  return sprite;
}

RLE_SPRITE* guardado(int profundidade, FONT* fonte, int cor, const char* texto) {
  const uint32_t resumo = resumoDe(texto);
  relogio++;
  Guardado* velho = nullptr;
  for (Guardado& g : guardados) {
    if (g.resumo == resumo && g.fonte == fonte && g.cor == cor && g.profundidade == profundidade && g.texto == texto) {
      g.usadoEm = relogio;
      return g.sprite;
    }
    if (!velho || g.usadoEm < velho->usadoEm) velho = &g;
  }
  RLE_SPRITE* sprite = desenhaGuardado(profundidade, fonte, cor, texto);
  if (!sprite) return nullptr;
  if (guardados.size() < kTextosGuardados) {
    guardados.push_back({fonte, cor, profundidade, resumo, texto, sprite, relogio});
  } else {
    destroy_rle_sprite(velho->sprite);
    *velho = {fonte, cor, profundidade, resumo, texto, sprite, relogio};
  }
  return sprite;
}

// The outline at (x, y), and the letters in `cor` on top when asked. The sprite holds what the
// mask and the letters would draw, unless its own transparent colour is one of theirs: then
// whatever it cannot hold is drawn directly.
void escreve(BITMAP* destino, FONT* fonte, int x, int y, bool letras, int cor, const char* texto) {
  const int transparente = bitmap_mask_color(destino);
  if (corContorno() == transparente) {
    contornaComMolde(destino, fonte, x, y, texto);
  } else {
    const bool letrasNoSprite = letras && cor >= 0 && cor != transparente;
    RLE_SPRITE* sprite = guardado(bitmap_color_depth(destino), fonte, letrasNoSprite ? cor : -1, texto);
    if (!sprite) {
      contornaComMolde(destino, fonte, x, y, texto);
    } else {
      draw_rle_sprite(destino, sprite, x - 1, y - 1);
      if (letrasNoSprite) return;
    }
  }
  if (letras) textout_ex(destino, fonte, texto, x, y, cor, -1);
}

}  // namespace

int corContorno() { return makecol(0, 0, 0); }

void contornaTexto(BITMAP* destino, FONT* fonte, int x, int y, const char* texto) {
  escreve(destino, fonte, x, y, false, -1, texto);
}

void escreveContornado(BITMAP* destino, FONT* fonte, int x, int y, int cor, const char* formato, ...) {
  char texto[512];
  va_list args;
  va_start(args, formato);
  std::vsnprintf(texto, sizeof texto, formato, args);
  va_end(args);
  escreve(destino, fonte, x, y, true, cor, texto);
}

size_t textosGuardados() { return guardados.size(); }

void esqueceTextos() {
  for (Guardado& g : guardados) destroy_rle_sprite(g.sprite);
  guardados.clear();
  if (molde) destroy_bitmap(molde);
  molde = nullptr;
}
