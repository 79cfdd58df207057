// The whole game state of one run, owned by main, and one pass of the main loop.
#pragma once
#include "tipos.h"

struct Jogo {
  Baralho baralho;
  Jogador jogador;
  Computador computador;
  Partida partida;
  Config config;
  Torneio torneio;
  int contador;            // frame counter and click debounce; wraps to 10 above 1000000
  int jogando;             // 0 front end, 1 a match runs
  int etapa;               // EtapaAbertura
  int contadorAnimacao;    // opening frame counter, then the opponent panel's bar width,
                           // and the points ladder's side index during a match
  int semente;             // the game's one random source
  int cartasNaMesa;        // cards landed in the current trick
  int fimDeMao;            // 1 while a finished hand waits for its restart
  int pausaRodada;         // frames before a finished trick's cards move aside
  int inicioDistribuicao;  // deck position where this hand's deal starts; -1 not chosen
  int sair;                // the exit button was clicked
};

// Start-up after init: loop ints, semente from the clock, deck, match, settings, tournament
// marker, human player.
void iniciaJogo(Jogo* jogo, int sementeInicial);
// One frame of the main loop: reset, front end or match, and the common tail.
void passo(Jogo* jogo);
// True while the main loop should go on (ESC up, exit button not clicked, no signal to end).
bool continuaLaco(const Jogo* jogo);

// Pieces of a pass, also used by tests.
void quadroFrente(Jogo* jogo);
void quadroPartida(Jogo* jogo);
void cauda(Jogo* jogo);

// Full address the web link opens.
const char* enderecoSite();
const char* nomeSite();
