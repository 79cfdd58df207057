#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "arquivos.h"

namespace {

std::vector<uint8_t> le(const char* nome) {
  std::ifstream f(nome, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct CasoDatafile {
  const char* nome;
  int objetos;
};

class DatafileIntegro : public testing::TestWithParam<CasoDatafile> {};

TEST_P(DatafileIntegro, InteiroPassaCortadoOuComContagemMaiorNao) {
  const CasoDatafile c = GetParam();
  std::vector<uint8_t> d = le(c.nome);
  ASSERT_FALSE(d.empty());
  EXPECT_TRUE(datafileIntegro(d.data(), d.size(), c.objetos));
  EXPECT_FALSE(datafileIntegro(d.data(), d.size(), c.objetos + 1));
  for (size_t corte : {size_t{0}, size_t{11}, size_t{12}, size_t{100}, d.size() / 2, d.size() - 1})
    EXPECT_FALSE(datafileIntegro(d.data(), corte, c.objetos)) << "cut at " << corte;
  // An object whose stored size runs past the end of the file.
  d[16] = 0x7F;
  EXPECT_FALSE(datafileIntegro(d.data(), d.size(), c.objetos));
}

INSTANTIATE_TEST_SUITE_P(Jogo, DatafileIntegro,
                         testing::Values(CasoDatafile{"cartas.dat", 41}, CasoDatafile{"imagens.dat", 17},
                                         CasoDatafile{"videos.dat", 22}, CasoDatafile{"vozes.dat", 57}));

TEST(PcxIntegro, FontesDoJogoPassamCortadasOuEstragadasNao) {
  for (const char* nome : {"calibri.pcx", "arial.pcx"}) {
    std::vector<uint8_t> d = le(nome);
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(pcxIntegro(d.data(), d.size())) << nome;
    for (size_t corte : {size_t{0}, size_t{100}, size_t{128}, d.size() / 2, d.size() - 1})
      EXPECT_FALSE(pcxIntegro(d.data(), corte)) << nome << " cut at " << corte;
    std::vector<uint8_t> semPaleta = d;
    semPaleta[d.size() - 769] = 0;
    EXPECT_FALSE(pcxIntegro(semPaleta.data(), semPaleta.size())) << nome;
    std::vector<uint8_t> outraProfundidade = d;
    outraProfundidade[3] = 4;
    EXPECT_FALSE(pcxIntegro(outraProfundidade.data(), outraProfundidade.size())) << nome;
  }
}

TEST(ArquivoIntegro, ArquivoQueNaoExisteNaoPassa) {
  EXPECT_FALSE(arquivoDatafileIntegro("nao-existe.dat", 1));
  EXPECT_FALSE(arquivoPcxIntegro("nao-existe.pcx"));
  EXPECT_TRUE(arquivoDatafileIntegro("cartas.dat", 41));
}

}  // namespace
