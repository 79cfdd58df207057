#include "lzss.h"

namespace {
constexpr int N = 4096;       // window
constexpr int F = 18;         // longest match
constexpr int LIMIAR = 2;     // a match codes at least LIMIAR + 1 bytes
}  // namespace

bool descomprimeLzss(const uint8_t* in, size_t n, uint8_t* out, size_t tamanho) {
  uint8_t janela[N] = {};  // the packer starts with a window of zeros
  int r = N - F;
  size_t p = 0, s = 0;
  unsigned flags = 0;
  while (s < tamanho) {
    if (((flags >>= 1) & 256) == 0) {
      if (p >= n) return false;
      flags = in[p++] | 0xFF00;  // the high byte counts the eight flags down
    }
    if (flags & 1) {
      if (p >= n) return false;
      const uint8_t c = in[p++];
      janela[r++] = c;
      r &= N - 1;
      out[s++] = c;
    } else {
      if (n - p < 2) return false;
      int i = in[p++];
      int j = in[p++];
      i |= (j & 0xF0) << 4;
      j = (j & 0x0F) + LIMIAR;
      if (static_cast<size_t>(j) + 1 > tamanho - s) return false;
      for (int k = 0; k <= j; k++) {
        const uint8_t c = janela[(i + k) & (N - 1)];
        janela[r++] = c;
        r &= N - 1;
        out[s++] = c;
      }
    }
  }
  return p == n;
}
