#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "config.h"
#include "configuracoes.h"
#include "partida.h"
#include "plataforma.h"
#include "telas_apoio.h"

namespace {

class Configuracoes : public TelaTeste {
 protected:
  void SetUp() override {
    TelaTeste::SetUp();
    zeraPartida(&partida);
    partida.mostrarConfiguracoes = 1;
    carregaConfig(&cfg);
  }
  // Row `opcao` open with its bar already out.
  void linhaPronta(int opcao) {
    cfg.opcaoAberta = opcao;
    cfg.larguraBarra = 320;
  }
  void passa(int vezes = 1) {
    for (int i = 0; i < vezes; i++) {
      observaPressao();  // as the top of the main loop's pass does
      configuracoes(&partida, &cfg, &contador);
      contador++;  // as the main loop's tail does
    }
  }
  Partida partida{};
  Config cfg{};
  int contador = 21;
};

struct CasoLinha {
  int rotuloX, rotuloY;  // a point on the row's label
  int opcao;
  int controleX, controleY;  // a control of the row, held while the bar slides
};

class Linhas : public Configuracoes, public testing::WithParamInterface<CasoLinha> {
 protected:
  // What the row's control has done so far.
  int efeitos(const CasoLinha& c) {
    switch (c.opcao) {
      case OPCAO_TELA_CHEIA: return static_cast<int>(gravador.modos.size());
      case OPCAO_VOZES: return cfg.vozesAtivas == 0 ? 1 : 0;
      default: return t - 15;
    }
  }
};

TEST_P(Linhas, AbreDesliza16PassosMostraControlesNo17EFecha) {
  const CasoLinha c = GetParam();
  apertaEsquerdo(c.rotuloX, c.rotuloY);
  passa();
  ASSERT_EQ(cfg.opcaoAberta, c.opcao);
  EXPECT_EQ(cfg.larguraBarra, 0);
  EXPECT_EQ(contador, 1);
  apertaEsquerdo(c.controleX, c.controleY);
  std::vector<int> larguras;
  for (int p = 0; p < 16; p++) {
    passa();
    larguras.push_back(cfg.larguraBarra);
  }
  EXPECT_EQ(larguras.front(), 20);
  EXPECT_EQ(larguras.back(), 320);
  EXPECT_EQ(efeitos(c), 0);
  passa();
  EXPECT_EQ(cfg.larguraBarra, 320);
  EXPECT_EQ(efeitos(c), 1);
  // A new press on the same label closes the row at once, whatever contador says, and sets it
  // back to 0.
  apertaEsquerdo(c.rotuloX, c.rotuloY);
  contador = 2;
  passa();
  EXPECT_EQ(cfg.opcaoAberta, OPCAO_NENHUMA);
  EXPECT_EQ(contador, 1);
}

INSTANTIATE_TEST_SUITE_P(Tres, Linhas,
                         testing::Values(CasoLinha{101, 209, OPCAO_TELA_CHEIA, 371, 201},
                                         CasoLinha{232, 259, OPCAO_VOZES, 409, 245},
                                         CasoLinha{150, 280, OPCAO_VELOCIDADE, 444, 275}));

TEST_F(Configuracoes, RotuloDeOutraLinhaSoFechaAAberta) {
  linhaPronta(OPCAO_TELA_CHEIA);
  apertaEsquerdo(150, 250);
  passa();
  EXPECT_EQ(cfg.opcaoAberta, OPCAO_NENHUMA);
}

TEST_F(Configuracoes, BordasDosRotulos) {
  for (auto [x, y] : {std::pair{100, 215}, std::pair{233, 215}, std::pair{150, 208}, std::pair{150, 290}}) {
    apertaEsquerdo(x, y);
    contador = 21;
    passa();
    EXPECT_EQ(cfg.opcaoAberta, OPCAO_NENHUMA) << x << "," << y;
  }
}

struct CasoSimNao {
  int opcao;
  int x, y;
  int Config::*campo;
  int antes, depois;
  std::vector<int> modos;
};

class SimNao : public Configuracoes, public testing::WithParamInterface<CasoSimNao> {};

TEST_P(SimNao, EscolheEComTelaCheiaTrocaOModo) {
  const CasoSimNao c = GetParam();
  linhaPronta(c.opcao);
  cfg.*c.campo = c.antes;
  apertaEsquerdo(c.x, c.y);
  passa();
  EXPECT_EQ(cfg.*c.campo, c.depois);
  EXPECT_EQ(gravador.modos, c.modos);
}

INSTANTIATE_TEST_SUITE_P(
    Controles, SimNao,
    testing::Values(CasoSimNao{1, 291, 201, &Config::telaCheia, 0, 1, {1}},
                    CasoSimNao{1, 329, 215, &Config::telaCheia, 0, 1, {1}},
                    CasoSimNao{1, 371, 201, &Config::telaCheia, 1, 0, {0}},
                    CasoSimNao{1, 409, 215, &Config::telaCheia, 0, 0, {0}},  // windowed again
                    CasoSimNao{1, 290, 210, &Config::telaCheia, 0, 0, {}},
                    CasoSimNao{1, 330, 210, &Config::telaCheia, 0, 0, {}},
                    CasoSimNao{1, 300, 216, &Config::telaCheia, 0, 0, {}},
                    CasoSimNao{2, 291, 231, &Config::vozesAtivas, 0, 1, {}},
                    CasoSimNao{2, 409, 245, &Config::vozesAtivas, 1, 0, {}},
                    CasoSimNao{2, 300, 230, &Config::vozesAtivas, 1, 1, {}},
                    // a row's controls answer only while that row is open
                    CasoSimNao{2, 300, 210, &Config::telaCheia, 0, 0, {}},
                    CasoSimNao{1, 380, 240, &Config::vozesAtivas, 1, 1, {}}));

TEST_F(Configuracoes, SimTrocaOModoUmaVezPorPressao) {
  linhaPronta(OPCAO_TELA_CHEIA);
  apertaEsquerdo(300, 210);
  passa(30);
  EXPECT_EQ(gravador.modos, (std::vector<int>{1}));
  apertaEsquerdo(300, 210);  // every press switches again, also to the mode already set
  passa();
  EXPECT_EQ(gravador.modos, (std::vector<int>{1, 1}));
}

struct CasoMarcador {
  int opcao;
  int Config::*campo;
  int valor;
  int x0, y0;  // the box that must be drawn; the other one of the row must not
  int outroX0;
};

class Marcador : public Configuracoes, public testing::WithParamInterface<CasoMarcador> {};

TEST_P(Marcador, CaixaEmVoltaDaEscolhaAtual) {
  const CasoMarcador c = GetParam();
  linhaPronta(c.opcao);
  cfg.*c.campo = c.valor;
  passa();
  const Cor branco = rgb(255, 255, 255);
  // Left edge and the right end of the bottom edge, away from the texts.
  EXPECT_EQ(corEm(buffer, c.x0, c.y0 + 5), branco);
  EXPECT_EQ(corEm(buffer, c.x0 + 35, c.y0 + 10), branco);
  EXPECT_FALSE(corEm(buffer, c.outroX0, c.y0 + 5) == branco);
  EXPECT_FALSE(corEm(buffer, c.outroX0 + 35, c.y0 + 10) == branco);
}

INSTANTIATE_TEST_SUITE_P(Linhas, Marcador,
                         testing::Values(CasoMarcador{1, &Config::telaCheia, 0, 375, 206, 295},
                                         CasoMarcador{1, &Config::telaCheia, 1, 295, 206, 375},
                                         CasoMarcador{2, &Config::vozesAtivas, 0, 375, 236, 295},
                                         CasoMarcador{2, &Config::vozesAtivas, 1, 295, 236, 375}));

struct CasoAtraso {
  int x, y;
  int antes, passes, depois;
};

class Atraso : public Configuracoes, public testing::WithParamInterface<CasoAtraso> {};

TEST_P(Atraso, MaisSemLimiteMenosAteDois) {
  const CasoAtraso c = GetParam();
  linhaPronta(OPCAO_VELOCIDADE);
  t = c.antes;
  apertaEsquerdo(c.x, c.y);
  passa(c.passes);
  EXPECT_EQ(t, c.depois);
  solta(5, 5);
  passa();
  char texto[40];
  std::snprintf(texto, sizeof texto, "Tempo de atraso: %d", c.depois);
  EXPECT_TRUE(textoNaCor(buffer, font, 240, 268, texto, rgb(255, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Botoes, Atraso,
    testing::Values(CasoAtraso{411, 261, 15, 3, 16}, CasoAtraso{444, 275, 1000, 1, 1001},
                    CasoAtraso{410, 270, 15, 1, 15}, CasoAtraso{445, 270, 15, 1, 15},
                    CasoAtraso{461, 261, 5, 5, 4}, CasoAtraso{461, 261, 3, 1, 2}, CasoAtraso{499, 275, 2, 1, 2},
                    CasoAtraso{480, 270, 1, 1, 1},
                    CasoAtraso{460, 270, 15, 1, 15}, CasoAtraso{480, 276, 15, 1, 15}));

TEST_F(Configuracoes, OkGravaOArquivoSemEncurtarEFechaATela) {
  const std::string antigo = "62 1000\n63 0\n64 1\nNao modifique este arquivo";
  PastaConfig pasta(antigo);
  t = 25;
  cfg.telaCheia = 1;
  cfg.vozesAtivas = 0;
  apertaEsquerdo(382, 381);
  passa();
  const std::string novo = "62 25\n63 1\n64 0\nNao modifique este arquivo";
  EXPECT_EQ(pasta.conteudo(), novo + antigo.substr(novo.size()));
  EXPECT_EQ(partida.mostrarConfiguracoes, 0);
}

// OK on a disk too full for the file: the player is told, the settings stay in use and the
// screen closes as usual.
TEST_F(Configuracoes, OkQueNaoGravaAvisaEGuardaOsValores) {
  PastaConfig pasta("");
  t = 25;
  cfg.telaCheia = 1;
  cfg.vozesAtivas = 0;
  apertaEsquerdo(382, 381);
  {
    DiscoCheio cheio;
    passa();
  }
  EXPECT_EQ(gravador.avisos, std::vector<std::string>{"Erro ao gravar conf.tvm"});
  EXPECT_EQ(pasta.conteudo(), "");
  EXPECT_EQ(partida.mostrarConfiguracoes, 0);
  EXPECT_EQ(t, 25);
  EXPECT_EQ(cfg.telaCheia, 1);
  EXPECT_EQ(cfg.vozesAtivas, 0);
}

struct CasoFecha {
  int x, y;
  int fecha;
};

class Fechar : public Configuracoes, public testing::WithParamInterface<CasoFecha> {};

TEST_P(Fechar, CancelarEBordasNaoGravamNada) {
  const CasoFecha c = GetParam();
  const std::string antigo = "62 20\n63 0\n64 1\nNao modifique este arquivo";
  PastaConfig pasta(antigo);
  linhaPronta(OPCAO_VELOCIDADE);
  t = 30;
  apertaEsquerdo(c.x, c.y);
  passa();
  EXPECT_EQ(partida.mostrarConfiguracoes, c.fecha ? 0 : 1);
  EXPECT_EQ(pasta.conteudo(), antigo);
  EXPECT_EQ(t, 30);  // a raised delay stays in use
}

INSTANTIATE_TEST_SUITE_P(Zonas, Fechar,
                         testing::Values(CasoFecha{401, 361, 1}, CasoFecha{532, 381, 1}, CasoFecha{250, 370, 0},
                                         CasoFecha{383, 370, 0}, CasoFecha{400, 370, 0}, CasoFecha{533, 370, 0},
                                         CasoFecha{450, 382, 0}));

// The file as it is now, read by its bare name (the test runs inside the PastaConfig folder).
std::string conteudoAgora() {
  std::string s;
  if (std::FILE* f = std::fopen("conf.tvm", "rb")) {
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
  }
  return s;
}

const char* const kAntigo = "62 20\n63 1\n64 0\nNao modifique este arquivo";
int esperasComArquivoMudado = 0;

TEST_F(Configuracoes, CalcularRecalibraEGravaSoNoFimSemMudarOResto) {
  PastaConfig pasta(kAntigo);
  esperasComArquivoMudado = 0;
  // Up to the last pass the file holds the old settings, whatever happens to the game meanwhile.
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    if (g.esperas.size() < 201 && conteudoAgora() != kAntigo) esperasComArquivoMudado++;
  };
  linhaPronta(OPCAO_VELOCIDADE);
  cfg.telaCheia = 1;
  cfg.vozesAtivas = 0;
  t = 30;
  gravador.passoRelogio = 25;  // 40 passes per second: the delay stays where carrega puts it
  apertaEsquerdo(519, 325);
  passa();
  EXPECT_EQ(t, 15);
  EXPECT_EQ(pasta.conteudo(), "62 15\n63 0\n64 1\nNao modifique este arquivo");
  EXPECT_EQ(gravador.esperas, std::vector<int>(201, 15));  // just over 5 s of calibration passes
  EXPECT_EQ(esperasComArquivoMudado, 0);
  EXPECT_TRUE(gravador.modos.empty());
  EXPECT_EQ(cfg.telaCheia, 1);
  EXPECT_EQ(cfg.vozesAtivas, 0);
  EXPECT_EQ(partida.mostrarConfiguracoes, 1);
  // The press that started it, still held, does not start another one.
  passa();
  EXPECT_EQ(gravador.esperas.size(), 201u);
}

// A recalibration cut short by a signal or by the close button, half-way: the file byte for byte
// as it was, and nothing said to the player.
struct CasoInterrompe {
  const char* nome;
  std::atomic<int>* bandeira;
  int valor;
};

class CalcularInterrompido : public Configuracoes, public testing::WithParamInterface<CasoInterrompe> {
 protected:
  void TearDown() override {
    *GetParam().bandeira = 0;
    Configuracoes::TearDown();
  }
  static inline CasoInterrompe caso{};
};

TEST_P(CalcularInterrompido, DeixaOArquivoComoEstava) {
  caso = GetParam();
  // A tail behind the trailer too, as a shorter write leaves it.
  const std::string antigo = std::string(kAntigo) + "vo";
  PastaConfig pasta(antigo);
  gravador.passoRelogio = 25;
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    if (g.esperas.size() == 100) *caso.bandeira = caso.valor;
  };
  linhaPronta(OPCAO_VELOCIDADE);
  apertaEsquerdo(519, 325);
  passa();
  EXPECT_EQ(gravador.esperas.size(), 100u);
  EXPECT_EQ(pasta.conteudo(), antigo);
  EXPECT_TRUE(gravador.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(Pedidos, CalcularInterrompido,
                         testing::Values(CasoInterrompe{"sinal", &sinalRecebido, SIGTERM},
                                         CasoInterrompe{"fechar", &fechamentoPedido, 1}),
                         [](const testing::TestParamInfo<CasoInterrompe>& i) { return std::string(i.param.nome); });

TEST_F(Configuracoes, CalcularForaDaZonaNaoCalibra) {
  linhaPronta(OPCAO_VELOCIDADE);
  for (auto [x, y] : {std::pair{320, 315}, std::pair{520, 315}, std::pair{400, 310}, std::pair{400, 326}}) {
    apertaEsquerdo(x, y);
    passa();
  }
  EXPECT_TRUE(gravador.esperas.empty());
}

}  // namespace
