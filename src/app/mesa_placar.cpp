// The points ladder of every match pass: 12 points make a jogo, two jogos a queda, and in a
// tournament a side's second queda ends the duel. A side at 10 plays its hand for 4, and a
// TRUCO called while a side has 10 costs the caller the hand.
#include <allegro.h>

#include "TADcarta.h"
#include "TADtorneio.h"
#include "botoes.h"
#include "cartas_desenho.h"
#include "mesa_interno.h"
#include "plataforma.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"

namespace {

constexpr int PONTOS_JOGO = 12;
constexpr int PONTOS_MAO_DE_10 = 10;
constexpr int VALOR_MAO_DE_10 = 4;
constexpr int ESPERA_MENSAGEM = 2000;  // ms a jogo or queda message holds the game
constexpr int ESPERA_DICA = 1500;      // ms of the tournament hint after a first queda

int branco() { return makecol(255, 255, 255); }

// The ladder's messages go straight to the screen and are held by a blocking wait.
void textoNaTela(int x, int y, const char* texto) { textprintf_ex(screen, calibri, x, y, branco(), -1, "%s", texto); }
void painelNaTela(int y) { draw_sprite(screen, imagem(IMG_PAINEL_MENSAGEM), 290, y); }
// The notice of the human's TRUCO in a hand of 10; only its OK leaves it.
void avisoTrucoNaMaoDe10(Jogo* j) {
  const int w = larguraTela(), h = alturaTela();
  while (j->fimDeMao != 1 && !fimPedido()) {
    observaPressao();  // a pass of its own: the press that called TRUCO began elsewhere
    rectfill(buffer, 0, 0, w, h, corMesaMais(0, 0, 0));
    const int listra = corMesaMais(5, 5, 5);
    for (int y = 1; y < h; y += 10) line(buffer, 0, y, w, y, listra);
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 280);
    textprintf_ex(buffer, calibri, 350, 300, branco(), -1, "VOCE TRUCOU NA MAO DE 10");
    textprintf_ex(buffer, calibri, 350, 320, branco(), -1, "4 PONTOS PARA O COMPUTADOR.");
    // Outlined: its hovered green is a mid tone, like the panel under it.
    if (botaoContornado(font, "OK", 450, 348, corMesaMais(20, 20, 20), {370, 340, 522, 361})) j->fimDeMao = 1;
    desenhaSprite(buffer, imagem(IMG_CURSOR), mouse_x, mouse_y);
    blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h);
    plataforma.espera(t);
  }
}

// A hand of 10 that is played is worth 4; a TRUCO in it hands the hand to the other side.
void valorEPenalidadeMaoDe10(Jogo* j) {
  Partida& p = j->partida;
  if (p.maoDe10 > MAO10_INDEFINIDA) p.valorMao = VALOR_MAO_DE_10;
  if (p.truco == PEDIDO_PELO_JOGADOR) {
    p.valorMao = VALOR_MAO_DE_10;
    plataforma.tocaAmostra(erro, 150, 128, 1000);
    p.resultado[0] = p.resultado[1] = RESULTADO_COMPUTADOR;
    avisoTrucoNaMaoDe10(j);
  } else if (p.truco == PEDIDO_PELO_COMPUTADOR) {
    p.resultado[0] = p.resultado[1] = RESULTADO_JOGADOR;
    j->fimDeMao = 1;
    painelNaTela(280);
    textprintf_ex(screen, font, 370, 300, branco(), -1, "IXI, TRUQUEI NA MAO DE 10");
    textprintf_ex(screen, font, 370, 330, branco(), -1, "GANHOU 4 PONTOS.");
    seguraOJogo(250 * t);
  }
}

// The end of the final: the champion's cards fly off to the right, or the runner-up line,
// until SPACE. The picture of the last match pass stays under it.
void telaFimDeTorneio(Jogo* j, bool campeao) {
  Partida& p = j->partida;
  Torneio& tor = j->torneio;
  while (tor.estado == TORNEIO_FINAL && !fimPedido()) {
    observaPressao();  // a pass of its own, so that a press here is not taken for a new one after it
    desenhaCartas(j->baralho);
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 270);
    if (campeao) {
      textprintf_ex(buffer, calibri, 340, 300, branco(), -1, "PARABENS VOCE E O CAMPEAO!");
      desenhaSprite(buffer, imagem(IMG_CAMPEAO), 100, 150);
      for (int k = 0; k < NUM_CARTAS; k++) moveCarta(&j->baralho.cartas[k], 900, 700 - 100 * k, k % 18 + 2);
    } else {
      textprintf_ex(buffer, calibri, 310, 300, branco(), -1, "Voce ficou em 2 lugar no torneio");
    }
    textprintf_ex(buffer, calibri, 350, 320, makecol(0, 0, 0), -1, "Aperte ESPACO para terminar");
    p.modoTorneio = 0;
    tor.animacao = 0;
    for (int& lugar : tor.participante) lugar = PARTICIPANTE_NENHUM;
    for (int& v : tor.vencedor) v = PARTICIPANTE_NENHUM;
    if (teclaApertada(TECLA_ESPACO)) {
      tor.estado = TORNEIO_SORTEIO;
      j->config.iniciar = 0;
      j->contador = 0;
      p.modoTorneio = 0;
      j->jogando = 0;
      tor.animacao = ANIMACAO_NENHUMA;
      p.novaPartida = 1;
    }
    blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h);
    plataforma.espera(t);
  }
}

