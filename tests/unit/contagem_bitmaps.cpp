// The library's bitmap and sprite makers, counted: the test binary is linked with each of them
// wrapped (see tests/CMakeLists.txt), so every call from the game lands here first. The text
// recorder learns here which sprites hold texts.
#include <allegro.h>

#include "apoio.h"
#include "textos_gravados.h"

namespace {
ContagemBitmaps contagem;
}

ContagemBitmaps contagemBitmaps() { return contagem; }

extern "C" {
BITMAP* __real_create_bitmap(int largura, int altura);
BITMAP* __real_create_bitmap_ex(int profundidade, int largura, int altura);
BITMAP* __real_create_sub_bitmap(BITMAP* pai, int x, int y, int largura, int altura);
void __real_destroy_bitmap(BITMAP* bmp);
RLE_SPRITE* __real_get_rle_sprite(BITMAP* bmp);
void __real_destroy_rle_sprite(RLE_SPRITE* sprite);

BITMAP* __wrap_create_bitmap(int largura, int altura) {
  contagem.criados++;
  return __real_create_bitmap(largura, altura);
}
BITMAP* __wrap_create_bitmap_ex(int profundidade, int largura, int altura) {
  contagem.criados++;
  return __real_create_bitmap_ex(profundidade, largura, altura);
}
BITMAP* __wrap_create_sub_bitmap(BITMAP* pai, int x, int y, int largura, int altura) {
  contagem.criados++;
  return __real_create_sub_bitmap(pai, x, y, largura, altura);
}
void __wrap_destroy_bitmap(BITMAP* bmp) {
  if (bmp) contagem.destruidos++;
  __real_destroy_bitmap(bmp);
}
RLE_SPRITE* __wrap_get_rle_sprite(BITMAP* bmp) {
  contagem.criados++;
  RLE_SPRITE* sprite = __real_get_rle_sprite(bmp);
  GravadorTextos::spriteFeito(bmp, sprite);
  return sprite;
}
void __wrap_destroy_rle_sprite(RLE_SPRITE* sprite) {
  if (sprite) contagem.destruidos++;
  GravadorTextos::spriteDesfeito(sprite);
  __real_destroy_rle_sprite(sprite);
}
}
