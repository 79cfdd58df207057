// The few effects that leave the game's records: sound, blocking waits, the graphics mode and
// the browser. The core calls them through this table so that tests can watch or replace them;
// the Allegro layer fills it at start-up. Every entry has a harmless default.
#pragma once
#include <atomic>

#include "tipos.h"

struct Plataforma {
  // play_sample(amostra, volume, pan, frequencia, no loop); a null sample is ignored.
  void (*tocaAmostra)(SAMPLE* amostra, int volume, int pan, int frequencia);
  // Loads a WAV file; null when it cannot be read.
  SAMPLE* (*carregaSom)(const char* arquivo);
  // Blocks the game for the given milliseconds (Allegro's rest).
  void (*espera)(int ms);
  // Plays object `indice` of a loaded voice datafile at volume 200, centre, own pitch.
  void (*tocaVoz)(DATAFILE* vozes, int indice);
  // Sets the 800x600 graphics mode, full screen or windowed; returns 0 on success.
  int (*trocaModo)(int telaCheia);
  // Opens an address in the user's browser: starts the opener and returns at once, without
  // waiting for it (an opener that has to start the browser stays until the browser quits).
  void (*abreEndereco)(const char* endereco);
  // A millisecond wall clock (its origin does not matter), for the frame-rate calibration.
  long (*relogio)();
  // Tells the player something went wrong (message box and stderr); the game goes on.
  void (*avisa)(const char* texto);
};

extern Plataforma plataforma;

// The number of the signal (SIGINT, SIGTERM, SIGHUP or SIGQUIT) that asked the game to end, 0
// while none did. Set from the signal handler, which may only touch a lock-free atomic.
extern std::atomic<int> sinalRecebido;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
// 1 once the window's close button (the window manager's close request) asked the game to end.
// Set from the library's input thread and read on the main thread; the game then ends as with ESC.
extern std::atomic<int> fechamentoPedido;

// Something outside the game asked it to end (a signal or the close button): the main loop, the
// modal loops, the calibration and the blocking waits end early once this holds.
inline bool fimPedido() { return sinalRecebido != 0 || fechamentoPedido != 0; }

// Restores the harmless defaults (nothing plays, nothing waits).
void restauraPlataformaPadrao();

// Holds the game where it stands, with no pass (a message left on the screen, the computer
// pondering a card): plataforma.espera, then aoFimDaEspera. What the player did meanwhile was done
// on the held picture and is spent, so the rest of the pass does not take it for its own.
void seguraOJogo(int ms);
// Tells the player something went wrong (plataforma.avisa); its box holds the game as above.
void avisaOJogador(const char* texto);
// Spends the input made during a hold; set by the front end's reader of the mouse and the keys.
extern void (*aoFimDaEspera)();
