#include "creditos.h"

#include "botoes.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"

// Headings in arial, credits in calibri. Each credit line says one whole thing: the game was
// written and drawn by its own team, its voices come from a speech synthesizer, and it stands on
// a graphics library and two free typefaces. Lines 5 and 6 are only 15 rows apart, so the upper
// one has no letter that reaches below the line.
const LinhaCreditos kLinhasCreditos[NUM_LINHAS_CREDITOS] = {
    {&arial, 200, 80, "Programacao e Arte"},
    {&calibri, 220, 130, "Codigo e figuras feitos pela equipe do jogo"},
    {&arial, 320, 200, "Vozes"},
    {&calibri, 320, 260, "Sintetizador de fala espeak-ng"},
    {&calibri, 310, 280, "Falas em portugues do Brasil"},
    {&calibri, 320, 300, "Uma voz para cada adversario"},
    {&arial, 250, 380, "Agradecimentos"},
    {&calibri, 310, 430, "Fontes Carlito e Liberation"},
    {&calibri, 305, 445, "Biblioteca Allegro 4"},
};

void creditos(Partida* partida) {
  const int branco = makecol(255, 255, 255);
  rectfill(buffer, 0, 0, larguraTela(), alturaTela(), makecol(51, 128, 51));
  for (const LinhaCreditos& l : kLinhasCreditos) textprintf_ex(buffer, *l.fonte, l.x, l.y, branco, -1, "%s", l.texto);
  desenhaSprite(buffer, imagem(IMG_BOTAO), 300, 530);
  if (botao("voltar", 340, 538, {300, 530, 432, 551}) && trocaDeTela()) partida->mostrarCreditos = 0;
}
