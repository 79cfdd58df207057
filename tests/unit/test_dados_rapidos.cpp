/*
 * Compares carregaDatafileRapido with Allegro's own load_datafile, object by object and pixel by
 * pixel, and checks that descomprimeLzss reports a truncated stream. The data files are opened by
 * bare name, so the tests must run in the folder that holds them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "dados_rapidos.h"
#include "lzss.h"
#include "recursos.h"

namespace {

int diferencas(BITMAP* a, BITMAP* b) {
  // A different size or depth gives -1, which can't pass for the 0 of equal pictures.
  if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b)) return -1;
  int n = 0;
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++) n += getpixel(a, x, y) != getpixel(b, x, y);
  return n;
}

class DadosRapidos : public testing::TestWithParam<const char*> {};

TEST_P(DadosRapidos, MesmasFigurasQueOCarregadorDaBiblioteca) {
  DATAFILE* esperado = load_datafile(GetParam());
  DATAFILE* rapido = carregaDatafileRapido(GetParam());
  ASSERT_NE(esperado, nullptr);
  ASSERT_NE(rapido, nullptr);
  // The loop ends at esperado's DAT_END but indexes both arrays, so the counts must match first.
  ASSERT_EQ(contaObjetos(rapido), contaObjetos(esperado));
  for (int i = 0; esperado[i].type != DAT_END; i++) {
    ASSERT_EQ(rapido[i].type, esperado[i].type) << i;
    EXPECT_EQ(diferencas(static_cast<BITMAP*>(rapido[i].dat), static_cast<BITMAP*>(esperado[i].dat)), 0) << i;
  }
  unload_datafile(esperado);
  unload_datafile(rapido);
}

INSTANTIATE_TEST_SUITE_P(Jogo, DadosRapidos, testing::Values("cartas.dat", "imagens.dat", "videos.dat"));

TEST(DadosRapidosOutros, ArquivoQueNaoEDeFigurasFicaComABiblioteca) {
  DATAFILE* vozes = carregaDatafileRapido("vozes.dat");
  ASSERT_NE(vozes, nullptr);
  EXPECT_EQ(vozes[0].type, DAT_SAMPLE);
  unload_datafile(vozes);
  EXPECT_EQ(carregaDatafileRapido("nao-existe.dat"), nullptr);
}

TEST(Lzss, FluxoCortadoFalha) {
  std::ifstream f("cartas.dat", std::ios::binary);
  std::vector<uint8_t> d{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  // First object: packed stream of 5376 bytes unpacking to 37536.
  std::vector<uint8_t> saida(37536);
  // The full stream must unpack first: it proves the offset and sizes right, so the failures below
  // come from the shortened input alone.
  ASSERT_TRUE(descomprimeLzss(&d[24], 5376, saida.data(), saida.size()));
  EXPECT_FALSE(descomprimeLzss(&d[24], 2000, saida.data(), saida.size()));
  EXPECT_FALSE(descomprimeLzss(&d[24], 0, saida.data(), saida.size()));
}

}  // namespace
