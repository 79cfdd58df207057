// SIGINT, SIGTERM and SIGHUP end the game through its normal way out: the handler only records
// the signal in sinalRecebido, and the main loop, the modal loops, the calibration and the
// blocking waits see it and end; main then runs deinit and exits with 128 + the signal.
#pragma once

// Before the graphics library starts: remembers which of the three signals the parent left
// ignored (a game started in the background or under nohup keeps ignoring them).
void lembraSinaisIgnorados();
// After the library started (it puts its own handlers in place, which shut it down from inside
// the handler and can crash or hang): the game's handler over them.
void instalaSinais();
// The process's exit code: 0, or 128 + the signal that ended the game.
int codigoDeSaida();
