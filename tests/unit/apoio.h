// Shared support of the headless tests: the game's assets loaded once into a memory screen,
// scripted input, and a platform table that records what the game asked of it.
#pragma once
#include <allegro.h>

#include <ostream>
#include <string>
#include <vector>

#include "plataforma.h"

// Loads the generated assets from the game folder into the memory screen (once per process).
void carregaRecursosTeste();

// Bitmaps and sprites (plain and run-length) the game and the tests have made and freed so far.
struct ContagemBitmaps {
  long criados = 0, destruidos = 0;
};
ContagemBitmaps contagemBitmaps();

// Releases every mouse button and key and puts the pointer at (x, y); the front end sees the
// release, so no press stays latched.
void soltaEntrada(int x = 0, int y = 0);
// A fresh press of the left button at (x, y): released first, then pressed there, both seen by
// the game, as by the looks at the top of two passes.
void apertaEsquerdo(int x, int y);
// Moves the pointer with the buttons as they are: a held press slides to (x, y).
void arrastaPara(int x, int y);
// A key goes down (`abaixa`) or up as the library's input thread does it: key[] first, then the
// low-level keyboard callback the game installs. A repeat of a held key is another `abaixa`.
void mudaTecla(int codigo, bool abaixa);
// A key pressed and released between two looks, too quick for any pass to see it in key[].
void toqueDeTecla(int codigo);

// A sample started through the platform table.
struct SomTocado {
  SAMPLE* amostra;
  int volume, pan, frequencia;
};

// While alive, replaces the platform table with recorders; restores the defaults on exit.
struct GravadorPlataforma {
  std::vector<SomTocado> sons;
  std::vector<int> esperas;        // milliseconds asked of each blocking wait
  std::vector<int> vozes;          // datafile objects played as voices
  std::vector<int> modos;          // graphics modes asked (1 full screen, 0 windowed)
  std::vector<std::string> enderecos;
  std::vector<std::string> avisos;  // messages shown without ending the game
  long agora = 0;                  // the fake clock, in milliseconds
  long passoRelogio = 0;           // added to the clock at every reading
  // Called at every blocking wait, after recording it; lets a test act inside a modal loop.
  void (*aoEsperar)(GravadorPlataforma&) = nullptr;
  // Called while a message is shown, after recording it: the game stands still in its box.
  void (*aoAvisar)(GravadorPlataforma&) = nullptr;

  GravadorPlataforma();
  ~GravadorPlataforma();
  static GravadorPlataforma* atual;
};

// Runs the test inside a fresh temporary folder holding a conf.tvm with the given text (the
// game opens it by its bare name); returns to the game folder and removes the folder on exit.
struct PastaConfig {
  std::string pasta;
  explicit PastaConfig(const std::string& conteudo);
  ~PastaConfig();
  std::string conteudo() const;  // the conf.tvm as it is now
};

// While alive, no file of this process may grow (a write past its end fails as on a full disk).
struct DiscoCheio {
  DiscoCheio();
  ~DiscoCheio();
  DiscoCheio(const DiscoCheio&) = delete;
  DiscoCheio& operator=(const DiscoCheio&) = delete;

 private:
  unsigned long limiteAntes;
  void (*sinalAntes)(int);
};

// Colour of a pixel of `bmp` as r, g, b.
struct Cor {
  int r, g, b;
  bool operator==(const Cor& o) const { return r == o.r && g == o.g && b == o.b; }
};
Cor corEm(BITMAP* bmp, int x, int y);
inline Cor rgb(int r, int g, int b) { return Cor{r, g, b}; }
std::ostream& operator<<(std::ostream& os, const Cor& c);
