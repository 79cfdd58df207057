// The game's sound effects (clique.wav, erro.wav, entregacarta.wav): RIFF/WAVE files of PCM
// data, read and checked here before a sample is made from them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int WAV_FREQUENCIA_MINIMA = 1000;
constexpr int WAV_FREQUENCIA_MAXIMA = 192000;
constexpr uint32_t WAV_MAXIMO_QUADROS = uint32_t{16} << 20;

// A checked sound: 8-bit (unsigned) or 16-bit (signed, little-endian) PCM, one or two channels,
// `quadros` frames at `dados`, which points into the file's bytes.
struct WavLido {
  int bits = 0;
  int canais = 0;
  int frequencia = 0;
  uint32_t quadros = 0;
  const uint8_t* dados = nullptr;
};

// A RIFF/WAVE file whose chunks all lie inside it, with one "fmt " chunk (PCM, 1 or 2 channels,
// 8 or 16 bits, a block size that matches them) before the first "data" chunk, which holds a
// whole number of frames, at least one. Other chunks are skipped; so is a chunk's pad byte.
bool leWav(const uint8_t* dados, size_t tamanho, WavLido* saida);
