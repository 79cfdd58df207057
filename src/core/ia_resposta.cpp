// The computer's answers to the human's TRUCO, SEIS and NOVE. Each answer is a list of numbered
// rules tested in order; a rule only ever accepts or raises, never undoes what another did, so
// the call is accepted when any rule accepts and left pending (the computer runs) when none
// does.
//
// A rule that weighs a card which is not where the rule expects it (an empty table slot) does
// not act. With the hand empty the strongest and weakest card count as strength 0.
#include "ia_interno.h"
#include "plataforma.h"

namespace {

// The values every rule reads, under short names.
struct Leitura {
  int sorte, jogadas, qtdCartas, somaForcas, forcaMaior, forcaMenor, forcaMeio;
  int ousadia, blefe, cautela, nivel;
  int r;        // current trick
  int pedidos;  // the human's TRUCO calls in this trick position, over many hands
  int res0;     // result of the first trick

  explicit Leitura(const Ia* ia)
      : sorte(ia->sorte),
        jogadas(ia->jogadas),
        qtdCartas(ia->qtdCartas),
        somaForcas(ia->somaForcas),
        forcaMaior(ia->forcaMaior),
        forcaMenor(ia->forcaMenor),
        forcaMeio(ia->forcaMeio),
        ousadia(ia->computador->ousadia),
        blefe(ia->computador->blefe),
        cautela(ia->computador->cautela),
        nivel(ia->computador->nivel),
        r(ia->partida->rodada),
        pedidos(ia->partida->trucosPedidos[ia->partida->rodada]),
        res0(ia->partida->resultado[0]) {}
};

void aceitaTruco(Ia* ia) { ia->partida->truco = PEDIDO_ACEITO_PELO_COMPUTADOR; }

// Raising the TRUCO answer always goes with accepting it; SEIS is then the computer's call.
void aumentaParaSeis(Ia* ia) {
  if (ia->partida->seis == PEDIDO_NENHUM) ia->partida->seis = PEDIDO_PELO_COMPUTADOR;
}

// The manilha rules: for K = 14, 13, 12, 11, a card of strength K that manilhaGarantida backs is
// accepted and raised. Two strengths are given where either of two cards may be the manilha.
void regrasDaManilha(Ia* ia, int forca, int outraForca, ConjuntoVisto vistas) {
  for (int k = 14; k >= 11; k--)
    if ((forca == k || outraForca == k) && manilhaGarantida(ia, k, vistas)) aceitaEAumenta(ia);
}
void regrasDaManilha(Ia* ia, int forca, ConjuntoVisto vistas) { regrasDaManilha(ia, forca, 0, vistas); }

// First trick, its result still open. h is the human's card of the trick, c the computer's.
void trucoNaPrimeira(Ia* ia, const Leitura& v) {
  const Partida* p = ia->partida;
  const Carta* h = p->mesaJogador[0];
  const Carta* c = p->mesaComputador[0];
  const int pedidos0 = p->trucosPedidos[0];

  // The human's card is down, ours is not.
  if (v.jogadas == 1 && v.qtdCartas == 3 && h) {
    // 2: nothing of ours beats it; a rich hand may still try
    if (v.forcaMaior < h->forca && v.sorte < v.ousadia / 2 + 2 * v.somaForcas) aceitaTruco(ia);
    // 3: we can at least tie it; against a human who keeps calling here, always
    if (v.forcaMaior >= h->forca) {
      if (pedidos0 >= 2)
        aceitaTruco(ia);
      else if (v.sorte < v.ousadia + 15)
        aceitaTruco(ia);
    }
  }
  // 4: no card down yet
  if (v.jogadas == 0 && v.qtdCartas == 3 && v.forcaMaior > 6 && v.somaForcas > 12 &&
      v.sorte < v.ousadia / 5 + v.somaForcas + 20 * pedidos0 + 15)
    aceitaTruco(ia);
  // Our card is down, the human's is not.
  if (v.jogadas == 1 && v.qtdCartas == 2 && c) {
    const int fc = c->forca;
    // 5: neither our card down nor our best held card is a 3 or a manilha
    if (fc <= 9 && v.forcaMaior <= 9 && (fc > 5 || v.forcaMaior > 5) && v.sorte < 20 * pedidos0 && v.somaForcas > 12)
      aceitaTruco(ia);
    // 6: a 3 or a manilha down or held, and both held cards at least a 3
    if ((fc >= 10 || v.forcaMaior >= 10) && v.forcaMenor >= 10) {
      aceitaTruco(ia);
      if (v.sorte < v.ousadia) aumentaParaSeis(ia);
    }
    // 7: a 3 or a manilha down or held, the weaker held card below a 3
    if ((fc >= 10 || v.forcaMaior >= 10) && v.forcaMenor <= 9) aceitaTruco(ia);
  }
}

// Second trick after the human took the first.
void trucoNaSegundaPerdida(Ia* ia, const Leitura& v) {
  if (v.jogadas == 0) {
    // 8
    if (v.forcaMaior >= 10 && v.somaForcas >= 15 && v.sorte < v.ousadia + 10) aceitaTruco(ia);
    // 9
    if (v.forcaMaior >= 10 && v.somaForcas <= 14 && v.sorte < 30 * v.pedidos && v.somaForcas == 14) aceitaTruco(ia);
    // 10: both top manilhas in hand
    if (v.forcaMaior >= 10 && v.forcaMenor >= 13) {
      aceitaTruco(ia);
      aumentaParaSeis(ia);
    }
    // 11
    if (v.forcaMaior <= 9 && v.somaForcas > 9 && v.sorte < v.ousadia / 5 + v.pedidos) aceitaTruco(ia);
  }
  // 12: the human's card is down: the computer ponders it for three seconds and decides nothing
  if (v.jogadas == 1) seguraOJogo(3000);
}

// Second trick after the computer took the first (it leads the second).
void trucoNaSegundaGanha(Ia* ia, const Leitura& v) {
  const Carta* c = ia->partida->mesaComputador[1];
  if (v.qtdCartas == 1 && v.jogadas == 1) {
    // Our second card is down and one card is left in hand.
    if (c) {
      const int fc = c->forca;
      if (fc >= 11) {
        // 13: either of our two cards may be the manilha
        regrasDaManilha(ia, v.forcaMaior, fc, VISTAS_J1);
        // 14
        if (v.sorte < 20 * fc + v.ousadia / 4 + 5 * v.somaForcas - 200) aceitaTruco(ia);
      }
      if (fc >= 8 && fc <= 10) {
        // 15
        regrasDaManilha(ia, v.forcaMaior, VISTAS_J1);
        // 16
        if (v.sorte < 10 * v.pedidos + v.ousadia) {
          aceitaTruco(ia);
          if (v.sorte < 10 * v.somaForcas && v.sorte > v.cautela) aumentaParaSeis(ia);
        }
      }
      if (fc <= 7) {
        // 17
        regrasDaManilha(ia, v.forcaMaior, VISTAS_J1);
        // 18
        if (v.somaForcas > 5 && v.sorte < 15 * v.pedidos) aceitaTruco(ia);
      }
    }
  } else {
    // 19
    regrasDaManilha(ia, v.forcaMaior, VISTAS_J1);
    // 20
    if (v.somaForcas > 10 && v.sorte < v.ousadia + 10) aceitaTruco(ia);
    // 21
    if (v.sorte < 15 * v.pedidos + 10 && v.somaForcas > 9) aceitaTruco(ia);
  }
  // 22: with the first trick ours, the top manilha in hand cannot lose the hand
  if (v.forcaMaior == 14) aceitaEAumenta(ia);
}

// Second trick after a tied first one, its result still open.
void trucoNaSegundaEmpatada(Ia* ia, const Leitura& v) {
  const Carta* h = ia->partida->mesaJogador[1];
  const Carta* c = ia->partida->mesaComputador[1];
  // 23: the human's card is down, ours is not
  if (v.jogadas == 1 && v.qtdCartas == 2 && h) {
    if (h->forca < v.forcaMaior) aceitaEAumenta(ia);
    if (v.forcaMaior <= h->forca && h->forca <= 10 && 2 * h->forca + v.sorte < v.blefe && v.sorte > 20 * v.pedidos)
      aceitaTruco(ia);
  }
  // 24: no card down yet
  if (v.jogadas == 0 && v.qtdCartas == 2) {
    if (v.forcaMaior > 8 && v.sorte < v.ousadia) aceitaTruco(ia);
    if (v.sorte < 20 * v.pedidos && v.forcaMaior > 5) {
      aceitaTruco(ia);
      if (v.sorte < v.ousadia && v.sorte < v.blefe && v.sorte > v.cautela) aumentaParaSeis(ia);
    }
  }
  // 25: our card is down, the human's is not
  if (v.jogadas == 1 && v.qtdCartas == 1 && c) {
    regrasDaManilha(ia, c->forca, VISTAS_J1);
    if (c->forca > 2 && v.sorte < v.blefe / 4 + v.ousadia / 4 + 5 * (c->forca - 4) * v.pedidos) aceitaTruco(ia);
  }
}

// Third trick.
void trucoNaTerceira(Ia* ia, const Leitura& v) {
  const Carta* h = ia->partida->mesaJogador[2];
  const Carta* c = ia->partida->mesaComputador[2];
  if (v.qtdCartas == 1) {
    // Our last card is still in hand.
    if (v.jogadas == 0) {
      // 26
      regrasDaManilha(ia, v.forcaMaior, VISTAS_12);
      if (v.somaForcas > 3 && v.sorte < 20 * v.pedidos + v.ousadia / 6 + 20) aceitaTruco(ia);
      if (v.forcaMaior > 9 && v.sorte < v.ousadia) aceitaTruco(ia);
    } else if (h) {
      // 27: our card wins; a tie in the last trick goes to the first trick's winner
      if (h->forca < v.forcaMaior || (h->forca == v.forcaMaior && v.res0 == RESULTADO_COMPUTADOR)) {
        aceitaEAumenta(ia);
      } else if (h->forca <= 10 && v.sorte < v.blefe - 20) {
        // 28: a lost hand bluffed on, unless the human's card is a manilha
        aceitaTruco(ia);
        aumentaParaSeis(ia);
      }
    }
  } else if (v.qtdCartas == 0 && c) {
    // Our last card is down.
    // 29
    regrasDaManilha(ia, c->forca, VISTAS_12);
    // 30
    if (c->forca > 3 && v.sorte < v.ousadia / 2 + c->forca - 4) aceitaTruco(ia);
  }
}

void aceitaSeis(Ia* ia) { ia->partida->seis = PEDIDO_ACEITO_PELO_COMPUTADOR; }

// Raising SEIS to NOVE is held back from 4 points on: the SEIS alone then brings the computer to
// 12.
void aceitaSeisEAumenta(Ia* ia) {
  Partida* p = ia->partida;
  aceitaSeis(ia);
  if (p->nove == PEDIDO_NENHUM && p->pontos[LADO_COMPUTADOR] <= 3) p->nove = PEDIDO_PELO_COMPUTADOR;
}

void aceitaNove(Ia* ia) { ia->partida->nove = PEDIDO_ACEITO_PELO_COMPUTADOR; }

// One of the two top manilhas (13 or 14) among the first trick's cards.
bool manilhaAltaVista1(const Partida* p) { return contaVistasAcima(p, VISTAS_1, 12) > 0; }
// One of the three top manilhas (12, 13 or 14) among the first two tricks' cards.
bool manilhaAltaVista12(const Partida* p) { return contaVistasAcima(p, VISTAS_12, 11) > 0; }

void seisNaPrimeira(Ia* ia, const Leitura& v) {
  const Carta* h = ia->partida->mesaJogador[0];
  const int pedidos0 = ia->partida->trucosPedidos[0];
  // 1
  if (v.somaForcas > 18 && v.ousadia > 100 - 25 * pedidos0) aceitaSeis(ia);
  // 2: two manilhas
  if (v.forcaMeio > 10) aceitaSeis(ia);
  // 3
  if (v.jogadas == 0 && v.forcaMaior > 9 && v.forcaMeio > 7 && v.sorte > v.cautela - 15) aceitaSeis(ia);
  // 4
  if (v.jogadas == 0 && v.sorte < v.blefe / 4) aceitaSeisEAumenta(ia);
  // 5 and 6: the human's card is down, ours is not
  if (v.jogadas != 0 && v.qtdCartas == 3) {
    if (h && h->forca < v.forcaMaior && v.forcaMeio > 7) aceitaSeis(ia);
    if (v.forcaMaior > 10 && v.forcaMeio > 7 && v.sorte < v.ousadia) aceitaSeis(ia);
  }
  // 7 and 8: our card is down
  if (v.jogadas != 0 && v.qtdCartas != 3) {
    if (v.forcaMaior > 8 && v.somaForcas > 15 && v.sorte < v.ousadia + 10) aceitaSeis(ia);
    if (v.somaForcas > 10 && v.sorte < v.ousadia / 4 + 10 * pedidos0) aceitaSeis(ia);
  }
}

void seisNaSegunda(Ia* ia, const Leitura& v) {
  const Partida* p = ia->partida;
  const Carta* h = p->mesaJogador[1];
  const Carta* c = p->mesaComputador[1];
  if (v.res0 == RESULTADO_COMPUTADOR) {
    // 9: our card of this trick, down or still on its way there
    const Carta* escolhida = cartaDoComputadorNaRodada(ia, 1);
    if (escolhida && escolhida->forca > 9 && v.sorte < 30 * escolhida->forca + v.ousadia - 300) {
      aceitaSeis(ia);
      // with the 14 or the 13 down after winning the first trick the hand is ours whatever the score
      if (escolhida->forca > 12 && ia->partida->nove == PEDIDO_NENHUM) ia->partida->nove = PEDIDO_PELO_COMPUTADOR;
    }
    // 10
    if (v.forcaMaior == 14) aceitaSeisEAumenta(ia);
    // 11
    if (v.forcaMaior == 13) aceitaSeis(ia);
    // 12
    if (v.forcaMaior > 11 && (manilhaAltaVista1(p) || v.sorte < v.ousadia - 50)) aceitaSeisEAumenta(ia);
  }
  if (v.res0 == RESULTADO_JOGADOR) {
    const bool naoPerde = v.jogadas == 0 || (v.jogadas == 1 && h && h->forca < v.forcaMaior);
    // 13
    if (v.forcaMaior > 9 && v.somaForcas > 16 && v.sorte < v.ousadia && naoPerde) aceitaSeis(ia);
    // 14
    if (v.forcaMaior > 7 && v.somaForcas > 14 && v.ousadia > 100 - 25 * v.pedidos && naoPerde) aceitaSeis(ia);
  }
  if (v.res0 == RESULTADO_EMPATE) {
    if (v.jogadas == 0) {
      // 15
      if (v.forcaMaior > 11 && (manilhaAltaVista1(p) || v.sorte < v.ousadia - 50)) aceitaSeisEAumenta(ia);
      // 16
      if (v.forcaMaior > 9 && v.sorte < v.ousadia + 10) aceitaSeis(ia);
      // 17
      if (v.forcaMaior < 10 && v.ousadia > 100 - 20 * v.pedidos) aceitaSeis(ia);
    }
    if (v.jogadas == 1 && v.qtdCartas == 2 && h) {
      // 18: the human's card beats ours
      if (h->forca > v.forcaMaior) {
        if (h->forca <= 10 && v.sorte < v.blefe / 2) aceitaSeis(ia);
      }
      // 19
      if (h->forca <= v.forcaMaior) {
        aceitaSeis(ia);
        if (v.sorte < v.ousadia - 20) aceitaSeisEAumenta(ia);
      }
    }
    if (v.jogadas == 1 && v.qtdCartas == 1 && c) {
      // 20
      if (c->forca <= 10 && (manilhaAltaVista1(p) || v.sorte < v.ousadia - 50)) aceitaSeisEAumenta(ia);
      // 21
      if (v.sorte < (3 * c->forca + v.blefe / 2) / 3) aceitaSeis(ia);
    }
  }
}

void seisNaTerceira(Ia* ia, const Leitura& v) {
  const Partida* p = ia->partida;
  const Carta* h = p->mesaJogador[2];
  const Carta* c = p->mesaComputador[2];
  const int pedidos2 = p->trucosPedidos[2];
  if (v.jogadas == 0) {
    // 22
    if (v.forcaMaior > 4 && v.sorte < 3 * v.forcaMaior + v.ousadia / 4 + (30 * pedidos2) / 4) aceitaSeis(ia);
    // 23
    if (v.forcaMaior > 10 && v.sorte / 2 < 25 * v.forcaMaior - 250) aceitaSeis(ia);
  }
  // 24: the human's card is down and ours wins it (a tie goes to the first trick's winner)
  if (v.jogadas == 1 && v.qtdCartas == 1 && h &&
      (h->forca < v.forcaMaior || (h->forca == v.forcaMaior && v.res0 == RESULTADO_COMPUTADOR)))
    aceitaSeisEAumenta(ia);
  // 25: our manilha is down
  if (v.jogadas == 1 && v.qtdCartas == 0 && c && c->forca > 10 && (manilhaAltaVista12(p) || v.sorte < v.ousadia - 50))
    aceitaSeisEAumenta(ia);
}

}  // namespace

