#include "creditos.h"

#include "menu.h"
#include "recursos.h"
#include "sprites.h"

namespace {

struct Linha {
  FONT** fonte;  // the font globals are loaded after start-up, so the table holds their addresses
  int x, y;
  const char* texto;
};

// Headings in arial, credits in calibri. The voices are synthetic, and the game stands on a
// graphics library and two free typefaces, so those are what the credits name.
const Linha kLinhas[] = {
    {&arial, 200, 80, "Programacao e Arte"},
    {&calibri, 220, 130, "Equipe do projeto"},
    {&arial, 320, 200, "Vozes"},
    {&calibri, 320, 260, "Vozes sinteticas feitas com"},
    {&calibri, 310, 280, "o sintetizador de fala"},
    {&calibri, 320, 300, "espeak-ng"},
    {&arial, 250, 380, "Agradecimentos"},
    {&calibri, 310, 430, "Biblioteca Allegro 4"},
    {&calibri, 305, 445, "Fontes Carlito e Liberation Sans"},
};

}  // namespace

void creditos(Partida* partida) {
  const int branco = makecol(255, 255, 255);
  rectfill(buffer, 0, 0, larguraTela(), alturaTela(), makecol(51, 128, 51));
  for (const Linha& l : kLinhas) textprintf_ex(buffer, *l.fonte, l.x, l.y, branco, -1, "%s", l.texto);
  desenhaSprite(buffer, imagem(IMG_BOTAO), 300, 530);
  const bool quente = naZona(300, 530, 432, 551);
  if (quente && botaoEsquerdo() && trocaDeTela()) partida->mostrarCreditos = 0;
  textprintf_ex(buffer, font, 340, 538, quente ? makecol(0, 0, 0) : branco, -1, "voltar");
}
