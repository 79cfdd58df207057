// Arbitrary bytes as one of the game's datafiles: the reader must refuse them or give objects
// that the library then turns into bitmaps or samples without reading outside them. The
// expected type and count are taken from the bytes themselves (the first object's type, the
// count field), so that the fuzzer gets past them; the game's own expectations only refuse more.
#include <cstdint>
#include <cstring>

#include "allegro_sem_tela.h"
#include "carregadores.h"
#include "datafile.h"

namespace {
uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  iniciaAllegroSemTela();
  if (tamanho < 16) {
    DatafileLido lido;
    if (leDatafile(dados, tamanho, DAT_TIPO_FIGURA, 1, &lido)) __builtin_trap();
    return 0;
  }
  const uint32_t tipo = be32(dados + 12) == DAT_TIPO_AMOSTRA ? DAT_TIPO_AMOSTRA : DAT_TIPO_FIGURA;
  const uint32_t contagem = be32(dados + 8);
  if (contagem == 0 || contagem > 64) return 0;
  DatafileLido lido;
  if (!leDatafile(dados, tamanho, tipo, static_cast<int>(contagem), &lido, 2)) return 0;
  if (lido.objetos.size() != contagem) __builtin_trap();
  // Every byte of every accepted object is read here, so that ASan sees any overrun.
  unsigned soma = 0;
  for (const ObjetoLido& o : lido.objetos) {
    if (o.tipo != tipo) __builtin_trap();
    const uint8_t* p = tipo == DAT_TIPO_FIGURA ? o.figura.pixels : o.amostra.dados;
    const size_t cabecalho = tipo == DAT_TIPO_FIGURA ? 6 : 8;
    for (size_t i = 0; i + cabecalho < o.tamanho; i++) soma += p[i];
  }
  DATAFILE* d = montaDatafile(lido);
  if (!d) __builtin_trap();
  for (size_t i = 0; i < contagem; i++) {
    if (tipo == DAT_TIPO_FIGURA) {
      BITMAP* b = static_cast<BITMAP*>(d[i].dat);
      if (b->w != lido.objetos[i].figura.largura || b->h != lido.objetos[i].figura.altura) __builtin_trap();
      soma += static_cast<unsigned>(getpixel(b, b->w - 1, b->h - 1));
    } else {
      const SAMPLE* s = static_cast<SAMPLE*>(d[i].dat);
      if (s->len != lido.objetos[i].amostra.quadros) __builtin_trap();
    }
  }
  unload_datafile(d);
  return soma == 0xFFFFFFFF;  // keeps the sum
}
