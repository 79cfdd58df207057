// The computer opponent's reasoning, step by step. JogarIA strings these together; they are
// declared here so that tests can hold each step against its rule.
#pragma once
#include "tipos.h"

// Working values of one decision. Everything is computed afresh at each call from the records;
// nothing survives it.
struct Ia {
  Computador* computador;
  Partida* partida;
  int sorte;        // semente % 100: the one chance number of the call, 0..99
  int jogadas;      // cards that landed in the current trick (0, 1 or 2)
  int qtdCartas;    // cards still in the computer's hand (a chosen card in flight counts)
  int somaForcas;   // sum of their strengths
  int indiceMaior;  // slot of the strongest card (the later slot on ties); -1 with an empty hand
  int indiceMenor;  // slot of the weakest card (the later slot on ties); -1 with an empty hand
  int forcaMeio;    // with three cards, the middle card's strength; 0 otherwise
  int indiceMeio;   // slot of the middle card; always a held slot unless the hand is empty
  int forcaMaior;   // strength of the strongest card, 0 with an empty hand
  int forcaMenor;   // strength of the weakest card, 0 with an empty hand
  int escolha;      // slot chosen to play, -1 = none yet
  int vozTocada;    // 1 once a voice line of this call has been selected
};

// Entry and hand analysis.
void analisaMao(Ia* ia, Computador* computador, Partida* partida, int jogadas, int semente);

// The difficulty gate: with the lower levels some rules only apply on part of the chance range.
bool passaNivel(const Ia* ia);

// Groups of table cards that the computer remembers when it weighs a manilha.
enum ConjuntoVisto {
  VISTAS_J1,  // the human's card of the first trick
  VISTAS_1,   // both cards of the first trick
  VISTAS_12,  // all four cards of the first two tricks
};
// How many cards of the set are stronger than `forca`. Empty table slots hold nothing to count.
int contaVistasAcima(const Partida* partida, ConjuntoVisto conjunto, int forca);

// Whether the computer may count on its manilha of strength k (11..14) to win: either every
// stronger manilha has already shown up in `conjunto`, or a daring guess by chance.
bool manilhaGarantida(const Ia* ia, int k, ConjuntoVisto conjunto);

// Accepts the human's TRUCO and raises to SEIS.
void aceitaEAumenta(Ia* ia);

// Call steps: each calls one bet if it is the computer's turn to call it.
void pedeTruco(Ia* ia);
void pedeSeis(Ia* ia);
void pedeNove(Ia* ia);
// The next bet that is the computer's to call. The variants put a further condition on NOVE
// (pedeAposta2 never calls it).
void pedeAposta(Ia* ia);
void pedeAposta2(Ia* ia);
void pedeApostaPar(Ia* ia, ConjuntoVisto conjunto);
void pedeApostaForte(Ia* ia);

// The computer at 10 points decides whether to play the hand.
void decideMaoDe10(Ia* ia);

// The computer's card of trick `rodada`: on the table, or, while it still travels there, the
// chosen card in its hand slot. Null when it has not chosen one.
const Carta* cartaDoComputadorNaRodada(const Ia* ia, int rodada);

// Answers to the human's pending call.
void respondeTruco(Ia* ia);
void respondeSeis(Ia* ia);
void respondeNove(Ia* ia);
// The line that comments an answer, or VOZ_NENHUMA.
int vozDaResposta(Ia* ia);

// The computer's move on its turn: the card and its own calls; marks the card when no call of
// its own waits.
void joga(Ia* ia);
// The line that closes a move, or VOZ_NENHUMA.
int vozDaJogada(Ia* ia);
