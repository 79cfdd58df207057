// Structural checks of the asset files before the graphics library reads them: the library
// trusts the sizes written inside a file, and a truncated datafile or font picture makes it
// crash or loop forever instead of failing.
#pragma once
#include <cstddef>
#include <cstdint>

// An Allegro datafile whose every object lies inside the file, with at least `minimoObjetos`
// objects (properties skipped, nested files not entered).
bool datafileIntegro(const uint8_t* dados, size_t tamanho, int minimoObjetos);
// An 8-bit single-plane PCX picture whose run-length data covers the whole picture and which
// ends with its 256-colour palette.
bool pcxIntegro(const uint8_t* dados, size_t tamanho);

// The same checks on a file; false when it cannot be read.
bool arquivoDatafileIntegro(const char* caminho, int minimoObjetos);
bool arquivoPcxIntegro(const char* caminho);
