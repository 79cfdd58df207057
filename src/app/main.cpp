#include <allegro.h>

#include <ctime>

#include "jogo.h"
#include "recursos.h"
#include "sinais.h"

int main() {
  abreDescritoresPadrao();
  init();
  Jogo jogo;  // every record of the run lives here, for the whole run
  iniciaJogo(&jogo, static_cast<int>(std::time(nullptr)));
  while (continuaLaco(&jogo)) passo(&jogo);
  deinit();
  return codigoDeSaida();
}
END_OF_MAIN()
