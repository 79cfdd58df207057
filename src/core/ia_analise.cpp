// What the computer knows before it decides anything: its hand weighed up, the difficulty gate,
// the manilhas it has seen, the bets it may call, and its hand of 10.
#include "ia_interno.h"

namespace {

bool seguraCarta(const Computador* c, int slot) { return slot >= 0 && slot < 3 && c->mao[slot] != nullptr; }

// A table card remembered by a seen set: the row (human or computer) and the trick.
struct CartaVista {
  bool doHumano;
  int rodada;
};
struct Conjunto {
  int tamanho;
  CartaVista cartas[4];
};
// Indexed by ConjuntoVisto.
constexpr Conjunto kConjuntos[3] = {
    {1, {{true, 0}}},                                     // VISTAS_J1
    {2, {{true, 0}, {false, 0}}},                         // VISTAS_1
    {4, {{true, 0}, {true, 1}, {false, 0}, {false, 1}}},  // VISTAS_12
};

}  // namespace

void analisaMao(Ia* ia, Computador* c, Partida* p, int jogadas, int semente) {
  *ia = Ia{};
  ia->computador = c;
  ia->partida = p;
  ia->sorte = semente % 100;
  ia->jogadas = jogadas;
  ia->indiceMaior = -1;
  ia->indiceMenor = -1;
  ia->escolha = -1;

  // Both ties go to the later slot, so two equal cards alone (or three) put maior and menor on
  // the same slot.
  for (int i = 0; i < 3; i++) {
    const Carta* carta = c->mao[i];
    if (!carta) continue;
    ia->somaForcas += carta->forca;
    ia->qtdCartas++;
    if (ia->indiceMaior == -1 || c->mao[ia->indiceMaior]->forca <= carta->forca) ia->indiceMaior = i;
    if (ia->indiceMenor == -1 || c->mao[ia->indiceMenor]->forca >= carta->forca) ia->indiceMenor = i;
  }
  if (ia->qtdCartas > 0) {
    ia->forcaMaior = c->mao[ia->indiceMaior]->forca;
    ia->forcaMenor = c->mao[ia->indiceMenor]->forca;
  }
  if (ia->qtdCartas == 3) ia->forcaMeio = ia->somaForcas - ia->forcaMaior - ia->forcaMenor;

  // The middle card is the slot that is neither maior nor menor. With three cards of one
  // strength maior and menor are both slot 2 and the sum names no slot; every card is then as
  // good as the middle one, and the middle is taken to be the first held slot that is neither of
  // the two (slot 0). The same fallback keeps the index on a held card in a smaller hand, where
  // only the opening trick would ever ask for it.
  ia->indiceMeio = 3 - ia->indiceMaior - ia->indiceMenor;
  if (!seguraCarta(c, ia->indiceMeio)) {
    ia->indiceMeio = ia->indiceMaior;
    for (int i = 0; i < 3; i++)
      if (seguraCarta(c, i) && i != ia->indiceMaior && i != ia->indiceMenor) {
        ia->indiceMeio = i;
        break;
      }
  }
}

// Written as the game states it: sorte - 34 < 34 x nivel - 34, i.e. sorte < 34 x nivel. Level 3
// always passes, level 2 on two thirds of the range, level 1 on one third.
bool passaNivel(const Ia* ia) { return ia->sorte - 34 < 34 * ia->computador->nivel - 34; }

int contaVistasAcima(const Partida* p, ConjuntoVisto conjunto, int forca) {
  const Conjunto& s = kConjuntos[conjunto];
  int n = 0;
  for (int i = 0; i < s.tamanho; i++) {
    const CartaVista& v = s.cartas[i];
    const Carta* carta = v.doHumano ? p->mesaJogador[v.rodada] : p->mesaComputador[v.rodada];
    if (carta && carta->forca > forca) n++;
  }
  return n;
}

