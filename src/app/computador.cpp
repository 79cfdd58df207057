#include "computador.h"

#include "TADComputador.h"
#include "carregadores.h"
#include "recursos.h"

void criaComputador(Computador* computador, int personagem, int nivel) {
  configuraComputador(computador, personagem, nivel);
  // Straight on the screen: the back buffer is not shown while the voices load.
  textprintf_ex(screen, font, 360, 300, makecol(255, 255, 255), -1, "Carregando personagem...");
  // A new copy every match; the old one has no other reader, so it goes first.
  if (computador->vozes) unload_datafile(computador->vozes);
  computador->vozes = nullptr;
  // A missing or damaged voice file keeps the opponent silent; the match goes on.
  computador->vozes = carregaDatafile("vozes.dat", DAT_SAMPLE, NUM_VOZES);
  textprintf_ex(screen, font, 100, 80, makecol(255, 255, 255), -1, "                     OK");
}
