// Arbitrary bytes as one of the game's WAV files: the reader must refuse them or describe data
// that lies inside them, from which the library's sample is made.
#include <cstdint>

#include "allegro_sem_tela.h"
#include "carregadores.h"
#include "wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  iniciaAllegroSemTela();
  WavLido wav;
  if (!leWav(dados, tamanho, &wav)) return 0;
  const size_t bytes = size_t{wav.quadros} * static_cast<size_t>(wav.canais * wav.bits / 8);
  if (wav.dados < dados || wav.dados + bytes > dados + tamanho) __builtin_trap();
  SAMPLE* s = montaAmostra(wav);
  if (!s || s->len != wav.quadros || s->bits != wav.bits || s->freq != wav.frequencia) __builtin_trap();
  destroy_sample(s);
  return 0;
}
