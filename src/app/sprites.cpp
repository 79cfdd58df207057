#include "sprites.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// What is learnt of a picture is kept by its address, with the picture's size, depth and pixel
// memory: a picture freed without esqueceSprites and another made at the same address is then
// learnt anew instead of being drawn with the rows of the first one.
struct Medidas {
  int w, h, profundidade;
  const void* pixels;
  bool operator==(const Medidas& o) const {
    return w == o.w && h == o.h && profundidade == o.profundidade && pixels == o.pixels;
  }
};
Medidas medidasDe(BITMAP* s) { return {s->w, s->h, bitmap_color_depth(s), s->h > 0 ? s->line[0] : nullptr}; }

template <typename T>
struct Aprendido {
  Medidas medidas;
  T dados;
};

// The entry of `s` in `mapa`, made by `aprende(s)` when missing or learnt of another picture.
template <typename T, typename Aprende>
const T& aprendido(std::unordered_map<const BITMAP*, Aprendido<T>>& mapa, BITMAP* s, Aprende aprende) {
  const Medidas m = medidasDe(s);
  auto [it, novo] = mapa.try_emplace(s);
  if (novo || !(it->second.medidas == m)) it->second = {m, aprende(s)};
  return it->second.dados;
}

// A run of rows of the same kind.
struct Faixa {
  int y0, y1;   // rows [y0, y1)
  bool opaca;   // no mask pixel in any of them
  int x0, x1;   // columns [x0, x1) holding every visible pixel of the rows
};

std::unordered_map<const BITMAP*, Aprendido<std::vector<Faixa>>> faixasPorSprite;

// The visible runs of one row: [x0, x1).
struct Trecho {
  int x0, x1;
};
// Per picture, the runs of every row (row y's runs are trechos[inicio[y] .. inicio[y + 1])).
struct Trechos {
  std::vector<int> inicio;
  std::vector<Trecho> trechos;
};
std::unordered_map<const BITMAP*, Aprendido<Trechos>> trechosPorSprite;

Trechos procuraTrechos(BITMAP* s) {
  Trechos t;
  const int mascara = bitmap_mask_color(s);
  for (int y = 0; y < s->h; y++) {
    t.inicio.push_back(static_cast<int>(t.trechos.size()));
    int x = 0;
    while (x < s->w) {
      while (x < s->w && getpixel(s, x, y) == mascara) x++;
      const int x0 = x;
      while (x < s->w && getpixel(s, x, y) != mascara) x++;
      if (x > x0) t.trechos.push_back({x0, x});
    }
  }
  t.inicio.push_back(static_cast<int>(t.trechos.size()));
  return t;
}

const Trechos& trechosDe(BITMAP* s) { return aprendido(trechosPorSprite, s, procuraTrechos); }

