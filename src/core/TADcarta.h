// One card of the 40-card truco deck: its strength, face picture, landing sound and place.
#pragma once
#include "tipos.h"

constexpr int CARTA_VERSO = 28;  // the card back in cartas.dat
constexpr int LARGURA_CARTA = 90;
constexpr int ALTURA_CARTA = 139;

// Builds a card of suit 1..4 and rank '2'..'7', A, J, K, Q (letters in either case) at the pile,
// face down. An unknown suit or rank leaves imagem and forca as they were.
void criaCarta(Carta* carta, int naipe, char valor);
void viraCarta(Carta* carta);
int virada(Carta carta);
// One animation step toward (x, y); 0 while it moved, 1 once it stands there. The landing
// sound plays in the call in which y snaps onto the target.
int moveCarta(Carta* carta, int x, int y, int passo);

// Strength and face index by suit and rank; -1 for an unknown pair.
int forcaDaCarta(int naipe, char valor);
int imagemDaCarta(int naipe, char valor);
