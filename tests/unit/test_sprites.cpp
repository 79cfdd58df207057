#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apoio.h"
#include "recursos.h"
#include "sprites.h"

namespace {

// Two canvases filled with the same busy pattern, so that any pixel drawn or skipped wrongly shows.
struct DuasTelas {
  BITMAP *a, *b;
  explicit DuasTelas(int profundidade = 32, int w = 800, int h = 600)
      : a(create_bitmap_ex(profundidade, w, h)), b(create_bitmap_ex(profundidade, w, h)) {
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        const int c = makecol_depth(profundidade, (x * 7) & 255, (y * 3) & 255, (x ^ y) & 255);
        putpixel(a, x, y, c);
        putpixel(b, x, y, c);
      }
  }
  ~DuasTelas() {
    destroy_bitmap(a);
    destroy_bitmap(b);
  }
  DuasTelas(const DuasTelas&) = delete;
  DuasTelas& operator=(const DuasTelas&) = delete;
  int diferencas() const {
    int n = 0;
    for (int y = 0; y < a->h; y++)
      for (int x = 0; x < a->w; x++) n += getpixel(a, x, y) != getpixel(b, x, y);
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

// A picture freed and another made at its address: what was learnt of the first (its rows' runs,
// its stretched copies) must not be used for the second. The second takes the first's place by
// having its descriptor copied over the first's, as an allocator reusing the address would do.
BITMAP* figuraDeTeste(int profundidade, int w, int h, int semente) {
  BITMAP* b = create_bitmap_ex(profundidade, w, h);
  const int mascara = bitmap_mask_color(b);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const int k = x * 3 + y * 5 + semente;
      // Opaque everywhere for semente 0; else holes, ragged edges and an empty row.
      const bool furo = semente != 0 && (k % 7 == 0 || x < y % 4 || x >= w - y % 5 || y == h / 2);
      putpixel(b, x, y, furo ? mascara : makecol_depth(profundidade, (k * 37) & 255, (k * 11) & 255, 128 | k));
    }
  return b;
}

TEST_F(Sprites, OutraFiguraNoMesmoEnderecoNaoHerdaOQueSeAprendeuDaPrimeira) {
  struct Caso {
    const char* nome;
    int profundidadeAntes, wAntes, hAntes;
    int profundidade, w, h;
  };
  const Caso casos[] = {
      {"narrower and shorter", 32, 60, 40, 32, 24, 16},
      {"wider, fewer rows", 32, 20, 40, 32, 70, 12},
      {"narrower at 16 bits", 16, 60, 40, 16, 24, 16},
      {"same size, other depth", 16, 30, 20, 8, 30, 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    BITMAP* primeira = figuraDeTeste(c.profundidadeAntes, c.wAntes, c.hAntes, 0);
    BITMAP* segunda = figuraDeTeste(c.profundidade, c.w, c.h, 3);
    {
      DuasTelas t(c.profundidadeAntes, 200, 100);
      desenhaSprite(t.b, primeira, 10, 10);
      esticaSprite(t.b, primeira, 100, 10, 45, 33);
    }
    // The first one's descriptor (with its row pointers) kept aside and the second's put in its
    // place; the second has no more rows than the first, so its descriptor fits.
    ASSERT_LE(c.h, c.hAntes);
    const size_t antes = sizeof(BITMAP) + sizeof(unsigned char*) * c.hAntes;
    const size_t depois = sizeof(BITMAP) + sizeof(unsigned char*) * c.h;
    std::vector<unsigned char> guardada(antes);
    std::memcpy(guardada.data(), primeira, antes);
    std::memcpy(static_cast<void*>(primeira), segunda, depois);
    for (const bool esticada : {false, true}) {
      DuasTelas t(c.profundidade, 200, 100);
      if (esticada) {
        stretch_sprite(t.a, primeira, 100, 10, 45, 33);
        esticaSprite(t.b, primeira, 100, 10, 45, 33);
      } else {
        draw_sprite(t.a, primeira, 10, 10);
        desenhaSprite(t.b, primeira, 10, 10);
      }
      EXPECT_EQ(t.diferencas(), 0) << (esticada ? "stretched" : "drawn");
    }
    std::memcpy(static_cast<void*>(primeira), guardada.data(), antes);
    // And the first one back at its address is drawn as itself again.
    {
      DuasTelas t(c.profundidadeAntes, 200, 100);
      draw_sprite(t.a, primeira, 10, 10);
      desenhaSprite(t.b, primeira, 10, 10);
      EXPECT_EQ(t.diferencas(), 0) << "the first one again";
    }
    esqueceSprites();
    destroy_bitmap(segunda);
    destroy_bitmap(primeira);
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
