#include "computador.h"

#include "TADComputador.h"
#include "arquivos.h"
#include "recursos.h"

void criaComputador(Computador* computador, int personagem, int nivel) {
  configuraComputador(computador, personagem, nivel);
  // Straight on the screen: the back buffer is not shown while the voices load.
  textprintf_ex(screen, font, 360, 300, makecol(255, 255, 255), -1, "Carregando personagem...");
  // A new copy every match; the old one has no other reader, so it goes first.
  if (computador->vozes) unload_datafile(computador->vozes);
  computador->vozes = nullptr;
  if (arquivoDatafileIntegro("vozes.dat", NUM_VOZES)) computador->vozes = load_datafile("vozes.dat");
  // A broken voice file keeps the opponent silent instead of playing from it.
  if (computador->vozes && contaObjetos(computador->vozes) < NUM_VOZES) {
    unload_datafile(computador->vozes);
    computador->vozes = nullptr;
  }
  textprintf_ex(screen, font, 100, 80, makecol(255, 255, 255), -1, "                     OK");
}
