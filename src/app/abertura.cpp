/*
 * Plays the opening one pass per call, on a stage and counters the caller keeps; the stages are
 * tested in order, so a change takes effect within the same pass.
 */
#include "abertura.h"

#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "tipos.h"

namespace {
void esticaVideo(int quadro) { esticaSprite(buffer, quadroVideo(quadro), 0, 0, larguraTela(), alturaTela()); }
}  // namespace

void videoAbertura(int* etapa, int* contador, int* contadorAnimacao) {
  if (teclaApertada(TECLA_ENTER) || botaoEsquerdo()) *etapa = ABERTURA_ANIMACAO;
  if (*etapa == ABERTURA_IMAGEM) {
    esticaVideo(VID_ABERTURA);
    // This function only tests and clears contador; its advance must come from outside.
    if (*contador > 49) {
      *etapa = ABERTURA_ESPERA;
      *contador = 0;
    }
  }
  if (*etapa == ABERTURA_ESPERA) {
    esticaVideo(VID_ABERTURA);
    if (*contador > 999) {
      *etapa = ABERTURA_ANIMACAO;
      *contadorAnimacao = 1;
      *contador = 0;
    }
  }
  if (*etapa == ABERTURA_ANIMACAO) {
    // Counting precedes drawing: 1 becomes 2 and shows frame 1, 41 becomes 42 and shows frame 21.
    if (*contadorAnimacao <= 41) {
      (*contadorAnimacao)++;
    } else {
      *etapa = ABERTURA_MENU;
      *contadorAnimacao = 0;
    }
    // Frames 1..20 show for two passes each, 21 for one.
    esticaVideo(*contadorAnimacao / 2);
  }
}
