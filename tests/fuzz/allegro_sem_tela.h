// The graphics library started once without a display, as the headless tests start it, so that
// what a reader accepts can be handed to the same library calls the game makes next.
#pragma once
#include <allegro.h>

#include <cerrno>
#include <cstdlib>

inline void iniciaAllegroSemTela() {
  static const bool iniciado = [] {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
    set_color_depth(32);
    return true;
  }();
  (void)iniciado;
}
