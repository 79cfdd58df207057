#pragma once
#include <cstdio>

#include "tipos.h"
// Reads the settings file, or calibrates the frame delay for just over 5 seconds and stores it.
// Blocks until done; returns the frame delay.
int carrega(Config* cfg);
// The calibration on request: runs as on a file that holds no settings, whatever it holds, and
// stores its result with the one write at the end. Returns the frame delay.
int recalibra(Config* cfg);
// Opens the settings file for reading and update; ends the program with
// "Erro ao abrir conf.tvm" (exit code 1) when it cannot, or when it is not a plain file.
std::FILE* abreArquivoConfig();
// Closes the settings file; when a write did not reach it (`gravou` false) or the close fails,
// tells the player "Erro ao gravar conf.tvm" and the game goes on.
void fechaArquivoConfig(std::FILE* conf, bool gravou);
