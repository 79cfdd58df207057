/*
 * Loads a datafile of pictures into a DATAFILE array: it maps the file, lists its objects, unpacks
 * them on several threads and then builds the bitmaps on the calling thread. separa only records
 * where each object's bytes lie in the mapping, so the mapping must outlive the work of
 * desempacota. Each object then owns its unpacked pages and carries an ok flag. A layout that
 * separa refuses, or one object without that flag, sends the whole file to load_datafile, so a
 * result never mixes the two readers.
 */
#include "dados_rapidos.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "lzss.h"

namespace {

uint32_t be32(const uint8_t* p) {
  // Each byte is widened before the shift: a byte of 0x80 or more moved up 24 bits would not fit a
  // signed int.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
// The cast brings the sign back: bytes FF E0 give -32, the header's mark for RGBA.
int be16s(const uint8_t* p) { return static_cast<int16_t>((p[0] << 8) | p[1]); }

constexpr uint32_t MAGICO = 0x736C682E;   // "slh."
constexpr uint32_t TODOS = 0x414C4C2E;    // "ALL."
constexpr uint32_t PROP = 0x70726F70;     // "prop"
constexpr uint32_t TIPO_BMP = 0x424D5020;  // "BMP "

// Pages straight from the system, so that the tens of megabytes unpacked here go back to it as
// soon as the pictures are made (the allocator would keep them).
class Paginas {
 public:
  Paginas() = default;
  explicit Paginas(size_t n) : n_(n) {
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) p_ = static_cast<uint8_t*>(p);
  }
  Paginas(const Paginas&) = delete;
  Paginas& operator=(const Paginas&) = delete;
  // The source loses its pointer, so only one object unmaps the pages.
  Paginas(Paginas&& o) noexcept : p_(o.p_), n_(o.n_) { o.p_ = nullptr; }
  Paginas& operator=(Paginas&& o) noexcept {
    if (this != &o) {
      if (p_) munmap(p_, n_);
      p_ = o.p_;
      n_ = o.n_;
      o.p_ = nullptr;
    }
    return *this;
  }
  ~Paginas() {
    if (p_) munmap(p_, n_);
  }
  uint8_t* data() const { return p_; }
  // n_ keeps its value after a failed mmap or a move, so the pointer decides whether there are
  // bytes at all.
  size_t size() const { return p_ ? n_ : 0; }

 private:
  uint8_t* p_ = nullptr;
  size_t n_ = 0;
};

// The file mapped read-only.
class Mapeado {
 public:
  explicit Mapeado(const char* arquivo) {
    const int fd = open(arquivo, O_RDONLY);
    if (fd < 0) return;
    struct stat st;
    // mmap refuses a length of zero, so an empty file stays unmapped and aberto() is false.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        p_ = static_cast<const uint8_t*>(p);
        n_ = static_cast<size_t>(st.st_size);
      }
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
  }
  Mapeado(const Mapeado&) = delete;
  Mapeado& operator=(const Mapeado&) = delete;
  ~Mapeado() {
    if (p_) munmap(const_cast<uint8_t*>(p_), n_);
  }
  bool aberto() const { return p_ != nullptr; }
  const uint8_t* data() const { return p_; }
  size_t size() const { return n_; }
  const uint8_t& operator[](size_t i) const { return p_[i]; }

 private:
  const uint8_t* p_ = nullptr;
  size_t n_ = 0;
};

struct Objeto {
  const uint8_t* guardado = nullptr;
  size_t tamanhoGuardado = 0;
  long tamanhoDados = 0;  // negative: packed
  Paginas dados;
  bool ok = false;
};

// Finds every object; false for anything this reader does not handle.
bool separa(const Mapeado& d, std::vector<Objeto>* objetos) {
  if (d.size() < 12 || be32(&d[0]) != MAGICO || be32(&d[4]) != TODOS) return false;
  const long quantos = static_cast<int32_t>(be32(&d[8]));
  if (quantos <= 0 || quantos > 10000) return false;
  size_t p = 12;
  for (long i = 0; i < quantos; i++) {
    // Properties before an object are skipped, not kept. One with 4 bytes of text moves p by 12 +
    // 4 = 16. Testing p + 12 first keeps the subtraction below from wrapping around.
    while (p + 12 <= d.size() && be32(&d[p]) == PROP) {
      const long n = static_cast<int32_t>(be32(&d[p + 8]));
      if (n < 0 || static_cast<size_t>(n) > d.size() - p - 12) return false;
      p += 12 + n;
    }
    if (p + 12 > d.size() || be32(&d[p]) != TIPO_BMP) return false;
    const long guardado = static_cast<int32_t>(be32(&d[p + 4]));
    const long dados = static_cast<int32_t>(be32(&d[p + 8]));
    if (guardado < 0 || static_cast<size_t>(guardado) > d.size() - p - 12 || dados == 0) return false;
    Objeto o;
    o.guardado = &d[p + 12];
    o.tamanhoGuardado = static_cast<size_t>(guardado);
    o.tamanhoDados = dados;
    objetos->push_back(std::move(o));
    p += 12 + guardado;
  }
  return true;
}

