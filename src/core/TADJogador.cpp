/*
 * Empties the hand slots, which the deal fills only while null.
 */
#include "TADJogador.h"

#include <cstring>

void criaJogador(Jogador* jogador) {
  for (Carta*& c : jogador->mao) c = nullptr;
  std::strcpy(jogador->nome, "Jogador");
}
