#include <gtest/gtest.h>

#include "apoio.h"
#include "recursos.h"
#include "sprites.h"

namespace {

// Two canvases filled with the same busy pattern, so that any pixel drawn or skipped wrongly shows.
struct DuasTelas {
  BITMAP* a = create_bitmap(800, 600);
  BITMAP* b = create_bitmap(800, 600);
  DuasTelas() {
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) {
        const int c = makecol((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255);
        putpixel(a, x, y, c);
        putpixel(b, x, y, c);
      }
  }
  ~DuasTelas() {
    destroy_bitmap(a);
    destroy_bitmap(b);
  }
  int diferencas() const {
    int n = 0;
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) n += getpixel(a, x, y) != getpixel(b, x, y);
    return n;
  }
};

class Sprites : public testing::Test {
 protected:
  void SetUp() override { carregaRecursosTeste(); }
};

TEST_F(Sprites, DesenhoRapidoIgualAoDaBiblioteca) {
  const int posicoes[][2] = {{0, 0}, {123, 45}, {-30, -20}, {750, 560}, {-85, 500}};
  auto confere = [&](BITMAP* s, const char* nome, int indice) {
    for (const auto& p : posicoes) {
      DuasTelas t;
      draw_sprite(t.a, s, p[0], p[1]);
      desenhaSprite(t.b, s, p[0], p[1]);
      EXPECT_EQ(t.diferencas(), 0) << nome << " " << indice << " em " << p[0] << "," << p[1];
    }
  };
  for (int i = 0; i < NUM_IMAGENS; i++) confere(imagem(i), "imagens", i);
  for (int i = 0; i < NUM_FACES; i += 7) confere(static_cast<BITMAP*>(cartas[i].dat), "cartas", i);
  confere(static_cast<BITMAP*>(cartas[28].dat), "cartas", 28);
  confere(quadroVideo(0), "videos", 0);
  confere(quadroVideo(VID_FUNDO_MENU), "videos", VID_FUNDO_MENU);
}

TEST_F(Sprites, EsticarRapidoIgualAoDaBiblioteca) {
  struct Caso {
    BITMAP* sprite;
    int x, y, w, h;
  } casos[] = {
      {imagem(IMG_FUNDO), 0, 0, 800, 600},        {imagem(IMG_FUNDO), 380, 150, 381, 330},
      {imagem(IMG_FUNDO), 380, 480, 381, 0},      {imagem(IMG_BARRA), 260, 480, 101, 22},
      {imagem(IMG_BARRA), 200, 260, 324, 22},     {imagem(IMG_BORDA_TOPO), 396, 128, 349, 22},
      {quadroVideo(VID_FUNDO_MENU), 0, 0, 800, 600}, {quadroVideo(3), 0, 0, 800, 600},
  };
  for (int vez = 0; vez < 2; vez++)  // the second time comes from the kept copy
    for (const Caso& c : casos) {
      DuasTelas t;
      if (c.w > 0 && c.h > 0) stretch_sprite(t.a, c.sprite, c.x, c.y, c.w, c.h);
      esticaSprite(t.b, c.sprite, c.x, c.y, c.w, c.h);
      EXPECT_EQ(t.diferencas(), 0) << c.w << "x" << c.h << " em " << c.x << "," << c.y;
    }
}

}  // namespace

#include "TADbaralho.h"
#include "cartas_desenho.h"

namespace {

TEST_F(Sprites, BaralhoDesenhadoIgualCartaPorCarta) {
  GravadorPlataforma g;
  Baralho b{};
  criaBaralho(&b);
  // The pile with its relief, a few cards on the table and one turned face up under another.
  for (int k = 0; k < NUM_CARTAS; k++) {
    b.cartas[k].x += k / 4;
    b.cartas[k].y -= k / 4;
  }
  b.cartas[3].x = 200, b.cartas[3].y = 450, b.cartas[3].virada = 0;
  b.cartas[9].x = 200, b.cartas[9].y = 450;
  b.cartas[20].x = 300, b.cartas[20].y = 320, b.cartas[20].virada = 0;
  DuasTelas t;
  BITMAP* antes = buffer;
  buffer = t.a;
  for (int i = 0; i < NUM_CARTAS; i++) draw_sprite(buffer, static_cast<BITMAP*>(cartas[b.cartas[i].virada ? 28 : b.cartas[i].imagem].dat), b.cartas[i].x, b.cartas[i].y);
  buffer = t.b;
  desenhaCartas(b);
  buffer = antes;
  EXPECT_EQ(t.diferencas(), 0);
}

}  // namespace

#include "jogo.h"
#include "mesa_interno.h"

namespace {

// The table is copied row by row from a picture of it: below the score lines (where no text is
// drawn with no trick decided) it must be exactly the felt, stripes, band and lines.
TEST_F(Sprites, MesaCopiadaIgualAoDesenhoPorPartes) {
  GravadorPlataforma g;
  Jogo j{};
  iniciaJogo(&j, 1700000000);
  DuasTelas t;
  const int w = 800, h = 600;
  rectfill(t.a, 0, 0, w, h, corMesaMais(0, 0, 0));
  for (int y = 1; y < h; y += 10) line(t.a, 0, y, w, y, corMesaMais(5, 5, 5));
  rectfill(t.a, 0, 0, w - 250, 50, corMesaMais(10, 20, 20));
  line(t.a, 0, 50, w - 250, 50, makecol(0, 0, 0));
  line(t.a, w - 250, 0, w - 250, h, makecol(0, 0, 0));
  BITMAP* antes = buffer;
  buffer = t.b;
  desenhaMesa(&j);
  desenhaMesa(&j);  // the second time from the kept rows
  buffer = antes;
  int diferentes = 0;
  for (int y = 44; y < h; y++)
    for (int x = 0; x < w; x++) diferentes += getpixel(t.a, x, y) != getpixel(t.b, x, y);
  EXPECT_EQ(diferentes, 0);
}

}  // namespace