// The human's first duel is over: both bracket winners are settled and the tournament
// screen comes back with the finalists.
void fimDaSemifinal(Jogo* j, int lado) {
  Torneio& tor = j->torneio;
  textoNaTela(340, 300, lado == LADO_JOGADOR ? "Voce ganhou foi para a final do torneio!"
                                             : "Voce foi eliminado do torneio!");
  j->jogando = 0;
  j->config.iniciar = 0;
  j->contador = 0;
  tor.animacao = ANIMACAO_FINALISTAS;
  const int c = tor.chaveComputador;
  // The computers' bracket is 1 or 2 once the tournament screen has placed the human; with
  // no bracket known there is no pairing to settle.
  if (c != 1 && c != 2) return;
  vencedorPC(&tor, j->semente, tor.participante[2 * c - 2], tor.participante[2 * c - 1], c - 1);
  tor.vencedor[2 - c] = (lado == LADO_JOGADOR) ? JOGADOR_HUMANO : j->config.adversario;
  j->config.adversario = tor.vencedor[c - 1];
}

void fimDoDuelo(Jogo* j, int lado) {
  Partida& p = j->partida;
  if (j->torneio.estado == TORNEIO_SEMIFINAL)
    fimDaSemifinal(j, lado);
  else if (j->torneio.estado == TORNEIO_FINAL)
    telaFimDeTorneio(j, lado == LADO_JOGADOR);
  for (int s = 0; s < 2; s++) p.pontos[s] = p.jogos[s] = p.quedas[s] = 0;
  reiniciaMao(j);
}

void queda(Jogo* j, int lado) {
  Partida& p = j->partida;
  const bool humano = lado == LADO_JOGADOR;
  painelNaTela(270);
  if (humano)
    textoNaTela(370, 300, "Voce ganhou 1 QUEDA");
  else
    textoNaTela(350, 300, "O Computador ganhou 1 QUEDA");
  seguraOJogo(ESPERA_MENSAGEM);
  if (p.modoTorneio == 1 && p.quedas[lado] == 0) {
    // The hint takes the queda message's place on a clean panel.
    painelNaTela(270);
    textoNaTela(300, 300, humano ? "Se voce ganhar mais uma vence a rodada"
                                 : "Se o computador ganhar mais uma perde o torneio");
    seguraOJogo(ESPERA_DICA);
  }
  p.contadorPausa = 0;
  p.quedas[lado]++;
  p.jogos[0] = p.jogos[1] = 0;
}

void degrau(Jogo* j, int lado) {
  Partida& p = j->partida;
  if (p.pontos[lado] >= PONTOS_JOGO) {
    painelNaTela(270);
    // A side's second jogo is announced as its queda instead.
    if (p.jogos[lado] == 0) {
      if (lado == LADO_JOGADOR)
        textoNaTela(370, 300, "Voce ganhou 1 JOGO");
      else
        textoNaTela(350, 300, "O Computador ganhou 1 JOGO");
      seguraOJogo(ESPERA_MENSAGEM);
    }
    p.pontos[0] = p.pontos[1] = 0;
    p.jogos[lado]++;
  }
  if (p.jogos[lado] >= 2) {
    if (p.modoTorneio == 1 && p.quedas[lado] == 1)
      fimDoDuelo(j, lado);
    else
      queda(j, lado);
  }
  if (p.pontos[lado] == PONTOS_MAO_DE_10) valorEPenalidadeMaoDe10(j);
}

}  // namespace

// The side index lives in contadorAnimacao: the front end later reads what it is left at
// (0 when the hand was already over, the ending side + 1, or 2).
void escadaPontos(Jogo* j) {
  for (j->contadorAnimacao = 0; j->contadorAnimacao < 2 && j->fimDeMao == 0; j->contadorAnimacao++)
    degrau(j, j->contadorAnimacao);
}
