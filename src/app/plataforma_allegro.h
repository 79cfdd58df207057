// Allegro behind the platform table, and the few calls that end the program.
#pragma once

// Fills the platform table with the library's sound, rest, graphics mode and browser opener.
void instalaPlataformaAllegro();

// Shows a message box (and the same text on stderr), then ends the process with `codigo`.
[[noreturn]] void mostraErroESai(const char* texto, int codigo);

// Sets the 800x600 mode; a full-screen mode that cannot be set falls back to the window, and
// when even that fails the program ends with the library's error text and exit code -1.
int trocaModoGrafico(int telaCheia);

// Runs `programa` with `argumento` as its single argument (no shell) and waits for it.
// Returns the exit status, or -1 when it could not be started.
int executaEspera(const char* programa, const char* argumento);
