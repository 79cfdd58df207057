// SIGINT, SIGTERM and SIGHUP end the game through its normal way out: the handler only records
// the signal in sinalRecebido, and the main loop, the modal loops, the calibration and the
// blocking waits see it and end; main then runs deinit and exits with 128 + the signal. The
// window's close button takes the same way out (fechamentoPedido), with exit code 0 as ESC. A
// lost display cannot: the process ends at once, see instalaPerdaDaTela.
#pragma once

// Before the graphics library starts: remembers which of the three signals the parent left
// ignored (a game started in the background or under nohup keeps ignoring them).
void lembraSinaisIgnorados();
// After the library started (it puts its own handlers in place, which shut it down from inside
// the handler and can crash or hang): the game's handler over them.
void instalaSinais();
// After the library opened its window: the close button (the window manager's close request)
// only records that it was pressed.
void instalaBotaoFechar();
// Before the library starts: when the connection to the display breaks, one line on stderr and
// the process ends at once with exit code 1. Nothing else may run then: the library's own exit
// routine would wait on locks held by its input thread, and static records may already be gone
// while the main thread still draws.
void instalaPerdaDaTela();
// Opens /dev/null on each of stdin, stdout and stderr that is closed: otherwise the display
// connection or a sound driver could take one of those numbers and receive stray writes.
void abreDescritoresPadrao();
// The process's exit code: 0, or 128 + the signal that ended the game.
int codigoDeSaida();
