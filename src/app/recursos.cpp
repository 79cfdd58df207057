#include "recursos.h"

#include <cstdio>
#include <cstdlib>

#include "arquivos.h"
#include "dados_rapidos.h"
#include "plataforma.h"
#include "plataforma_allegro.h"
#include "sinais.h"
#include "sprites.h"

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

FONT* carregaFonte(const char* arquivo) {
  // The library would loop forever on a truncated picture: look at it first.
  if (!arquivoPcxIntegro(arquivo)) falhaArquivo(arquivo);
  FONT* f = load_font(arquivo, pal, nullptr);
  if (!f) falhaArquivo(arquivo);
  return f;
}

SAMPLE* carregaWav(const char* arquivo) {
  SAMPLE* s = load_wav(arquivo);
  if (!s) falhaArquivo(arquivo);
  return s;
}

// A datafile with fewer objects than the game reads, or one of another type, counts as broken.
DATAFILE* carregaDados(const char* arquivo, int objetos, int tipo) {
  // The library trusts the sizes inside the file and crashes on a truncated one.
  if (!arquivoDatafileIntegro(arquivo, objetos)) falhaArquivo(arquivo);
  DATAFILE* d = carregaDatafileRapido(arquivo);
  if (!d) falhaArquivo(arquivo);
  if (contaObjetos(d) < objetos) falhaArquivo(arquivo);
  for (int i = 0; i < objetos; i++)
    if (d[i].type != tipo) falhaArquivo(arquivo);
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
  int profundidade = desktop_color_depth();
  if (profundidade == 0) profundidade = 32;
  set_color_depth(profundidade);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) != 0) mostraErroESai(allegro_error, -1);
  install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
  install_timer();
  install_keyboard();
  install_mouse();
  instalaPlataformaAllegro();
  carregaRecursos();
}

void deinit() {
  esqueceSprites();
  unload_datafile(video);
  video = nullptr;
  clear_keybuf();
}
