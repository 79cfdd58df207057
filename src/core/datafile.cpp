/*
 * Turns the raw bytes of a datafile into checked object records in two passes. The first walks the
 * outer structure on one thread and notes where each object's stored bytes lie, so every size and
 * total is bounded before memory is reserved for unpacking. The second unpacks the packed objects
 * and checks each picture or sample header against its payload, shared among threads. Results
 * gather in local vectors and reach the caller only when every object has passed.
 */
#include "datafile.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "lzss.h"

namespace {

// Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more shifted by
// 24 would not fit.
uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
// The cast to 16 bits restores the sign: FF F0 gives 0xFFF0, read as -16.
int be16s(const uint8_t* p) { return static_cast<int16_t>((p[0] << 8) | p[1]); }
unsigned be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }

constexpr uint32_t MAGICO = 0x736C682E;  // "slh." (a file packed as a whole, "slh!", is not ours)
constexpr uint32_t TODOS = 0x414C4C2E;   // "ALL."
constexpr uint32_t PROP = 0x70726F70;    // "prop"

// Where an object's bytes are, before they are unpacked.
struct Bruto {
  const uint8_t* guardado = nullptr;
  size_t tamanhoGuardado = 0;
  size_t tamanhoDados = 0;
  bool empacotado = false;
};

// Walks the outer structure: every size inside the file, nothing unpacked yet.
bool separa(const uint8_t* d, size_t n, uint32_t tipo, int objetos, std::vector<Bruto>* brutos) {
  if (objetos <= 0 || objetos > DAT_MAXIMO_OBJETOS) return false;
  if (n < 12 || be32(d) != MAGICO || be32(d + 4) != TODOS) return false;
  if (be32(d + 8) != static_cast<uint32_t>(objetos)) return false;
  size_t p = 12, total = 0;
  for (int i = 0; i < objetos; i++) {
    // p never passes n, so n - p cannot wrap. Lengths from the file are compared with what remains
    // after the 12-byte header instead of being added to p, where a huge value could overflow.
    while (n - p >= 4 && be32(d + p) == PROP) {
      if (n - p < 12) return false;
      const uint32_t comprimento = be32(d + p + 8);
      if (comprimento > n - p - 12) return false;
      p += 12 + comprimento;
    }
    if (n - p < 12 || be32(d + p) != tipo) return false;
    const uint32_t guardado = be32(d + p + 4);
    // Held in 64 bits so that negating the lowest 32-bit value, -2147483648, still fits.
    const int64_t dados = static_cast<int32_t>(be32(d + p + 8));
    if (guardado > n - p - 12 || dados == 0) return false;
    Bruto b;
    b.guardado = d + p + 12;
    b.tamanhoGuardado = guardado;
    b.empacotado = dados < 0;
    b.tamanhoDados = static_cast<size_t>(dados < 0 ? -dados : dados);
    // Stored as is, the stored size is the data size; packed, it cannot unpack to more than
    // the packing allows.
    if (!b.empacotado && b.tamanhoDados != guardado) return false;
    if (b.empacotado && b.tamanhoDados > maximoDescomprimido(guardado)) return false;
    if (b.tamanhoDados > DAT_MAXIMO_OBJETO) return false;
    total += b.tamanhoDados;
    if (total > DAT_MAXIMO_TOTAL) return false;
    brutos->push_back(b);
    p += 12 + guardado;
  }
  return p == n;  // nothing after the last object
}

