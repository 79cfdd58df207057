#pragma once
#include <cstdio>

#include "tipos.h"
// Reads the settings file, or calibrates the frame delay for just over 5 seconds and stores it.
// Blocks until done; returns the frame delay.
int carrega(Config* cfg);
// Opens the settings file for reading and update; ends the program with
// "Erro ao abrir conf.tvm" (exit code 1) when it cannot.
std::FILE* abreArquivoConfig();
