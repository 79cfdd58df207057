/*
 * Draws the bracket and derives the human's pairing from it. Places 0 and 1 form bracket 1, places
 * 2 and 3 bracket 2. localizaJogador reads the order that iniciaTorneio wrote, so it has to run
 * after it; until then chaveComputador is 0.
 */
#include "TADtorneio.h"

namespace {

// The eight bracket orders; each places the human (0) exactly once.
constexpr int kChaves[8][4] = {
    {2, 1, 0, 3}, {2, 3, 0, 1}, {3, 1, 0, 2}, {0, 1, 2, 3},
    {2, 0, 1, 3}, {3, 0, 1, 2}, {0, 2, 1, 3}, {3, 2, 1, 0},
};

// By the human's place: the place of the first opponent and the computers' bracket.
struct Emparelhamento {
  int lugarAdversario;
  int chaveComputador;
};
constexpr Emparelhamento kPorLugar[4] = {{1, 2}, {0, 2}, {3, 1}, {2, 1}};

}  // namespace

void iniciaTorneio(Torneio* torneio, int semente) {
  torneio->animacao = 0;
  // Semente must not be negative. 9 picks row 1, {2, 3, 0, 1}: human in place 2, first opponent 1,
  // computers 2 and 3 in bracket 1.
  const int* ordem = kChaves[semente % 8];
  torneio->estado = TORNEIO_SORTEIO;
  torneio->chaveComputador = 0;
  for (int i = 0; i < 4; i++) torneio->participante[i] = ordem[i];
}

void vencedorPC(Torneio* torneio, int semente, int primeiro, int segundo, int indice) {
  torneio->vencedor[indice] = (semente % 2 == 0) ? primeiro : segundo;
}

void localizaJogador(Torneio* torneio) {
  // Without a human in the four places, both result fields keep their values.
  for (int lugar = 0; lugar < 4; lugar++) {
    if (torneio->participante[lugar] != JOGADOR_HUMANO) continue;
    torneio->primeiroAdversario = torneio->participante[kPorLugar[lugar].lugarAdversario];
    torneio->chaveComputador = kPorLugar[lugar].chaveComputador;
    return;
  }
}

const char* nomePersonagem(int personagem) {
  switch (personagem) {
    case ADVERSARIO_VANTRILINHA: return "Vantrilinha";
    case ADVERSARIO_MASTER: return "Master";
    case ADVERSARIO_MALANDRO: return "Malandro";
    default: return nullptr;
  }
}
