#include "recursos.h"

#include <cstdio>
#include <cstdlib>

#include "carregadores.h"
#include "plataforma.h"
#include "plataforma_allegro.h"
#include "pressao.h"
#include "sinais.h"
#include "sprites.h"
#include "texto.h"

BITMAP* buffer = nullptr;
DATAFILE* imagens = nullptr;
DATAFILE* video = nullptr;
DATAFILE* cartas = nullptr;
FONT* calibri = nullptr;
FONT* arial = nullptr;
PALETTE pal;
SAMPLE* clique = nullptr;
SAMPLE* erro = nullptr;
int t = 15;
int corMesa[3] = {51, 128, 51};

namespace {

[[noreturn]] void falhaArquivo(const char* arquivo) {
  char texto[256];
  std::snprintf(texto, sizeof texto, "Nao foi possivel carregar o arquivo %s", arquivo);
  mostraErroESai(texto, 1);
}

// Every asset is read and checked to its last byte by our own readers before the library sees
// any of it; a file that is missing, not a regular file, too large or damaged in any way ends
// the program with the message that names it.
FONT* carregaFonte(const char* arquivo) {
  FONT* f = carregaFontePcx(arquivo, pal);
  if (!f) falhaArquivo(arquivo);
  return f;
}

SAMPLE* carregaWav(const char* arquivo) {
  SAMPLE* s = carregaAmostraWav(arquivo);
  if (!s) falhaArquivo(arquivo);
  return s;
}

// Exactly the objects the game reads, all of the one type it reads them as.
DATAFILE* carregaDados(const char* arquivo, int objetos, int tipo) {
  DATAFILE* d = carregaDatafile(arquivo, tipo, objetos);
  if (!d) falhaArquivo(arquivo);
  return d;
}

}  // namespace

int contaObjetos(const DATAFILE* dados) {
  int n = 0;
  while (dados && dados[n].type != DAT_END) n++;
  return n;
}

void carregaRecursos() {
  const int preto = makecol(0, 0, 0);
  clear_to_color(screen, makecol(213, 213, 213));
  textprintf_ex(screen, font, 100, 80, preto, -1, "Carregando fontes...");
  calibri = carregaFonte("calibri.pcx");
  arial = carregaFonte("arial.pcx");
  textprintf_ex(screen, font, 100, 80, preto, -1, "                     OK");
  textprintf_ex(screen, font, 100, 100, preto, -1, "Carregando arquivos...");
  buffer = create_bitmap(screen->w, screen->h);
  if (!buffer) mostraErroESai("Sem memoria para a tela do jogo", 1);
  clique = carregaWav("clique.wav");
  erro = carregaWav("erro.wav");
  // The landing sound is loaded again by every card; make sure it is there before they ask.
  destroy_sample(carregaWav("entregacarta.wav"));
  video = carregaDados("videos.dat", NUM_VIDEOS, DAT_BITMAP);
  cartas = carregaDados("cartas.dat", NUM_FACES, DAT_BITMAP);
  imagens = carregaDados("imagens.dat", NUM_IMAGENS, DAT_BITMAP);
  textprintf_ex(screen, font, 140, 100, preto, -1, "                  OK");
}

void init() {
  lembraSinaisIgnorados();
  // In place before the library opens the display, so that no moment is left uncovered (the
  // library never sets a handler of its own).
  instalaPerdaDaTela();
  // Without a display (or any other way to start) the library cannot work, and every call after
  // this one would crash.
  if (allegro_init() != 0) {
    const char* tela = std::getenv("DISPLAY");
    if (allegro_error[0])
      std::fprintf(stderr, "truco: Nao foi possivel iniciar a biblioteca grafica: %s\n", allegro_error);
    else if (!tela || !tela[0])
      std::fprintf(stderr, "truco: Nao foi possivel iniciar a biblioteca grafica: sem tela grafica (DISPLAY vazio)\n");
    else
      std::fprintf(stderr, "truco: Nao foi possivel iniciar a biblioteca grafica na tela %s\n", tela);
    std::exit(-1);
  }
  instalaSinais();
  instalaSaidaSemJanela();
  int profundidade = desktop_color_depth();
  if (profundidade == 0) profundidade = 32;
  set_color_depth(profundidade);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) != 0) mostraErroESai(allegro_error, -1);
  instalaBotaoFechar();
  install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
  install_timer();
  install_keyboard();
  install_mouse();
  instalaRegistroDeDescidas();
  instalaPlataformaAllegro();
  carregaRecursos();
}

void deinit() {
  recolheFilhos();
  esqueceSprites();
  esqueceTextos();
  unload_datafile(video);
  video = nullptr;
  clear_keybuf();
}
