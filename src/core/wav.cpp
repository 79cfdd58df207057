/*
 * Walks the chunks of a WAVE file in memory, keeping the numbers of the format chunk in a local
 * record until the data chunk arrives, and hands out the result only then. The sound data is not
 * copied, so the caller's bytes must outlive the result.
 */
#include "wav.h"

#include <cstring>

namespace {
uint32_t le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
unsigned le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
bool marca(const uint8_t* p, const char* texto) { return std::memcmp(p, texto, 4) == 0; }
}  // namespace

bool leWav(const uint8_t* d, size_t n, WavLido* saida) {
  *saida = WavLido();
  if (n < 12 || !marca(d, "RIFF") || !marca(d + 8, "WAVE")) return false;
  // The chunks end where the RIFF chunk says, which must be inside the file.
  const uint32_t riff = le32(d + 4);
  // n is at least 12 here, so n - 8 cannot wrap. The minimum of 4 puts fim at 12 or later, where
  // the walk starts.
  if (riff < 4 || riff > n - 8) return false;
  const size_t fim = 8 + size_t{riff};
  WavLido w;
  bool temFormato = false;
  size_t p = 12;
  // p never passes fim, so the unsigned difference cannot wrap; fewer than 8 bytes cannot hold a
  // chunk header.
  while (fim - p >= 8) {
    const uint8_t* id = d + p;
    const uint32_t tamanho = le32(d + p + 4);
    p += 8;
    if (tamanho > fim - p) return false;
    const uint8_t* corpo = d + p;
    if (marca(id, "fmt ")) {
      if (temFormato || tamanho < 16) return false;
      const unsigned formato = le16(corpo), canais = le16(corpo + 2), bloco = le16(corpo + 12),
                     bits = le16(corpo + 14);
      const uint32_t frequencia = le32(corpo + 4);
      if (formato != 1 || (canais != 1 && canais != 2) || (bits != 8 && bits != 16)) return false;
      if (frequencia < WAV_FREQUENCIA_MINIMA || frequencia > WAV_FREQUENCIA_MAXIMA) return false;
      if (bloco != canais * bits / 8) return false;
      w.bits = static_cast<int>(bits);
      w.canais = static_cast<int>(canais);
      w.frequencia = static_cast<int>(frequencia);
      temFormato = true;
    } else if (marca(id, "data")) {
      if (!temFormato) return false;
      // The format checks leave only 1, 2 or 4 here, so the divisions below have a nonzero
      // divisor.
      const uint32_t bloco = static_cast<uint32_t>(w.canais * w.bits / 8);
      if (tamanho == 0 || tamanho % bloco != 0 || tamanho / bloco > WAV_MAXIMO_QUADROS) return false;
      w.quadros = tamanho / bloco;
      w.dados = corpo;
      *saida = w;
      return true;
    }
    // An odd-sized chunk is followed by a pad byte, unless it ends the file.
    p += tamanho;
    if ((tamanho & 1) && p < fim) p++;
  }
  return false;
}
