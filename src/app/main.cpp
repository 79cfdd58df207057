#include <allegro.h>

#include <ctime>

#include "jogo.h"
#include "recursos.h"

int main() {
  init();
  Jogo jogo;  // every record of the run lives here, for the whole run
  iniciaJogo(&jogo, static_cast<int>(std::time(nullptr)));
  while (continuaLaco(&jogo)) passo(&jogo);
  deinit();
  return 0;
}
END_OF_MAIN()
