// The outlined text: its letters where and as the plain text puts them, a one-pixel black ring
// around them, and nothing else touched.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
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

namespace {

// The outline as the game drew it before the texts were kept: the letters' mask drawn in black
// at the eight neighbouring offsets, straight onto the destination.
void contornoReferencia(BITMAP* destino, FONT* f, int x, int y, const char* texto) {
  BITMAP* m = create_bitmap_ex(8, text_length(f, texto) + 2, text_height(f) + 2);
  clear_to_color(m, 0);
  textout_ex(m, f, texto, 1, 1, 1, -1);
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (dx != 0 || dy != 0) draw_character_ex(destino, m, x - 1 + dx, y - 1 + dy, makecol(0, 0, 0), -1);
  destroy_bitmap(m);
}

// What lies under a text: one colour, or a busy picture whose pixels include the sprites'
// transparent pink and the outline's black.
enum class Fundo { Liso, Ruido };

void pintaFundo(BITMAP* bmp, Fundo fundo) {
  const int d = bitmap_color_depth(bmp);
  if (fundo == Fundo::Liso) {
    clear_to_color(bmp, makecol_depth(d, 0, 100, 0));
    return;
  }
  // A few colours looked up once (an 8-bit one is searched for in the palette), the pink and the
  // black among them one pixel in eight each.
  int cores[16];
  for (int i = 0; i < 16; i++) cores[i] = makecol_depth(d, (i * 37) & 255, (i * 91) & 255, (i * 53) & 255);
  cores[0] = cores[8] = makecol_depth(d, 255, 0, 255);
  cores[1] = cores[9] = makecol_depth(d, 0, 0, 0);
  unsigned s = 12345;
  for (int y = 0; y < bmp->h; y++)
    for (int x = 0; x < bmp->w; x++) {
      s = s * 1103515245u + 12345u;
      putpixel(bmp, x, y, cores[(s >> 16) % 16]);
    }
}

// Pixels where the two bitmaps differ (the first few are reported).
int diferencas(BITMAP* a, BITMAP* b) {
  int n = 0;
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++)
      if (getpixel(a, x, y) != getpixel(b, x, y) && n++ < 3)
        ADD_FAILURE() << "pixel (" << x << "," << y << "): " << getpixel(a, x, y) << " instead of " << getpixel(b, x, y);
  return n;
}

struct Fonte {
  FONT** fonte;
  const char* nome;
};
const Fonte kFontes[] = {{&font, "8x8"}, {&calibri, "calibri"}, {&arial, "arial"}};

const char* const kTextos[] = {
    "OK", "Tempo de atraso: 15", "Computador ganha 12 pontos", "            : 7 pontos, 0 jogos, 0 quedas",
    "E ai, quer perder?", "", "i",
};

struct Rgb {
  int r, g, b;
};
// Red, white, the hovered dark grey, black as the outline itself, and the sprites' own pink.
const Rgb kCores[] = {{255, 0, 0}, {255, 255, 255}, {20, 20, 20}, {0, 0, 0}, {255, 0, 255}};

// Where the text lies on a 240x40 bitmap: inside, cut by each edge, and inside a clipping
// rectangle narrower than the text.
struct Lugar {
  const char* nome;
  int x, y;
  bool recorte;
};
const Lugar kLugares[] = {{"dentro", 12, 12, false},  {"esquerda", -9, 14, false}, {"direita", 200, 10, false},
                          {"topo", 20, -7, false},     {"base", 15, 31, false},     {"recorte", 10, 10, true}};

// Both ways of drawing onto the same background, `desenha` as the game does it now and
// `referencia` as it was drawn before.
template <typename Desenha, typename Referencia>
void comparaEmTodosOsLugares(int profundidade, Fundo fundo, Desenha desenha, Referencia referencia) {
  BITMAP* agora = create_bitmap_ex(profundidade, 240, 40);
  BITMAP* antes = create_bitmap_ex(profundidade, 240, 40);
  for (const Lugar& l : kLugares) {
    SCOPED_TRACE(l.nome);
    for (BITMAP* b : {agora, antes}) {
      set_clip_rect(b, 0, 0, b->w - 1, b->h - 1);
      pintaFundo(b, fundo);
      if (l.recorte) set_clip_rect(b, 30, 8, 90, 20);
    }
    desenha(agora, l.x, l.y);
    referencia(antes, l.x, l.y);
    EXPECT_EQ(diferencas(agora, antes), 0);
  }
  destroy_bitmap(agora);
  destroy_bitmap(antes);
}

struct Superficie {
  int profundidade;
  Fundo fundo;
};

// At 8 bits the colours come from the palette in use. With the game's depth (32) the outline's
// black is 0, which is also an 8-bit bitmap's transparent index, and no kept sprite can hold it;
// with an 8-bit palette whose index 0 is the transparent pink (as 8-bit pictures have it) black
// is another index, and the 8-bit texts are kept like the others.
class ContornoGuardado : public testing::TestWithParam<Superficie> {
 protected:
  void SetUp() override {
    carregaRecursosTeste();
    if (GetParam().profundidade == 8) {
      PALETTE paleta;
      generate_332_palette(paleta);
      set_color_depth(8);
      select_palette(paleta);
    }
  }
  void TearDown() override {
    if (GetParam().profundidade == 8) {
      unselect_palette();
      set_color_depth(32);
    }
  }
};

