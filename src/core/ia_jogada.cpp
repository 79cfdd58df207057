// The computer's move on its turn: which card to play, and the bets it calls on the way. The
// rules of each trick are numbered and run in order; a later rule may overwrite the card an
// earlier one chose. A call that still stands at the end keeps the card in hand until the human
// answers; the move then runs again from the start.
#include "ia_interno.h"

namespace {

struct Leitura {
  int sorte, somaForcas, forcaMaior, forcaMenor, forcaMeio;
  int indiceMaior, indiceMenor, indiceMeio;
  int ousadia, blefe, cautela, nivel;
  int res0;
  bool nivelPassa;

  explicit Leitura(const Ia* ia)
      : sorte(ia->sorte),
        somaForcas(ia->somaForcas),
        forcaMaior(ia->forcaMaior),
        forcaMenor(ia->forcaMenor),
        forcaMeio(ia->forcaMeio),
        indiceMaior(ia->indiceMaior),
        indiceMenor(ia->indiceMenor),
        indiceMeio(ia->indiceMeio),
        ousadia(ia->computador->ousadia),
        blefe(ia->computador->blefe),
        cautela(ia->computador->cautela),
        nivel(ia->computador->nivel),
        res0(ia->partida->resultado[0]),
        nivelPassa(passaNivel(ia)) {}
};

// Slot of the weakest held card that beats strength `forca`; of equal beaters the lower slot.
// -1 when none beats it.
int menorQueVence(const Ia* ia, int forca) {
  const Computador* c = ia->computador;
  int escolha = -1;
  for (int i = 0; i < 3; i++) {
    const Carta* carta = c->mao[i];
    if (carta && carta->forca > forca && (escolha == -1 || carta->forca < c->mao[escolha]->forca)) escolha = i;
  }
  return escolha;
}

void retiraTruco(Partida* p) {
  if (p->truco == PEDIDO_PELO_COMPUTADOR) p->truco = PEDIDO_NENHUM;
}

// The computer leads the first trick.
void abreAPrimeira(Ia* ia, const Leitura& v) {
  // 1: bluff on a poor hand
  if (v.somaForcas < v.blefe / 6 && v.sorte < v.blefe / 2 - 20) pedeTruco(ia);
  // 2: strong hand
  if (v.somaForcas > 22 && v.sorte < v.blefe / 2) pedeTruco(ia);
  // 3: the card, first match wins
  if (v.forcaMeio > 8 && v.sorte > 20)
    ia->escolha = v.indiceMeio;
  else if (v.forcaMaior > 9 && v.sorte < v.cautela)
    ia->escolha = v.indiceMaior;
  else if (v.forcaMeio + v.forcaMenor + 2 < v.forcaMaior && v.sorte < v.ousadia)
    ia->escolha = v.indiceMeio;
  else if (v.forcaMeio > 6)
    ia->escolha = v.indiceMeio;
  else if (v.ousadia < 50)
    ia->escolha = v.indiceMaior;
  else
    ia->escolha = v.indiceMeio;
  // 4: on the lower levels the strongest card goes first on the rest of the chance range
  if (v.sorte > 34 * v.nivel) ia->escolha = v.indiceMaior;
}

// The human led the first trick with h.
void respondeAPrimeira(Ia* ia, const Leitura& v, const Carta* h) {
  Computador* c = ia->computador;
  Partida* p = ia->partida;
  if (h->virada == 1) {
    // 1: a face-down card loses to anything
    ia->escolha = v.indiceMenor;
    if (v.forcaMaior > 9 && v.sorte < (v.cautela + v.ousadia - v.forcaMaior) / 2) pedeTruco(ia);
  } else if (h->forca > v.forcaMaior) {
    // 2: nothing beats it
    ia->escolha = v.indiceMenor;
    if (v.somaForcas > 22 && v.sorte < v.blefe / 2) pedeTruco(ia);
  } else {
    // 3
    if (h->forca == v.forcaMaior)
      ia->escolha = v.sorte < v.cautela ? v.indiceMaior : v.indiceMenor;
    else
      ia->escolha = menorQueVence(ia, h->forca);
    // Holding one of the two top manilhas.
    if (v.forcaMaior > 12 && v.nivel > 1) {
      // tie the trick with an equal card and bet on the manilha for the rest
      for (int i = 0; i < 3; i++)
        if (c->mao[i] && c->mao[i]->forca == h->forca) {
          pedeAposta(ia);
          ia->escolha = i;
        }
      // the middle card is a manilha too
      if (v.forcaMeio > 10) {
        if (v.sorte > v.cautela) retiraTruco(p);
        if (v.sorte < v.ousadia + 15) pedeSeis(ia);
        if (v.sorte < 20 * v.forcaMaior + v.ousadia / 5 - 180) pedeNove(ia);
        if (v.forcaMeio == 13 && v.sorte < v.blefe) ia->escolha = v.indiceMenor;
        if (40 < v.sorte && v.sorte < 60) ia->escolha = v.indiceMeio;
      }
    }
  }
}

// The computer plays first in the second trick: normally after winning the first; otherwise
// after the human, due to lead, called before his card landed and accepted our raise.
void abreASegunda(Ia* ia, const Leitura& v) {
  const Carta* j0 = ia->partida->mesaJogador[0];
  if (v.res0 == RESULTADO_COMPUTADOR) {
    // 1
    if (v.forcaMaior > 9 && v.nivelPassa) {
      if (v.sorte < v.ousadia + 40) pedeTruco(ia);
      if (v.sorte > v.cautela / 2) {
        pedeSeis(ia);
        if (v.sorte < 20 * v.forcaMaior + v.ousadia / 5 - 180) pedeNove(ia);
      }
    }
    // 2: two good cards; more careful when the human opened with a face-up card above a K
    if (v.forcaMenor > 7) {
      if (j0 && j0->forca > 6 && j0->virada == 0 && v.nivelPassa) {
        if (v.sorte < v.ousadia / 2) pedeApostaForte(ia);
      } else if (v.sorte < v.ousadia + 10) {
        pedeApostaForte(ia);
      }
    }
    // 3
    ia->escolha = v.sorte < v.cautela ? v.indiceMaior : v.indiceMenor;
  } else {
    // 1
    ia->escolha = v.indiceMaior;
    // 2
    if (v.sorte < v.blefe / 5 && v.forcaMenor <= 9) pedeApostaForte(ia);
    // 3
    if (v.res0 == RESULTADO_EMPATE && v.nivelPassa && v.cautela < 7 * v.forcaMaior + 7) pedeAposta2(ia);
  }
}

// The human led the second trick with h.
void respondeASegunda(Ia* ia, const Leitura& v, const Carta* h) {
  if (h->virada == 1) {
    // 1
    ia->escolha = v.indiceMenor;
    if (v.res0 == RESULTADO_EMPATE) pedeAposta2(ia);
  } else if (v.res0 == RESULTADO_EMPATE) {
    // 2: after a tie this trick decides the hand
    ia->escolha = v.indiceMaior;
    if (h->forca <= 10 && v.cautela < 7 * v.forcaMaior + 7) pedeApostaForte(ia);
  } else {
    // 3: no call
    ia->escolha = menorQueVence(ia, h->forca);
    if (ia->escolha == -1) ia->escolha = v.indiceMaior;
  }
}

// The third trick: the last card, and maybe a bet on it.
void jogaATerceira(Ia* ia, const Leitura& v, const Carta* h) {
  ia->escolha = v.indiceMaior;
  if (h) {
    if (h->forca < v.forcaMaior && v.nivel > 1) {
      // 1: ours wins
      if (v.sorte > 4) pedeTruco(ia);
      pedeSeis(ia);
      pedeNove(ia);
    } else if (h->forca == v.forcaMaior && v.res0 == RESULTADO_COMPUTADOR && v.nivel > 1) {
      // 2: a tie in the last trick goes to the first trick's winner
      if (v.sorte < 96) pedeTruco(ia);
      pedeSeis(ia);
      pedeNove(ia);
    }
    // 3: bluff with the weaker card, never against a manilha
    if (v.forcaMaior < h->forca && h->forca <= 10 &&
        (v.sorte < v.blefe / 2 - 5 * h->forca + 55 || (60 < v.sorte && v.sorte < 65)))
      pedeAposta(ia);
  } else if (v.nivel > 1) {
    // 1
    if (v.forcaMaior <= 10 && v.sorte < v.blefe / 5 + v.forcaMaior) pedeAposta2(ia);
    // 2: a manilha nothing seen can beat, or a guess
    if (v.forcaMaior > 10 && manilhaGarantida(ia, v.forcaMaior, VISTAS_12)) {
      if (v.forcaMaior == 11)
        pedeApostaPar(ia, VISTAS_12);
      else
        pedeAposta(ia);
    }
  }
  // the easiest level bets blindly now and then
  if (v.nivel == 1 && v.sorte < 30) pedeAposta(ia);
}

// Close to the jogo (at 8 points a TRUCO alone would end it) the computer mostly takes its TRUCO
// back, and on the full level always a SEIS or NOVE, which could win no more than the jogo.
void regrasDoPlacar(Ia* ia, const Leitura& v) {
  Partida* p = ia->partida;
  // 1
  if (p->pontos[LADO_COMPUTADOR] == 8 && v.sorte > v.ousadia / 2) retiraTruco(p);
  // 2
  if (p->pontos[LADO_COMPUTADOR] == 8 && v.nivel > 2) {
    if (p->seis == PEDIDO_PELO_COMPUTADOR) p->seis = PEDIDO_NENHUM;
    if (p->nove == PEDIDO_PELO_COMPUTADOR) p->nove = PEDIDO_NENHUM;
  }
}

bool chamadaDoComputador(const Partida* p) {
  return p->truco == PEDIDO_PELO_COMPUTADOR || p->seis == PEDIDO_PELO_COMPUTADOR || p->nove == PEDIDO_PELO_COMPUTADOR;
}

void poeCartaEmJogo(Ia* ia) {
  Computador* c = ia->computador;
  Partida* p = ia->partida;
  if (ia->escolha < 0 || ia->escolha > 2 || !c->mao[ia->escolha]) return;
  // No TRUCO in a hand of 10: it would lose the hand at once.
  if (p->pontos[LADO_JOGADOR] == 10 || p->pontos[LADO_COMPUTADOR] == 10) retiraTruco(p);
  if (!chamadaDoComputador(p) && p->vez == LADO_COMPUTADOR) {
    p->movendo[3 + ia->escolha] = MOVIMENTO_PARA_MESA;
    c->jogou[p->rodada] = 1;
  }
}

}  // namespace

void joga(Ia* ia) {
  const Partida* p = ia->partida;
  const int r = p->rodada;
  // Its card of this trick is already chosen, or there is nothing left to play or bet on.
  if (ia->computador->jogou[r] != 0 || ia->qtdCartas == 0) return;
  const Leitura v(ia);
  // The human's card of this trick, when it has landed.
  const Carta* h = ia->jogadas != 0 ? p->mesaJogador[r] : nullptr;
  if (r == 0) {
    if (h)
      respondeAPrimeira(ia, v, h);
    else
      abreAPrimeira(ia, v);
  } else if (r == 1) {
    if (h)
      respondeASegunda(ia, v, h);
    else
      abreASegunda(ia, v);
  } else {
    jogaATerceira(ia, v, h);
  }
  regrasDoPlacar(ia, v);
  poeCartaEmJogo(ia);
}
