// The game's datafiles (cartas.dat, imagens.dat, videos.dat, vozes.dat), read and checked to the
// last byte: every object of the expected type and count, every packed stream unpacked to
// exactly its declared size, every picture and sample header within bounds and matching its
// payload. Only what passes is turned into bitmaps and samples, from these checked bytes.
//
// Layout (integers big-endian): "slh." "ALL." count, then per object optional properties
// ("prop", id, length, bytes), the type, the stored size, the data size (negative: LZSS-packed,
// its magnitude the unpacked size) and the stored bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "arquivos.h"

// Object types, as the four characters read big-endian (the same values as Allegro's DAT_ID).
constexpr uint32_t DAT_TIPO_FIGURA = 0x424D5020;   // "BMP "
constexpr uint32_t DAT_TIPO_AMOSTRA = 0x53414D50;  // "SAMP"

// Bounds no asset of the game comes near (pictures are at most 800 wide and 1355 high, an object
// at most 1.5 MB unpacked, a whole file about 32 MB unpacked).
constexpr int DAT_MAXIMO_OBJETOS = 1000;
constexpr int FIGURA_LADO_MAXIMO = 4096;
constexpr size_t DAT_MAXIMO_OBJETO = size_t{16} << 20;
constexpr size_t DAT_MAXIMO_TOTAL = size_t{128} << 20;
constexpr int AMOSTRA_FREQUENCIA_MINIMA = 1000;

// A checked picture: 32-bit, stored as three bytes R, G, B per pixel (the only kind the game's
// datafiles hold), rows from the top, exactly largura x altura pixels at `pixels`.
struct FiguraLida {
  int bits = 0;
  int largura = 0;
  int altura = 0;
  const uint8_t* pixels = nullptr;
};

// A checked sample: 8 or 16 bits, mono or stereo, `quadros` frames at `dados` (16-bit values
// little-endian and unsigned, silence 0x8000, as Allegro keeps them).
struct AmostraLida {
  int bits = 0;
  bool estereo = false;
  int frequencia = 0;
  uint32_t quadros = 0;
  const uint8_t* dados = nullptr;
};

struct ObjetoLido {
  uint32_t tipo = 0;
  FiguraLida figura;    // for DAT_TIPO_FIGURA
  AmostraLida amostra;  // for DAT_TIPO_AMOSTRA
  size_t tamanho = 0;   // unpacked payload bytes
};

// The objects of a checked datafile. They point into the file's bytes and into the unpacked
// streams kept here, so the file's memory must outlive them.
struct DatafileLido {
  std::vector<ObjetoLido> objetos;
  std::vector<Memoria> desempacotados;
};

// Checks `dados` as a datafile of exactly `objetos` objects, all of type `tipo`, and fills
// `saida`. Packed streams are unpacked on up to `linhas` threads. False (and `saida` empty) on
// anything out of place.
bool leDatafile(const uint8_t* dados, size_t tamanho, uint32_t tipo, int objetos, DatafileLido* saida,
                unsigned linhas = 1);
