// Cost of one pass of each screen, drawing into the memory back buffer, beside the bare copy of
// the whole 800x600 buffer that every pass ends with.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "computador.h"
#include "jogo.h"
#include "TADtorneio.h"
#include "plataforma.h"
#include "recursos.h"
// This file also measures builds from before the outlined texts, side by side with today's.
#if __has_include("texto.h")
#include "texto.h"
#define COM_CONTORNO 1
#endif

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

// The back buffer holds a picture, as at the end of every pass: a buffer never written reads
// the kernel's one page of zeros over and over, and copies in well under half the time.
void BM_BlitTelaInteira(benchmark::State& state) {
  preparaAllegro();
  BITMAP* destino = create_bitmap(800, 600);
  for (int y = 0; y < buffer->h; y++) hline(buffer, 0, y, buffer->w - 1, makecol(y % 256, 90, 40));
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

// A friendly match dealt and under way: the computer has led trick 0 and its card travels.
void preparaPartida(Jogo* j) {
  preparaJogo(j, ABERTURA_MENU);
  j->jogando = 1;
  j->config.adversario = ADVERSARIO_MASTER;
  criaComputador(&j->computador, j->config.adversario, j->config.nivel);
  // Named as the game names it on starting the match: the name is one of the outlined texts.
  if (const char* nome = nomePersonagem(j->computador.personagem)) std::strcpy(j->computador.nome, nome);
  for (int i = 0; i < 2000 && !(j->partida.rodada == 0 && j->partida.movendo[3] + j->partida.movendo[4] +
                                                                j->partida.movendo[5] != -3);
       i++)
    passo(j);
}

// Runs passes from the same snapshot every time, so each measures the same moment of the game.
void medePassos(benchmark::State& state, Jogo* inicial) {
  static Jogo j;
  for (auto _ : state) {
    j = *inicial;
    // The records point into the deck: move those pointers onto the copy's own deck.
    auto reaponta = [&](Carta*& c) {
      if (c) c = j.baralho.cartas + (c - inicial->baralho.cartas);
    };
    for (int s = 0; s < 3; s++) {
      reaponta(j.jogador.mao[s]);
      reaponta(j.computador.mao[s]);
      reaponta(j.partida.mesaJogador[s]);
      reaponta(j.partida.mesaComputador[s]);
    }
    passo(&j);
  }
}

void BM_PassoPartidaEmVaza(benchmark::State& state) {
  preparaAllegro();
  static Jogo j;
  preparaPartida(&j);
  medePassos(state, &j);
}
BENCHMARK(BM_PassoPartidaEmVaza);

void BM_PassoRegras(benchmark::State& state) {
  preparaAllegro();
  static Jogo j;
  preparaPartida(&j);
  j.partida.mostrarRegras = 1;
  j.partida.rolagemRegras = 400;
  medePassos(state, &j);
}
BENCHMARK(BM_PassoRegras);

void BM_PassoTorneio(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_MENU);
  j.partida.modoTorneio = 1;
  iniciaTorneio(&j.torneio, 3);
  j.torneio.animacao = ANIMACAO_SORTEADO;
  for (auto _ : state) passo(&j);
}
BENCHMARK(BM_PassoTorneio);

// The human's TRUCO accepted: the status line under the right-hand panel, with points on the
// score band.
void BM_PassoPartidaTrucada(benchmark::State& state) {
  preparaAllegro();
  static Jogo j;
  preparaPartida(&j);
  j.partida.truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
  j.partida.pontos[LADO_JOGADOR] = 7;
  j.partida.pontos[LADO_COMPUTADOR] = 10;
  j.partida.jogos[LADO_COMPUTADOR] = 1;
  medePassos(state, &j);
}
BENCHMARK(BM_PassoPartidaTrucada);

// A hand the human ran from, waiting for its restart: the message panel and the hand's result.
void BM_PassoFimDeMao(benchmark::State& state) {
  preparaAllegro();
  static Jogo j;
  preparaPartida(&j);
  j.partida.jogadorCorreu = 1;
  j.fimDeMao = 1;
  j.contador = 11;
  medePassos(state, &j);
}
BENCHMARK(BM_PassoFimDeMao);

// The settings with the speed row open: "Tempo de atraso" and the outlined calibration button.
void BM_PassoConfiguracoes(benchmark::State& state) {
  preparaAllegro();
  Jogo j{};
  preparaJogo(&j, ABERTURA_MENU);
  j.partida.mostrarConfiguracoes = 1;
  j.config.opcaoAberta = OPCAO_VELOCIDADE;
  j.config.larguraBarra = 339;
  for (auto _ : state) passo(&j);
}
BENCHMARK(BM_PassoConfiguracoes);

// One text of the match, plain and outlined: what the outline adds on its own.
constexpr const char* kTextoMedido = "Computador ganha 12 pontos";

void BM_TextoPlano(benchmark::State& state) {
  preparaAllegro();
  for (auto _ : state) textprintf_ex(buffer, calibri, 565, 560, makecol(255, 0, 0), -1, "%s", kTextoMedido);
}
BENCHMARK(BM_TextoPlano);

#ifdef COM_CONTORNO
void BM_TextoContornado(benchmark::State& state) {
  preparaAllegro();
  for (auto _ : state) escreveContornado(buffer, calibri, 565, 560, makecol(255, 0, 0), "%s", kTextoMedido);
}
BENCHMARK(BM_TextoContornado);
#endif

}  // namespace
