/*
 * Each call draws the outcome of a finished hand into the back buffer, then either returns to wait
 * or closes the hand. The waiting state lives in the caller's Partida and fimDeMao, so it survives
 * between calls. Only a call that gets past the input check adds points and clears the table.
 */
#include "reinica.h"

#include <allegro.h>

#include "TADbaralho.h"
#include "partida.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

constexpr int ESPERA_AVISO = 60;   // passes before the restart prompt
constexpr int AVISO_PRONTO = 80;   // any value at or above ESPERA_AVISO: the prompt shows next call

// The red lines under the right-hand panel, outlined against the felt: who ran, and who gains
// how much.
void anuncia(const Partida* p) {
  // In an 800x600 window the lines start at x = 565, at y = 545 and 560.
  const int x = larguraTela() - 235, h = alturaTela();
  const int vermelho = makecol(255, 0, 0);
  const char* correu = nullptr;
  int ganhador = -1;
  if (p->jogadorCorreu == 1) {
    correu = "Voce correu.";
    ganhador = LADO_COMPUTADOR;
  } else if (p->computadorCorreu == 1) {
    correu = "O computador correu.";
    ganhador = LADO_JOGADOR;
  } else {
    // Asked only when nobody ran; a result that is neither side draws no line.
    ganhador = vencedorMao(p);
  }
  if (correu) escreveContornado(buffer, calibri, x, h - 55, vermelho, "%s", correu);
  if (ganhador == LADO_JOGADOR)
    escreveContornado(buffer, calibri, x, h - 40, vermelho, "Voce ganha %d pontos", p->valorMao);
  else if (ganhador == LADO_COMPUTADOR)
    escreveContornado(buffer, calibri, x, h - 40, vermelho, "Computador ganha %d pontos", p->valorMao);
}

}  // namespace

void reinica(Baralho* baralho, Jogador* jogador, Computador* computador, int*, int* cartasNaMesa, int* fimDeMao,
             Partida* partida) {
  const int branco = makecol(255, 255, 255);
  if (pausa(&partida->contadorPausa, ESPERA_AVISO) == 1) {
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 270);
    textprintf_ex(buffer, calibri, 350, 290, branco, -1, "Aperte ENTER para reiniciar");
    textprintf_ex(buffer, calibri, 350, 315, branco, -1, "ou clique com o BOTAO DIREITO ");
  } else if (partida->computadorCorreu == 1) {
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 270);
    textprintf_ex(buffer, calibri, 370, 300, branco, -1, "Correu");
  } else {
    // Without a computer's run there is no wait: the counter jumps straight to 80, past the 60
    // needed.
    partida->contadorPausa = AVISO_PRONTO;
  }
  anuncia(partida);

  // Tested whatever the pause says, so ENTER also works before the prompt shows.
  if (!teclaApertada(TECLA_ENTER) && !botaoDireito() && partida->novaPartida != 1) {
    if (*fimDeMao == 0) *fimDeMao = 1;
    return;
  }
  reagrupa(baralho);
  partida->contadorPausa = 0;
  partida->novaPartida = 0;
  // Side and valorMao are read before limpaMao receives the same partida to clear.
  const int lado = ladoQuePontua(partida);
  if (lado == LADO_JOGADOR || lado == LADO_COMPUTADOR) partida->pontos[lado] += partida->valorMao;
  limpaMao(partida, jogador, computador, baralho, cartasNaMesa);
  *fimDeMao = 0;
}
