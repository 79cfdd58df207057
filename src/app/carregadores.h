// The game's assets made into the library's pictures, fonts and samples, from bytes that the
// core's readers have checked to the last one. Nothing here hands a file to the library's own
// loaders: those trust the sizes inside a file and crash or hang on a damaged one.
#pragma once
#include <allegro.h>

#include "datafile.h"
#include "pcx.h"
#include "wav.h"

// A datafile of exactly `objetos` objects of type `tipo` (DAT_BITMAP or DAT_SAMPLE), as the
// DATAFILE array that load_datafile would give and that unload_datafile frees; pictures come
// out in the current colour depth. Null when the file is missing, damaged or not as expected.
DATAFILE* carregaDatafile(const char* arquivo, int tipo, int objetos);
// A bitmap font from a PCX grid picture; `paleta` gets the picture's palette (six bits per
// component, as the library keeps palettes). Null when the file is missing or damaged.
FONT* carregaFontePcx(const char* arquivo, RGB* paleta);
// A sample from a WAV file; null when the file is missing or damaged.
SAMPLE* carregaAmostraWav(const char* arquivo);

// The same from bytes already checked (null only when memory runs out).
DATAFILE* montaDatafile(const DatafileLido& lido);
FONT* montaFonte(const PcxLido& pcx, RGB* paleta);
SAMPLE* montaAmostra(const WavLido& wav);
