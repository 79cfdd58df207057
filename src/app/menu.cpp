#include "menu.h"

#include <cstdlib>

#include "TADtorneio.h"
#include "adversario.h"
#include "botoes.h"
#include "configuracoes.h"
#include "creditos.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "torneio_tela.h"

void (*saidaMenu)(int codigo) = std::exit;

namespace {

enum AcaoMenu { MENU_AMISTOSO, MENU_SAIR, MENU_CREDITOS, MENU_TORNEIO, MENU_CONFIGURACOES };

struct BotaoMenu {
  const char* texto;
  int textoX, textoY;
  Zona zona;
  AcaoMenu acao;
};

// In the order they are drawn and tested. TORNEIO answers 40 pixels right of its plate, unlike
// the other four, whose zones are their plates.
constexpr BotaoMenu kBotoes[] = {
    {"AMISTOSO", 235, 488, {200, 480, 332, 501}, MENU_AMISTOSO},
    {"SAIR", 250, 528, {200, 520, 332, 541}, MENU_SAIR},
    {"CREDITOS", 235, 368, {200, 360, 332, 381}, MENU_CREDITOS},
    {"TORNEIO", 240, 408, {240, 400, 372, 421}, MENU_TORNEIO},
    {"CONFIGURACOES", 220, 448, {200, 440, 332, 461}, MENU_CONFIGURACOES},
};

constexpr int kPlacasY[] = {360, 400, 440, 480, 520};  // all at x 200

void aciona(AcaoMenu acao, int* contadorAnimacao, Partida* partida, int* contador) {
  switch (acao) {
    case MENU_AMISTOSO:
      // One toggle per press, however long it is held; the panel reacts from the next pass.
      if (!primeiraVezNaPressao()) return;
      *contadorAnimacao = (*contadorAnimacao <= 0) ? 1 : 0;
      *contador = 0;
      return;
    case MENU_SAIR:
      if (trocaDeTela()) saidaMenu(1);
      return;
    case MENU_CREDITOS:
      if (trocaDeTela()) partida->mostrarCreditos = 1;
      return;
    case MENU_TORNEIO:
      if (trocaDeTela()) partida->modoTorneio = 1;
      return;
    case MENU_CONFIGURACOES:
      if (trocaDeTela()) partida->mostrarConfiguracoes = 1;
      return;
  }
}

void desenhaMenu(int* contadorAnimacao, Config* cfg, Partida* partida, int* contador) {
  esticaSprite(buffer, quadroVideo(VID_FUNDO_MENU), 0, 0, larguraTela(), alturaTela());
  for (int y : kPlacasY) desenhaSprite(buffer, imagem(IMG_BOTAO_MENU), 200, y);
  // The panel lies under the button texts and the title.
  if (*contadorAnimacao > 0) escolheAdversario(contadorAnimacao, cfg);
  for (const BotaoMenu& b : kBotoes)
    if (botao(b.texto, b.textoX, b.textoY, b.zona)) aciona(b.acao, contadorAnimacao, partida, contador);
  desenhaSprite(buffer, imagem(IMG_TITULO), 0, 0);
}

}  // namespace

void menu(int* contadorAnimacao, Config* cfg, Partida* partida, int* contador, Torneio* torneio, int semente,
          Computador* computador) {
  if (partida->modoTorneio != 1 && partida->mostrarCreditos != 1 && partida->mostrarConfiguracoes != 1)
    desenhaMenu(contadorAnimacao, cfg, partida, contador);
  // The flags as the menu left them: a screen opened just now is drawn over the menu at once.
  if (partida->mostrarConfiguracoes == 1) configuracoes(partida, cfg, contador);
  if (partida->modoTorneio == 1) {
    if (torneio->animacao == ANIMACAO_NENHUMA) iniciaTorneio(torneio, semente);
    jogarTorneio(partida, cfg, torneio, semente, computador);
  }
  if (partida->mostrarCreditos == 1) creditos(partida);
}
