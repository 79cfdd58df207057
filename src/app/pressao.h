// What every button shares about the left button: where the press now held began, the latch of
// the buttons that change the screen, once per press for toggles and the repeat of steppers.
// Each screen asks here with its own hot zones; nothing here draws.
#pragma once

// Looks at the left button once at the top of every pass (the main loop's and the match's modal
// loops'), before anything reads the mouse. A press first seen down here began where the pointer
// is now; a press already held when the game first looks began nowhere. A pass that finds the
// button up ends the press and frees the screen-changing buttons.
void observaPressao();

// Where the press now held began; false while the button is up or the press began nowhere.
bool inicioDaPressao(int* x, int* y);

// A button with that hot zone is pressed: the left button is down over it and its press began
// there. A press that began elsewhere, or on another button, does nothing when it slides over.
bool apertaZona(int x0, int y0, int x1, int y1);

// A press that opened a screen would otherwise go on to act on whatever lies under the pointer
// there (the credits' "voltar" over "SAIR", the settings' OK over "CREDITOS"). Every button that
// changes the screen asks trocaDeTela() last, after its hot zone and the button: a true answer
// holds every such button back until the left button has been seen up once. Buttons that stay
// on their screen (arrows, MAIS, MENOS, SIM, NAO, row labels, AMISTOSO) do not take part. The
// match's MENU takes part too, and the web link at the bottom of the screen obeys the latch
// (and sets it), since the presses that leave the credits and the match land inside its strip.
// The latch starts set, so that a press held since the opening does not act on the menu.
bool trocaDeTela();

// For toggles: true the first time it is asked during a press, false for the rest of it, however
// long it is held. Ask it last, after everything else the button needs.
bool primeiraVezNaPressao();

// For steppers: a step at the first ask of a press; held, further steps from 0.4 s after the
// press began, 8 per second, timed by the wall clock (the frame delay itself may be changing).
// At most one step per pass. Ask it last, after everything else the button needs.
bool passoDoRepetidor();

constexpr long ATRASO_REPETICAO_MS = 400;
constexpr long INTERVALO_REPETICAO_MS = 125;
