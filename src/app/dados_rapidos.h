// A datafile of pictures read without the library's byte-by-byte unpacking, the objects unpacked
// in parallel. Gives the same DATAFILE array (freed with unload_datafile) as load_datafile;
// anything it does not know (other object types or depths, a file packed as a whole) is left
// to load_datafile.
#pragma once
#include <allegro.h>

DATAFILE* carregaDatafileRapido(const char* arquivo);
