// Assets and drawing globals shared by every screen, loaded once at start-up.
#pragma once
#include <allegro.h>

// Objects of imagens.dat.
enum IdImagem {
  IMG_BOTAO = 0,
  IMG_BOTAO_MENU = 1,
  IMG_FUNDO = 2,
  IMG_BORDA_TOPO = 3,
  IMG_CANTO_DIREITO = 4,
  IMG_CANTO_ESQUERDO = 5,
  IMG_BARRA = 6,
  IMG_PAINEL_MENSAGEM = 7,
  IMG_SETA = 8,
  IMG_FECHAR = 9,
  IMG_TITULO = 10,
  IMG_MALANDRO = 11,
  IMG_MASTER = 12,
  IMG_VANTRILINHA = 13,
  IMG_REGRAS = 14,
  IMG_CURSOR = 15,
  IMG_CAMPEAO = 16,
  NUM_IMAGENS = 17,
};

// Objects of videos.dat: the still picture, then 21 animation frames; the last is the menu's
// background.
enum IdVideo { VID_ABERTURA = 0, VID_FUNDO_MENU = 21, NUM_VIDEOS = 22 };

constexpr int NUM_FACES = 41;     // cartas.dat
constexpr int NUM_VOZES = 57;     // vozes.dat: three blocks of 19

extern BITMAP* buffer;            // back buffer; every screen draws its whole picture here
extern DATAFILE* imagens;
extern DATAFILE* video;
extern DATAFILE* cartas;
extern FONT* calibri;
extern FONT* arial;
extern PALETTE pal;
extern SAMPLE* clique;            // a card is played
extern SAMPLE* erro;              // a TRUCO called in a hand of 10
extern int t;                     // frame delay in milliseconds
extern int corMesa[3];            // the felt colour, 51, 128, 51

inline BITMAP* imagem(int id) { return static_cast<BITMAP*>(imagens[id].dat); }
inline BITMAP* quadroVideo(int id) { return static_cast<BITMAP*>(video[id].dat); }
inline int larguraTela() { return screen->w; }
inline int alturaTela() { return screen->h; }
inline int corMesaMais(int r, int g, int b) { return makecol(corMesa[0] + r, corMesa[1] + g, corMesa[2] + b); }

// Starts the library, opens the 800x600 window and loads everything (with its progress texts).
void init();
// Loads fonts, back buffer, sounds and datafiles from the working directory. A file that is
// missing, not a regular file, too large or damaged anywhere ends the program with a message
// naming it (exit code 1).
void carregaRecursos();
void deinit();

// Number of objects of a loaded datafile.
int contaObjetos(const DATAFILE* dados);
