// Settings record and the settings file "conf.tvm": keys 62 (frame delay), 63 (full screen) and
// 64 (voices), each with a decimal value, then a trailer that nobody reads.
#pragma once
#include <cstdio>

#include "tipos.h"

enum ChaveConfig { CONF_ATRASO = 62, CONF_TELA_CHEIA = 63, CONF_VOZES = 64 };

constexpr const char* ARQUIVO_CONFIG = "conf.tvm";
// A hand-edited delay is kept within these bounds (milliseconds per frame).
constexpr int ATRASO_MINIMO = 0;
constexpr int ATRASO_MAXIMO = 1000;

void carregaConfig(Config* cfg);

// What one read of the settings file found.
struct LeituraConfig {
  int achou;      // 1 when the number read was the delay key: the settings were read
  int trocaModo;  // 1 when key 63 was found: the graphics mode must be set by telaCheia
};

// Reads the next number of the file. When it is key 62, reads the delay into *t and the keys
// after it in order 62, 63, 64, stopping at the first missing or misplaced key. Values that
// cannot be read leave their targets as they were; the delay is kept within 0..1000.
LeituraConfig leConfig(std::FILE* arquivo, int* t, Config* cfg);

// The two writers. Each rewinds and writes from the start without shortening the file, in one
// piece, and says whether all of it reached the file (false on a full disk, a read-only file...).
bool escreveCalibracao(std::FILE* arquivo, int t);
bool escreveConfiguracao(std::FILE* arquivo, int t, int telaCheia, int vozesAtivas);
