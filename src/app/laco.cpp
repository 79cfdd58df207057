#include <allegro.h>

#include <cstdlib>
#include <cstring>

#include "TADJogador.h"
#include "TADbaralho.h"
#include "TADtorneio.h"
#include "abertura.h"
#include "carrega.h"
#include "computador.h"
#include "config.h"
#include "jogo.h"
#include "menu.h"
#include "partida.h"
#include "plataforma.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"
#include "reinica.h"

#ifndef TRUCO_SITE_URL
#define TRUCO_SITE_URL "https://example.org"
#endif
#ifndef TRUCO_SITE_HOST
#define TRUCO_SITE_HOST "example.org"
#endif

const char* enderecoSite() { return TRUCO_SITE_URL "?trucoVantril=1"; }
const char* nomeSite() { return TRUCO_SITE_HOST; }

// The footer under the menu and its screens.
static const char* const kLinhaAutor = "Truco - um jogo de cartas para Linux";

void iniciaJogo(Jogo* j, int sementeInicial) {
  j->contador = 0;
  j->jogando = 0;
  j->etapa = ABERTURA_CARREGAR;
  j->contadorAnimacao = 0;
  j->cartasNaMesa = 0;
  j->fimDeMao = 0;
  j->pausaRodada = 0;
  j->inicioDistribuicao = -1;
  j->sair = 0;
  j->semente = sementeInicial;
  criaBaralho(&j->baralho);
  zeraPartida(&j->partida);
  carregaConfig(&j->config);
  j->torneio.animacao = ANIMACAO_NENHUMA;
  corMesa[0] = 51;
  corMesa[1] = 128;
  corMesa[2] = 51;
  criaJogador(&j->jogador);
  // The computer's record is filled at every match start; until then it holds nothing.
  std::memset(&j->computador, 0, sizeof j->computador);
}

bool continuaLaco(const Jogo* j) { return !escPedido() && j->sair == 0 && !fimPedido(); }

void quadroFrente(Jogo* j) {
  if (j->etapa == ABERTURA_CARREGAR) {
    embaralha(&j->baralho);
    t = carrega(&j->config);
    j->etapa = ABERTURA_IMAGEM;
    j->contadorAnimacao = 0;
  }
  if (j->etapa >= ABERTURA_IMAGEM && j->etapa <= ABERTURA_ANIMACAO) {
    // Shows only where the opening picture leaves pixels transparent.
    textprintf_ex(buffer, arial, 100, 100, 500, -1, "Problemas no video de abertura");
    videoAbertura(&j->etapa, &j->contador, &j->contadorAnimacao);
  }
  if (j->etapa == ABERTURA_MENU) {
    menu(&j->contadorAnimacao, &j->config, &j->partida, &j->contador, &j->torneio, j->semente, &j->computador);
    if (j->config.iniciar == 1) {
      j->jogando = 1;
      j->contadorAnimacao = 0;
      draw_sprite(screen, imagem(IMG_PAINEL_MENSAGEM), 290, 280);
      criaComputador(&j->computador, j->config.adversario, j->config.nivel);
      if (const char* nome = nomePersonagem(j->computador.personagem)) std::strcpy(j->computador.nome, nome);
    }
  }
}

void cauda(Jogo* j) {
  const int w = larguraTela(), h = alturaTela();
  // The whole bottom strip, 50 < x < w - 10 and h - 50 < y < h - 3, not only the link's text.
  const Zona faixa{50, h - 50, w - 11, h - 4};
  const bool linkQuente = naZona(faixa) && j->jogando == 0;
  // A press that has just left a screen (the credits' "voltar", the match's MENU) lies inside
  // this strip: still held, it must not go on to open the browser.
  if (linkQuente && apertaZona(faixa) && j->contador > 10 && trocaDeTela()) {
    j->contador = 0;
    mouse_x = w / 2;
    mouse_y = h / 2;
    plataforma.abreEndereco(enderecoSite());
  }
  // Outlined: lit, it is red on the felt.
  escreveContornado(buffer, calibri, w - 230, h - 25, linkQuente ? makecol(255, 0, 0) : makecol(255, 255, 255), "%s",
                    nomeSite());
  if (j->jogando == 0 && j->etapa == ABERTURA_MENU)
    textprintf_ex(buffer, font, 10, h - 22, makecol(255, 255, 255), -1, "%s", kLinhaAutor);
  if (apertaZona({750, 0, 799, 20})) j->sair = 1;
  textprintf_ex(buffer, calibri, 745, 3, makecol(255, 255, 255), -1, "sair");
  desenhaSprite(buffer, imagem(IMG_FECHAR), 775, 2);
  desenhaSprite(buffer, imagem(IMG_CURSOR), mouse_x, mouse_y);
  blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h);
  plataforma.espera(t);
  j->contador++;
  if (j->fimDeMao != 1 && j->contador > 1000000) j->contador = 10;
  if (j->semente <= 999999)
    j->semente++;
  else
    j->semente = (3 * j->contador) % 10;
}

void passo(Jogo* j) {
  // Once per pass, before anything reads the mouse: the picture of the buttons and the pointer
  // that the whole pass reads.
  observaPressao();
  if (j->partida.novaPartida == 1) {
    for (int i = 0; i < 2; i++) j->partida.pontos[i] = j->partida.jogos[i] = j->partida.quedas[i] = 0;
    j->contadorAnimacao = 0;
    reinica(&j->baralho, &j->jogador, &j->computador, &j->semente, &j->cartasNaMesa, &j->fimDeMao, &j->partida);
  }
  if (j->jogando == 0)
    quadroFrente(j);
  else if (j->jogando == 1)
    quadroPartida(j);
  cauda(j);
}