void respondeTruco(Ia* ia) {
  const Leitura v(ia);
  const Partida* p = ia->partida;
  // 1: the easiest level takes half the calls blind, and raises some of them
  if (v.nivel == 1 && v.sorte < 50) {
    aceitaTruco(ia);
    if (v.sorte % 2 == 0 && v.sorte < 30) aumentaParaSeis(ia);
  }
  if (!passaNivel(ia)) return;
  if (v.r == 0 && v.res0 == RESULTADO_PENDENTE) {
    trucoNaPrimeira(ia, v);
  } else if (v.r == 1) {
    if (v.res0 == RESULTADO_JOGADOR) trucoNaSegundaPerdida(ia, v);
    if (v.res0 == RESULTADO_COMPUTADOR) trucoNaSegundaGanha(ia, v);
    if (v.res0 == RESULTADO_EMPATE && p->resultado[1] == RESULTADO_PENDENTE) trucoNaSegundaEmpatada(ia, v);
  } else if (v.r == 2) {
    trucoNaTerceira(ia, v);
  }
}

void respondeSeis(Ia* ia) {
  const Leitura v(ia);
  // With the human at 8, running hands over 4 points and the jogo: accepting costs nothing more.
  if (ia->partida->pontos[LADO_JOGADOR] == 8) aceitaSeis(ia);
  if (v.r == 0) seisNaPrimeira(ia, v);
  if (v.r == 1) seisNaSegunda(ia, v);
  if (v.r == 2) seisNaTerceira(ia, v);
}

