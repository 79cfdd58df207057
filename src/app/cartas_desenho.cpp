#include "cartas_desenho.h"

#include "TADcarta.h"
#include "recursos.h"
#include "sprites.h"

namespace {

BITMAP* figura(const Carta& carta) {
  return static_cast<BITMAP*>(cartas[carta.virada == 0 ? carta.imagem : CARTA_VERSO].dat);
}

// True when every picture of cartas.dat has the same size and its transparent pixels in the
// same places: then a card drawn later at the same spot hides an earlier one completely.
bool formasIguais() {
  static int resposta = -1;
  if (resposta >= 0) return resposta == 1;
  BITMAP* modelo = static_cast<BITMAP*>(cartas[0].dat);
  const int mascara = bitmap_mask_color(modelo);
  resposta = 1;
  for (int i = 1; i < NUM_FACES && resposta; i++) {
    BITMAP* b = static_cast<BITMAP*>(cartas[i].dat);
    if (b->w != modelo->w || b->h != modelo->h) {
      resposta = 0;
      break;
    }
    for (int y = 0; y < b->h && resposta; y++)
      for (int x = 0; x < b->w; x++)
        if ((getpixel(b, x, y) == mascara) != (getpixel(modelo, x, y) == mascara)) {
          resposta = 0;
          break;
        }
  }
  return resposta == 1;
}

}  // namespace

void desenhaCarta(Carta carta) { desenhaSprite(buffer, figura(carta), carta.x, carta.y); }

void desenhaCartas(Baralho baralho) {
  const bool podePular = formasIguais();
  for (int i = 0; i < NUM_CARTAS; i++) {
    const Carta& c = baralho.cartas[i];
    // Most of the pile lies in stacks of four at one spot: only the top card of a stack shows.
    bool coberta = false;
    for (int k = i + 1; podePular && k < NUM_CARTAS && !coberta; k++)
      coberta = baralho.cartas[k].x == c.x && baralho.cartas[k].y == c.y;
    if (!coberta) desenhaCarta(c);
  }
}