// Both pictures in plain memory at 32 bits: copy the visible runs straight between the rows,
// clipped to the destination's clipping rectangle as the library clips.
void copiaTrechos(BITMAP* destino, BITMAP* sprite, int x, int y) {
  const Trechos& t = trechosDe(sprite);
  const int y0 = std::max(0, destino->ct - y), y1 = std::min(sprite->h, destino->cb - y);
  for (int sy = y0; sy < y1; sy++) {
    const auto* origem = reinterpret_cast<const uint32_t*>(sprite->line[sy]);
    auto* alvo = reinterpret_cast<uint32_t*>(destino->line[y + sy]);
    for (int i = t.inicio[sy]; i < t.inicio[sy + 1]; i++) {
      const int a = std::max(t.trechos[i].x0, destino->cl - x);
      const int b = std::min(t.trechos[i].x1, destino->cr - x);
      if (a < b) std::memcpy(alvo + x + a, origem + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
    }
  }
}
// Per picture and size, its stretched copy, made from the picture of these measures.
struct Esticado {
  Medidas medidas;
  BITMAP* copia;
};
std::map<std::tuple<const BITMAP*, int, int>, Esticado> esticados;
constexpr size_t MAXIMO_ESTICADOS = 512;  // sizes kept; beyond this the library stretches

std::vector<Faixa> procuraFaixas(BITMAP* s) {
  std::vector<Faixa> lista;
  const int mascara = bitmap_mask_color(s);
  for (int y = 0; y < s->h; y++) {
    int x0 = s->w, x1 = 0, visiveis = 0;
    for (int x = 0; x < s->w; x++) {
      if (getpixel(s, x, y) == mascara) continue;
      visiveis++;
      if (x < x0) x0 = x;
      x1 = x + 1;
    }
    if (visiveis == 0) continue;
    const bool opaca = visiveis == s->w;
    if (!lista.empty() && lista.back().y1 == y && lista.back().opaca == opaca) {
      Faixa& f = lista.back();
      f.y1 = y + 1;
      if (x0 < f.x0) f.x0 = x0;
      if (x1 > f.x1) f.x1 = x1;
    } else {
      lista.push_back({y, y + 1, opaca, x0, x1});
    }
  }
  return lista;
}

const std::vector<Faixa>& faixas(BITMAP* s) { return aprendido(faixasPorSprite, s, procuraFaixas); }

}  // namespace

void desenhaSprite(BITMAP* destino, BITMAP* sprite, int x, int y) {
  if (!sprite) return;
  if (bitmap_color_depth(sprite) != bitmap_color_depth(destino)) {
    draw_sprite(destino, sprite, x, y);
    return;
  }
  if (bitmap_color_depth(destino) == 32 && is_memory_bitmap(destino) && is_memory_bitmap(sprite) &&
      !is_sub_bitmap(destino)) {
    copiaTrechos(destino, sprite, x, y);
    return;
  }
  for (const Faixa& f : faixas(sprite)) {
    if (f.opaca)
      blit(sprite, destino, 0, f.y0, x, y + f.y0, sprite->w, f.y1 - f.y0);
    else
      masked_blit(sprite, destino, f.x0, f.y0, x + f.x0, y + f.y0, f.x1 - f.x0, f.y1 - f.y0);
  }
}

void esticaSprite(BITMAP* destino, BITMAP* sprite, int x, int y, int largura, int altura) {
  if (!sprite || largura <= 0 || altura <= 0) return;
  if (largura == sprite->w && altura == sprite->h) {
    desenhaSprite(destino, sprite, x, y);
    return;
  }
  const auto chave = std::make_tuple(static_cast<const BITMAP*>(sprite), largura, altura);
  const Medidas medidas = medidasDe(sprite);
  auto achado = esticados.find(chave);
  if (achado != esticados.end() && !(achado->second.medidas == medidas)) {
    // A copy of a picture no longer there; the new copy may take its address.
    faixasPorSprite.erase(achado->second.copia);
    trechosPorSprite.erase(achado->second.copia);
    destroy_bitmap(achado->second.copia);
    esticados.erase(achado);
    achado = esticados.end();
  }
  if (achado == esticados.end()) {
    if (esticados.size() >= MAXIMO_ESTICADOS) {
      stretch_sprite(destino, sprite, x, y, largura, altura);
      return;
    }
    BITMAP* copia = create_bitmap_ex(bitmap_color_depth(sprite), largura, altura);
    if (!copia) {
      stretch_sprite(destino, sprite, x, y, largura, altura);
      return;
    }
    clear_to_color(copia, bitmap_mask_color(copia));
    stretch_sprite(copia, sprite, 0, 0, largura, altura);
    achado = esticados.emplace(chave, Esticado{medidas, copia}).first;
  }
  desenhaSprite(destino, achado->second.copia, x, y);
}

void esqueceSprites() {
  for (auto& par : esticados) destroy_bitmap(par.second.copia);
  esticados.clear();
  faixasPorSprite.clear();
  trechosPorSprite.clear();
}
