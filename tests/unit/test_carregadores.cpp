// The assets made from our own checked reading must be what the library's loaders made of the
// same (sound) files: same pictures in the current depth, same samples, same fonts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "carregadores.h"
#include "recursos.h"

namespace {

// Returns how many pixels differ, or -1 when size or depth already disagree. Callers expect
// exactly 0, so both kinds of mismatch fail.
int diferencas(BITMAP* a, BITMAP* b) {
  if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b)) return -1;
  int n = 0;
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++) n += getpixel(a, x, y) != getpixel(b, x, y);
  return n;
}

// The fatal assertions leave only this helper, not the test that called it, so the caller still
// goes on to unload both datafiles.
void confereIguais(DATAFILE* esperado, DATAFILE* nosso) {
  ASSERT_NE(esperado, nullptr);
  ASSERT_NE(nosso, nullptr);
  ASSERT_EQ(contaObjetos(nosso), contaObjetos(esperado));
  // The library's end marker bounds the loop. Indexing ours with the same i is in range because
  // the counts were asserted equal just before.
  for (int i = 0; esperado[i].type != DAT_END; i++) {
    ASSERT_EQ(nosso[i].type, esperado[i].type) << i;
    EXPECT_EQ(nosso[i].size, esperado[i].size) << i;
    // Whatever is not a bitmap is read as a sample, so a datafile with another type of object
    // would need its own branch here.
    if (esperado[i].type == DAT_BITMAP) {
      EXPECT_EQ(diferencas(static_cast<BITMAP*>(nosso[i].dat), static_cast<BITMAP*>(esperado[i].dat)), 0) << i;
    } else {
      const auto* a = static_cast<SAMPLE*>(esperado[i].dat);
      const auto* b = static_cast<SAMPLE*>(nosso[i].dat);
      // Joining the four values into one string makes a failure print the whole format. It must be
      // fatal, since the memcmp below sizes both buffers from the library's sample.
      ASSERT_EQ(std::to_string(b->bits) + " " + std::to_string(b->stereo) + " " + std::to_string(b->freq) + " " +
                    std::to_string(b->len),
                std::to_string(a->bits) + " " + std::to_string(a->stereo) + " " + std::to_string(a->freq) + " " +
                    std::to_string(a->len))
          << i;
      EXPECT_EQ(b->loop_end, a->loop_end) << i;
      // len counts frames, not bytes: 7 frames of 16-bit stereo are 7 * 2 * 2 = 28 bytes.
      EXPECT_EQ(std::memcmp(a->data, b->data, a->len * (a->bits / 8) * (a->stereo ? 2 : 1)), 0) << i;
    }
  }
}

struct CasoDatafile {
  const char* nome;
  int tipo;
  int objetos;
};

class Datafiles : public testing::TestWithParam<CasoDatafile> {};

TEST_P(Datafiles, MesmosObjetosQueOCarregadorDaBiblioteca) {
  const CasoDatafile c = GetParam();
  DATAFILE* esperado = load_datafile(c.nome);
  DATAFILE* nosso = carregaDatafile(c.nome, c.tipo, c.objetos);
  confereIguais(esperado, nosso);
  unload_datafile(esperado);
  // Our datafile is released by the library's own function, so the loader has to allocate its
  // objects in the way that function frees them.
  unload_datafile(nosso);
}