void respondeNove(Ia* ia) {
  const Leitura v(ia);
  const Partida* p = ia->partida;
  const Carta* h = p->mesaJogador[v.r];
  const Carta* c = p->mesaComputador[v.r];
  // 1
  if (p->pontos[LADO_JOGADOR] > 2) aceitaNove(ia);
  // 2
  if (v.r == 0 && (v.somaForcas > 22 || v.sorte < v.ousadia / 2)) aceitaNove(ia);
  // 3: our card of the trick is looked at only when the hand alone does not decide
  if (v.r == 1 && v.res0 == RESULTADO_COMPUTADOR) {
    if (v.forcaMaior > 10) {
      aceitaNove(ia);
    } else {
      const Carta* escolhida = cartaDoComputadorNaRodada(ia, 1);
      if (escolhida && escolhida->forca > 9) aceitaNove(ia);
    }
  }
  // 4
  if (v.r == 2 && v.qtdCartas == 1 && v.jogadas == 1 && h && h->forca < v.forcaMaior) aceitaNove(ia);
  // 5
  if (v.jogadas == 0) aceitaNove(ia);
  // 6: the human's card is down and ours can at least tie it
  if (v.jogadas == 1 && v.qtdCartas == 3 - v.r && h && h->forca <= v.forcaMaior) aceitaNove(ia);
  // 7: our card is down
  if (v.jogadas == 1 && v.qtdCartas < 3 - v.r &&
      ((c && c->forca > 10 && v.somaForcas / (v.r + 1) > 2) || v.somaForcas / (v.r + 1) > 5))
    aceitaNove(ia);
}
