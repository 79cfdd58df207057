// The outlined text: its letters where and as the plain text puts them, a one-pixel black ring
// around them, and nothing else touched.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio.h"
#include "recursos.h"
#include "texto.h"

namespace {

struct CasoContorno {
  FONT** fonte;
  const char* nome;
  int x, y;
  const char* texto;
};

// A short text, then longer ones (the mask grows), in each font; one cut by the left edge.
const CasoContorno kCasos[] = {
    {&font, "8x8", 40, 30, "OK"},
    {&font, "8x8", 10, 50, "Tempo de atraso: 15"},
    {&calibri, "calibri", 5, 5, "Computador ganha 12 pontos"},
    {&arial, "arial", 30, 70, "Agradecimentos"},
    {&calibri, "calibri", -6, 100, "FINAL"},
};

TEST(Contorno, LetrasNaCorAnelPretoEORestoIntacto) {
  carregaRecursosTeste();
  const int fundo = makecol(128, 128, 128), cor = makecol(255, 0, 0);
  for (const CasoContorno& c : kCasos) {
    SCOPED_TRACE(std::string(c.nome) + ": \"" + c.texto + "\"");
    FONT* f = *c.fonte;
    // The plain text with a margin all round, so that letters cut by an edge are known too.
    constexpr int kMargem = 10;
    BITMAP* contornado = create_bitmap(400, 140);
    BITMAP* plano = create_bitmap(contornado->w + 2 * kMargem, contornado->h + 2 * kMargem);
    clear_to_color(plano, fundo);
    clear_to_color(contornado, fundo);
    textprintf_ex(plano, f, c.x + kMargem, c.y + kMargem, cor, -1, "%s", c.texto);
    escreveContornado(contornado, f, c.x, c.y, cor, "%s", c.texto);
    auto tinta = [&](int x, int y) { return getpixel(plano, x + kMargem, y + kMargem) == cor; };
    int letras = 0, anel = 0, erradas = 0;
    for (int y = 0; y < contornado->h; y++)
      for (int x = 0; x < contornado->w; x++) {
        bool vizinho = false;
        for (int dy = -1; dy <= 1; dy++)
          for (int dx = -1; dx <= 1; dx++) vizinho |= tinta(x + dx, y + dy);
        const int esperado = tinta(x, y) ? cor : vizinho ? corContorno() : fundo;
        letras += tinta(x, y);
        anel += !tinta(x, y) && vizinho;
        if (getpixel(contornado, x, y) != esperado && erradas++ < 3)
          ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << corEm(contornado, x, y);
      }
    EXPECT_GT(letras, 0);
    EXPECT_GT(anel, letras / 2);
    EXPECT_EQ(erradas, 0);
    destroy_bitmap(plano);
    destroy_bitmap(contornado);
  }
}

}  // namespace
