// Every text the game draws, as the player sees it: the scenes run by the real screen functions,
// from loading to the end of a tournament, with the fonts' render entry wrapped so that every
// string printed on the back buffer or the screen is recorded with its font, position, colour,
// outline and ink, and handed to a judge in the frame where the player sees it. Outlined texts
// whose letters come out of a kept sprite are learnt when the sprite is made (get_rle_sprite is
// wrapped at link time, see contagem_bitmaps.cpp: the letters are printed into the sprite's
// picture just before) and seen when it is drawn; the rectangles the game outlines with rect are
// recorded the same way. Both drawings are inline calls through the bitmap's vtable, whose entries
// the recorder replaces while alive. The checks that texts stand out, stay on their panels and
// keep off the felt's frame all read this one record, so a text or a frame that moves or a new
// state that prints one is caught by each of them.
#pragma once
#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apoio.h"
#include "mesa_apoio.h"

// A text as one scene draws it: the same string, font, place, colour and target once.
struct TextoVisto {
  std::string cena, texto, fonte;
  int x, y;
  Cor cor;
  bool naTela;  // drawn straight on the screen (the blocking messages), else on the back buffer
  bool retangulo;  // an outline drawn with rect from (x, y), not a text; `texto` tells its corners
};

// One drawing of a text. Its ink is where that string alone puts pixels; an outlined text
// (ringed in black by the outline helper just before its letters) also covers every pixel next
// to its ink.
struct TextoDesenhado {
  size_t indice;  // into GravadorTextos::vistos()
  int cor;
  bool contorno;
  bool retangulo;  // its ink is the outline of a rectangle
  std::vector<std::pair<int, int>> tinta;
  // The ink and, when outlined, the ring around it: all the pixels the text puts on the frame,
  // and the box that holds them (corners included).
  std::vector<std::pair<int, int>> corpo;
  int x0, y0, x1, y1;
};

class GravadorTextos {
 public:
  // Judges one drawing in the frame the player sees: `quadro` holds that frame (the screen, or
  // the back buffer just copied to it); `doQuadro` lists every text of that frame, this one too.
  // Texts on the back buffer are judged at the first wait after the back buffer was copied to
  // the screen (the frame as shown, cursor included); texts drawn straight on the screen are
  // judged at once and again at the next wait (the message's own blocking wait).
  using Juiz =
      std::function<void(const TextoDesenhado&, BITMAP* quadro, const std::vector<const TextoDesenhado*>& doQuadro)>;

  explicit GravadorTextos(Juiz juiz);
  ~GravadorTextos();
  GravadorTextos(const GravadorTextos&) = delete;
  GravadorTextos& operator=(const GravadorTextos&) = delete;

  static GravadorTextos* atual() { return atual_; }
  std::string cena;

  // A wait: the screen holds what the player sees now.
  void espera();
  // Judges what is still waiting against the screen as it stands (no wait follows).
  void fecha();
  const std::vector<TextoVisto>& vistos() const { return vistos_; }

  // From the wrapped sprite makers: a sprite made of `de`, and a sprite freed.
  static void spriteFeito(BITMAP* de, RLE_SPRITE* sprite);
  static void spriteDesfeito(RLE_SPRITE* sprite);

 private:
  struct Embrulho {
    FONT* fonte;
    const char* nome;
    FONT_VTABLE* original;
    FONT_VTABLE copia;
  };

  // A text printed on some other bitmap (a kept sprite's picture) at (x, y).
  struct TextoFora {
    const BITMAP* bmp;
    const Embrulho* embrulho;
    std::string texto;
    int cor, x, y;
  };
  // A bitmap vtable's entries as they were.
  struct Desvio {
    GFX_VTABLE* vtable;
    void (*desenhaRle)(BITMAP*, const RLE_SPRITE*, int, int);
    void (*retangulo)(BITMAP*, int, int, int, int, int);
  };

  using Lista = std::vector<std::unique_ptr<TextoDesenhado>>;

  static void renderGravado(const FONT* f, const char* texto, int fg, int bg, BITMAP* bmp, int x, int y);
  static void rleGravado(BITMAP* bmp, const RLE_SPRITE* sprite, int x, int y);
  static void retanguloGravado(BITMAP* bmp, int x0, int y0, int x1, int y1, int cor);
  const Desvio& desvioDe(const BITMAP* bmp) const;
  // The index in vistos() of this drawing, filed there the first time it is seen.
  size_t indice(const char* fonte, const std::string& texto, int x, int y, int cor, bool naTela, bool retangulo);
  // Files a drawing made on the back buffer or the screen.
  void guarda(BITMAP* bmp, std::unique_ptr<TextoDesenhado> d);
  const Embrulho& embrulhoDe(const FONT* f) const;
  std::unique_ptr<TextoDesenhado> desenho(const Embrulho& e, const char* texto, int fg, BITMAP* alvo, int x, int y);
  void julga(const Lista& quais, BITMAP* quadro, const std::vector<const Lista*>& doQuadro);

  static GravadorTextos* atual_;
  Juiz juiz_;
  std::vector<Embrulho> embrulhos_;
  std::vector<Desvio> desvios_;
  TextoFora ultimoFora_{};
  std::map<const RLE_SPRITE*, TextoFora> textosEmSprites_;
  // Drawn on the screen and not yet judged at a wait; drawn on the back buffer and not yet
  // shown; judged at the last wait and still on the screen.
  Lista naTela_, noBuffer_, anteriores_;
  std::map<std::string, size_t> indices_;
  std::vector<TextoVisto> vistos_;
};

// The scenes, each on a fresh game: loading and calibration, the opening, the menu with every
// button lit, the opponent panel for each character, the settings with each row open, the
// credits, the tournament screen in each stage, and the match: scores, buttons, tricks, calls,
// the end of a hand, the hand of 10, every message of the points ladder (the tournament's
// first-queda hint included), the end of the semi-final and the champion and runner-up screens.
class CenasDoJogo : public MesaTeste {
 protected:
  void TearDown() override;
  // Runs every scene with `juiz` judging each text drawn; `textos` keeps what was seen.
  void percorreCenas(GravadorTextos::Juiz juiz);
  std::unique_ptr<GravadorTextos> textos;

 private:
  void ouveEsperas();
  void noMenu(const char* nome);
  void naPartida(const char* nome);
  void passaEm(int x, int y, int n = 1);
};

// Which part of which picture a pixel of a frame shows. While alive, the pictures that carry
// texts or frame them are marked in the top byte of their 32-bit pixels, which the library
// leaves unused and copies with every blit, sprite, stretch and rotation: a pixel of any frame
// then tells where it came from. The parts are found in each picture itself: a panel's, plate's
// or bar's rim, lines and ornaments are the pixels that stand out from the median colour of their
// row or of their column; the felt's frame is where red is not below green (walnut and gold on
// green felt); the opponent panel's top edge is all rim; the pointer, the arrows and the close
// icon lie over everything else.
enum ParteDaFigura { PARTE_NENHUMA, PARTE_FACE, PARTE_ARO, PARTE_POR_CIMA };
struct Marca {
  int imagem;  // IMG_... of imagens.dat, or -1 for a pixel of no marked picture
  ParteDaFigura parte;
};
class MarcasDasFiguras {
 public:
  MarcasDasFiguras();
  ~MarcasDasFiguras();
  MarcasDasFiguras(const MarcasDasFiguras&) = delete;
  MarcasDasFiguras& operator=(const MarcasDasFiguras&) = delete;
  static Marca em(BITMAP* quadro, int x, int y);
};