// The expected type and count are strict: one object too few, one too many or the wrong type gives
// null, not a partial load.
TEST_P(Datafiles, OutraContagemOuOutroTipoNaoCarrega) {
  const CasoDatafile c = GetParam();
  const int outroTipo = c.tipo == DAT_BITMAP ? DAT_SAMPLE : DAT_BITMAP;
  EXPECT_EQ(carregaDatafile(c.nome, c.tipo, c.objetos - 1), nullptr);
  EXPECT_EQ(carregaDatafile(c.nome, c.tipo, c.objetos + 1), nullptr);
  EXPECT_EQ(carregaDatafile(c.nome, outroTipo, c.objetos), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Jogo, Datafiles,
                         testing::Values(CasoDatafile{"cartas.dat", DAT_BITMAP, NUM_FACES},
                                         CasoDatafile{"imagens.dat", DAT_BITMAP, NUM_IMAGENS},
                                         CasoDatafile{"videos.dat", DAT_BITMAP, NUM_VIDEOS},
                                         CasoDatafile{"vozes.dat", DAT_SAMPLE, NUM_VOZES}));

// In another screen depth the pictures are converted as the library's loader converts them.
TEST(DatafileOutraProfundidade, FigurasEm16BitsComoAsDaBiblioteca) {
  // The depth is global and is applied while loading, so it is set before both loads and put back
  // at once, or later tests would load in 16 bits too.
  set_color_depth(16);
  DATAFILE* esperado = load_datafile("imagens.dat");
  DATAFILE* nosso = carregaDatafile("imagens.dat", DAT_BITMAP, NUM_IMAGENS);
  set_color_depth(32);
  confereIguais(esperado, nosso);
  // Two pictures left unconverted would also match each other, so the depth itself is checked.
  EXPECT_EQ(bitmap_color_depth(static_cast<BITMAP*>(nosso[0].dat)), 16);
  unload_datafile(esperado);
  unload_datafile(nosso);
}

TEST(Wav, MesmasAmostrasQueOCarregadorDaBiblioteca) {
  for (const char* nome : {"clique.wav", "erro.wav", "entregacarta.wav"}) {
    SAMPLE* a = load_wav(nome);
    SAMPLE* b = carregaAmostraWav(nome);
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_NE(b, nullptr) << nome;
    EXPECT_EQ(b->bits, a->bits) << nome;
    EXPECT_EQ(b->stereo, a->stereo) << nome;
    EXPECT_EQ(b->freq, a->freq) << nome;
    ASSERT_EQ(b->len, a->len) << nome;
    EXPECT_EQ(std::memcmp(a->data, b->data, a->len * (a->bits / 8) * (a->stereo ? 2 : 1)), 0) << nome;
    destroy_sample(a);
    destroy_sample(b);
  }
  EXPECT_EQ(carregaAmostraWav("nao-existe.wav"), nullptr);
  EXPECT_EQ(carregaAmostraWav("cartas.dat"), nullptr);
}

// Sounds of the kinds the game does not ship (8 bits, stereo), written to a file and read by
// both: the WAV reader's and the datafile reader's conversions agree with the library's.
struct ArquivoTemporario {
  explicit ArquivoTemporario(const std::vector<uint8_t>& bytes) {
    char modelo[] = "/tmp/truco-som-XXXXXX";
    // mkstemp replaces the X's in place, so modelo must be a writable array and nome is copied
    // from it only afterwards.
    const int fd = mkstemp(modelo);
    nome = modelo;
    if (fd >= 0) {
      if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) nome.clear();
      close(fd);
    }
  }
  ~ArquivoTemporario() { std::remove(nome.c_str()); }
  std::string nome;
};

// Appends the lowest bytes of v in the order asked for. 11025 is 0x2B11: two bytes big-endian give
// 2B 11, four little-endian give 11 2B 00 00.
void poe(std::vector<uint8_t>* b, uint32_t v, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; i++) b->push_back(static_cast<uint8_t>(v >> (8 * (bigEndian ? bytes - 1 - i : i))));
}

void confereAmostras(const SAMPLE* a, const SAMPLE* b, const char* caso) {
  ASSERT_NE(a, nullptr) << caso;
  ASSERT_NE(b, nullptr) << caso;
  EXPECT_EQ(b->bits, a->bits) << caso;
  EXPECT_EQ(b->stereo, a->stereo) << caso;
  EXPECT_EQ(b->freq, a->freq) << caso;
  ASSERT_EQ(b->len, a->len) << caso;
  EXPECT_EQ(std::memcmp(a->data, b->data, a->len * (a->bits / 8) * (a->stereo ? 2 : 1)), 0) << caso;
}

