// The felt picture is stretched over the whole window on the settings and tournament screens,
// whose texts and outlines come close to the window's edges: none of them may lie on its frame
// or against it. The frame is found in the real asset as the pixels where red is not below
// green (walnut and gold); the felt is green everywhere. The texts and the outlined rectangles
// are those the game really draws, where it draws them (the recorder of textos_gravados.h runs
// every scene).

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "jogo.h"
#include "recursos.h"
#include "textos_gravados.h"

namespace {

// 2 leaves at least one felt pixel between a text or line and the frame.
constexpr int kDistanciaMinima = 2;

using Moldura = CenasDoJogo;

TEST_F(Moldura, TextosFicamLongeDaMolduraDoFeltro) {
  MarcasDasFiguras marcas;
  // Per text: the smallest distance (in rows or columns, whichever is larger) from its letters
  // and outline to the frame, up to kDistanciaMinima; and whether it was seen on the felt.
  struct Pior {
    int distancia = kDistanciaMinima, x = -1, y = -1;
    bool noFeltro = false;
  };
  std::vector<Pior> pior;
  percorreCenas([&pior](const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>&) {
    if (pior.size() <= d.indice) pior.resize(d.indice + 1);
    Pior& p = pior[d.indice];
    for (auto [x, y] : d.corpo)
      for (int dy = -kDistanciaMinima; dy <= kDistanciaMinima; dy++)
        for (int dx = -kDistanciaMinima; dx <= kDistanciaMinima; dx++) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= quadro->w || yy >= quadro->h) continue;
          const Marca m = MarcasDasFiguras::em(quadro, xx, yy);
          if (m.imagem != IMG_FUNDO) continue;
          p.noFeltro = true;
          const int dist = std::max(std::abs(dx), std::abs(dy));
          if (m.parte == PARTE_ARO && dist < p.distancia) p.distancia = dist, p.x = x, p.y = y;
        }
  });
  pior.resize(textos->vistos().size());
  for (size_t k = 0; k < pior.size(); k++) {
    const TextoVisto& v = textos->vistos()[k];
    EXPECT_GE(pior[k].distancia, kDistanciaMinima)
        << v.cena << ": \"" << v.texto << "\" at (" << v.x << "," << v.y << "): its pixel at (" << pior[k].x << ","
        << pior[k].y << ") is " << pior[k].distancia << " from the frame";
  }
  // The texts nearest the window's edges, and the tournament's outline of its rules, were seen on
  // the felt.
  const char* const esperados[] = {"sair", " O vencedor da chave 1", " Ganha a disputa", "Truco - um jogo de cartas",
                                   nomeSite(), "rect "};
  for (const char* e : esperados) {
    bool visto = false;
    for (size_t k = 0; k < pior.size(); k++) visto |= pior[k].noFeltro && textos->vistos()[k].texto.find(e) == 0;
    EXPECT_TRUE(visto) << "\"" << e << "\" was never seen on the felt";
  }
}

}  // namespace
