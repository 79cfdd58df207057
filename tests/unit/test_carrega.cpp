#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "apoio.h"
#include "carrega.h"
#include "config.h"
#include "plataforma.h"
#include "recursos.h"

namespace {

class Carrega : public testing::Test {
 protected:
  void SetUp() override {
    carregaRecursosTeste();
    soltaEntrada();
    carregaConfig(&cfg);
  }
  Config cfg{};
};

TEST_F(Carrega, ArquivoComAtrasoLeSemCalibrarNemEscrever) {
  PastaConfig pasta("62 20\n63 1\n64 0\nNao modifique este arquivo");
  GravadorPlataforma g;
  EXPECT_EQ(carrega(&cfg), 20);
  EXPECT_EQ(t, 20);
  EXPECT_EQ(cfg.telaCheia, 1);
  EXPECT_EQ(cfg.vozesAtivas, 0);
  EXPECT_EQ(g.modos, std::vector<int>{1});
  EXPECT_TRUE(g.esperas.empty());
  EXPECT_EQ(pasta.conteudo(), "62 20\n63 1\n64 0\nNao modifique este arquivo");
}

TEST_F(Carrega, SoOAtrasoNaoTrocaOModo) {
  PastaConfig pasta("62 20");
  GravadorPlataforma g;
  EXPECT_EQ(carrega(&cfg), 20);
  EXPECT_TRUE(g.modos.empty());
  EXPECT_EQ(cfg.telaCheia, 0);
  EXPECT_EQ(cfg.vozesAtivas, 1);
}

TEST_F(Carrega, ArquivoVazioCalibraPorCincoSegundosEGrava) {
  PastaConfig pasta("");
  GravadorPlataforma g;
  g.passoRelogio = 25;  // 40 passes per second: inside the band, t stays
  EXPECT_EQ(carrega(&cfg), 15);
  // The pass whose reading is past 5 s ends the loop: 25 ms x 201 = 5025 ms.
  EXPECT_EQ(g.esperas.size(), 201u);
  EXPECT_EQ(pasta.conteudo(), "62 15\n63 0\n64 1\nNao modifique este arquivo");
  EXPECT_TRUE(g.modos.empty());
}

TEST_F(Carrega, CalibracaoAjustaUmPorPassoParaAFaixa) {
  {
    PastaConfig pasta("");
    GravadorPlataforma g;
    g.passoRelogio = 10;  // 100 passes per second: too fast, one more ms every pass
    const int final = carrega(&cfg);
    ASSERT_GE(g.esperas.size(), 2u);
    EXPECT_EQ(g.esperas[0], 16);
    EXPECT_EQ(g.esperas[1], 17);
    EXPECT_EQ(final, 15 + static_cast<int>(g.esperas.size()));
  }
  {
    PastaConfig pasta("");
    GravadorPlataforma g;
    g.passoRelogio = 50;  // 20 passes per second: too slow, down to 0 and no further
    EXPECT_EQ(carrega(&cfg), 0);
    EXPECT_EQ(g.esperas[0], 14);
    EXPECT_EQ(g.esperas.back(), 0);
  }
}

TEST_F(Carrega, BrancoDaTelaDeConfiguracaoCalibra) {
  PastaConfig pasta(std::string(9, ' ') + "\n" + std::string(10, ' ') + "\n" + std::string(11, ' ') + "\ne arquivo");
  GravadorPlataforma g;
  g.passoRelogio = 25;
  EXPECT_EQ(carrega(&cfg), 15);
  EXPECT_EQ(pasta.conteudo().substr(0, 42), "62 15\n63 0\n64 1\nNao modifique este arquivo");
}

TEST_F(Carrega, OutroNumeroAntesDoAtrasoEUmPassoDeCalibracao) {
  PastaConfig pasta("7 62 33 63 0 64 1");
  GravadorPlataforma g;
  g.passoRelogio = 25;
  EXPECT_EQ(carrega(&cfg), 33);
  EXPECT_EQ(g.esperas.size(), 1u);
  EXPECT_EQ(pasta.conteudo(), "7 62 33 63 0 64 1");
}

TEST_F(Carrega, SemArquivoOuSemArquivoComumTerminaComMensagem) {
  struct Caso {
    const char* nome;
    void (*troca)();  // what stands in place of conf.tvm
  };
  const Caso casos[] = {
      {"nenhum", [] {}},
      // A pipe would hold the game at its first read for ever.
      {"fifo", [] { ASSERT_EQ(mkfifo("conf.tvm", 0600), 0); }},
      {"dispositivo", [] { ASSERT_EQ(symlink("/dev/zero", "conf.tvm"), 0); }},
      {"pasta", [] { ASSERT_EQ(mkdir("conf.tvm", 0700), 0); }},
  };
  for (const Caso& c : casos) {
    PastaConfig pasta("");
    std::remove("conf.tvm");
    c.troca();
    EXPECT_EXIT(carrega(&cfg), testing::ExitedWithCode(1), "Erro ao abrir conf.tvm") << c.nome;
    rmdir("conf.tvm");
  }
}

TEST_F(Carrega, LigacaoParaArquivoComumEAceita) {
  PastaConfig pasta("62 20\n63 0\n64 1\nNao modifique este arquivo");
  ASSERT_EQ(std::rename("conf.tvm", "outro.tvm"), 0);
  ASSERT_EQ(symlink("outro.tvm", "conf.tvm"), 0);
  GravadorPlataforma g;
  EXPECT_EQ(carrega(&cfg), 20);
  std::remove("outro.tvm");
}

// A file that may not grow stands for a full disk: the calibration's result stays in memory,
// the player is told, the file is as it was and the game goes on.
TEST_F(Carrega, CalibracaoQueNaoGravaAvisaESegue) {
  PastaConfig pasta("");
  GravadorPlataforma g;
  g.passoRelogio = 25;
  int atraso;
  {
    DiscoCheio cheio;
    atraso = carrega(&cfg);
  }
  EXPECT_EQ(atraso, 15);
  EXPECT_EQ(t, 15);
  EXPECT_EQ(g.avisos, std::vector<std::string>{"Erro ao gravar conf.tvm"});
  EXPECT_EQ(pasta.conteudo(), "");
}

// A signal or the close button cuts the first calibration short: nothing stored, nothing said.
class CarregaInterrompida : public Carrega, public testing::WithParamInterface<std::atomic<int>*> {
 protected:
  void TearDown() override { *GetParam() = 0; }
  static inline std::atomic<int>* bandeira = nullptr;
};

TEST_P(CarregaInterrompida, CortaACalibracaoSemGravar) {
  bandeira = GetParam();
  PastaConfig pasta("");
  GravadorPlataforma g;
  g.passoRelogio = 25;
  g.aoEsperar = [](GravadorPlataforma&) { *bandeira = bandeira == &sinalRecebido ? SIGTERM : 1; };
  carrega(&cfg);
  EXPECT_EQ(g.esperas.size(), 1u);
  EXPECT_EQ(pasta.conteudo(), "");
  EXPECT_TRUE(g.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(Pedidos, CarregaInterrompida, testing::Values(&sinalRecebido, &fechamentoPedido));

}  // namespace
