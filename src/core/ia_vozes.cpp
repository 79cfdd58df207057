// Which line the computer speaks after an answer or a move. At most one line per call; the
// selection only names it, JogarIA hands it to falaVoz.
#include "ia_interno.h"

namespace {

// Lines of the computer's own calls, by who led the trick (row: jogadas 0 = the computer leads,
// 1 = the human's card is down) and by sorte (column: below 50, 50 or more).
constexpr int kVozTruco[2][2] = {
    {VOZ_TRUCO_A, VOZ_TRUCO_B},
    {VOZ_TRUCO_C, VOZ_TRUCO_A},
};
constexpr int kVozSeis[2][2] = {
    {VOZ_SEIS_A, VOZ_SEIS_C},
    {VOZ_SEIS_B, VOZ_SEIS_A},
};
// NOVE has the same two lines whoever led.
constexpr int kVozNove[2] = {VOZ_NOVE_B, VOZ_NOVE_A};

int metade(int sorte) { return sorte < 50 ? 0 : 1; }

// A line for a call, or none when `jogadas` is not 0 or 1 (no line was recorded for a call made
// while both cards of the trick lie on the table).
int vozDaChamada(const int tabela[2][2], int jogadas, int sorte) {
  if (jogadas != 0 && jogadas != 1) return VOZ_NENHUMA;
  return tabela[jogadas][metade(sorte)];
}

bool aceitoPeloComputador(int estado) { return estado == PEDIDO_ACEITO_PELO_COMPUTADOR; }

// The lines of the computer's SEIS and NOVE that stand after this call, whether they raise an
// answer or come from its own move; `voz` keeps its value when neither stands.
void vozDosAumentos(Ia* ia, int* voz) {
  const Partida* p = ia->partida;
  if (p->seis == PEDIDO_PELO_COMPUTADOR) {
    ia->vozTocada = 1;
    *voz = vozDaChamada(kVozSeis, ia->jogadas, ia->sorte);
  }
  if (p->nove == PEDIDO_PELO_COMPUTADOR) {
    ia->vozTocada = 1;
    *voz = kVozNove[metade(ia->sorte)];
  }
}

}  // namespace

int vozDaResposta(Ia* ia) {
  const Partida* p = ia->partida;
  const int sorte = ia->sorte;
  int voz = VOZ_NENHUMA;
  ia->vozTocada = 0;
  // 1 and 2: the TRUCO answer raised to SEIS, or the SEIS answer raised to NOVE
  vozDosAumentos(ia, &voz);
  // 3: a call of the human accepted without a raise. A human who keeps calling TRUCO in this trick
  // position is met with suspicion, except on the top fifth of the chance range.
  if (ia->vozTocada == 0 &&
      (aceitoPeloComputador(p->truco) || aceitoPeloComputador(p->seis) || aceitoPeloComputador(p->nove)) &&
      p->seis <= PEDIDO_ACEITO_PELO_JOGADOR && p->nove <= PEDIDO_ACEITO_PELO_JOGADOR) {
    ia->vozTocada = 1;
    if (p->trucosPedidos[p->rodada] < 2 || sorte > 79)
      voz = sorte < 33 ? VOZ_ACEITA_A : sorte < 66 ? VOZ_ACEITA_B : VOZ_ACEITA_C;
    else
      voz = sorte % 2 == 0 ? VOZ_DESCONFIA_A : VOZ_DESCONFIA_B;
  }
  return voz;
}

int vozDaJogada(Ia* ia) {
  const Partida* p = ia->partida;
  const int sorte = ia->sorte;
  const int r = p->rodada;
  int voz = VOZ_NENHUMA;
  ia->vozTocada = 0;
  // 1 to 3: the computer's own call that still stands
  if (p->truco == PEDIDO_PELO_COMPUTADOR) {
    ia->vozTocada = 1;
    voz = vozDaChamada(kVozTruco, ia->jogadas, sorte);
  }
  vozDosAumentos(ia, &voz);
  // 4: remarks on the human's card of this trick
  const Carta* h = ia->jogadas == 1 ? p->mesaJogador[r] : nullptr;
  if (h) {
    // taunt: our best card beats a low card after a tied first trick, or any card in the last
    if (ia->vozTocada == 0 && ia->forcaMaior > h->forca &&
        ((p->resultado[0] == RESULTADO_EMPATE && h->forca <= 7) || r == 2) &&
        (sorte < ia->computador->ousadia || sorte % 2 == 1)) {
      ia->vozTocada = 1;
      voz = VOZ_PROVOCA;
    }
    // the human spends a manilha in the last trick
    if (ia->vozTocada == 0 && r == 2 && h->forca > 10 && sorte % 2 == 0) {
      ia->vozTocada = 1;
      voz = VOZ_MANILHA;
    }
  }
  // 5: first trick of a fresh jogo, the computer ahead in quedas
  if (ia->vozTocada == 0 && p->pontos[0] == 0 && p->pontos[1] == 0 && p->jogos[0] == 0 && p->jogos[1] == 0 &&
      p->quedas[1] > p->quedas[0] && r == 0 && sorte < 50) {
    ia->vozTocada = 1;
    voz = VOZ_NOVO_JOGO;
  }
  return voz;
}
