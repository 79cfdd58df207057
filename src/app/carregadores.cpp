#include "carregadores.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "arquivos.h"

namespace {

unsigned linhasDeTrabalho() { return std::max(1u, std::min(8u, std::thread::hardware_concurrency())); }

// The picture built at 32 bits from its checked pixels, then, when the screen has another
// depth, converted the way the library's own loader converts (a blit).
BITMAP* montaFigura(const FiguraLida& f) {
  BITMAP* bmp = create_bitmap_ex(32, f.largura, f.altura);
  if (!bmp) return nullptr;
  // The shifts read once: the compiler cannot keep them across the pixel stores.
  const int r = _rgb_r_shift_32, g = _rgb_g_shift_32, b = _rgb_b_shift_32;
  const uint8_t* p = f.pixels;
  for (int y = 0; y < f.altura; y++) {
    auto* linha = reinterpret_cast<uint32_t*>(bmp->line[y]);
    for (int x = 0; x < f.largura; x++, p += 3)
      linha[x] = (uint32_t{p[0]} << r) | (uint32_t{p[1]} << g) | (uint32_t{p[2]} << b);
  }
  const int profundidade = get_color_depth();
  if (profundidade == 32) return bmp;
  BITMAP* convertida = create_bitmap_ex(profundidade, f.largura, f.altura);
  if (convertida) blit(bmp, convertida, 0, 0, 0, 0, f.largura, f.altura);
  destroy_bitmap(bmp);
  return convertida;
}

// 16-bit values: `xor` 0 keeps them (a datafile stores them unsigned), 0x8000 turns the signed
// values of a WAV file into the unsigned ones of the library's samples.
SAMPLE* montaSom(int bits, bool estereo, int frequencia, uint32_t quadros, const uint8_t* dados, unsigned xor16) {
  SAMPLE* s = create_sample(bits, estereo ? TRUE : FALSE, frequencia, static_cast<int>(quadros));
  if (!s || !s->data) {
    if (s) destroy_sample(s);
    return nullptr;
  }
  const size_t valores = size_t{quadros} * (estereo ? 2 : 1);
  if (bits == 8) {
    std::memcpy(s->data, dados, valores);
  } else {
    auto* saida = static_cast<uint16_t*>(s->data);
    for (size_t i = 0; i < valores; i++)
      saida[i] = static_cast<uint16_t>((dados[2 * i] | (dados[2 * i + 1] << 8)) ^ xor16);
  }
  return s;
}

}  // namespace

DATAFILE* montaDatafile(const DatafileLido& lido) {
  const size_t n = lido.objetos.size();
  auto* dados = static_cast<DATAFILE*>(std::calloc(n + 1, sizeof(DATAFILE)));
  if (!dados) return nullptr;
  // Every entry ends the array until it holds its object, so a half-built one can be freed.
  for (size_t i = 0; i <= n; i++) dados[i].type = DAT_END;
  for (size_t i = 0; i < n; i++) {
    const ObjetoLido& o = lido.objetos[i];
    void* objeto = nullptr;
    int tipo = DAT_END;
    if (o.tipo == DAT_TIPO_FIGURA) {
      objeto = montaFigura(o.figura);
      tipo = DAT_BITMAP;
    } else if (o.tipo == DAT_TIPO_AMOSTRA) {
      const AmostraLida& a = o.amostra;
      objeto = montaSom(a.bits, a.estereo, a.frequencia, a.quadros, a.dados, 0);
      tipo = DAT_SAMPLE;
    }
    if (!objeto) {
      unload_datafile(dados);
      return nullptr;
    }
    dados[i].dat = objeto;
    dados[i].type = tipo;
    dados[i].size = static_cast<long>(o.tamanho);
    dados[i].prop = nullptr;
  }
  return dados;
}

FONT* montaFonte(const PcxLido& pcx, RGB* paleta) {
  BITMAP* bmp = create_bitmap_ex(8, pcx.largura, pcx.altura);
  if (!bmp) return nullptr;
  for (int y = 0; y < pcx.altura; y++)
    std::memcpy(bmp->line[y], &pcx.pixels[static_cast<size_t>(y) * pcx.largura], static_cast<size_t>(pcx.largura));
  FONT* f = grab_font_from_bitmap(bmp);
  destroy_bitmap(bmp);
  if (f && paleta) {
    for (int c = 0; c < PAL_SIZE; c++) {
      paleta[c].r = static_cast<unsigned char>(pcx.paleta[3 * c] / 4);
      paleta[c].g = static_cast<unsigned char>(pcx.paleta[3 * c + 1] / 4);
      paleta[c].b = static_cast<unsigned char>(pcx.paleta[3 * c + 2] / 4);
      paleta[c].filler = 0;
    }
  }
  return f;
}

SAMPLE* montaAmostra(const WavLido& wav) {
  return montaSom(wav.bits, wav.canais == 2, wav.frequencia, wav.quadros, wav.dados, 0x8000);
}

DATAFILE* carregaDatafile(const char* arquivo, int tipo, int objetos) {
  Memoria bytes;
  if (!leArquivo(arquivo, &bytes)) return nullptr;
  DatafileLido lido;
  if (!leDatafile(bytes.data(), bytes.size(), static_cast<uint32_t>(tipo), objetos, &lido, linhasDeTrabalho()))
    return nullptr;
  return montaDatafile(lido);
}

FONT* carregaFontePcx(const char* arquivo, RGB* paleta) {
  Memoria bytes;
  PcxLido pcx;
  if (!leArquivo(arquivo, &bytes) || !leFontePcx(bytes.data(), bytes.size(), &pcx)) return nullptr;
  return montaFonte(pcx, paleta);
}

SAMPLE* carregaAmostraWav(const char* arquivo) {
  Memoria bytes;
  WavLido wav;
  if (!leArquivo(arquivo, &bytes) || !leWav(bytes.data(), bytes.size(), &wav)) return nullptr;
  return montaAmostra(wav);
}
