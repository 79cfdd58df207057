#include "pcx.h"

#include <cstring>

namespace {

unsigned le16(const uint8_t* p) { return p[0] | (p[1] << 8); }

constexpr size_t CABECALHO = 128;
constexpr size_t PALETA = 769;  // the 0x0C mark and 256 entries
constexpr int GRADE = 255;      // the grid's index

// A pixel as the library's getpixel sees it: -1 outside the picture.
int pixel(const PcxLido& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.largura || y >= p.altura) return -1;
  return p.pixels[static_cast<size_t>(y) * p.largura + x];
}

// The next cell from (x, y) on, in reading order; w and h 0 when there is none.
void achaCelula(const PcxLido& p, int* x, int* y, int* w, int* h) {
  while (pixel(p, *x, *y) != GRADE || pixel(p, *x + 1, *y) != GRADE || pixel(p, *x, *y + 1) != GRADE ||
         pixel(p, *x + 1, *y + 1) == GRADE) {
    if (++*x >= p.largura) {
      *x = 0;
      if (++*y >= p.altura) {
        *w = *h = 0;
        return;
      }
    }
  }
  *w = 0;
  while (pixel(p, *x + *w + 1, *y) == GRADE && pixel(p, *x + *w + 1, *y + 1) != GRADE && *x + *w + 1 <= p.largura)
    ++*w;
  *h = 0;
  while (pixel(p, *x, *y + *h + 1) == GRADE && pixel(p, *x + 1, *y + *h + 1) != GRADE && *y + *h + 1 <= p.altura)
    ++*h;
}

}  // namespace

bool lePcx(const uint8_t* d, size_t n, PcxLido* saida) {
  *saida = PcxLido();
  if (n < CABECALHO + PALETA) return false;
  // Manufacturer 10, run-length coding, 8 bits per pixel in one plane.
  if (d[0] != 0x0A || d[2] != 1 || d[3] != 8 || d[65] != 1) return false;
  const unsigned xmin = le16(d + 4), ymin = le16(d + 6), xmax = le16(d + 8), ymax = le16(d + 10);
  if (xmax < xmin || ymax < ymin) return false;
  const unsigned largura = xmax - xmin + 1, altura = ymax - ymin + 1;
  const unsigned bytesLinha = le16(d + 66);
  // A line holds the picture's width, padded by at most a few bytes.
  if (largura > PCX_LADO_MAXIMO || altura > PCX_LADO_MAXIMO || bytesLinha < largura || bytesLinha > largura + 8)
    return false;
  const size_t fim = n - PALETA;
  if (d[fim] != 0x0C) return false;

  PcxLido p;
  p.largura = static_cast<int>(largura);
  p.altura = static_cast<int>(altura);
  p.pixels.resize(static_cast<size_t>(largura) * altura);
  size_t q = CABECALHO;
  for (unsigned y = 0; y < altura; y++) {
    uint8_t* linha = &p.pixels[static_cast<size_t>(y) * largura];
    unsigned x = 0;
    while (x < bytesLinha) {
      if (q >= fim) return false;
      unsigned corrida = 1;
      uint8_t valor = d[q++];
      if ((valor & 0xC0) == 0xC0) {
        corrida = valor & 0x3F;
        if (q >= fim) return false;
        valor = d[q++];
      }
      // Writers never leave an empty run and never let one cross the end of a line.
      if (corrida == 0 || corrida > bytesLinha - x) return false;
      if (x < largura) std::memset(linha + x, valor, (x + corrida <= largura ? corrida : largura - x));
      x += corrida;
    }
  }
  if (q != fim) return false;
  std::memcpy(p.paleta, d + fim + 1, sizeof p.paleta);
  *saida = std::move(p);
  return true;
}

int contaCelulas(const PcxLido& p) {
  int n = 0, x = 0, y = 0, w = 0, h = 0;
  for (;;) {
    achaCelula(p, &x, &y, &w, &h);
    if (w <= 0 || h <= 0) return n;
    n++;
    x += w;
  }
}

bool gradeDeFonte(const PcxLido& p, int celulas) {
  int tinta = -1;
  for (const uint8_t v : p.pixels) {
    if (v == 0 || v == GRADE) continue;
    if (tinta >= 0 && v != tinta) return false;
    tinta = v;
  }
  return tinta >= 0 && contaCelulas(p) >= celulas;
}

bool leFontePcx(const uint8_t* dados, size_t tamanho, PcxLido* saida) {
  if (lePcx(dados, tamanho, saida) && gradeDeFonte(*saida)) return true;
  *saida = PcxLido();
  return false;
}
