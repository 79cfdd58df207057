// The felt picture is stretched over the whole window on the settings and tournament screens,
// whose texts and outlines come close to the window's edges: none of them may lie on its frame
// or against it. The frame is found in the real asset as the pixels where red is not below
// green (walnut and gold); the felt is green everywhere.

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "apoio.h"
#include "jogo.h"
#include "recursos.h"
#include "sprites.h"

namespace {

// What the screens print near the edges over the stretched felt, drawn in white on black.
struct Traco {
  const char* nome;
  void (*desenha)(BITMAP* b, int cor);
};

const Traco kTracos[] = {
    {"\"sair\"", [](BITMAP* b, int c) { textprintf_ex(b, calibri, 745, 3, c, -1, "sair"); }},
    {"tournament rules box",
     [](BITMAP* b, int c) {
       rect(b, 90, 5, 710, 75, c);
       textprintf_ex(b, calibri, 100, 10, c, -1, " O vencedor da chave 1 disputa o torneio com o vencedor da chave 2");
       textprintf_ex(b, calibri, 100, 30, c, -1, " Quem perde esta eliminado automaticamente");
       textprintf_ex(b, calibri, 100, 50, c, -1, " Ganha a disputa quem fizer 2 quedas primeiro");
     }},
    {"menu footer", [](BITMAP* b, int c) { textprintf_ex(b, font, 10, 578, c, -1, "Truco - um jogo de cartas para Linux"); }},
    {"web link", [](BITMAP* b, int c) { textprintf_ex(b, calibri, 570, 575, c, -1, "%s", nomeSite()); }},
};

class Moldura : public testing::Test {
 protected:
  void SetUp() override { carregaRecursosTeste(); }
};

TEST_F(Moldura, TextosDaTelaCheiaFicamLongeDaMoldura) {
  BITMAP* feltro = create_bitmap(800, 600);
  esticaSprite(feltro, imagem(IMG_FUNDO), 0, 0, 800, 600);
  BITMAP* tinta = create_bitmap(800, 600);
  // Sanity of the frame test itself: the picture has a frame, and the felt inside is not one.
  ASSERT_GE(corEm(feltro, 0, 300).r, corEm(feltro, 0, 300).g) << "no frame found on the picture's edge";
  ASSERT_LT(corEm(feltro, 400, 300).r, corEm(feltro, 400, 300).g);
  for (const Traco& t : kTracos) {
    SCOPED_TRACE(t.nome);
    clear_to_color(tinta, 0);
    t.desenha(tinta, makecol(255, 255, 255));
    // The smallest distance (in rows or columns, whichever is larger) from ink to frame.
    int menor = INT_MAX, ox = -1, oy = -1;
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) {
        const Cor c = corEm(feltro, x, y);
        if (c.r < c.g) continue;
        for (int dy = -3; dy <= 3; dy++)
          for (int dx = -3; dx <= 3; dx++) {
            const int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= 800 || yy >= 600 || getpixel(tinta, xx, yy) == 0) continue;
            const int d = std::max(std::abs(dx), std::abs(dy));
            if (d < menor) menor = d, ox = xx, oy = yy;
          }
      }
    // 2 leaves at least one felt pixel between the ink and the frame.
    EXPECT_GE(menor, 2) << "ink at (" << ox << "," << oy << ") is " << menor << " from the frame";
  }
  destroy_bitmap(tinta);
  destroy_bitmap(feltro);
}

}  // namespace
