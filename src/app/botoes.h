#pragma once
#include "pressao.h"
#include "recursos.h"
#include "tipos.h"

// Text buttons of the front end and of the match's message panel: the text at (x, y), white while
// idle and another colour while the pointer is over the hot zone. Each answers whether it is
// pressed: the press now held began in its zone (apertaZona).
// In `font`, black while hovered.
bool botao(const char* texto, int x, int y, const Zona& zona);
// Outlined (texto.h), for letters whose colour alone would not stand out from the picture under
// them; `corQuente` while hovered.
bool botaoContornado(FONT* fonte, const char* texto, int x, int y, int corQuente, const Zona& zona);

// The four in-match buttons (call row, CORRER, REGRAS, MENU) and the press edge.
void desenhaBotoes(Partida* partida, int* contador, int* fimDeMao, int* jogando, Config* config, Torneio* torneio,
                   int* contadorAnimacao);
// The scrollable rules overlay.
void mostraRegras(Partida* partida);
