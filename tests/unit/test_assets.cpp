// The generated runtime files, loaded with the real library from the game
// folder (the test main chdir()s there): object counts, types and sizes the
// screens rely on, the transparent areas of the sprites, the two bitmap fonts
// and the sound effects.

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "TADcarta.h"
#include "recursos.h"

namespace {

struct Datafile {
  explicit Datafile(const char* nome) : dados(load_datafile(nome)) {}
  ~Datafile() {
    if (dados) unload_datafile(dados);
  }
  Datafile(const Datafile&) = delete;
  Datafile& operator=(const Datafile&) = delete;

  int quantos() const {
    int n = 0;
    while (dados[n].type != DAT_END) ++n;
    return n;
  }
  BITMAP* figura(int k) const { return static_cast<BITMAP*>(dados[k].dat); }

  DATAFILE* dados;
};

bool mascarado(BITMAP* b, int x, int y) { return getpixel(b, x, y) == bitmap_mask_color(b); }

int pixelsMascarados(BITMAP* b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += mascarado(b, x, y);
  return n;
}

int area(int x0, int y0, int x1, int y1) { return (x1 - x0 + 1) * (y1 - y0 + 1); }

TEST(Assets, DatafilesTemAQuantidadeEOTipoDeObjetos) {
  struct Caso {
    const char* arquivo;
    int objetos;
    int tipo;
  };
  const Caso casos[] = {
      {"cartas.dat", NUM_FACES, DAT_BITMAP},
      {"imagens.dat", NUM_IMAGENS, DAT_BITMAP},
      {"videos.dat", NUM_VIDEOS, DAT_BITMAP},
      {"vozes.dat", NUM_VOZES, DAT_SAMPLE},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Datafile d(c.arquivo);
    ASSERT_NE(d.dados, nullptr);
    ASSERT_EQ(d.quantos(), c.objetos);
    for (int k = 0; k < c.objetos; ++k) {
      EXPECT_EQ(d.dados[k].type, c.tipo) << "object " << k;
      EXPECT_NE(d.dados[k].dat, nullptr) << "object " << k;
    }
  }
}

TEST(Assets, CartasTemOTamanhoDaMesaECantosTransparentes) {
  Datafile d("cartas.dat");
  ASSERT_NE(d.dados, nullptr);
  for (int k = 0; k < d.quantos(); ++k) {
    SCOPED_TRACE(k);
    BITMAP* c = d.figura(k);
    ASSERT_EQ(c->w, 90);
    ASSERT_EQ(c->h, 139);
    // rounded corners let the table show through, the card itself is solid
    EXPECT_TRUE(mascarado(c, 0, 0));
    EXPECT_TRUE(mascarado(c, 89, 0));
    EXPECT_TRUE(mascarado(c, 0, 138));
    EXPECT_TRUE(mascarado(c, 89, 138));
    EXPECT_EQ(pixelsMascarados(c, 0, 8, 89, 130), 0);
    EXPECT_EQ(pixelsMascarados(c, 8, 0, 81, 138), 0);
  }
  // suit colours by face index: faces 0 to 3 are the 2 of hearts, spades,
  // diamonds and clubs, each with a pip at (45,30)
  struct Pip {
    int indice;
    bool vermelho;
  };
  for (const Pip& p : {Pip{0, true}, Pip{1, false}, Pip{2, true}, Pip{3, false}}) {
    const int c = getpixel(d.figura(p.indice), 45, 30);
    const int r = getr32(c), g = getg32(c), b = getb32(c);
    if (p.vermelho) {
      EXPECT_GT(r, 150) << "face " << p.indice;
      EXPECT_LT(g, 80) << "face " << p.indice;
      EXPECT_LT(b, 80) << "face " << p.indice;
    } else {
      EXPECT_LT(r + g + b, 200) << "face " << p.indice;
    }
  }
  // no face looks like the back
  BITMAP* verso = d.figura(CARTA_VERSO);
  for (int k : {0, 11, 20, 22, 25, 29, 33, 37}) {
    int diferentes = 0;
    for (int y = 0; y < 139; ++y)
      for (int x = 0; x < 90; ++x) diferentes += getpixel(verso, x, y) != getpixel(d.figura(k), x, y);
    EXPECT_GT(diferentes, 90 * 139 / 4) << "face " << k << " looks like the back";
  }
}

TEST(Assets, FigurasTemOsTamanhosQueAsTelasUsam) {
  Datafile d("imagens.dat");
  ASSERT_NE(d.dados, nullptr);
  ASSERT_EQ(d.quantos(), NUM_IMAGENS);
  struct Caso {
    int indice;
    int w, h;
  };
  const Caso exatos[] = {
      {IMG_BOTAO, 132, 22},       {IMG_BOTAO_MENU, 132, 22}, {IMG_CANTO_DIREITO, 16, 22}, {IMG_CANTO_ESQUERDO, 16, 22},
      {IMG_SETA, 31, 31},         {IMG_TITULO, 800, 600},    {IMG_MALANDRO, 90, 120},     {IMG_MASTER, 90, 120},
      {IMG_VANTRILINHA, 90, 120}, {IMG_REGRAS, 500, 1355},
  };
  for (const Caso& c : exatos) {
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(d.figura(c.indice)->w, c.w);
    EXPECT_EQ(d.figura(c.indice)->h, c.h);
  }
  // stretched 22 pixels high by the panel and the settings rows
  EXPECT_EQ(d.figura(IMG_BORDA_TOPO)->h, 22);
  EXPECT_EQ(d.figura(IMG_BARRA)->h, 22);
  // the message panel drawn at (290,270) or (290,280) covers the texts
  // written on it from x 300 to 590 and y 290 to 370
  BITMAP* painel = d.figura(IMG_PAINEL_MENSAGEM);
  ASSERT_GE(painel->w, 301);
  ASSERT_GE(painel->h, 91);
  EXPECT_EQ(pixelsMascarados(painel, 10, 20, 300, 90), 0);
  // the close icon sits between "sair" and the screen's right edge
  EXPECT_LE(d.figura(IMG_FECHAR)->w, 25);
  EXPECT_LE(d.figura(IMG_FECHAR)->h, 18);
  EXPECT_LE(d.figura(IMG_CURSOR)->w, 32);
  EXPECT_LE(d.figura(IMG_CURSOR)->h, 32);
  // the champion picture at (100,150) stays on screen
  EXPECT_LE(100 + d.figura(IMG_CAMPEAO)->w, 800);
  EXPECT_LE(150 + d.figura(IMG_CAMPEAO)->h, 600);
}

TEST(Assets, SpritesSaoTransparentesOndeDevem) {
  Datafile d("imagens.dat");
  ASSERT_NE(d.dados, nullptr);

  // the arrow is rotated about its centre: round, with masked corners
  BITMAP* seta = d.figura(IMG_SETA);
  EXPECT_TRUE(mascarado(seta, 0, 0));
  EXPECT_TRUE(mascarado(seta, 30, 30));
  EXPECT_FALSE(mascarado(seta, 15, 15));

  // the pointer's hot spot is its top-left pixel
  BITMAP* cursor = d.figura(IMG_CURSOR);
  EXPECT_FALSE(mascarado(cursor, 0, 0));
  EXPECT_TRUE(mascarado(cursor, cursor->w - 1, 0));

  // the title overlay leaves the menu buttons, the opponent panel and the
  // bottom strip visible, and shows something above them
  BITMAP* titulo = d.figura(IMG_TITULO);
  EXPECT_EQ(pixelsMascarados(titulo, 200, 360, 332, 541), area(200, 360, 332, 541));
  EXPECT_EQ(pixelsMascarados(titulo, 260, 150, 760, 501), area(260, 150, 760, 501));
  EXPECT_EQ(pixelsMascarados(titulo, 0, 541, 799, 599), area(0, 541, 799, 599));
  EXPECT_LT(pixelsMascarados(titulo, 0, 0, 799, 149), area(0, 0, 799, 149) * 9 / 10);

  // the champion and the portraits: solid where they are drawn on the table
  EXPECT_TRUE(mascarado(d.figura(IMG_CAMPEAO), 0, 0));
  for (int k : {IMG_MALANDRO, IMG_MASTER, IMG_VANTRILINHA}) {
    BITMAP* r = d.figura(k);
    EXPECT_EQ(pixelsMascarados(r, 0, 0, r->w - 1, r->h - 1), 0) << "portrait " << k;
  }
}

TEST(Assets, QuadrosDaAberturaCobremATelaToda) {
  Datafile d("videos.dat");
  ASSERT_NE(d.dados, nullptr);
  for (int k = 0; k < d.quantos(); ++k) {
    SCOPED_TRACE(k);
    BITMAP* q = d.figura(k);
    ASSERT_EQ(q->w, 800);
    ASSERT_EQ(q->h, 600);
    // they are stretched with transparency over a fallback notice
    EXPECT_EQ(pixelsMascarados(q, 0, 0, 799, 599), 0);
  }
}

TEST(Assets, VozesSaoAmostrasMonoCurtas) {
  Datafile d("vozes.dat");
  ASSERT_NE(d.dados, nullptr);
  for (int k = 0; k < d.quantos(); ++k) {
    SCOPED_TRACE(k);
    SAMPLE* s = static_cast<SAMPLE*>(d.dados[k].dat);
    EXPECT_TRUE(s->bits == 8 || s->bits == 16);
    EXPECT_EQ(s->stereo, 0);
    EXPECT_GE(s->freq, 11025);
    EXPECT_GT(s->len, static_cast<unsigned long>(s->freq) / 4);
    EXPECT_LT(s->len, static_cast<unsigned long>(s->freq) * 6);
  }
}

TEST(Assets, EfeitosSonorosCarregam) {
  for (const char* nome : {"clique.wav", "erro.wav", "entregacarta.wav"}) {
    SCOPED_TRACE(nome);
    SAMPLE* s = load_wav(nome);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stereo, 0);
    EXPECT_GT(s->len, 0u);
    EXPECT_LT(s->len, static_cast<unsigned long>(s->freq));  // all under a second
    destroy_sample(s);
  }
}

