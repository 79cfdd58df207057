// The three tricks of a hand and the hand-of-10 question that holds back the first one.
#include <allegro.h>

#include "TADcarta.h"
#include "botoes.h"
#include "mesa.h"
#include "mesa_interno.h"
#include "partida.h"
#include "recursos.h"
#include "sprites.h"

namespace {

constexpr int PAUSA_RODADA = 30;   // passes both cards of a trick stay on the table
constexpr int AVISO_MAO_DE_10 = 30;
constexpr int Y_PAINEL[2] = {25, 200};  // panel rows of the first and second tricks' cards

// One pass of card play: cards travel and the human's clicks, else the computer's turn.
void jogada(Jogo* j) {
  Partida& p = j->partida;
  const int r = verificaAcoes(&j->baralho, &j->jogador, &j->computador, &j->contador, &p);
  if (r == ACAO_CARTA_NA_MESA) {
    j->cartasNaMesa++;
    return;
  }
  // The computer leads (nothing down yet) or answers the human's card; never twice a trick.
  if (r == ACAO_NENHUMA && p.vez == LADO_COMPUTADOR && j->cartasNaMesa <= 1 && j->computador.jogou[p.rodada] == 0 &&
      (j->cartasNaMesa == 0 || p.mesaJogador[p.rodada]))
    decisaoComputador(&j->computador, &p, j->cartasNaMesa, j->semente, buffer, &j->config);
}

// After the pause, one step of the trick's two cards toward their row of the right-hand
// panel; true once both stand there. A missing card never arrives.
bool afastaCartas(Jogo* j, int rodada) {
  Partida& p = j->partida;
  if (pausa(&j->pausaRodada, PAUSA_RODADA) == 0) return false;
  Carta* minha = p.mesaJogador[rodada];
  Carta* dele = p.mesaComputador[rodada];
  if (!minha || !dele) return false;
  const int w = larguraTela();
  const int a = moveCarta(minha, w - 240, Y_PAINEL[rodada], 20);
  const int b = moveCarta(dele, w - 130, Y_PAINEL[rodada], 20);
  return a == 1 && b == 1;
}

void primeiraRodada(Jogo* j) {
  Partida& p = j->partida;
  jogada(j);
  if (j->cartasNaMesa <= 1) {
    j->pausaRodada = 0;
    return;
  }
  if (!afastaCartas(j, 0)) return;
  j->cartasNaMesa = 0;
  p.resultado[0] = verificaRodada(&p);
  p.rodada = 1;
  if (p.resultado[0] != RESULTADO_EMPATE) p.vez = p.resultado[0];
}

void segundaRodada(Jogo* j) {
  Partida& p = j->partida;
  if (p.resultado[0] == RESULTADO_EMPATE) {
    jogada(j);
    if (j->cartasNaMesa <= 1) {
      j->pausaRodada = 0;
      return;
    }
    p.resultado[1] = verificaRodada(&p);
    if (p.resultado[1] != RESULTADO_EMPATE) {
      reiniciaMao(j);
      return;
    }
    if (!afastaCartas(j, 1)) return;
    p.rodada = 2;
    j->cartasNaMesa = 0;
    j->contador = 0;
    return;
  }
  if (j->cartasNaMesa <= 1) {
    j->pausaRodada = 0;
    jogada(j);
    return;
  }
  p.resultado[1] = verificaRodada(&p);
  if (p.resultado[1] == p.resultado[0] || p.resultado[1] == RESULTADO_EMPATE) {
    reiniciaMao(j);
    return;
  }
  if (!afastaCartas(j, 1)) return;
  j->cartasNaMesa = 0;
  p.vez = p.resultado[1];
  p.rodada = 2;
}

// The third trick's cards stay on the table while the result is shown.
void terceiraRodada(Jogo* j) {
  Partida& p = j->partida;
  jogada(j);
  if (j->cartasNaMesa > 1) {
    p.resultado[2] = verificaRodada(&p);
    reiniciaMao(j);
  }
}

}  // namespace

void passoRodadas(Jogo* j) {
  const Partida& p = j->partida;
  // Points are even, so "at most 9" means no side at 10; a hand of 10 waits for its decision.
  const bool primeiraLiberada = (p.pontos[0] <= 9 && p.pontos[1] <= 9) || p.maoDe10 > MAO10_INDEFINIDA;
  if (p.resultado[0] == RESULTADO_PENDENTE && primeiraLiberada)
    primeiraRodada(j);
  else if (p.rodada == 1)
    segundaRodada(j);
  else if (p.rodada == 2)
    terceiraRodada(j);
}

void passoMaoDe10(Jogo* j) {
  Partida& p = j->partida;
  if (p.resultado[0] != RESULTADO_PENDENTE || (p.pontos[0] != 10 && p.pontos[1] != 10) ||
      p.maoDe10 != MAO10_INDEFINIDA)
    return;
  const int branco = makecol(255, 255, 255);
  if (pausa(&p.contadorPausa, AVISO_MAO_DE_10) == 0) {
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 280);
    textprintf_ex(buffer, calibri, 370, 300, branco, -1, "Esta na mao de 10");
    return;
  }
  if (p.pontos[0] == 10 && p.pontos[1] == 10) {
    p.maoDe10 = MAO10_AMBOS;
    return;
  }
  if (p.pontos[0] == 10) {
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 280);
    textprintf_ex(buffer, calibri, 370, 300, branco, -1, "Deseja jogar?");
    // The answers act on a press that began on them, with no press edge. Outlined: their hovered
    // green is a mid tone, like the panel under it.
    const int realce = corMesaMais(20, 20, 20);
    if (botaoContornado(font, "SIM", 400, 348, realce, {380, 330, 449, 359})) {
      p.maoDe10 = MAO10_JOGADOR_JOGA;
      p.contadorPausa = 0;
    }
    if (botaoContornado(font, "NAO", 500, 348, realce, {470, 330, 539, 359})) {
      p.jogadorCorreu = 1;
      j->fimDeMao = 1;
      p.contadorPausa = 0;
    }
    return;
  }
  decisaoComputador(&j->computador, &p, j->cartasNaMesa, j->semente, buffer, &j->config);
  if (p.maoDe10 == MAO10_COMPUTADOR_CORRE) {
    // The notice's counter stays at 30, so the end of the hand shows "Correu" for 30 passes.
    p.computadorCorreu = 1;
    j->fimDeMao = 1;
  } else {
    p.contadorPausa = 0;
  }
}
