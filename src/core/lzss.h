// The LZSS packing of Allegro datafiles (4096-byte window, matches of 3 to 18 bytes), unpacked
// in one go from memory.
#pragma once
#include <cstddef>
#include <cstdint>

// Unpacks `entrada` into exactly `tamanhoSaida` bytes; false when the stream ends first.
bool descomprimeLzss(const uint8_t* entrada, size_t tamanhoEntrada, uint8_t* saida, size_t tamanhoSaida);
