// Fast drawing of the game's pictures with the same result as the library's draw_sprite and
// stretch_sprite. Each picture is scanned once for its mask colour: rows without transparency
// are copied with blit, rows with some with masked_blit over their visible span, empty rows are
// skipped. Stretched pictures are kept per size, so the felt and the bars are not resampled
// every frame.
#pragma once
#include <allegro.h>

void desenhaSprite(BITMAP* destino, BITMAP* sprite, int x, int y);
void esticaSprite(BITMAP* destino, BITMAP* sprite, int x, int y, int largura, int altura);
// Forgets what was learnt about the pictures (call before freeing any of them).
void esqueceSprites();
