// Reading the asset files: only regular files, never blocking, never more than a fixed size,
// into memory that goes straight back to the system when freed. The readers of each kind of
// asset (datafile.h, pcx.h, wav.h) check these bytes before anything else looks at them.
#pragma once
#include <cstddef>
#include <cstdint>

// The largest asset file the game reads: four times the largest it ships (videos.dat, about
// 8 MB), so that longer animations or voice lines fit and a runaway file cannot eat the memory.
constexpr size_t TAMANHO_MAXIMO_ARQUIVO = size_t{32} << 20;

// A block of memory mapped straight from the system (the allocator would keep the tens of
// megabytes of unpacked pictures after they are freed). Empty when the mapping failed.
class Memoria {
 public:
  Memoria() = default;
  explicit Memoria(size_t tamanho);
  Memoria(const Memoria&) = delete;
  Memoria& operator=(const Memoria&) = delete;
  Memoria(Memoria&& outra) noexcept;
  Memoria& operator=(Memoria&& outra) noexcept;
  ~Memoria();
  uint8_t* data() const { return p_; }
  size_t size() const { return p_ ? n_ : 0; }

 private:
  void solta();
  uint8_t* p_ = nullptr;
  size_t n_ = 0;
};

// Reads the whole file into `saida`. False when it cannot be opened, when it is not a regular
// file (a symbolic link to one is fine; a FIFO, a device or a directory is not, and none of them
// is waited on), when it is empty, larger than `limite`, or changes size while being read.
bool leArquivo(const char* caminho, Memoria* saida, size_t limite = TAMANHO_MAXIMO_ARQUIVO);
