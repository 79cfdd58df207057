#include "configuracoes.h"

#include <cstdio>

#include "botoes.h"
#include "carrega.h"
#include "config.h"
#include "plataforma.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

constexpr int kBarraCheia = 319;  // the open row's bar slides while larguraBarra is at most this

struct Rotulo {
  const char* texto;
  int placaY;  // plate at x 100; text at (130, placaY + 8)
  Zona zona;
  int opcao;   // OpcaoConfig
};

constexpr Rotulo kRotulos[] = {
    {"Tela cheia", 200, {100, 208, 232, 229}, OPCAO_TELA_CHEIA},
    {"Vozes", 230, {100, 238, 232, 259}, OPCAO_VOZES},
    {"Velocidade", 260, {100, 268, 232, 289}, OPCAO_VELOCIDADE},
};

// The bar of row N lies at y kBarraY[N].
constexpr int kBarraY[] = {0, 200, 230, 260};

// Rows 1 and 2: a box around the current choice, then SIM and NAO. `dy` is the row's offset
// from row 1.
void linhaSimNao(int valor, int dy, void (*escolhe)(Config*, int), Config* cfg) {
  const int branco = makecol(255, 255, 255);
  if (valor == 0) rect(buffer, 375, 206 + dy, 410, 216 + dy, branco);
  if (valor == 1) rect(buffer, 295, 206 + dy, 330, 216 + dy, branco);
  if (botao("SIM", 300, 208 + dy, {290, 200 + dy, 329, 215 + dy}) && primeiraVezNaPressao()) escolhe(cfg, 1);
  if (botao("NAO", 380, 208 + dy, {370, 200 + dy, 409, 215 + dy}) && primeiraVezNaPressao()) escolhe(cfg, 0);
}

// Every press switches the mode again, also to the mode already set (once per press).
void escolheTela(Config* cfg, int valor) {
  cfg->telaCheia = valor;
  plataforma.trocaModo(valor);
}

void escolheVozes(Config* cfg, int valor) { cfg->vozesAtivas = valor; }

// The file keeps the old settings until the new delay replaces them at the end, so a
// calibration that is cut short (a signal, the close button, a lost display) loses nothing.
void calibraDeNovo(Config* cfg) { recalibra(cfg); }

void linhaVelocidade(Config* cfg) {
  // One step per press, then the steady repeat while held.
  if (botao("MAIS", 420, 268, {410, 260, 444, 275}) && passoDoRepetidor()) t++;
  if (botao("MENOS", 470, 268, {460, 260, 499, 275}) && t > 2 && passoDoRepetidor()) t--;
  // Off the bar, on the light green panel: white alone gives 1.9:1 there, so idle it is outlined.
  constexpr Zona kCalcular = {320, 310, 519, 325};
  if (!naZona(kCalcular)) contornaTexto(buffer, font, 330, 318, "CALCULAR VELOCIDADE IDEAL");
  if (botao("CALCULAR VELOCIDADE IDEAL", 330, 318, kCalcular) && trocaDeTela()) calibraDeNovo(cfg);
}

void linhaAberta(Config* cfg) {
  const int opcao = cfg->opcaoAberta;
  if (opcao < OPCAO_TELA_CHEIA || opcao > OPCAO_VELOCIDADE) return;
  esticaSprite(buffer, imagem(IMG_BARRA), 200, kBarraY[opcao], cfg->larguraBarra + 4, 22);
  if (opcao == OPCAO_VELOCIDADE)
    escreveContornado(buffer, font, 240, 268, makecol(255, 0, 0), "Tempo de atraso: %d", t);
  if (cfg->larguraBarra <= kBarraCheia) {
    cfg->larguraBarra += 20;
    return;
  }
  if (opcao == OPCAO_TELA_CHEIA) linhaSimNao(cfg->telaCheia, 0, escolheTela, cfg);
  if (opcao == OPCAO_VOZES) linhaSimNao(cfg->vozesAtivas, 30, escolheVozes, cfg);
  if (opcao == OPCAO_VELOCIDADE) linhaVelocidade(cfg);
}

void salva(const Config* cfg) {
  std::FILE* conf = abreArquivoConfig();
  fechaArquivoConfig(conf, escreveConfiguracao(conf, t, cfg->telaCheia, cfg->vozesAtivas));
}

}  // namespace

void configuracoes(Partida* partida, Config* cfg, int* contador) {
  esticaSprite(buffer, imagem(IMG_FUNDO), 0, 0, 800, 600);
  rectfill(buffer, 85, 95, 555, 405, makecol(90, 170, 90));
  rectfill(buffer, 90, 100, 550, 400, makecol(100, 200, 100));
  rectfill(buffer, 94, 102, 546, 148, makecol(100, 210, 100));
  rectfill(buffer, 94, 152, 546, 396, makecol(100, 210, 100));
  escreveContornado(buffer, calibri, 110, 120, makecol(255, 255, 255), "Configuracoes");

  linhaAberta(cfg);

  // The plates cover the left end of the open row's bar.
  BITMAP* placa = imagem(IMG_BOTAO);
  for (const Rotulo& r : kRotulos) desenhaSprite(buffer, placa, 100, r.placaY);
  desenhaSprite(buffer, placa, 250, 360);
  desenhaSprite(buffer, placa, 400, 360);

  // A label opens its row when none is open; any label closes the open row. Once per press.
  for (const Rotulo& r : kRotulos) {
    if (!botao(r.texto, 130, r.placaY + 8, r.zona) || !primeiraVezNaPressao()) continue;
    *contador = 0;
    if (cfg->opcaoAberta != OPCAO_NENHUMA) {
      cfg->opcaoAberta = OPCAO_NENHUMA;
    } else {
      cfg->opcaoAberta = r.opcao;
      cfg->larguraBarra = 0;
    }
  }

  if (botao("OK", 310, 368, {250, 360, 382, 381}) && trocaDeTela()) {
    salva(cfg);
    partida->mostrarConfiguracoes = 0;
  }
  if (botao("CANCELAR", 435, 368, {400, 360, 532, 381}) && trocaDeTela()) partida->mostrarConfiguracoes = 0;
}
