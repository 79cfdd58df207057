#include "cartas_desenho.h"

#include "TADcarta.h"
#include "recursos.h"

void desenhaCarta(Carta carta) {
  const int face = (carta.virada == 0) ? carta.imagem : CARTA_VERSO;
  draw_sprite(buffer, static_cast<BITMAP*>(cartas[face].dat), carta.x, carta.y);
}

void desenhaCartas(Baralho baralho) {
  for (int i = 0; i < NUM_CARTAS; i++) desenhaCarta(baralho.cartas[i]);
}
