#include "menu.h"
#include "recursos.h"
// (work in progress)
void menu(int*, Config*, Partida*, int*, Torneio*, int, Computador*) {
  stretch_sprite(buffer, quadroVideo(VID_FUNDO_MENU), 0, 0, larguraTela(), alturaTela());
}
