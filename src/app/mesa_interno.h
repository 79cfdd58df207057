// The pieces of one match pass, shared by the files that hold them.
#pragma once
#include "jogo.h"

// The table, both score lines and the trick results of the right-hand panel.
void desenhaMesa(const Jogo* jogo);
// One step of the deal while the hand is not dealt yet.
void passoDistribuicao(Jogo* jogo);
// A call waiting for its answer: shows it and, for the human's call, asks the computer after
// its thinking time. False when nothing is pending.
bool trataPedidoPendente(Jogo* jogo);
// The question of a hand of 10 before its first trick.
void passoMaoDe10(Jogo* jogo);
// The three tricks: card play, the pause, the cards set aside and the end of the hand.
void passoRodadas(Jogo* jogo);
// Points into jogos and quedas for both sides, the value of a hand of 10 and its truco
// penalty, and the end of a tournament duel.
void escadaPontos(Jogo* jogo);
// Calls reinica on the game's records.
void reiniciaMao(Jogo* jogo);
