#include "arquivos.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

// Under AddressSanitizer the blocks come from malloc, which it watches to the byte; a mapping
// would only catch a read that runs past its last page.
#if defined(__SANITIZE_ADDRESS__)
#define MEMORIA_VIGIADA 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMORIA_VIGIADA 1
#endif
#endif

Memoria::Memoria(size_t tamanho) : n_(tamanho) {
  if (tamanho == 0) return;
#ifdef MEMORIA_VIGIADA
  p_ = static_cast<uint8_t*>(std::malloc(tamanho));
#else
  void* p = mmap(nullptr, tamanho, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p != MAP_FAILED) p_ = static_cast<uint8_t*>(p);
#endif
}

Memoria::Memoria(Memoria&& outra) noexcept : p_(outra.p_), n_(outra.n_) {
  outra.p_ = nullptr;
}

Memoria& Memoria::operator=(Memoria&& outra) noexcept {
  if (this != &outra) {
    solta();
    p_ = outra.p_;
    n_ = outra.n_;
    outra.p_ = nullptr;
  }
  return *this;
}

Memoria::~Memoria() { solta(); }

void Memoria::solta() {
#ifdef MEMORIA_VIGIADA
  std::free(p_);
#else
  if (p_) munmap(p_, n_);
#endif
  p_ = nullptr;
}

bool leArquivo(const char* caminho, Memoria* saida, size_t limite) {
  *saida = Memoria();
  // Without O_NONBLOCK opening a FIFO would wait for a writer; the type is then checked on
  // what was actually opened, so nothing can be swapped in between.
  const int fd = open(caminho, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            static_cast<unsigned long long>(st.st_size) <= limite;
  if (ok) {
    const size_t tamanho = static_cast<size_t>(st.st_size);
    Memoria m(tamanho);
    size_t lidos = 0;
    ok = m.data() != nullptr;
    while (ok && lidos < tamanho) {
      const ssize_t n = read(fd, m.data() + lidos, tamanho - lidos);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;  // shorter than announced: it shrank meanwhile
      if (ok) lidos += static_cast<size_t>(n);
    }
    // Then the end of the file, or it grew meanwhile.
    ssize_t depois = -1;
    if (ok) {
      uint8_t mais;
      do depois = read(fd, &mais, 1);
      while (depois < 0 && errno == EINTR);
    }
    ok = ok && depois == 0;
    if (ok) *saida = std::move(m);
  }
  close(fd);
  return ok;
}
