// The LZSS packing of Allegro datafiles (4096-byte window, matches of 3 to 18 bytes), unpacked
// in one go from memory.
#pragma once
#include <cstddef>
#include <cstdint>

// Unpacks `entrada` into exactly `tamanhoSaida` bytes. False unless the stream fills the output
// exactly and ends there: a stream that runs out early, codes more bytes than declared (a match
// running past the end) or leaves bytes unread is damaged.
bool descomprimeLzss(const uint8_t* entrada, size_t tamanhoEntrada, uint8_t* saida, size_t tamanhoSaida);

// The most bytes a stream of `tamanhoEntrada` bytes can unpack to: eight matches of 18 bytes per
// 17 bytes read. A declared size above it cannot be right and is refused before any allocation.
constexpr uint64_t maximoDescomprimido(uint64_t tamanhoEntrada) { return (tamanhoEntrada / 17 + 1) * 144; }
