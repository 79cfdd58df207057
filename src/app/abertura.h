#pragma once
// One pass of the opening: the still picture, then the short animation; ENTER or the left
// button skips to the animation.
void videoAbertura(int* etapa, int* contador, int* contadorAnimacao);
