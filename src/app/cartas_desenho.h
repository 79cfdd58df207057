#pragma once
#include "tipos.h"
// Draws a card into the back buffer: its face when face up, the back otherwise.
void desenhaCarta(Carta carta);
// All 40 cards in deck order, later positions over earlier ones.
void desenhaCartas(Baralho baralho);