// There is one card of each manilha strength, so "every stronger manilha seen" is a count of
// 14 - k. Without that proof the computer may still bet on its card by daring; the weaker the
// manilha the more daring that takes.
bool manilhaGarantida(const Ia* ia, int k, ConjuntoVisto conjunto) {
  const int ousadia = ia->computador->ousadia;
  const int vistas = contaVistasAcima(ia->partida, conjunto, k);
  switch (k) {
    case 14:
      return true;  // nothing beats it
    case 13:
      return vistas == 1 || ia->sorte < ousadia + 10;  // the 14 seen
    case 12:
      return vistas == 2 || ia->sorte < ousadia;  // 14 and 13 seen
    case 11:
      return vistas == 3 || ia->sorte < ousadia - 15;  // 14, 13 and 12 seen
    default:
      return false;
  }
}

void aceitaEAumenta(Ia* ia) {
  Partida* p = ia->partida;
  p->truco = PEDIDO_ACEITO_PELO_COMPUTADOR;
  if (p->seis == PEDIDO_NENHUM) p->seis = PEDIDO_PELO_COMPUTADOR;
}

// The bets alternate between the sides: SEIS is the computer's to call after it accepted the
// human's TRUCO, NOVE after the human accepted the computer's TRUCO and the computer accepted the
// human's SEIS. Each call makes the later steps fail, so one pedeAposta makes at most one call.
void pedeTruco(Ia* ia) {
  Partida* p = ia->partida;
  if (p->truco == PEDIDO_NENHUM) p->truco = PEDIDO_PELO_COMPUTADOR;
}

void pedeSeis(Ia* ia) {
  Partida* p = ia->partida;
  if (p->truco == PEDIDO_ACEITO_PELO_COMPUTADOR && p->seis == PEDIDO_NENHUM) p->seis = PEDIDO_PELO_COMPUTADOR;
}

void pedeNove(Ia* ia) {
  Partida* p = ia->partida;
  if (p->truco == PEDIDO_ACEITO_PELO_JOGADOR && p->seis == PEDIDO_ACEITO_PELO_COMPUTADOR && p->nove == PEDIDO_NENHUM)
    p->nove = PEDIDO_PELO_COMPUTADOR;
}

void pedeAposta(Ia* ia) {
  pedeTruco(ia);
  pedeSeis(ia);
  pedeNove(ia);
}

void pedeAposta2(Ia* ia) {
  pedeTruco(ia);
  pedeSeis(ia);
}

// NOVE on the weakest manilha only every other chance number (by the character's parity), unless
// the three stronger manilhas have all been seen.
void pedeApostaPar(Ia* ia, ConjuntoVisto conjunto) {
  pedeTruco(ia);
  pedeSeis(ia);
  if (ia->sorte % 2 == ia->computador->ousadia % 2 || contaVistasAcima(ia->partida, conjunto, 11) == 3) pedeNove(ia);
}

// NOVE only as far as the strongest card backs it: below a 10 never, with a manilha mostly.
void pedeApostaForte(Ia* ia) {
  pedeTruco(ia);
  pedeSeis(ia);
  if (ia->sorte < 20 * ia->forcaMaior + ia->computador->ousadia / 5 - 180) pedeNove(ia);
}

// Refusing gives the human 2 points; a played hand of 10 is worth 4. With the human far behind
// only a good hand is played; with the human close (8 points) a top card of 9 or more backed by
// a middle card of 6 or more, or a dare.
void decideMaoDe10(Ia* ia) {
  Partida* p = ia->partida;
  bool joga;
  if (p->pontos[LADO_JOGADOR] <= 7)
    joga = ia->somaForcas >= 17;
  else
    joga = (ia->forcaMaior >= 9 && ia->forcaMeio >= 6) || ia->sorte < ia->computador->ousadia / 3;
  p->maoDe10 = joga ? MAO10_COMPUTADOR_JOGA : MAO10_COMPUTADOR_CORRE;
}

const Carta* cartaDoComputadorNaRodada(const Ia* ia, int rodada) {
  const Partida* p = ia->partida;
  if (p->mesaComputador[rodada]) return p->mesaComputador[rodada];
  const Computador* c = ia->computador;
  for (int k = 0; k < 3; k++)
    if (c->mao[k] && p->movendo[3 + k] == MOVIMENTO_PARA_MESA) return c->mao[k];
  return nullptr;
}
