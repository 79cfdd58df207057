#!/usr/bin/env bash
# The unit suite and a bounded long play under AddressSanitizer and UndefinedBehaviorSanitizer,
# with LeakSanitizer (part of ASan on Linux) checking every process at its exit, and the game
# itself, built the same way, started on damaged asset files, under signals, with its display
# killed or its window destroyed, closed by the window's close button and with a web link opener
# that never returns, in a window (Xvfb). Any report fails the run: UBSan halts on its first
# finding, ASan and LSan end the process with an error code (so a damaged-file start that reports
# anything does not end with the expected code 1).
#
#   .ci/sanitizers.sh [hands of the long play, default 800]
#
# Builds in build-asan beside the sources (or in $TRUCO_ASAN_DIR).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${TRUCO_ASAN_DIR:-$raiz/build-asan}
maos=${1:-800}
nucleos=$(nproc)
processos=$(( nucleos < 8 ? nucleos : 8 ))

cmake -S "$raiz" -B "$dir" -DTRUCO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$dir" -j"$nucleos" --target testes longo_invariantes jogo_longo truco

# Full stack walks: the fast one stops inside the library, which has no frame pointers, and a
# suppression could not see the game frame that called it.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cd "$dir"
ctest -L unidade --output-on-failure -j"$nucleos"
ctest -R '^longo\.' --output-on-failure -j"$nucleos"
# Under the sanitizers a pass is about ten times slower: a few hundred hands per process.
"$dir/tests/jogo_longo" --maos "$maos" --processos "$processos" --semente 11
# The sanitized game on damaged, missing and odd asset files: the message and exit code 1 each
# time, with nothing reported on the way.
bash "$raiz/tests/janela/teste_arquivos_ruins.sh" "$dir/jogo" "$dir/janela"
# The sanitized game with no display, under signals (also started with them ignored or blocked),
# on a settings file that is a pipe or a device and on a full disk. The card sounds, kept for the
# whole run like every record, are still held when main returns; that is not a leak of the run, so
# leaks are not checked here (the unit suite, the long play and the window test of memory over 20
# matches look for them). The sanitizer takes SEGV, BUS and FPE for itself before main, which
# would undo a launcher's ignoring them: here it leaves them as the game was started with them.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0 \
  bash "$raiz/tests/janela/teste_sinais.sh" "$dir/jogo" "$dir/janela"
# The display killed while the files load, in the calibration and in matches: the one line and
# exit code 1 every time, no report from a thread racing the end (the process ends at once, so
# there is no exit for the leak check to run at).
bash "$raiz/tests/janela/teste_tela_perdida.sh" "$dir/jogo" "$dir/janela"
# Another program destroys the game's window in the calibration, on the menu, in matches and
# with a message box up, or frees its drawing context: the one line and exit code 1, or the game
# goes on, never a report from the main thread still drawing (leaks as above).
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 bash "$raiz/tests/janela/teste_janela_destruida.sh" "$dir/jogo" "$dir/janela"
# The web link with an opener that stays: ESC and the signals still end the game at once, and a
# pipeline reading the game's output closes with it.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 bash "$raiz/tests/janela/teste_link.sh" "$dir/jogo" "$dir/janela"
# The ways out, the window's close button among them, also while a message box is up.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 bash "$raiz/tests/janela/teste_saidas.sh" "$dir/jogo" "$dir/janela"
# Full screen, its hidden window destroyed by another program: the game goes on, and ESC, SIGTERM
# and "sair" keep their codes through the library's shutdown on the window gone, with no report.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 bash "$raiz/tests/janela/teste_tela_cheia.sh" "$dir/jogo" "$dir/janela"
