// What every button and card shares about the mouse: one picture of the buttons and the pointer
// per pass, presses latched where the library's input thread sees them come down (so that a
// click shorter than a pass still counts), where the press now held began, the latch of the
// buttons that change the screen, once per press for toggles and the repeat of steppers.
// The same for the keys the game answers, ESC, ENTER and SPACE: no key is read from the library's
// key[] anywhere else. Each screen asks here with its own hot zones; nothing here draws.
#pragma once

enum BotaoMouse { BOTAO_ESQUERDO = 0, BOTAO_DIREITO = 1 };

// A hot zone with exclusive left/top and inclusive right/bottom edges: x0 < x <= x1, y0 < y <= y1.
struct Zona {
  int x0, y0, x1, y1;
};
inline bool dentroDaZona(int x, int y, const Zona& z) { return z.x0 < x && x <= z.x1 && z.y0 < y && y <= z.y1; }

// The buttons and the pointer as this pass's look saw them: every question of a pass gets the
// same answer, however the mouse moves meanwhile. The cursor sprite alone follows the live
// pointer.
bool botaoEsquerdo();
bool botaoDireito();
int ponteiroX();
int ponteiroY();
// The pointer of this pass's look lies in the zone.
inline bool naZona(const Zona& z) { return dentroDaZona(ponteiroX(), ponteiroY(), z); }

// The keys as this pass's look saw them: down, or pressed and released since the look before. A
// key held with auto-repeat is one press.
enum TeclaVigiada { TECLA_ESC = 0, TECLA_ENTER = 1, TECLA_ESPACO = 2, NUM_TECLAS_VIGIADAS };
bool teclaApertada(TeclaVigiada tecla);
// ESC at the top of a pass, before its look: down now, seen by the last look, or pressed since.
bool escPedido();

// The look at the top of every pass (the main loop's, the match's modal loops' and the
// calibration's), before anything reads the mouse: every question of the pass (botaoEsquerdo,
// botaoDireito, naZona, the pointer, the keys) reads the picture taken here.
// A press the input thread saw come down shows from this look, as coming down where it did; one
// already released shows for this one pass, at that place, then up (a key likewise). A held
// press that was released and pressed again since the last look shows up here and the new press
// at the next look, so that every button sees it as a new press. A press that the input thread did not report
// began where the pointer is now, or nowhere when the button has never been seen up (a press
// already held when the game first looks). A look that finds the left button up ends its press
// and frees the screen-changing buttons.
void observaPressao();

// Every hold of the game (seguraOJogo, avisaOJogador: a message held on the screen, the computer
// pondering, a message box) ends with a look of its own: the presses and keys that came down and
// went up meanwhile were made on the held picture and are spent; a press still held began where
// it came down. Then the rest of the pass reads the picture taken there.

// A button came down with the pointer at (x, y). Called by the library's input thread (lock-free,
// nothing else), and by tests in its place.
void registraDescida(BotaoMouse botao, int x, int y);
// Makes the library's input thread report every press and key here; after the mouse and the
// keyboard are installed.
void instalaRegistroDeDescidas();

// The number of this pass's look; they count up from 1.
long passagemAtual();
// The look at which the press now held of that button came down; 0 while it is up.
long passagemDaPressao(BotaoMouse botao);

// Where the press now held began; false while the button is up or the press began nowhere.
bool inicioDaPressao(int* x, int* y, BotaoMouse botao = BOTAO_ESQUERDO);

// A button, card or strip with that hot zone is pressed: the mouse button is down over it and its
// press began there. A press that began elsewhere, or on another button, does nothing when it
// slides over.
bool apertaZona(const Zona& zona, BotaoMouse botao = BOTAO_ESQUERDO);

// A press that opened a screen would otherwise go on to act on whatever lies under the pointer
// there (the credits' "voltar" over "SAIR", the settings' OK over "CREDITOS"). Every button that
// changes the screen asks trocaDeTela() last, after its hot zone and the button: a true answer
// holds every such button back until the left button has been seen up once. Buttons that stay
// on their screen (arrows, MAIS, MENOS, SIM, NAO, row labels, AMISTOSO) do not take part. The
// match's MENU takes part too, and the web link at the bottom of the screen obeys the latch
// (and sets it), since the presses that leave the credits and the match land inside its strip.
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
