#include "arquivos.h"

#include <cstdio>
#include <vector>

namespace {

uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
int32_t be32s(const uint8_t* p) { return static_cast<int32_t>(be32(p)); }
unsigned le16(const uint8_t* p) { return p[0] | (p[1] << 8); }

bool leArquivo(const char* caminho, std::vector<uint8_t>* bytes) {
  std::FILE* f = std::fopen(caminho, "rb");
  if (!f) return false;
  uint8_t bloco[65536];
  size_t n;
  while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0) bytes->insert(bytes->end(), bloco, bloco + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

constexpr uint32_t MAGICO_DAT = 0x736C682E;    // "slh." (not packed as a whole)
constexpr uint32_t MARCA_TODOS = 0x414C4C2E;   // "ALL."
constexpr uint32_t MARCA_PROP = 0x70726F70;    // "prop"
constexpr int MAXIMO_OBJETOS = 100000;
constexpr int64_t MAXIMO_DADOS = 256 << 20;    // no object of this game is near this

}  // namespace

bool datafileIntegro(const uint8_t* d, size_t tamanho, int minimoObjetos) {
  if (tamanho < 12 || be32(d) != MAGICO_DAT || be32(d + 4) != MARCA_TODOS) return false;
  const int32_t objetos = be32s(d + 8);
  if (objetos < minimoObjetos || objetos > MAXIMO_OBJETOS) return false;
  size_t p = 12;
  for (int i = 0; i < objetos; i++) {
    // Properties first, each "prop", its id and a length.
    while (p + 4 <= tamanho && be32(d + p) == MARCA_PROP) {
      if (p + 12 > tamanho) return false;
      const int32_t comprimento = be32s(d + p + 8);
      if (comprimento < 0 || static_cast<size_t>(comprimento) > tamanho - p - 12) return false;
      p += 12 + comprimento;
    }
    if (p + 12 > tamanho) return false;
    const int32_t guardado = be32s(d + p + 4);
    const int64_t dados = be32s(d + p + 8);
    if (guardado < 0 || static_cast<size_t>(guardado) > tamanho - p - 12) return false;
    if (dados == 0 || dados > MAXIMO_DADOS || dados < -MAXIMO_DADOS) return false;
    // Stored as is, the stored size is the data size.
    if (dados > 0 && dados != guardado) return false;
    p += 12 + guardado;
  }
  return true;
}

bool pcxIntegro(const uint8_t* d, size_t tamanho) {
  constexpr size_t CABECALHO = 128, PALETA = 769;
  if (tamanho < CABECALHO + PALETA) return false;
  if (d[0] != 0x0A || d[2] != 1 || d[3] != 8 || d[65] != 1) return false;
  const unsigned xmin = le16(d + 4), ymin = le16(d + 6), xmax = le16(d + 8), ymax = le16(d + 10);
  if (xmax < xmin || ymax < ymin) return false;
  const size_t largura = xmax - xmin + 1, altura = ymax - ymin + 1;
  const size_t bytesLinha = le16(d + 66);
  if (largura > 8192 || altura > 8192 || bytesLinha < largura) return false;
  if (d[tamanho - PALETA] != 0x0C) return false;
  // The runs must fill every line before the palette starts.
  const size_t fim = tamanho - PALETA;
  size_t p = CABECALHO;
  for (size_t y = 0; y < altura; y++) {
    size_t x = 0;
    while (x < bytesLinha) {
      if (p >= fim) return false;
      size_t corrida = 1;
      if ((d[p] & 0xC0) == 0xC0) {
        corrida = d[p] & 0x3F;
        if (++p >= fim) return false;
      }
      p++;
      x += corrida;
    }
  }
  return true;
}

bool arquivoDatafileIntegro(const char* caminho, int minimoObjetos) {
  std::vector<uint8_t> bytes;
  return leArquivo(caminho, &bytes) && datafileIntegro(bytes.data(), bytes.size(), minimoObjetos);
}

bool arquivoPcxIntegro(const char* caminho) {
  std::vector<uint8_t> bytes;
  return leArquivo(caminho, &bytes) && pcxIntegro(bytes.data(), bytes.size());
}
