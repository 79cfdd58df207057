#include "TADComputador.h"

#include "plataforma.h"

namespace {
struct Personagem {
  int blefe, ousadia;
};
// Indexed by personagem; cautela is always 100 - ousadia.
constexpr Personagem kPersonagens[4] = {{0, 0}, {20, 25}, {50, 70}, {80, 90}};
}  // namespace

void configuraComputador(Computador* c, int personagem, int nivel) {
  for (int s = 0; s < 3; s++) {
    c->mao[s] = nullptr;
    c->jogou[s] = 0;
  }
  c->personagem = personagem;
  c->nivel = nivel;
  if (personagem >= 1 && personagem <= 3) {
    c->blefe = kPersonagens[personagem].blefe;
    c->ousadia = kPersonagens[personagem].ousadia;
  }
  c->cautela = 100 - c->ousadia;
}

int indiceVoz(int personagem, int voz) {
  if (personagem < 1 || personagem > 3 || voz < 0 || voz >= VOZES_POR_PERSONAGEM) return -1;
  return VOZES_POR_PERSONAGEM * (3 - personagem) + voz;
}

void falaVoz(const Computador* c, const Config* cfg, int voz) {
  if (cfg->vozesAtivas != 1 || !c->vozes) return;
  const int indice = indiceVoz(c->personagem, voz);
  if (indice >= 0) plataforma.tocaVoz(c->vozes, indice);
}

// Placeholder until the decision rules land: the computer plays its first card.
void JogarIA(Computador* c, Partida* p, int, int, BITMAP*, Config*) {
  if (p->pontos[LADO_COMPUTADOR] == 10 && p->maoDe10 == MAO10_INDEFINIDA) {
    p->maoDe10 = MAO10_COMPUTADOR_JOGA;
    return;
  }
  if (p->truco == PEDIDO_PELO_JOGADOR) { p->truco = PEDIDO_ACEITO_PELO_COMPUTADOR; return; }
  if (p->seis == PEDIDO_PELO_JOGADOR) { p->seis = PEDIDO_ACEITO_PELO_COMPUTADOR; return; }
  if (p->nove == PEDIDO_PELO_JOGADOR) { p->nove = PEDIDO_ACEITO_PELO_COMPUTADOR; return; }
  if (p->rodada < 0 || c->jogou[p->rodada]) return;
  for (int s = 0; s < 3; s++)
    if (c->mao[s]) {
      p->movendo[3 + s] = MOVIMENTO_PARA_MESA;
      c->jogou[p->rodada] = 1;
      return;
    }
}
