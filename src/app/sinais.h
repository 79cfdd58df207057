// SIGINT, SIGTERM, SIGHUP and SIGQUIT end the game through its normal way out: the handler only
// records the signal in sinalRecebido, and the main loop, the modal loops, the calibration and the
// blocking waits see it and end; main then runs deinit and exits with 128 + the signal. The
// window's close button takes the same way out (fechamentoPedido), with exit code 0 as ESC. Every
// other signal that ends a process still ends the game at once, and a lost display or window
// cannot wait either (see instalaPerdaDaTela): those ways out take the message box along from
// their handler (derrubaCaixa).
#pragma once
#include <sys/types.h>

#include <atomic>

// Before the graphics library starts: remembers which signals the parent left ignored (a game
// started in the background or under nohup keeps ignoring them) and which at their default.
void lembraSinaisIgnorados();
// After the library started (it puts its own handlers in place, which shut it down from inside
// the handler and can crash or hang, and leave the game drawing without it when the signal was
// ignored): the game's handlers over them, the ignored signals ignored again, and the four that
// end the game unblocked (a launcher may have left them blocked).
void instalaSinais();
// After the library opened its window: the close button (the window manager's close request)
// only records that it was pressed.
void instalaBotaoFechar();
// Before the library starts: when the connection to the display breaks, or another program
// destroys the game's window, one line on stderr, the message box ended and the process ends at
// once with exit code 1. Nothing else may run then: the library's own exit routine would wait on
// locks held by its input thread, and static records may already be gone while the main thread
// still draws. Any other request the display refuses is told on stderr and the game goes on.
void instalaPerdaDaTela();
// What a request the display refused means. A window that is not there any more, and one of the
// game's (the drawing window, the frame the library keeps it in, the full-screen window): another
// program destroyed it, every drawing from now on would be refused too, and the game ends
// (RECUSA_JANELA_PERDIDA). Anything else concerns that one request: told on stderr, and the game
// goes on (RECUSA_CONTADA). Once the game is on its way out (`terminando`) nothing it still asks of
// the display matters: the library's shutdown may find the hidden window of the full screen
// destroyed while the game played on, and the end keeps its own code, unremarked (RECUSA_CALADA).
enum Recusa { RECUSA_CONTADA, RECUSA_JANELA_PERDIDA, RECUSA_CALADA };
Recusa avaliaRecusa(int codigoDeErro, unsigned long recurso, bool terminando);
// After the library started, so that this runs before its own exit routine: from the moment the
// process begins to exit, the display's refusals are silent and the game ends with its own code.
void instalaSaidaSemJanela();
// The message box's pid (also its process group's) while it is up and not reaped, or 0: set once it
// started, cleared the moment a wait returns it (its pid may then be another program's).
extern std::atomic<pid_t> pidDaCaixa;
// Sends `sinal` to the message box's process group and, while `colhida` is false, to the box
// itself, which may have left its group. Safe in a signal handler.
void sinalizaCaixa(pid_t caixa, int sinal, bool colhida = false);
// Ends the message box and all of its group at once (no time to wait for it to go by itself), for
// the ways out that end the process from a handler. Safe in a signal handler.
void derrubaCaixa();
// Opens /dev/null on each of stdin, stdout and stderr that is closed: otherwise the display
// connection or a sound driver could take one of those numbers and receive stray writes.
void abreDescritoresPadrao();
// The process's exit code: 0, or 128 + the signal that ended the game.
int codigoDeSaida();
