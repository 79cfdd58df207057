// The computer opponent: its character traits and JogarIA, its one decision routine.
#pragma once
#include "tipos.h"

// Hand and played flags emptied, personagem and nivel stored, traits of the character
// (Vantrilinha 20/25/75, Master 50/70/30, Malandro 80/90/10 for blefe/ousadia/cautela).
// Leaves vozes and nome alone.
void configuraComputador(Computador* computador, int personagem, int nivel);

// Object of the voice datafile that holds voice `voz` of `personagem`: the blocks lie in the
// order Malandro, Master, Vantrilinha. -1 for an unknown character or voice.
int indiceVoz(int personagem, int voz);

// Plays voice `voz` of the computer's character through the platform layer, only while
// cfg->vozesAtivas is 1 and a voice datafile is loaded.
void falaVoz(const Computador* computador, const Config* cfg, int voz);

// One decision of the computer: its hand of 10, the answer to the human's pending call, or its
// move on its turn in a trick. Acts only by writing call states, maoDe10, movendo[3 + k] and
// jogou[rodada], by voice lines, and in one rule by a 3-second wait. `jogadas` is the number of
// cards that landed in the current trick; all chance is semente % 100. `buffer` is not read.
void JogarIA(Computador* computador, Partida* partida, int jogadas, int semente, BITMAP* buffer, Config* cfg);
