#include "reinica.h"
#include "partida.h"
#include "TADbaralho.h"
void reinica(Baralho* baralho, Jogador* jogador, Computador* computador, int*, int* cartasNaMesa, int* fimDeMao,
             Partida* partida) {
  reagrupa(baralho);
  partida->novaPartida = 0;
  limpaMao(partida, jogador, computador, baralho, cartasNaMesa);
  *fimDeMao = 0;
}
