// What must hold of the game's records at the end of every pass, whatever the player does. The
// long-play driver checks these after each pass; its own tests plant faults to show that each
// check catches what it is meant to.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "jogo.h"

// The faces of cartas.dat that are cards: 0..40 without the back.
constexpr int NUM_FACES_CARTAS = 41;

// What each face was when the deck was built: its strength and its own landing sound. A card
// keeps both for the whole run, whatever the shuffles and deals do to the deck.
struct ReferenciaBaralho {
  int forca[NUM_FACES_CARTAS];
  SAMPLE* som[NUM_FACES_CARTAS];
};
ReferenciaBaralho referenciaDoBaralho(const Baralho& baralho);

// A state of the three calls (truco, seis, nove).
struct EstadoChamadas {
  int truco, seis, nove;
  bool operator==(const EstadoChamadas& o) const { return truco == o.truco && seis == o.seis && nove == o.nove; }
};

// The call states a hand can be in. The calls alternate between the sides: a side may raise only
// after it has accepted the other side's call one level below, and a call of the human that the
// computer accepts is always recorded as accepted by the computer:
//   (-1,-1,-1) nothing called
//   ( 2,-1,-1) the human's TRUCO waits      ( 3,-1,-1) the computer's TRUCO waits
//   ( 0,-1,-1) TRUCO accepted by computer   ( 1,-1,-1) TRUCO accepted by the human
//   ( 0, 3,-1) ... and the computer's SEIS  ( 1, 2,-1) ... and the human's SEIS
//   ( 0, 1,-1) SEIS accepted by the human   ( 1, 0,-1) SEIS accepted by the computer
//   ( 0, 1, 2) ... and the human's NOVE     ( 1, 0, 3) ... and the computer's NOVE
//   ( 0, 1, 0) NOVE accepted by computer    ( 1, 0, 1) NOVE accepted by the human
// A side that runs leaves the state where it was and ends the hand.
bool chamadasLegais(const EstadoChamadas& e);
// Position of a legal state in the list above (0 to 12), -1 for any other.
int indiceChamadas(const EstadoChamadas& e);
constexpr int NUM_ESTADOS_CHAMADAS = 13;
// Whether `depois` can follow `antes` within one pass: the same state or one reached from it by
// calls and answers (a pass may hold the computer's step and one press of the human's).
bool chamadasAlcancaveis(const EstadoChamadas& antes, const EstadoChamadas& depois);

// The hand's value that the calls and the hand of 10 give: 2, 4, 8 or 12.
int valorEsperado(const Partida& p);

// Checks the records after one pass. `antes` is a copy of the game taken before the pass (its
// pointers still point into the live deck). Returns one line per broken rule; empty when all
// hold.
std::vector<std::string> confereRegistros(const Jogo& antes, const Jogo& depois, const ReferenciaBaralho& ref);

// Every record of the game, for the report of a broken rule.
void despejaJogo(std::FILE* saida, const Jogo& jogo);
