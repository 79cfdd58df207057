// Checks shared by the front-end screen tests: texts and sprites compared pixel by pixel with
// what the library itself draws, and a fixture with the assets loaded and every input released.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "apoio.h"
#include "jogo.h"
#include "menu.h"
#include "pressao.h"
#include "recursos.h"

// Every pixel that `texto` sets when drawn in `fonte` at (x, y) has colour `cor` in `bmp`.
inline testing::AssertionResult textoNaCor(BITMAP* bmp, FONT* fonte, int x, int y, const char* texto, Cor cor) {
  const int w = text_length(fonte, texto), h = text_height(fonte);
  BITMAP* molde = create_bitmap(w, h);
  const int fundo = makecol(255, 0, 255);
  clear_to_color(molde, fundo);
  textprintf_ex(molde, fonte, 0, 0, makecol(1, 2, 3), -1, "%s", texto);
  int tinta = 0, erradas = 0;
  Cor primeira{};
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      if (getpixel(molde, i, j) == fundo) continue;
      tinta++;
      const Cor achada = corEm(bmp, x + i, y + j);
      if (!(achada == cor) && erradas++ == 0) primeira = achada;
    }
  destroy_bitmap(molde);
  if (tinta == 0) return testing::AssertionFailure() << "\"" << texto << "\" sets no pixel";
  if (erradas == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << erradas << " of " << tinta << " pixels of \"" << texto << "\" differ from "
                                     << cor << ", e.g. " << primeira;
}

// Every opaque pixel of `sprite` lies unchanged in `bmp` at (x, y).
inline testing::AssertionResult spriteEm(BITMAP* bmp, BITMAP* sprite, int x, int y) {
  const int mascara = bitmap_mask_color(sprite);
  int opacos = 0, erradas = 0;
  for (int j = 0; j < sprite->h; j++)
    for (int i = 0; i < sprite->w; i++) {
      const int c = getpixel(sprite, i, j);
      if (c == mascara) continue;
      opacos++;
      if (!(corEm(bmp, x + i, y + j) == corEm(sprite, i, j))) erradas++;
    }
  if (opacos == 0) return testing::AssertionFailure() << "sprite has no opaque pixel";
  if (erradas == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << erradas << " of " << opacos << " sprite pixels differ at (" << x << "," << y
                                     << ")";
}

// Assets loaded, no button or key down, the press latch free, the frame delay at its start value.
class TelaTeste : public testing::Test {
 protected:
  void SetUp() override {
    carregaRecursosTeste();
    solta();
    t = 15;
  }
  void TearDown() override {
    solta();
    t = 15;
  }
  // Releases everything and lets the front end see the left button up.
  static void solta(int x = 0, int y = 0) {
    soltaEntrada(x, y);
    observaPressao();
  }
  GravadorPlataforma gravador;
};

// A game standing in the menu after the opening, with the menu's "SAIR" recorded instead of
// ending the test.
class MenuTeste : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    saidas.clear();
    saidaMenu = [](int codigo) { saidas.push_back(codigo); };
    iniciaJogo(&j, 1700000000);
    j.etapa = ABERTURA_MENU;
    j.contador = 11;
    j.semente = 3;
  }
  void TearDown() override {
    saidaMenu = std::exit;
    TelaTeste::TearDown();
  }
  static inline std::vector<int> saidas;  // exit codes asked of the menu's "SAIR"
  Jogo j{};
};