bool confereFigura(const uint8_t* d, size_t n, FiguraLida* f) {
  if (n < 6) return false;
  const int bits = be16s(d), w = be16s(d + 2), h = be16s(d + 4);
  if (bits != 32 || w <= 0 || h <= 0 || w > FIGURA_LADO_MAXIMO || h > FIGURA_LADO_MAXIMO) return false;
  // Six header bytes plus three per pixel: a 2 x 2 picture must be exactly 18 bytes.
  if (n != 6 + 3 * static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
  *f = FiguraLida{bits, w, h, d + 6};
  return true;
}

bool confereAmostra(const uint8_t* d, size_t n, AmostraLida* a) {
  if (n < 8) return false;
  const int bitsSinal = be16s(d);  // negative: stereo
  const int bits = bitsSinal < 0 ? -bitsSinal : bitsSinal;
  const int frequencia = static_cast<int>(be16(d + 2));
  const uint32_t quadros = be32(d + 4);
  if ((bits != 8 && bits != 16) || frequencia < AMOSTRA_FREQUENCIA_MINIMA || quadros == 0) return false;
  // Bytes per frame: -16 means 16-bit stereo, 2 x 2 = 4, while 8 means 8-bit mono, 1.
  const size_t porQuadro = static_cast<size_t>(bits / 8) * (bitsSinal < 0 ? 2 : 1);
  // The frame count is bounded first, which keeps the multiplication small.
  if (quadros > DAT_MAXIMO_OBJETO || n != 8 + porQuadro * quadros) return false;
  *a = AmostraLida{bits, bitsSinal < 0, frequencia, quadros, d + 8};
  return true;
}

// Unpacks one object (when packed) and checks its header against its payload.
bool desempacota(const Bruto& b, uint32_t tipo, Memoria* memoria, ObjetoLido* o) {
  const uint8_t* dados = b.guardado;
  if (b.empacotado) {
    *memoria = Memoria(b.tamanhoDados);
    if (!memoria->data()) return false;
    if (!descomprimeLzss(b.guardado, b.tamanhoGuardado, memoria->data(), b.tamanhoDados)) return false;
    dados = memoria->data();
  }
  o->tipo = tipo;
  o->tamanho = b.tamanhoDados;
  return tipo == DAT_TIPO_FIGURA ? confereFigura(dados, b.tamanhoDados, &o->figura)
                                 : confereAmostra(dados, b.tamanhoDados, &o->amostra);
}

}  // namespace

bool leDatafile(const uint8_t* d, size_t n, uint32_t tipo, int objetos, DatafileLido* saida, unsigned linhas) {
  *saida = DatafileLido();
  if (tipo != DAT_TIPO_FIGURA && tipo != DAT_TIPO_AMOSTRA) return false;
  std::vector<Bruto> brutos;
  if (!separa(d, n, tipo, objetos, &brutos)) return false;

  const size_t quantos = brutos.size();
  std::vector<ObjetoLido> lidos(quantos);
  std::vector<Memoria> memorias(quantos);
  std::atomic<bool> falhou{false};
  std::atomic<size_t> proximo{0};
  auto trabalho = [&] {
    // The atomic counter hands each index to one thread, which writes only that index's slots, so
    // the vectors need no lock. After a failure the threads stop taking new objects.
    for (size_t i; !falhou && (i = proximo++) < quantos;)
      if (!desempacota(brutos[i], tipo, &memorias[i], &lidos[i])) falhou = true;
  };
  std::vector<std::thread> ajudantes;
  // The calling thread works too, hence the minus one: 8 threads for 3 objects start 2 helpers,
  // and 0 threads count as 1 and start none. quantos is at least 1 here, so the subtraction cannot
  // wrap.
  const unsigned extras = std::min<size_t>(std::max(linhas, 1u), quantos) - 1;
  for (unsigned k = 0; k < extras; k++) {
    try {
      ajudantes.emplace_back(trabalho);
    } catch (const std::system_error&) {
      break;  // fewer helpers; this thread does the rest
    }
  }
  trabalho();
  // Helpers use this function's locals by reference, so they must all finish before the results
  // are read or the function returns.
  for (std::thread& t : ajudantes) t.join();
  if (falhou) return false;

  saida->objetos = std::move(lidos);
  // Records of packed objects already point into these buffers, so moving a Memoria must leave its
  // bytes at the same address.
  for (Memoria& m : memorias)
    if (m.data()) saida->desempacotados.push_back(std::move(m));
  return true;
}
