// Feeds arbitrary bytes to the settings file reader, the way the game reads conf.tvm: one
// number per calibration pass until the delay key is found, then the settings after it.
#include <cstdint>
#include <cstdio>

#include "config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  std::FILE* f = std::tmpfile();
  if (!f) return 0;
  std::fwrite(dados, 1, tamanho, f);
  std::rewind(f);
  Config cfg{};
  carregaConfig(&cfg);
  int t = 15;
  // The game gives up after about 5 s of calibration passes; a few hundred reads stand for that.
  for (int passe = 0; passe < 300; passe++) {
    const LeituraConfig r = leConfig(f, &t, &cfg);
    if (r.achou) {
      if (t < ATRASO_MINIMO || t > ATRASO_MAXIMO) __builtin_trap();
      break;
    }
  }
  // A writer after a read must leave a file that reads back the same settings.
  escreveConfiguracao(f, t, cfg.telaCheia, cfg.vozesAtivas);
  std::rewind(f);
  Config lido{};
  carregaConfig(&lido);
  int t2 = -1;
  const LeituraConfig r = leConfig(f, &t2, &lido);
  if (!r.achou || t2 != t || lido.telaCheia != cfg.telaCheia || lido.vozesAtivas != cfg.vozesAtivas) __builtin_trap();
  std::fclose(f);
  return 0;
}
