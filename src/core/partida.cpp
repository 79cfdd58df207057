/*
 * Carries one match record through a hand: start values, judging each trick, finding who scores,
 * and clearing for the next deal. verificaRodada stores nothing, so its outcome must be put in
 * resultado before vencedorMao or ladoQuePontua can see it. The resets leave rodada at -1, which
 * is no trick, so it must be 0 to 2 before a trick is judged.
 */
#include "partida.h"

void zeraPartida(Partida* p) {
  p->modoTorneio = 0;
  p->novaPartida = 0;
  p->mostrarCreditos = 0;
  p->mostrarConfiguracoes = 0;
  p->mostrarRegras = 0;
  p->rolagemRegras = 0;
  p->contadorPausa = 0;
  p->maoDe10 = MAO10_INDEFINIDA;
  p->rodada = -1;
  for (int& r : p->resultado) r = RESULTADO_PENDENTE;
  p->jogadorCorreu = 0;
  p->computadorCorreu = 0;
  p->vez = LADO_JOGADOR;
  p->quemComeca = LADO_JOGADOR;  // the first completed deal flips it: the computer leads first
  p->valorMao = 2;
  for (int& m : p->movendo) m = MOVIMENTO_PARADO;
  for (int i = 0; i < 2; i++) p->pontos[i] = p->jogos[i] = p->quedas[i] = 0;
  for (int& t : p->trucosPedidos) t = 0;
  p->truco = p->seis = p->nove = PEDIDO_NENHUM;
  for (int i = 0; i < 3; i++) p->mesaJogador[i] = p->mesaComputador[i] = nullptr;
}

// With limite 3, three calls return 0 and the fourth returns 1. The counter then stays at the
// limit, so the caller must zero it before another wait.
int pausa(int* contador, int limite) {
  if (*contador < limite) {
    (*contador)++;
    return 0;
  }
  return 1;
}

int verificaRodada(Partida* p) {
  const Carta* j = p->mesaJogador[p->rodada];
  const Carta* c = p->mesaComputador[p->rodada];
  if (!j || !c) return RESULTADO_PENDENTE;  // only judged with both cards down
  if (j->virada == 1) return RESULTADO_COMPUTADOR;
  if (j->forca > c->forca) return RESULTADO_JOGADOR;
  if (j->forca < c->forca) return RESULTADO_COMPUTADOR;
  return RESULTADO_EMPATE;
}

// Player, computer, tie gives the player the hand through r0; three ties give -1, and so does a
// hand still undecided.
int vencedorMao(const Partida* p) {
  const int r0 = p->resultado[0], r1 = p->resultado[1], r2 = p->resultado[2];
  auto lado = [](int r) { return r == RESULTADO_JOGADOR || r == RESULTADO_COMPUTADOR; };
  if (lado(r0) && (r1 == r0 || r1 == RESULTADO_EMPATE)) return r0;
  if (r0 == RESULTADO_EMPATE && lado(r1)) return r1;
  if (lado(r0) && lado(r1)) {  // one trick each: the third decides, a tie goes to the first
    if (lado(r2)) return r2;
    if (r2 == RESULTADO_EMPATE) return r0;
    return -1;
  }
  if (r0 == RESULTADO_EMPATE && r1 == RESULTADO_EMPATE && lado(r2)) return r2;
  return -1;
}

int ladoQuePontua(const Partida* p) {
  if (p->jogadorCorreu == 1) return LADO_COMPUTADOR;
  if (p->computadorCorreu == 1) return LADO_JOGADOR;
  return vencedorMao(p);
}

void limpaMao(Partida* p, Jogador* jogador, Computador* computador, Baralho* baralho, int* cartasNaMesa) {
  for (int& m : p->movendo) m = MOVIMENTO_PARADO;
  p->jogadorCorreu = 0;
  p->computadorCorreu = 0;
  *cartasNaMesa = 0;
  baralho->embaralhado = 0;
  p->rodada = -1;
  for (int& r : p->resultado) r = RESULTADO_PENDENTE;
  p->valorMao = 2;
  p->truco = p->seis = p->nove = PEDIDO_NENHUM;
  p->maoDe10 = MAO10_INDEFINIDA;
  // The finished hand's points must already be in pontos here, or the fading below judges the old
  // score. Halving drops the remainder: 3 calls become 1, then 0.
  const bool zeroAZero = p->pontos[0] == 0 && p->pontos[1] == 0;
  for (int s = 0; s < 3; s++) {
    computador->mao[s] = nullptr;
    jogador->mao[s] = nullptr;
    p->mesaJogador[s] = nullptr;
    p->mesaComputador[s] = nullptr;
    computador->jogou[s] = 0;
    // Old calls fade: the count is halved whenever a hand leaves the score at 0-0.
    if (zeroAZero) p->trucosPedidos[s] /= 2;
  }
}

// Each step needs the one before it, so an accepted SEIS counts only while TRUCO is also marked
// accepted. With no accepted TRUCO, valorMao keeps its current value.
void aplicaValorMao(Partida* p) {
  if (!pedidoAceito(p->truco)) return;
  p->valorMao = 4;
  if (!pedidoAceito(p->seis)) return;
  p->valorMao = 8;
  if (!pedidoAceito(p->nove)) return;
  p->valorMao = 12;
}
