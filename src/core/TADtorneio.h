// The four-place tournament: the bracket draw and the lot that decides the computers' pairing.
#pragma once
#include "tipos.h"

// New bracket by semente % 8; leaves vencedor and primeiroAdversario as they were.
void iniciaTorneio(Torneio* torneio, int semente);
// vencedor[indice] = primeiro for an even semente, segundo for an odd one.
void vencedorPC(Torneio* torneio, int semente, int primeiro, int segundo, int indice);
// From the human's place: the first opponent and the bracket without the human.
void localizaJogador(Torneio* torneio);
// "Vantrilinha", "Master", "Malandro" for 1..3; null otherwise.
const char* nomePersonagem(int personagem);
