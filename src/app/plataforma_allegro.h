// Allegro behind the platform table, and the few calls that end the program.
#pragma once
#include <sys/types.h>

// Fills the platform table with the library's sound, rest, graphics mode and browser opener.
void instalaPlataformaAllegro();

// Shows a message box (and the same text on stderr), then ends the process with `codigo`; a
// signal or the close button while the box is up ends the box at once, and the process with
// 128 + the signal, or with `codigo` for the close button.
[[noreturn]] void mostraErroESai(const char* texto, int codigo);

// Sets the 800x600 mode; a full-screen mode that cannot be set falls back to the window, and
// when even that fails the program ends with the library's error text and exit code -1.
int trocaModoGrafico(int telaCheia);

// Starts `programa` with `argumento` as its single argument (no shell), in a session of its own,
// with every signal at its default, an empty signal mask and stdin, stdout and stderr on
// /dev/null, and returns at once with its pid, or -1 when it could not be started. The caller
// reaps it.
pid_t iniciaSemEsperar(const char* programa, const char* argumento);

// Reaps the web link's openers that have ended, without waiting for the others.
void recolheFilhos();
