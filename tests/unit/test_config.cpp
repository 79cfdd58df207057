/*
 * Checks the settings file in both directions: what leConfig takes from a given text, and the
 * exact text the two writers produce. Reading tests first call carregaConfig for the defaults and
 * set the delay to 15, so a setting the file doesn't supply shows up as its default. The stream's
 * position matters throughout, since reading and writing start wherever it stands.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config.h"

namespace {

// A settings file in memory-backed temporary storage, opened for reading and update.
struct ArquivoTemp {
  // Owned by this struct: opened in the constructor, rewound so the code under test starts at the
  // first byte, and closed in the destructor.
  std::FILE* f;
  explicit ArquivoTemp(const std::string& conteudo) {
    f = std::tmpfile();
    std::fputs(conteudo.c_str(), f);
    std::rewind(f);
  }
  ~ArquivoTemp() { std::fclose(f); }
  std::string texto() {
    // A stream open for update needs a flush or a reposition between writing and reading. The read
    // then leaves the position at the end, so rewind before using the file again.
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
  }
};

struct CasoLeitura {
  const char* nome;
  const char* conteudo;
  int achou, trocaModo;
  int t, telaCheia, vozesAtivas;
};

class LeituraTabela : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraTabela, LeOQueOArquivoTem) {
  const CasoLeitura c = GetParam();
  ArquivoTemp a(c.conteudo);
  Config cfg{};
  carregaConfig(&cfg);
  // Neither 0 nor 1000, the limits a delay is clamped to, so an untouched delay can be told from a
  // clamped one.
  int t = 15;
  const LeituraConfig r = leConfig(a.f, &t, &cfg);
  EXPECT_EQ(r.achou, c.achou);
  EXPECT_EQ(r.trocaModo, c.trocaModo);
  EXPECT_EQ(t, c.t);
  EXPECT_EQ(cfg.telaCheia, c.telaCheia);
  EXPECT_EQ(cfg.vozesAtivas, c.vozesAtivas);
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, LeituraTabela,
    testing::Values(
        CasoLeitura{"completo", "62 20\n63 1\n64 0\nNao modifique este arquivo", 1, 1, 20, 1, 0},
        CasoLeitura{"soAtraso", "62 20", 1, 0, 20, 0, 1},
        CasoLeitura{"semVozes", "62 20\n63 0\n", 1, 1, 20, 0, 1},
        CasoLeitura{"vozesForaDeOrdem", "62 20\n63 1\n65 0\n", 1, 1, 20, 1, 1},
        CasoLeitura{"telaForaDeOrdem", "62 20\n64 0\n63 1\n", 1, 0, 20, 0, 1},
        CasoLeitura{"vazio", "", 0, 0, 15, 0, 1},
        CasoLeitura{"emBranco", "         \n          \n           \ne arquivo", 0, 0, 15, 0, 1},
        CasoLeitura{"outroNumero", "5 62 20", 0, 0, 15, 0, 1},
        CasoLeitura{"atrasoIlegivel", "62 x", 1, 0, 15, 0, 1},
        CasoLeitura{"atrasoNegativo", "62 -40\n63 0\n64 1\n", 1, 1, 0, 0, 1},
        CasoLeitura{"atrasoEnorme", "62 99999999\n63 0\n64 1\n", 1, 1, 1000, 0, 1},
        CasoLeitura{"atrasoMaiorQueUmInt", "62 99999999999999999999\n63 0\n64 1\n", 1, 1, 1000, 0, 1},
        CasoLeitura{"atrasoNegativoEnorme", "62 -99999999999999999999\n63 1\n64 0\n", 1, 1, 0, 1, 0},
        CasoLeitura{"sinalSemNumero", "62 - 5\n", 1, 0, 15, 0, 1},
        CasoLeitura{"lixoBinario", "\x01\x02\xff\xfe", 0, 0, 15, 0, 1}),
    [](const testing::TestParamInfo<CasoLeitura>& i) { return i.param.nome; });

TEST(LeituraConfig, NumeroAntesDoAtrasoELidoUmPorVez) {
  ArquivoTemp a("5 62 20 63 1 64 0");
  Config cfg{};
  carregaConfig(&cfg);
  int t = 15;
  // This call consumes only the 5 and reports nothing found; the next one carries on from there
  // and meets the 62.
  EXPECT_EQ(leConfig(a.f, &t, &cfg).achou, 0);
  EXPECT_EQ(leConfig(a.f, &t, &cfg).achou, 1);
  EXPECT_EQ(t, 20);
  EXPECT_EQ(cfg.telaCheia, 1);
  EXPECT_EQ(cfg.vozesAtivas, 0);
}

TEST(EscritaConfig, TextosDosDoisEscritores) {
  {
    ArquivoTemp a("");
    EXPECT_TRUE(escreveCalibracao(a.f, 23));
    EXPECT_EQ(a.texto(), "62 23\n63 0\n64 1\nNao modifique este arquivo");
  }
  {
    ArquivoTemp a("");
    EXPECT_TRUE(escreveConfiguracao(a.f, 25, 1, 0));
    EXPECT_EQ(a.texto(), "62 25\n63 1\n64 0\nNao modifique este arquivo");
  }
}

// A device that is always full stands for a full disk: every writer says it failed.
TEST(EscritaConfig, DiscoCheioFazOsDoisEscritoresFalharem) {
  std::FILE* cheio = std::fopen("/dev/full", "r+");
  ASSERT_NE(cheio, nullptr);
  EXPECT_FALSE(escreveCalibracao(cheio, 23));
  // The error flag stays set on a stream until cleared, so without this the second writer could
  // fail merely because of the first.
  std::clearerr(cheio);
  EXPECT_FALSE(escreveConfiguracao(cheio, 25, 1, 0));
  std::fclose(cheio);
}

TEST(EscritaConfig, TextoMaisCurtoDeixaOFimAntigoQueNinguemLe) {
  ArquivoTemp a("62 100\n63 1\n64 0\nNao modifique este arquivo");
  escreveConfiguracao(a.f, 9, 1, 0);
  const std::string s = a.texto();
  // The writer doesn't truncate: "62 9" is two characters shorter than "62 100", so the old final
  // "vo" survives after the new text.
  EXPECT_EQ(s, "62 9\n63 1\n64 0\nNao modifique este arquivovo");
  // The next start reads the three settings unchanged.
  std::rewind(a.f);
  Config cfg{};
  carregaConfig(&cfg);
  int t = 15;
  EXPECT_EQ(leConfig(a.f, &t, &cfg).achou, 1);
  EXPECT_EQ(t, 9);
  EXPECT_EQ(cfg.telaCheia, 1);
  EXPECT_EQ(cfg.vozesAtivas, 0);
}

TEST(CarregaConfig, Padroes) {
  Config cfg{};
  // A marker value: carregaConfig must leave larguraBarra as it finds it.
  cfg.larguraBarra = 123;
  carregaConfig(&cfg);
  EXPECT_EQ(cfg.alturaPainel, 22);
  EXPECT_EQ(cfg.adversario, 1);
  EXPECT_EQ(cfg.nivel, 3);
  EXPECT_EQ(cfg.contadorCliques, 0);
  EXPECT_EQ(cfg.iniciar, 0);
  EXPECT_EQ(cfg.telaCheia, 0);
  EXPECT_EQ(cfg.opcaoAberta, 0);
  EXPECT_EQ(cfg.vozesAtivas, 1);
  EXPECT_EQ(cfg.larguraBarra, 123);
}

}  // namespace
