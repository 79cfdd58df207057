// Cost of one pass of each screen, drawing into the memory back buffer, beside the bare copy of
// the whole 800x600 buffer that every pass ends with.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "jogo.h"
#include "plataforma.h"
#include "recursos.h"

namespace {

void preparaAllegro() {
  static bool pronto = false;
  if (pronto) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  if (chdir(JOGO_DIR) != 0) std::abort();
  screen = create_bitmap(800, 600);
  carregaRecursos();
  pronto = true;
}

// A run already past its first pass (settings read), paused at the given opening stage.
void preparaJogo(Jogo* j, int etapa) {
  iniciaJogo(j, 1700000000);
  j->etapa = etapa;
  j->semente = 3;
  t = 0;
  mouse_x = 600;
  mouse_y = 100;
  mouse_b = 0;
}

void BM_BlitTelaInteira(benchmark::State& state) {
  preparaAllegro();
  BITMAP* destino = create_bitmap(800, 600);
  for (auto _ : state) {
    blit(buffer, destino, 0, 0, 0, 0, 800, 600);
    benchmark::ClobberMemory();
  }
  destroy_bitmap(destino);
}
BENCHMARK(BM_BlitTelaInteira);

void BM_PassoAbertura(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_ESPERA);
  for (auto _ : state) {
    j.contador = 0;  // stay on the still picture
    passo(&j);
  }
}
BENCHMARK(BM_PassoAbertura);

void BM_PassoAnimacaoAbertura(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_ANIMACAO);
  for (auto _ : state) {
    j.etapa = ABERTURA_ANIMACAO;
    j.contadorAnimacao = 20;
    passo(&j);
  }
}
BENCHMARK(BM_PassoAnimacaoAbertura);

void BM_PassoMenu(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_MENU);
  for (auto _ : state) passo(&j);
}
BENCHMARK(BM_PassoMenu);

void BM_PassoPainelAdversario(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_MENU);
  j.contadorAnimacao = 501;
  j.config.alturaPainel = 352;
  for (auto _ : state) passo(&j);
}
BENCHMARK(BM_PassoPainelAdversario);

}  // namespace