TEST(SonsDeOutrosFormatos, ComoOsDaBiblioteca) {
  for (const int bits : {8, 16}) {
    for (const int canais : {1, 2}) {
      const std::string caso = std::to_string(bits) + " bits, " + std::to_string(canais) + " canais";
      std::vector<uint8_t> dados;
      // Seven frames for each format, from 7 bytes (8-bit mono) to 28 (16-bit stereo). The values
      // 5, 42, 79 and so on do not repeat within that length, so swapped or shifted bytes show up.
      for (int i = 0; i < 7 * canais * bits / 8; i++) dados.push_back(static_cast<uint8_t>(i * 37 + 5));
      std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
      // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
      // the data header make 36, plus the sound data.
      poe(&wav, static_cast<uint32_t>(36 + dados.size()), 4, false);
      for (const char* t : {"WAVE", "fmt "}) wav.insert(wav.end(), t, t + 4);
      poe(&wav, 16, 4, false);
      poe(&wav, 1, 2, false);
      poe(&wav, canais, 2, false);
      poe(&wav, 11025, 4, false);
      // Bytes per second, then bytes per frame: 16-bit stereo gives 11025 * 2 * 16 / 8 = 44100 and
      // 4.
      poe(&wav, 11025 * canais * bits / 8, 4, false);
      poe(&wav, canais * bits / 8, 2, false);
      poe(&wav, bits, 2, false);
      wav.insert(wav.end(), {'d', 'a', 't', 'a'});
      poe(&wav, static_cast<uint32_t>(dados.size()), 4, false);
      wav.insert(wav.end(), dados.begin(), dados.end());
      const ArquivoTemporario arquivoWav(wav);
      SAMPLE* a = load_wav(arquivoWav.nome.c_str());
      SAMPLE* b = carregaAmostraWav(arquivoWav.nome.c_str());
      confereAmostras(a, b, caso.c_str());
      // A null sample ends confereAmostras but not this test, so each pointer is checked before it
      // is destroyed.
      if (a) destroy_sample(a);
      if (b) destroy_sample(b);

      // The same frames as the one object of a datafile, stored unpacked.
      std::vector<uint8_t> dat = {'s', 'l', 'h', '.', 'A', 'L', 'L', '.'};
      poe(&dat, 1, 4, true);
      dat.insert(dat.end(), {'S', 'A', 'M', 'P'});
      // The stored and unpacked sizes are equal because nothing is compressed. The extra 8 bytes
      // are the sample's own header: bits (2), frequency (2) and length (4).
      poe(&dat, static_cast<uint32_t>(8 + dados.size()), 4, true);
      poe(&dat, static_cast<uint32_t>(8 + dados.size()), 4, true);
      // The sign carries the channel count: 16-bit stereo is written as -16, bytes FF F0. The
      // length below stays 7 either way, as it counts frames.
      poe(&dat, static_cast<uint16_t>(canais == 2 ? -bits : bits), 2, true);
      poe(&dat, 11025, 2, true);
      poe(&dat, 7, 4, true);
      dat.insert(dat.end(), dados.begin(), dados.end());
      const ArquivoTemporario arquivoDat(dat);
      DATAFILE* da = load_datafile(arquivoDat.nome.c_str());
      DATAFILE* db = carregaDatafile(arquivoDat.nome.c_str(), DAT_SAMPLE, 1);
      ASSERT_NE(da, nullptr) << caso;
      ASSERT_NE(db, nullptr) << caso;
      confereAmostras(static_cast<SAMPLE*>(da[0].dat), static_cast<SAMPLE*>(db[0].dat), caso.c_str());
      unload_datafile(da);
      unload_datafile(db);
    }
  }
}

// Every character the game can draw, in a colour, drawn by both fonts.
BITMAP* escreve(FONT* f, const char* texto) {
  BITMAP* b = create_bitmap(text_length(f, texto) + 4, text_height(f) + 4);
  // A new bitmap's contents are undefined, so without clearing, the comparison could fail on
  // leftover pixels. The caller destroys the bitmap.
  clear_to_color(b, makecol(0, 0, 0));
  textout_ex(b, f, texto, 2, 2, makecol(200, 30, 90), -1);
  return b;
}

TEST(FontePcx, MesmaFonteQueOCarregadorDaBiblioteca) {
  std::string todos;
  // One string with the whole range lets a single picture per font compare every glyph and its
  // width.
  for (int c = FONTE_PRIMEIRO_CARACTERE; c <= FONTE_ULTIMO_CARACTERE; c++) todos += static_cast<char>(c);
  for (const char* nome : {"calibri.pcx", "arial.pcx"}) {
    PALETTE palBiblioteca, palNossa;
    FONT* a = load_font(nome, palBiblioteca, nullptr);
    FONT* b = carregaFontePcx(nome, palNossa);
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_NE(b, nullptr) << nome;
    EXPECT_TRUE(is_mono_font(b)) << nome;
    EXPECT_EQ(text_height(b), text_height(a)) << nome;
    EXPECT_EQ(get_font_range_end(b, -1), get_font_range_end(a, -1)) << nome;
    BITMAP* ea = escreve(a, todos.c_str());
    BITMAP* eb = escreve(b, todos.c_str());
    EXPECT_EQ(diferencas(ea, eb), 0) << nome;
    // Compared field by field because the library's RGB also has a filler byte, which a memcmp
    // would include.
    for (int c = 0; c < PAL_SIZE; c++)
      ASSERT_TRUE(palNossa[c].r == palBiblioteca[c].r && palNossa[c].g == palBiblioteca[c].g &&
                  palNossa[c].b == palBiblioteca[c].b)
          << nome << " index " << c;
    destroy_bitmap(ea);
    destroy_bitmap(eb);
    destroy_font(a);
    destroy_font(b);
  }
  // A missing file and one that is not a PCX both give null.
  EXPECT_EQ(carregaFontePcx("nao-existe.pcx", nullptr), nullptr);
  EXPECT_EQ(carregaFontePcx("clique.wav", nullptr), nullptr);
}

}  // namespace
