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
// The message box while it is up: its pid, also its process group's, or 0. Set once it started and
// cleared once it was reaped.
extern std::atomic<pid_t> caixaAberta;
// Ends the message box and all of its group at once (no time to wait for it to go by itself), for
// the ways out that end the process from a handler. Safe in a signal handler.
void derrubaCaixa();
// Opens /dev/null on each of stdin, stdout and stderr that is closed: otherwise the display
// connection or a sound driver could take one of those numbers and receive stray writes.
void abreDescritoresPadrao();
// The process's exit code: 0, or 128 + the signal that ended the game.
int codigoDeSaida();