void desempacota(Objeto* o) {
  if (o->tamanhoDados > 0) {
    // An early return leaves ok false, which the caller takes as a reason to fall back.
    if (static_cast<size_t>(o->tamanhoDados) != o->tamanhoGuardado) return;
    o->dados = Paginas(o->tamanhoGuardado);
    if (!o->dados.data()) return;
    std::memcpy(o->dados.data(), o->guardado, o->tamanhoGuardado);
  } else {
    o->dados = Paginas(static_cast<size_t>(-o->tamanhoDados));
    if (!o->dados.data()) return;
    if (!descomprimeLzss(o->guardado, o->tamanhoGuardado, o->dados.data(), o->dados.size())) return;
  }
  // Header: bits (32 RGB, -32 RGBA), width, height; then the rows from the top.
  if (o->dados.size() < 6) return;
  const uint8_t* cab = o->dados.data();
  const int bits = be16s(cab), w = be16s(cab + 2), h = be16s(cab + 4);
  const size_t porPixel = bits == 32 ? 3 : bits == -32 ? 4 : 0;
  // A 2 x 3 RGB picture needs 6 + 3 * 2 * 3 = 24 bytes. The signs are tested first because w and h
  // become unsigned in the product.
  o->ok = porPixel && w > 0 && h > 0 && o->dados.size() >= 6 + porPixel * w * h;
}

}  // namespace

DATAFILE* carregaDatafileRapido(const char* arquivo) {
  // Pictures come out in the depth of the screen, as the library's loader gives them.
  if (get_color_depth() != 32) return load_datafile(arquivo);
  const Mapeado arquivoMapeado(arquivo);
  if (!arquivoMapeado.aberto()) return nullptr;
  std::vector<Objeto> objetos;
  if (!separa(arquivoMapeado, &objetos)) return load_datafile(arquivo);

  std::vector<std::thread> trabalhos;
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  const unsigned nucleos = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < nucleos; t++)
    trabalhos.emplace_back([&objetos, t, nucleos] {
      // With 3 threads, thread 0 takes objects 0, 3, 6 and thread 1 takes 1, 4, 7. No object is
      // shared, so no lock is needed.
      for (size_t i = t; i < objetos.size(); i += nucleos) desempacota(&objetos[i]);
    });
  for (std::thread& t : trabalhos) t.join();
  for (const Objeto& o : objetos)
    if (!o.ok) return load_datafile(arquivo);

  // The extra entry holds the DAT_END that unload_datafile stops at.
  auto* dados = static_cast<DATAFILE*>(std::calloc(objetos.size() + 1, sizeof(DATAFILE)));
  if (!dados) return nullptr;
  for (size_t i = 0; i < objetos.size(); i++) {
    const Paginas& d = objetos[i].dados;
    const int bits = be16s(d.data()), w = be16s(d.data() + 2), h = be16s(d.data() + 4);
    const int porPixel = bits == 32 ? 3 : 4;
    BITMAP* bmp = create_bitmap_ex(32, w, h);
    if (!bmp) {
      // Ends the array at the failed entry, so that unload_datafile frees just the bitmaps made
      // before it.
      dados[i].type = DAT_END;
      unload_datafile(dados);
      return nullptr;
    }
    const uint8_t* p = d.data() + 6;
    for (int y = 0; y < h; y++) {
      auto* linha = reinterpret_cast<uint32_t*>(bmp->line[y]);
      // p runs on from row to row, as the stored rows have no padding.
      for (int x = 0; x < w; x++, p += porPixel)
        linha[x] = makeacol32(p[0], p[1], p[2], porPixel == 4 ? p[3] : 0);
    }
    dados[i].dat = bmp;
    dados[i].type = DAT_BITMAP;
    dados[i].size = static_cast<long>(d.size());
    dados[i].prop = nullptr;
  }
  dados[objetos.size()].type = DAT_END;
  return dados;
}
