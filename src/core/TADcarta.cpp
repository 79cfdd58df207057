#include "TADcarta.h"

#include <cctype>
#include <cstdlib>

#include "plataforma.h"

namespace {

struct LinhaValor {
  char valor;
  int forca[4];    // by suit 1..4; the four manilhas break the rank's strength
  int baseImagem;  // first face of the rank in cartas.dat
};

// Suit 1 clubs, 2 hearts, 3 spades, 4 diamonds: the manilhas are the 4 of clubs (14), the 7 of
// hearts (13), the A of spades (12) and the 7 of diamonds (11).
constexpr LinhaValor kValores[] = {
    {'4', {14, 1, 1, 1}, 8},  {'5', {2, 2, 2, 2}, 12},   {'6', {3, 3, 3, 3}, 16},
    {'7', {4, 13, 4, 11}, 20}, {'Q', {5, 5, 5, 5}, 37},  {'J', {6, 6, 6, 6}, 29},
    {'K', {7, 7, 7, 7}, 33},  {'A', {8, 8, 12, 8}, 24},  {'2', {9, 9, 9, 9}, 0},
    {'3', {10, 10, 10, 10}, 4},
};

// Column of a suit inside its rank's group of four faces: suits 2, 3, 4, 1.
constexpr int kColunaNaipe[5] = {-1, 3, 0, 1, 2};

const LinhaValor* procura(int naipe, char valor) {
  if (naipe < 1 || naipe > 4) return nullptr;
  const char v = static_cast<char>(std::toupper(static_cast<unsigned char>(valor)));
  for (const LinhaValor& linha : kValores)
    if (linha.valor == v) return &linha;
  return nullptr;
}

// One axis of moveCarta; returns 1 when it took a step.
int passoEixo(int* atual, int alvo, int passo, bool* encaixou) {
  *encaixou = false;
  if (*atual == alvo) return 0;
  const int d = std::abs(*atual - alvo);
  if (d > passo) {
    const int salto = (d / 100 + 1) * passo;  // far cards travel faster
    *atual += (*atual < alvo) ? salto : -salto;
    return 1;
  }
  *atual = alvo;
  *encaixou = true;
  return 0;
}

}  // namespace

int forcaDaCarta(int naipe, char valor) {
  const LinhaValor* l = procura(naipe, valor);
  return l ? l->forca[naipe - 1] : -1;
}

int imagemDaCarta(int naipe, char valor) {
  const LinhaValor* l = procura(naipe, valor);
  return l ? l->baseImagem + kColunaNaipe[naipe] : -1;
}

void criaCarta(Carta* carta, int naipe, char valor) {
  carta->som = plataforma.carregaSom("entregacarta.wav");
  carta->largura = LARGURA_CARTA;
  carta->altura = ALTURA_CARTA;
  carta->virada = 1;
  carta->x = PILHA_X;
  carta->y = PILHA_Y;
  if (const LinhaValor* l = procura(naipe, valor)) {
    carta->imagem = l->baseImagem + kColunaNaipe[naipe];
    carta->forca = l->forca[naipe - 1];
  }
}

void viraCarta(Carta* carta) { carta->virada = (carta->virada == 0) ? 1 : 0; }

int virada(Carta carta) { return carta.virada; }

int moveCarta(Carta* carta, int x, int y, int passo) {
  bool encaixouX = false, encaixouY = false;
  int moveu = passoEixo(&carta->x, x, passo, &encaixouX);
  moveu |= passoEixo(&carta->y, y, passo, &encaixouY);
  // Only the vertical snap sounds: a card that only slides sideways lands silently.
  if (encaixouY) plataforma.tocaAmostra(carta->som, 150, 128, 1100 + 100 * (passo % 5));
  return moveu ? 0 : 1;
}
