#include "sprites.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// A run of rows of the same kind.
struct Faixa {
  int y0, y1;   // rows [y0, y1)
  bool opaca;   // no mask pixel in any of them
  int x0, x1;   // columns [x0, x1) holding every visible pixel of the rows
};

std::unordered_map<const BITMAP*, std::vector<Faixa>> faixasPorSprite;

// The visible runs of one row: [x0, x1).
struct Trecho {
  int x0, x1;
};
// Per picture, the runs of every row (row y's runs are trechos[inicio[y] .. inicio[y + 1])).
struct Trechos {
  std::vector<int> inicio;
  std::vector<Trecho> trechos;
};
std::unordered_map<const BITMAP*, Trechos> trechosPorSprite;

const Trechos& trechosDe(BITMAP* s) {
  auto achado = trechosPorSprite.find(s);
  if (achado != trechosPorSprite.end()) return achado->second;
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
  return trechosPorSprite.emplace(s, std::move(t)).first->second;
}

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
std::map<std::tuple<const BITMAP*, int, int>, BITMAP*> esticados;
constexpr size_t MAXIMO_ESTICADOS = 512;  // sizes kept; beyond this the library stretches

const std::vector<Faixa>& faixas(BITMAP* s) {
  auto achado = faixasPorSprite.find(s);
  if (achado != faixasPorSprite.end()) return achado->second;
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
  return faixasPorSprite.emplace(s, std::move(lista)).first->second;
}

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
  auto achado = esticados.find(chave);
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
    achado = esticados.emplace(chave, copia).first;
  }
  desenhaSprite(destino, achado->second, x, y);
}

void esqueceSprites() {
  for (auto& par : esticados) destroy_bitmap(par.second);
  esticados.clear();
  faixasPorSprite.clear();
  trechosPorSprite.clear();
}