TEST(Assets, FontesSaoMonoEDesenhamNaCorPedida) {
  struct Caso {
    const char* arquivo;
    int alturaMin, alturaMax;
  };
  const Caso casos[] = {{"calibri.pcx", 13, 16}, {"arial.pcx", 22, 26}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    PALETTE pal;
    FONT* f = load_font(c.arquivo, pal, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(is_mono_font(f));
    EXPECT_GE(text_height(f), c.alturaMin);
    EXPECT_LE(text_height(f), c.alturaMax);

    const std::string texto = "Vantrilinha: 10 pontos {}[]|@#";
    BITMAP* b = create_bitmap(text_length(f, texto.c_str()) + 4, text_height(f) + 4);
    const int fundo = makecol(0, 0, 0), tinta = makecol(250, 20, 30);
    clear_to_color(b, fundo);
    textout_ex(b, f, texto.c_str(), 2, 2, tinta, -1);
    int pintados = 0, outros = 0;
    for (int y = 0; y < b->h; ++y)
      for (int x = 0; x < b->w; ++x) {
        const int p = getpixel(b, x, y);
        pintados += p == tinta;
        outros += p != tinta && p != fundo;
      }
    EXPECT_GT(pintados, text_length(f, texto.c_str()));
    EXPECT_EQ(outros, 0);
    destroy_bitmap(b);
    destroy_font(f);
  }
}

TEST(Assets, CalibriCabeNasLinhasDaPartida) {
  PALETTE pal;
  FONT* f = load_font("calibri.pcx", pal, nullptr);
  ASSERT_NE(f, nullptr);
  // each score line is printed after 12 blanks, then the name over them
  const int brancos = text_length(f, "            ");
  for (const char* nome : {"Jogador", "Vantrilinha", "Master", "Malandro"})
    EXPECT_GT(brancos, text_length(f, nome) + 2) << nome;
  EXPECT_LT(5 + text_length(f, "            : 10 pontos, 10 jogos, 10 quedas"), 550);
  // the restart prompt sits on the message panel from x 350
  EXPECT_LT(350 + text_length(f, "Aperte ENTER para reiniciar"), 590);
  EXPECT_LT(350 + text_length(f, "ou clique com o BOTAO DIREITO "), 590);
  destroy_font(f);
}

}  // namespace
