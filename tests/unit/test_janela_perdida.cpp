// Which requests refused by the display end the game: a window of the game that is gone, while the
// game plays; a refusal about anything else (a window not the game's, a drawing context) never
// does. Once the game is on its way out nothing is said at all: the library's shutdown may find
// the hidden window of the full screen destroyed while the game played on.
#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool...) would clash with its names.
#include <allegro.h>
#include <xalleg.h>

#include "sinais.h"

namespace {

constexpr XID DESENHO = 0x400005, MOLDURA = 0x400003, TELA_CHEIA = 0x400020, OUTRA = 0x600001;

TEST(JanelaPerdida, SoUmaJanelaDoJogoSumidaTerminaOJogo) {
  struct Caso {
    const char* nome;
    XID telaCheia;  // the full-screen window, None in a window
    int codigo;
    XID recurso;
    bool terminando;
    Recusa esperado;
  };
  const Caso casos[] = {
      {"janela de desenho", None, BadWindow, DESENHO, false, RECUSA_JANELA_PERDIDA},
      {"desenho recusado", None, BadDrawable, DESENHO, false, RECUSA_JANELA_PERDIDA},
      {"moldura", None, BadWindow, MOLDURA, false, RECUSA_JANELA_PERDIDA},
      {"janela da tela cheia", TELA_CHEIA, BadWindow, TELA_CHEIA, false, RECUSA_JANELA_PERDIDA},
      {"moldura escondida na tela cheia", TELA_CHEIA, BadWindow, MOLDURA, false, RECUSA_JANELA_PERDIDA},
      {"janela de outro programa", None, BadWindow, OUTRA, false, RECUSA_CONTADA},
      {"nenhuma janela, sem tela cheia", None, BadWindow, None, false, RECUSA_CONTADA},
      {"contexto grafico da janela", None, BadGC, DESENHO, false, RECUSA_CONTADA},
      {"moldura, saindo", TELA_CHEIA, BadWindow, MOLDURA, true, RECUSA_CALADA},
      {"janela ja esquecida, saindo", None, BadWindow, TELA_CHEIA, true, RECUSA_CALADA},
      {"contexto grafico, saindo", None, BadGC, DESENHO, true, RECUSA_CALADA},
  };
  const Window antes[3] = {_xwin.window, _xwin.wm_window, _xwin.fs_window};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    _xwin.window = DESENHO;
    _xwin.wm_window = MOLDURA;
    _xwin.fs_window = c.telaCheia;
    EXPECT_EQ(avaliaRecusa(c.codigo, c.recurso, c.terminando), c.esperado);
  }
  _xwin.window = antes[0];
  _xwin.wm_window = antes[1];
  _xwin.fs_window = antes[2];
}

}  // namespace
