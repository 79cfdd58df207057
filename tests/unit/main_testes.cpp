#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "sprites.h"
#include "texto.h"

// Allegro without a display: memory bitmaps, fonts, datafiles and samples all work, and the
// tests point `screen` at an 800x600 memory bitmap. Asset files are opened by their bare names
// from the game folder, as the game does.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(32);
  if (chdir(JOGO_DIR) != 0) return 2;
  screen = create_bitmap(800, 600);
  const int resultado = RUN_ALL_TESTS();
  esqueceSprites();
  esqueceTextos();
  destroy_bitmap(screen);
  screen = nullptr;
  return resultado;
}