// Every font, text, colour and place, twice over: the second time the kept sprites are drawn.
TEST_P(ContornoGuardado, IgualAoDesenhoDireto) {
  const Superficie s = GetParam();
  BITMAP* amostra = create_bitmap_ex(s.profundidade, 1, 1);
  ASSERT_NE(corContorno(), bitmap_mask_color(amostra)) << "the outline is the transparent colour: nothing is kept";
  destroy_bitmap(amostra);
  esqueceTextos();
  for (int vez = 0; vez < 2; vez++)
    for (const Fonte& f : kFontes)
      for (const char* texto : kTextos) {
        SCOPED_TRACE(std::string(f.nome) + ": \"" + texto + "\", time " + std::to_string(vez));
        comparaEmTodosOsLugares(
            s.profundidade, s.fundo, [&](BITMAP* b, int x, int y) { contornaTexto(b, *f.fonte, x, y, texto); },
            [&](BITMAP* b, int x, int y) { contornoReferencia(b, *f.fonte, x, y, texto); });
        for (const Rgb& c : kCores) {
          const int cor = makecol_depth(s.profundidade, c.r, c.g, c.b);
          SCOPED_TRACE("colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
          comparaEmTodosOsLugares(
              s.profundidade, s.fundo,
              [&](BITMAP* b, int x, int y) { escreveContornado(b, *f.fonte, x, y, cor, "%s", texto); },
              [&](BITMAP* b, int x, int y) {
                contornoReferencia(b, *f.fonte, x, y, texto);
                textout_ex(b, *f.fonte, texto, x, y, cor, -1);
              });
        }
      }
  EXPECT_GT(textosGuardados(), 0u) << "the texts were drawn directly, none from a kept sprite";
}

INSTANTIATE_TEST_SUITE_P(Fundos, ContornoGuardado,
                         testing::Values(Superficie{32, Fundo::Liso}, Superficie{32, Fundo::Ruido},
                                         Superficie{16, Fundo::Ruido}, Superficie{8, Fundo::Ruido}),
                         [](const testing::TestParamInfo<Superficie>& i) {
                           return std::to_string(i.param.profundidade) +
                                  (i.param.fundo == Fundo::Liso ? "Liso" : "Ruido");
                         });

// One text drawn on bitmaps of different depths in turn: each gets the sprite of its own depth.
TEST(Contorno, MesmoTextoEmOutraProfundidade) {
  carregaRecursosTeste();
  for (int profundidade : {32, 16, 32, 16}) {
    SCOPED_TRACE(profundidade);
    const int preto = makecol_depth(profundidade, 0, 0, 0);
    comparaEmTodosOsLugares(
        profundidade, Fundo::Ruido, [&](BITMAP* b, int x, int y) { contornaTexto(b, calibri, x, y, "Master"); },
        [&](BITMAP* b, int x, int y) { contornoReferencia(b, calibri, x, y, "Master"); });
    comparaEmTodosOsLugares(
        profundidade, Fundo::Ruido, [&](BITMAP* b, int x, int y) { escreveContornado(b, font, x, y, preto, "NAO"); },
        [&](BITMAP* b, int x, int y) {
          contornoReferencia(b, font, x, y, "NAO");
          textout_ex(b, font, "NAO", x, y, preto, -1);
        });
  }
}

// The score line changes from pass to pass, and comes back to values already drawn.
TEST(Contorno, PlacarQueMudaEntrePassos) {
  carregaRecursosTeste();
  const int branco = makecol(255, 255, 255);
  const int pontos[] = {0, 1, 2, 11, 2, 0, 12, 12, 1};
  for (int p : pontos) {
    SCOPED_TRACE(p);
    comparaEmTodosOsLugares(
        32, Fundo::Ruido,
        [&](BITMAP* b, int x, int y) {
          escreveContornado(b, calibri, x, y, branco, "            : %d pontos, %d jogos, %d quedas", p, p / 3, 0);
        },
        [&](BITMAP* b, int x, int y) {
          char texto[80];
          std::snprintf(texto, sizeof texto, "            : %d pontos, %d jogos, %d quedas", p, p / 3, 0);
          contornoReferencia(b, calibri, x, y, texto);
          textout_ex(b, calibri, texto, x, y, branco, -1);
        });
  }
}

// Thousands of different texts (a delay held on MAIS, taunts, scores) keep no more than the
// bound, and the texts pushed out are drawn right when they come back.
TEST(Contorno, GuardaNoMaximoOLimite) {
  carregaRecursosTeste();
  BITMAP* b = create_bitmap(240, 40);
  const int vermelho = makecol(255, 0, 0);
  for (int i = 0; i < 5000; i++) {
    escreveContornado(b, font, 0, 0, vermelho, "Tempo de atraso: %d", i);
    escreveContornado(b, calibri, 0, 20, i % 2 ? vermelho : makecol(255, 255, 255), "Voce ganha %d pontos", i);
    ASSERT_LE(textosGuardados(), kTextosGuardados) << "after " << i;
  }
  EXPECT_EQ(textosGuardados(), kTextosGuardados);
  comparaEmTodosOsLugares(
      32, Fundo::Ruido, [&](BITMAP* d, int x, int y) { escreveContornado(d, font, x, y, vermelho, "Tempo de atraso: 3"); },
      [&](BITMAP* d, int x, int y) {
        contornoReferencia(d, font, x, y, "Tempo de atraso: 3");
        textout_ex(d, font, "Tempo de atraso: 3", x, y, vermelho, -1);
      });
  destroy_bitmap(b);
}

}  // namespace
