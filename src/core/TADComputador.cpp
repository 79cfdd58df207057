#include "TADComputador.h"

#include "ia_interno.h"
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

// One call, one decision, in this order: the hand of 10 when the computer sits at 10 with the
// question open; otherwise the answer to the human's pending call; otherwise the move on its turn.
// The hand of 10 speaks no line; the other two end with at most one.
void JogarIA(Computador* c, Partida* p, int jogadas, int semente, BITMAP*, Config* cfg) {
  // Before the deal is over (or after the hand) there is no trick to decide anything in.
  if (p->rodada < 0 || p->rodada > 2) return;
  Ia ia;
  analisaMao(&ia, c, p, jogadas, semente);

  if (p->pontos[LADO_COMPUTADOR] == 10 && p->maoDe10 == MAO10_INDEFINIDA) {
    decideMaoDe10(&ia);
    return;
  }

  const bool vozes = cfg && cfg->vozesAtivas == 1;
  int voz;
  if (p->truco == PEDIDO_PELO_JOGADOR || p->seis == PEDIDO_PELO_JOGADOR || p->nove == PEDIDO_PELO_JOGADOR) {
    // Only one call of the human waits at a time, and an answer never leaves another one waiting.
    if (p->truco == PEDIDO_PELO_JOGADOR) respondeTruco(&ia);
    if (p->seis == PEDIDO_PELO_JOGADOR) respondeSeis(&ia);
    if (p->nove == PEDIDO_PELO_JOGADOR) respondeNove(&ia);
    if (!vozes) return;
    voz = vozDaResposta(&ia);
  } else {
    joga(&ia);
    if (!vozes) return;
    voz = vozDaJogada(&ia);
  }
  if (voz != VOZ_NENHUMA) falaVoz(c, cfg, voz);
}
