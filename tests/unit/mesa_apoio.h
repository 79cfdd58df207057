// Support of the match tests: a game standing in a match with the assets loaded, a scripted
// opponent in place of the computer's decisions, hands laid out as the deal leaves them, and
// passes run with the pointer where a test puts it.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "TADComputador.h"
#include "TADcarta.h"
#include "apoio.h"
#include "jogo.h"
#include "mesa.h"
#include "recursos.h"
#include "telas_apoio.h"

// The opponent as the tests script it. Every call is recorded with the number of cards that
// had landed in the trick; `acao` then acts on the records as the real opponent would.
struct Roteiro {
  std::vector<int> jogadas;
  std::function<void(Computador*, Partida*, int)> acao;
  static Roteiro* atual;
};
inline Roteiro* Roteiro::atual = nullptr;

inline void computadorRoteirizado(Computador* c, Partida* p, int jogadas, int, BITMAP*, Config*) {
  Roteiro::atual->jogadas.push_back(jogadas);
  if (Roteiro::atual->acao) Roteiro::atual->acao(c, p, jogadas);
}

// What both the placeholder and the real opponent do on their turn: mark a card of the hand
// for the table.
inline void jogaCarta(Computador* c, Partida* p, int slot) {
  p->movendo[3 + slot] = MOVIMENTO_PARA_MESA;
  c->jogou[p->rodada] = 1;
}
inline void jogaPrimeiraCarta(Computador* c, Partida* p, int) {
  if (p->rodada < 0 || c->jogou[p->rodada]) return;
  for (int s = 0; s < 3; s++)
    if (c->mao[s]) return jogaCarta(c, p, s);
}

// Hand slots after a deal: x of slot 0, 1, 2; the human's row and the computer's row.
constexpr int X_MAO[3] = {200, 320, 440};
constexpr int Y_MAO_JOGADOR = 450;
constexpr int Y_MAO_COMPUTADOR = 65;

class MesaTeste : public testing::Test {
 protected:
  void SetUp() override {
    carregaRecursosTeste();
    prepara();
  }
  // A fresh game standing in a match, as at the start of every test; tables of cases call it
  // again for each case.
  void prepara() {
    soltaEntrada(0, 0);
    gravador.sons.clear();
    gravador.esperas.clear();
    gravador.aoEsperar = nullptr;
    roteiro.jogadas.clear();
    t = 15;
    Roteiro::atual = &roteiro;
    roteiro.acao = jogaPrimeiraCarta;
    decisaoComputador = computadorRoteirizado;
    iniciaJogo(&j, 1000);
    j.etapa = ABERTURA_MENU;
    j.jogando = 1;
    j.contador = 100;
    configuraComputador(&j.computador, ADVERSARIO_VANTRILINHA, 3);
    std::strcpy(j.computador.nome, "Vantrilinha");
  }
  void TearDown() override {
    decisaoComputador = JogarIA;
    Roteiro::atual = nullptr;
    soltaEntrada(0, 0);
    t = 15;
  }

  // Lays out a dealt hand from fresh-deck positions: the human's face up in his row, the
  // computer's face down in its row, the first trick about to start with `vez` to lead.
  void daMao(const int humano[3], const int computador[3], int vez) {
    Partida& p = j.partida;
    j.baralho.embaralhado = 1;
    for (int s = 0; s < 3; s++) {
      Carta* minha = &j.baralho.cartas[humano[s]];
      minha->x = X_MAO[s];
      minha->y = Y_MAO_JOGADOR;
      minha->virada = 0;
      j.jogador.mao[s] = minha;
      Carta* dele = &j.baralho.cartas[computador[s]];
      dele->x = X_MAO[s];
      dele->y = Y_MAO_COMPUTADOR;
      dele->virada = 1;
      j.computador.mao[s] = dele;
    }
    p.rodada = 0;
    p.vez = p.quemComeca = vez;
    j.cartasNaMesa = 0;
  }
  // Gives each card of the deck its own recognisable landing sound.
  void marcaSons() {
    for (int k = 0; k < NUM_CARTAS; k++) j.baralho.cartas[k].som = reinterpret_cast<SAMPLE*>(0x1000 + k);
  }
  int posicao(const Carta* c) const { return static_cast<int>(c - j.baralho.cartas); }

  void passa(int n = 1) {
    for (int i = 0; i < n; i++) passo(&j);
  }
  // The pointer over hand slot `s` of the human with those buttons down, as the look at the top
  // of a pass sees them: a button that comes down here begins its press on that card.
  static void sobreMao(int s, int botoes) {
    mouse_x = X_MAO[s] + 45;
    mouse_y = Y_MAO_JOGADOR + 70;
    mouse_b = botoes;
    observaPressao();
  }
  // Sounds of a given frequency, in the order they were asked for.
  std::vector<SAMPLE*> sonsEm(int frequencia) const {
    std::vector<SAMPLE*> r;
    for (const SomTocado& s : gravador.sons)
      if (s.frequencia == frequencia) r.push_back(s.amostra);
    return r;
  }
  // Blocking waits other than the frame delay of the passes.
  std::vector<int> esperasLongas() const {
    std::vector<int> r;
    for (int ms : gravador.esperas)
      if (ms != t) r.push_back(ms);
    return r;
  }

  GravadorPlataforma gravador;
  Roteiro roteiro;
  Jogo j{};
};

// Whether any pixel of the rectangle has colour `cor`.
inline bool temCor(BITMAP* bmp, int x0, int y0, int x1, int y1, Cor cor) {
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (corEm(bmp, x, y) == cor) return true;
  return false;
}

// The opaque pixels of rows y0..y1 of `sprite` lie unchanged in `bmp` with the sprite at (x, y):
// a picture whose other rows carry texts drawn over it.
inline bool faixaDoSpriteEm(BITMAP* bmp, BITMAP* sprite, int x, int y, int y0, int y1) {
  const int mascara = bitmap_mask_color(sprite);
  int opacos = 0;
  for (int j = y0; j <= y1; j++)
    for (int i = 0; i < sprite->w; i++) {
      if (getpixel(sprite, i, j) == mascara) continue;
      opacos++;
      if (!(corEm(bmp, x + i, y + j) == corEm(sprite, i, j))) return false;
    }
  return opacos > 0;
}
// The message panel at (x, y), judged by its lowest rows, below every text drawn on it.
inline bool painelEm(BITMAP* bmp, int x, int y) {
  BITMAP* painel = imagem(IMG_PAINEL_MENSAGEM);
  return faixaDoSpriteEm(bmp, painel, x, y, painel->h - 12, painel->h - 1);
}
