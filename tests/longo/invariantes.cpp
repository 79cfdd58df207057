/*
 * Checks the game's records after a pass against the rules they must keep, and returns each broken
 * rule as a line of text instead of stopping at the first. confereRegistros runs the checks on one
 * collector; the reference check fills a table of who holds each deck position, which the hand
 * check then reads, so their order matters. The state before the pass is needed as well, to judge
 * how the calls moved and which kind of pass ran. Calls are judged by a table of legal states and
 * a list of steps between them. A separate dump prints the whole state for reading beside the
 * messages.
 */
#include "invariantes.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "TADcarta.h"
#include "TADtorneio.h"
#include "recursos.h"

namespace {

// The legal call states and the calls or answers that lead from one to the next (see the header).
constexpr EstadoChamadas kEstados[] = {
    {-1, -1, -1},  // 0
    {2, -1, -1},   // 1
    {3, -1, -1},   // 2
    {0, -1, -1},   // 3
    {0, 3, -1},    // 4
    {0, 1, -1},    // 5
    {0, 1, 2},     // 6
    {0, 1, 0},     // 7
    {1, -1, -1},   // 8
    {1, 2, -1},    // 9
    {1, 0, -1},    // 10
    {1, 0, 3},     // 11
    {1, 0, 1},     // 12
};
constexpr int NUM_ESTADOS = sizeof kEstados / sizeof kEstados[0];
// Ties the table to the shared constant, so that a row added or removed on one side alone fails to
// compile.
static_assert(NUM_ESTADOS == NUM_ESTADOS_CHAMADAS, "one row per legal state");

// One step between two rows of kEstados, given by row number; inserting or reordering rows there
// changes what the steps mean.
struct Passagem {
  int de, para;
};
// Each step leads to a higher row, so there are no cycles. alcanca keeps no record of visited rows
// and relies on this to end.
constexpr Passagem kPassagens[] = {
    {0, 1},    // PEDIR TRUCO
    {0, 2},    // the computer calls TRUCO
    {1, 3},    // the computer accepts the human's TRUCO
    {1, 4},    // ... accepts it and calls SEIS
    {3, 4},    // the computer calls SEIS on its turn
    {4, 5},    // ACEITAR SEIS
    {5, 6},    // PEDIR NOVE
    {6, 7},    // the computer accepts NOVE
    {2, 8},    // ACEITAR TRUCO
    {8, 9},    // PEDIR SEIS
    {9, 10},   // the computer accepts SEIS
    {9, 11},   // ... accepts it and calls NOVE
    {10, 11},  // the computer calls NOVE on its turn
    {11, 12},  // ACEITAR NOVE
};

// Gives the row that matches all three fields, or -1. Having no row is what makes a combination
// illegal.
int indiceEstado(const EstadoChamadas& e) {
  for (int i = 0; i < NUM_ESTADOS; i++)
    if (kEstados[i] == e) return i;
  return -1;
}

// Depth-first search along the steps. A state reaches itself, so a pass without a call is
// accepted, and several steps may fall in one pass: from row 0 to row 4 the search goes 0, 1, 3,
// 4.
bool alcanca(int de, int para) {
  if (de == para) return true;
  for (const Passagem& p : kPassagens)
    if (p.de == de && alcanca(p.para, para)) return true;
  return false;
}

// Collects the messages of all checks. It is called like printf, and a text over 511 characters is
// cut to fit the buffer rather than overrunning it.
struct Falhas {
  std::vector<std::string> linhas;
  // The hidden object counts as argument 1, so the format string is argument 2 and its values
  // start at 3. With this the compiler checks the values against the format at each call.
  void operator()(const char* formato, ...) __attribute__((format(printf, 2, 3))) {
    char texto[512];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    linhas.emplace_back(texto);
  }
};

bool entre(int v, int minimo, int maximo) { return v >= minimo && v <= maximo; }
// Acceptance by the computer is 0, so a call state must not be tested as a plain truth value.
bool pedidoAceito(int e) { return e == PEDIDO_ACEITO_PELO_COMPUTADOR || e == PEDIDO_ACEITO_PELO_JOGADOR; }

// Deck position of a card pointer; -1 when it does not point at a card of the deck.
int posicaoNoBaralho(const Baralho& b, const Carta* c) {
  // The comparison is made on integers because the pointer may not belong to this array, and
  // ordering unrelated pointers gives no dependable result. The remainder test also refuses an
  // address in the middle of a card.
  const auto inicio = reinterpret_cast<std::uintptr_t>(&b.cartas[0]);
  const auto fim = reinterpret_cast<std::uintptr_t>(&b.cartas[NUM_CARTAS]);
  const auto p = reinterpret_cast<std::uintptr_t>(c);
  if (p < inicio || p >= fim || (p - inicio) % sizeof(Carta) != 0) return -1;
  return static_cast<int>((p - inicio) / sizeof(Carta));
}

// Where a hand slot's card stands while it waits in the hand.
constexpr int X_MAO[3] = {200, 320, 440};
constexpr int Y_MAO_JOGADOR = 450;
constexpr int Y_MAO_COMPUTADOR = 65;
// Rows of the right-hand panel for the first two tricks' cards.
constexpr int Y_PAINEL[2] = {25, 200};

// The reference is looked up by face and not by position, so shuffling the deck changes nothing
// here, while a card whose strength or sound was altered is reported.
void confereBaralho(const Baralho& b, const ReferenciaBaralho& ref, Falhas& falha) {
  int vistas[NUM_FACES_CARTAS] = {};
  for (int k = 0; k < NUM_CARTAS; k++) {
    const Carta& c = b.cartas[k];
    // The face indexes vistas and both reference tables below, so a bad one is reported and the
    // card's other checks are skipped.
    if (!entre(c.imagem, 0, NUM_FACES_CARTAS - 1) || c.imagem == CARTA_VERSO) {
      falha("carta %d tem a face %d, que nao e de carta", k, c.imagem);
      continue;
    }
    if (++vistas[c.imagem] > 1) falha("a face %d aparece mais de uma vez no baralho", c.imagem);
    if (c.forca != ref.forca[c.imagem]) falha("carta %d (face %d) tem forca %d, era %d", k, c.imagem, c.forca, ref.forca[c.imagem]);
    if (c.som != ref.som[c.imagem]) falha("carta %d (face %d) trocou de som", k, c.imagem);
    if (c.virada != 0 && c.virada != 1) falha("carta %d com virada %d", k, c.virada);
    if (c.largura != LARGURA_CARTA || c.altura != ALTURA_CARTA) falha("carta %d mede %dx%d", k, c.largura, c.altura);
  }
  if (b.embaralhado != 0 && b.embaralhado != 1) falha("embaralhado = %d", b.embaralhado);
}

// Every card reference points at a card of the deck, and no card is in two places.
void confereReferencias(const Jogo& j, Falhas& falha, int donoDaPosicao[NUM_CARTAS]) {
  // One row of three slots, with the name that the messages use for it.
  struct Lugar {
    const char* nome;
    Carta* const* cartas;
  };
  const Lugar lugares[4] = {{"jogador.mao", j.jogador.mao},
                            {"computador.mao", j.computador.mao},
                            {"mesaJogador", j.partida.mesaJogador},
                            {"mesaComputador", j.partida.mesaComputador}};
  // The caller's array arrives uninitialised; -1 marks a card that is in no hand and not on the
  // table.
  for (int k = 0; k < NUM_CARTAS; k++) donoDaPosicao[k] = -1;
  for (int l = 0; l < 4; l++) {
    for (int s = 0; s < 3; s++) {
      const Carta* c = lugares[l].cartas[s];
      if (!c) continue;
      const int k = posicaoNoBaralho(j.baralho, c);
      if (k < 0) {
        // Such a pointer claims no position, so it cannot be taken for a duplicate as well.
        falha("%s[%d] aponta para fora do baralho", lugares[l].nome, s);
        continue;
      }
      // An earlier owner means the card is in two places. The stored number is split back into
      // place and slot, so the message can name both.
      if (donoDaPosicao[k] >= 0)
        falha("a carta %d esta em %s[%d] e em %s[%d]", k, lugares[donoDaPosicao[k] / 3].nome, donoDaPosicao[k] % 3,
              lugares[l].nome, s);
      // Place and slot are packed into one number: mesaJogador[1] is 3 * 2 + 1 = 7, and 7 / 3 = 2
      // and 7 % 3 = 1 give them back.
      donoDaPosicao[k] = 3 * l + s;
    }
  }
}

// Compares each side's cards with their motion, their place on the table and the computer's jogou
// marks. It needs the table that confereReferencias filled from the same state, to tell which
// cards should be on the pile.
void confereMao(const Jogo& j, Falhas& falha, const int donoDaPosicao[NUM_CARTAS]) {
  const Partida& p = j.partida;
  // The panel's columns are measured from the right edge of the 800-pixel screen: the human's
  // cards stand at x = 560 and the computer's at x = 670.
  const int w = 800;
  for (int i = 0; i < 6; i++)
    if (p.movendo[i] != MOVIMENTO_PARADO && p.movendo[i] != MOVIMENTO_PARA_MESA && p.movendo[i] != MOVIMENTO_NA_MESA)
      falha("movendo[%d] = %d", i, p.movendo[i]);

  // During the deal hands and table must still be empty. The checks further down index by rodada,
  // which -1 would not allow, so the function ends here.
  if (p.rodada == -1) {
    for (int i = 0; i < 6; i++)
      if (p.movendo[i] != MOVIMENTO_PARADO) falha("na distribuicao movendo[%d] = %d", i, p.movendo[i]);
    for (int s = 0; s < 3; s++) {
      if (j.jogador.mao[s] || j.computador.mao[s]) falha("na distribuicao a mao %d ja tem carta", s);
      if (p.mesaJogador[s] || p.mesaComputador[s]) falha("na distribuicao a mesa %d ja tem carta", s);
      if (j.computador.jogou[s] != 0) falha("na distribuicao jogou[%d] = %d", s, j.computador.jogou[s]);
    }
    if (j.cartasNaMesa != 0) falha("na distribuicao cartasNaMesa = %d", j.cartasNaMesa);
    return;
  }

  // Each side's three cards are in its hand or on the table; a card leaves the hand as it lands.
  int naMaoJ = 0, naMesaJ = 0, naMaoC = 0, naMesaC = 0, viajandoJ = 0, viajandoC = 0;
  for (int s = 0; s < 3; s++) {
    naMaoJ += j.jogador.mao[s] != nullptr;
    naMaoC += j.computador.mao[s] != nullptr;
    naMesaJ += p.mesaJogador[s] != nullptr;
    naMesaC += p.mesaComputador[s] != nullptr;
  }
  if (naMaoJ + naMesaJ != 3) falha("o jogador tem %d cartas na mao e %d na mesa", naMaoJ, naMesaJ);
  if (naMaoC + naMesaC != 3) falha("o computador tem %d cartas na mao e %d na mesa", naMaoC, naMesaC);

  for (int i = 0; i < 6; i++) {
    // Slots 0 to 2 belong to the human and 3 to 5 to the computer, so i = 4 is the computer's slot
    // 1.
    const bool doJogador = i < 3;
    const int s = i % 3;
    const Carta* c = doJogador ? j.jogador.mao[s] : j.computador.mao[s];
    const int m = p.movendo[i];
    // A card under way is still held by its hand slot, and its place on the table for this trick
    // must be free until it lands.
    if (m == MOVIMENTO_PARA_MESA) {
      if (!c) falha("movendo[%d] a caminho da mesa sem carta na mao", i);
      (doJogador ? viajandoJ : viajandoC)++;
      const Carta* const* mesa = doJogador ? p.mesaJogador : p.mesaComputador;
      if (mesa[p.rodada]) falha("movendo[%d] a caminho da mesa com a carta da rodada %d ja na mesa", i, p.rodada);
      // The computer's choice is marked before its card sets off; the human has no such mark to
      // compare.
      if (!doJogador && j.computador.jogou[p.rodada] != 1) falha("carta do computador a caminho sem jogou[%d]", p.rodada);
    } else if (m == MOVIMENTO_PARADO) {
      if (!c) falha("movendo[%d] parado sem carta na mao", i);
    } else if (c) {
      // A landed card must have left its slot. An illegal motion value also ends up in this
      // branch, but has already been reported by the first loop.
      falha("movendo[%d] na mesa com a carta ainda na mao", i);
    }
    // A card waiting in the hand stands where the deal put it; the computer's stays face down.
    if (c && m == MOVIMENTO_PARADO) {
      const int y = doJogador ? Y_MAO_JOGADOR : Y_MAO_COMPUTADOR;
      if (c->x != X_MAO[s] || c->y != y) falha("carta da mao %d em (%d,%d), esperada (%d,%d)", i, c->x, c->y, X_MAO[s], y);
      // Only the computer's waiting cards must be face down; the human's are not tested for it.
      if (!doJogador && c->virada != 1) falha("carta %d da mao do computador esta aberta", s);
    }
  }
  // The sides are counted apart: one card of each may travel at the same time, but not two of the
  // same side.
  if (viajandoJ > 1 || viajandoC > 1) falha("%d cartas do jogador e %d do computador viajam ao mesmo tempo", viajandoJ, viajandoC);

  for (int r = 0; r < 3; r++) {
    const Carta* mj = p.mesaJogador[r];
    const Carta* mc = p.mesaComputador[r];
    // Tricks before the current one must be complete. As rodada is at most 2, r is 0 or 1 here,
    // which is why Y_PAINEL has two rows.
    if (r < p.rodada) {
      if (!mj || !mc) falha("a rodada %d acabou sem as duas cartas", r);
      if (p.resultado[r] == RESULTADO_PENDENTE) falha("a rodada %d acabou sem resultado", r);
      // Finished tricks' cards stand in their row of the right-hand panel.
      if (mj && (mj->x != w - 240 || mj->y != Y_PAINEL[r])) falha("carta do jogador da rodada %d em (%d,%d)", r, mj->x, mj->y);
      if (mc && (mc->x != w - 130 || mc->y != Y_PAINEL[r])) falha("carta do computador da rodada %d em (%d,%d)", r, mc->x, mc->y);
    }
    if (r > p.rodada && (mj || mc)) falha("carta na mesa na rodada %d, futura", r);
    // The reverse is not required: jogou may already be 1 while the card is still travelling.
    if (mc && j.computador.jogou[r] != 1) falha("carta do computador na mesa da rodada %d sem jogou", r);
    if (mc && mc->virada != 0) falha("carta do computador na mesa da rodada %d esta fechada", r);
    if (r > p.rodada && j.computador.jogou[r] != 0) falha("jogou[%d] = %d antes da rodada", r, j.computador.jogou[r]);
  }
  // The current trick may hold none, one or two cards; the loop's own counter must agree with the
  // table.
  const int naRodada = (p.mesaJogador[p.rodada] != nullptr) + (p.mesaComputador[p.rodada] != nullptr);
  if (j.cartasNaMesa != naRodada) falha("cartasNaMesa = %d com %d cartas na mesa da rodada %d", j.cartasNaMesa, naRodada, p.rodada);

  // The rest of the deck waits on the pile, as the deal's relief left it.
  for (int k = 0; k < NUM_CARTAS; k++) {
    if (donoDaPosicao[k] >= 0) continue;
    const Carta& c = j.baralho.cartas[k];
    // Each group of four cards is drawn one pixel further right and up. Card 39 gives 39 / 4 = 9
    // and so stands at (19, 241), while cards 0 to 3 stand at (10, 250).
    if (c.x != PILHA_X + k / 4 || c.y != PILHA_Y - k / 4) falha("carta %d fora do monte em (%d,%d)", k, c.x, c.y);
  }
}

// Takes the three call fields as one state: it must be legal, and the pass must have been able to
// reach it. An illegal state ends the check, since it has no row to search from.
void confereChamadas(const Jogo& antes, const Jogo& j, Falhas& falha) {
  const Partida& p = j.partida;
  const EstadoChamadas agora{p.truco, p.seis, p.nove};
  if (!chamadasLegais(agora)) {
    falha("estado de chamadas ilegal (%d,%d,%d)", p.truco, p.seis, p.nove);
    return;
  }
  if (p.rodada == -1) {
    // A new deal clears the calls. Returning here also lets them go back to none at the end of a
    // hand, which the search below would refuse.
    if (!(agora == EstadoChamadas{-1, -1, -1})) falha("chamada (%d,%d,%d) durante a distribuicao", p.truco, p.seis, p.nove);
    return;
  }
  // A hand dealt in this pass starts from no call.
  const EstadoChamadas origem = antes.partida.rodada == -1
                                    ? EstadoChamadas{-1, -1, -1}
                                    : EstadoChamadas{antes.partida.truco, antes.partida.seis, antes.partida.nove};
  // Within a hand the calls only move forward. From (0,-1,-1) to (0,1,-1) is possible by way of
  // (0,3,-1), but nothing leads back.
  if (!chamadasAlcancaveis(origem, agora))
    falha("chamadas passaram de (%d,%d,%d) a (%d,%d,%d)", origem.truco, origem.seis, origem.nove, p.truco, p.seis, p.nove);
}

// Checks the match record for values out of range and for fields that contradict each other, then
// hands over to the call check.
void conferePartida(const Jogo& antes, const Jogo& j, Falhas& falha) {
  const Partida& p = j.partida;
  for (int lado = 0; lado < 2; lado++) {
    // Hands are worth 2, 4, 8 or 12, so an odd total is wrong. Totals above 10 are refused as
    // well.
    if (p.pontos[lado] % 2 != 0 || !entre(p.pontos[lado], 0, 10)) falha("pontos[%d] = %d", lado, p.pontos[lado]);
    if (!entre(p.jogos[lado], 0, 1)) falha("jogos[%d] = %d", lado, p.jogos[lado]);
    if (p.quedas[lado] < 0) falha("quedas[%d] = %d", lado, p.quedas[lado]);
    // In a tournament a side's second queda ends the duel and clears the scores.
    if (p.modoTorneio == 1 && p.quedas[lado] > 1) falha("quedas[%d] = %d num duelo do torneio", lado, p.quedas[lado]);
  }
  if (!entre(p.rodada, -1, 2)) falha("rodada = %d", p.rodada);
  for (int r = 0; r < 3; r++)
    if (!entre(p.resultado[r], RESULTADO_PENDENTE, RESULTADO_EMPATE)) falha("resultado[%d] = %d", r, p.resultado[r]);
  if (!entre(p.vez, 0, 1) || !entre(p.quemComeca, 0, 1)) falha("vez = %d, quemComeca = %d", p.vez, p.quemComeca);
  // At most one side can have run from a hand.
  if (!entre(p.jogadorCorreu, 0, 1) || !entre(p.computadorCorreu, 0, 1) || (p.jogadorCorreu && p.computadorCorreu))
    falha("jogadorCorreu = %d, computadorCorreu = %d", p.jogadorCorreu, p.computadorCorreu);
  // Running must end the hand within the same pass, so the flag may not be seen without fimDeMao.
  if ((p.jogadorCorreu || p.computadorCorreu) && j.fimDeMao != 1) falha("um lado correu e a mao nao acabou");
  if (!entre(p.mostrarRegras, 0, 1) || !entre(p.rolagemRegras, 0, 805) || p.rolagemRegras % 5 != 0)
    falha("mostrarRegras = %d, rolagemRegras = %d", p.mostrarRegras, p.rolagemRegras);
  for (int s = 0; s < 3; s++)
    if (p.trucosPedidos[s] < 0) falha("trucosPedidos[%d] = %d", s, p.trucosPedidos[s]);

  // The hand of 10 belongs to the side at 10.
  const bool dezJ = p.pontos[0] == 10, dezC = p.pontos[1] == 10;
  // An undecided value fits any score. The others fix who is at 10: at 10 to 8 for the human only
  // MAO10_JOGADOR_JOGA passes, and at 10 to 10 only MAO10_AMBOS does. A run is accepted only from
  // the computer.
  switch (p.maoDe10) {
    case MAO10_INDEFINIDA: break;
    case MAO10_JOGADOR_JOGA:
      if (!dezJ || dezC) falha("maoDe10 do jogador com pontos %d a %d", p.pontos[0], p.pontos[1]);
      break;
    case MAO10_COMPUTADOR_JOGA:
    case MAO10_COMPUTADOR_CORRE:
      if (!dezC || dezJ) falha("maoDe10 %d do computador com pontos %d a %d", p.maoDe10, p.pontos[0], p.pontos[1]);
      break;
    case MAO10_AMBOS:
      if (!dezJ || !dezC) falha("maoDe10 dos dois com pontos %d a %d", p.pontos[0], p.pontos[1]);
      break;
    default: falha("maoDe10 = %d", p.maoDe10);
  }
  // A TRUCO of the human while a side has 10 ends the hand in the pass it is called.
  if (p.truco == PEDIDO_PELO_JOGADOR && (dezJ || dezC) && j.fimDeMao != 1) falha("TRUCO na mao de 10 sem fim da mao");

  // An impossible value is reported once and goes no further; a possible one must also equal the
  // value worked out anew from the calls and the hand of 10.
  if (p.valorMao != 2 && p.valorMao != 4 && p.valorMao != 8 && p.valorMao != 12) falha("valorMao = %d", p.valorMao);
  else if (p.valorMao != valorEsperado(p)) falha("valorMao = %d, as chamadas dao %d", p.valorMao, valorEsperado(p));

  confereChamadas(antes, j, falha);
}

// Checks the main loop's own counters and flags, and that they fit the stage the hand has reached.
void confereLaco(const Jogo& antes, const Jogo& j, Falhas& falha) {
  if (!entre(j.fimDeMao, 0, 1)) falha("fimDeMao = %d", j.fimDeMao);
  if (!entre(j.jogando, 0, 1)) falha("jogando = %d", j.jogando);
  // The upper limit applies only while a hand is not over; with fimDeMao at 1 any count from 0 up
  // is accepted.
  if (j.contador < 0 || (j.fimDeMao != 1 && j.contador > 1000000)) falha("contador = %d", j.contador);
  if (!entre(j.semente, 0, 1000000)) falha("semente = %d", j.semente);
  if (!entre(j.cartasNaMesa, 0, 2)) falha("cartasNaMesa = %d", j.cartasNaMesa);
  if (!entre(j.pausaRodada, 0, 30)) falha("pausaRodada = %d", j.pausaRodada);
  if (!entre(j.inicioDistribuicao, -1, 38)) falha("inicioDistribuicao = %d", j.inicioDistribuicao);
  // Once a trick number is set the deal is over, so its counter must be back at -1.
  if (j.partida.rodada >= 0 && j.inicioDistribuicao != -1) falha("inicioDistribuicao = %d depois da distribuicao", j.inicioDistribuicao);
  if (j.partida.rodada >= 0 && j.baralho.embaralhado != 1) falha("mao distribuida de um baralho nao embaralhado");
  // ABERTURA_CARREGAR is not accepted, so a state can be checked only after the loading stage.
  if (j.etapa != ABERTURA_IMAGEM && j.etapa != ABERTURA_ESPERA && j.etapa != ABERTURA_ANIMACAO && j.etapa != ABERTURA_MENU)
    falha("etapa = %d", j.etapa);
  // The points ladder walks the two sides with this int at the end of every match pass.
  if (antes.jogando == 1 && !entre(j.contadorAnimacao, 0, 2))
    falha("contadorAnimacao = %d depois de um passo de partida", j.contadorAnimacao);
  // A request to quit counts as a failure, so checked runs are expected to go on.
  if (j.sair != 0) falha("sair = %d", j.sair);
}

// Four values in 0 to 3 without a repeat must be the human and the three characters. The range is
// tested first because the value indexes visto; PARTICIPANTE_NENHUM, being -1, fails there.
bool permutacaoDosQuatro(const int participante[4]) {
  bool visto[4] = {};
  for (int i = 0; i < 4; i++) {
    if (!entre(participante[i], 0, 3) || visto[participante[i]]) return false;
    visto[participante[i]] = true;
  }
  return true;
}

// Works in three layers parted by early returns: value ranges in any state, the opponent's
// identity only during a match, and the brackets only during a tournament duel.
void confereTorneioEAdversario(const Jogo& j, Falhas& falha) {
  const Torneio& t = j.torneio;
  const Partida& p = j.partida;
  if (!entre(t.estado, TORNEIO_SORTEIO, TORNEIO_FINAL)) falha("torneio.estado = %d", t.estado);
  if (!entre(t.animacao, ANIMACAO_NENHUMA, ANIMACAO_FINALISTAS)) falha("torneio.animacao = %d", t.animacao);
  if (!entre(t.chaveComputador, 0, 2)) falha("torneio.chaveComputador = %d", t.chaveComputador);
  if (!entre(j.config.adversario, 1, 3)) falha("config.adversario = %d", j.config.adversario);
  // With animacao at -1 the places are not looked at, so they need not be filled before the draw.
  if (p.modoTorneio == 1 && t.animacao >= 0 && !permutacaoDosQuatro(t.participante))
    falha("participantes %d %d %d %d", t.participante[0], t.participante[1], t.participante[2], t.participante[3]);

  if (j.jogando != 1) return;
  const Computador& c = j.computador;
  if (c.personagem != j.config.adversario) falha("o computador e %d e o adversario escolhido %d", c.personagem, j.config.adversario);
  const char* nome = nomePersonagem(c.personagem);
  // The precision ends the printed name at the 28 bytes of the field, even if no terminator is
  // found there.
  if (!nome || std::strcmp(nome, c.nome) != 0) falha("o computador %d se chama \"%.28s\"", c.personagem, c.nome);
  if (p.modoTorneio != 1) return;
  const int chave = t.chaveComputador;
  if (t.estado != TORNEIO_SEMIFINAL && t.estado != TORNEIO_FINAL) falha("duelo do torneio com estado %d", t.estado);
  // The indexes below are derived from this number, so 0, the value for a bracket not yet known,
  // must not get past this point.
  if (chave != 1 && chave != 2) {
    falha("duelo do torneio com chaveComputador %d", chave);
    return;
  }
  if (t.estado == TORNEIO_SEMIFINAL) {
    // The human's partner in the other bracket.
    const int base = chave == 1 ? 2 : 0;
    // Bracket 1 is places 0 and 1, bracket 2 places 2 and 3. With the computers' pair in bracket
    // 1, base is 2: if the human is not in place 2, place 3 is assumed here and confirmed by the
    // check below.
    const int humano = t.participante[base] == JOGADOR_HUMANO ? base : base + 1;
    const int parceiro = t.participante[humano == base ? base + 1 : base];
    if (t.participante[humano] != JOGADOR_HUMANO) falha("o jogador nao esta na chave %d", 3 - chave);
    if (t.primeiroAdversario != parceiro || j.config.adversario != parceiro)
      falha("semifinal contra %d, o parceiro de chave e %d", j.config.adversario, parceiro);
  } else if (t.estado == TORNEIO_FINAL && t.animacao != 0) {
    // vencedor[0] belongs to bracket 1 and vencedor[1] to bracket 2. With chave = 1 the human's
    // bracket is index 2 - 1 = 1 and the other is index 0; with chave = 2 they swap.
    if (t.vencedor[2 - chave] != JOGADOR_HUMANO) falha("final sem o jogador como vencedor da sua chave");
    if (j.config.adversario != t.vencedor[chave - 1]) falha("final contra %d, o vencedor da outra chave e %d", j.config.adversario, t.vencedor[chave - 1]);
  }
}

}  // namespace

bool chamadasLegais(const EstadoChamadas& e) { return indiceEstado(e) >= 0; }
// Gives -1 for an illegal state, so the result must be tested before it is used as an index.
int indiceChamadas(const EstadoChamadas& e) { return indiceEstado(e); }

// Both states must have a row before the search starts. Two illegal states would both give -1, and
// alcanca would accept them as equal.
bool chamadasAlcancaveis(const EstadoChamadas& antes, const EstadoChamadas& depois) {
  const int a = indiceEstado(antes), d = indiceEstado(depois);
  return a >= 0 && d >= 0 && alcanca(a, d);
}

// Works out the hand's value without reading valorMao. Only accepted calls raise it: (0,3,-1)
// still gives 4, (0,1,2) gives 8 and (0,1,0) gives 12.
int valorEsperado(const Partida& p) {
  if (pedidoAceito(p.truco)) {
    if (!pedidoAceito(p.seis)) return 4;
    return pedidoAceito(p.nove) ? 12 : 8;
  }
  // A hand of 10 that is played, or punished for a TRUCO, is worth 4.
  const bool dez = p.pontos[0] == 10 || p.pontos[1] == 10;
  // The comparison leaves out both the undecided hand (-1) and the computer's run (-2). These stay
  // at 2 unless the human's TRUCO is waiting.
  if (dez && (p.maoDe10 > MAO10_INDEFINIDA || p.truco == PEDIDO_PELO_JOGADOR)) return 4;
  return 2;
}

// Records strength and sound by face from a deck taken as correct; later decks are measured
// against it. Faces that no card has keep a strength of -1.
ReferenciaBaralho referenciaDoBaralho(const Baralho& baralho) {
  ReferenciaBaralho ref{};
  for (int f = 0; f < NUM_FACES_CARTAS; f++) ref.forca[f] = -1;
  for (const Carta& c : baralho.cartas) {
    if (!entre(c.imagem, 0, NUM_FACES_CARTAS - 1)) continue;
    ref.forca[c.imagem] = c.forca;
    ref.som[c.imagem] = c.som;
  }
  return ref;
}

// An empty result means that all checks passed. The cards in depois must point into its own deck:
// a plain copy of the state still points into the original's and fails the reference check. From
// antes only plain values are read, so a copy will do there. Sounds are compared by pointer, so
// ref must come from a deck that uses the same loaded samples.
std::vector<std::string> confereRegistros(const Jogo& antes, const Jogo& depois, const ReferenciaBaralho& ref) {
  Falhas falha;
  int donoDaPosicao[NUM_CARTAS];
  confereBaralho(depois.baralho, ref, falha);
  confereReferencias(depois, falha, donoDaPosicao);
  confereMao(depois, falha, donoDaPosicao);
  conferePartida(antes, depois, falha);
  confereLaco(antes, depois, falha);
  confereTorneioEAdversario(depois, falha);
  return falha.linhas;
}

namespace {
// Prints a row's three slots on one line. Empty ones are printed too, so the column shows the slot
// number.
void despejaCartas(std::FILE* f, const char* nome, const Baralho& b, Carta* const* cartas) {
  std::fprintf(f, "  %-15s", nome);
  for (int s = 0; s < 3; s++) {
    const Carta* c = cartas[s];
    if (!c) {
      std::fprintf(f, " [vazio]");
      continue;
    }
    std::fprintf(f, " [pos %d face %d forca %d virada %d em %d,%d]", posicaoNoBaralho(b, c), c->imagem, c->forca, c->virada,
                 c->x, c->y);
  }
  std::fprintf(f, "\n");
}
}  // namespace

// Writes the state as labelled lines and changes nothing. Deck positions come out right only if
// the card pointers lead into the deck of j itself.
void despejaJogo(std::FILE* f, const Jogo& j) {
  const Partida& p = j.partida;
  std::fprintf(f, "  laco: contador %d jogando %d etapa %d contadorAnimacao %d semente %d cartasNaMesa %d fimDeMao %d\n",
               j.contador, j.jogando, j.etapa, j.contadorAnimacao, j.semente, j.cartasNaMesa, j.fimDeMao);
  // The last value is the global t, not a field of j. The tournament reference declared further
  // down has the same name and hides it, so it must be printed before that.
  std::fprintf(f, "        pausaRodada %d inicioDistribuicao %d sair %d t %d\n", j.pausaRodada, j.inicioDistribuicao,
               j.sair, t);
  std::fprintf(f,
               "  partida: modoTorneio %d novaPartida %d creditos %d configuracoes %d regras %d rolagem %d "
               "contadorPausa %d maoDe10 %d\n",
               p.modoTorneio, p.novaPartida, p.mostrarCreditos, p.mostrarConfiguracoes, p.mostrarRegras, p.rolagemRegras,
               p.contadorPausa, p.maoDe10);
  std::fprintf(f,
               "           rodada %d resultado %d %d %d correu %d/%d vez %d quemComeca %d valorMao %d movendo %d %d %d "
               "%d %d %d\n",
               p.rodada, p.resultado[0], p.resultado[1], p.resultado[2], p.jogadorCorreu, p.computadorCorreu, p.vez,
               p.quemComeca, p.valorMao, p.movendo[0], p.movendo[1], p.movendo[2], p.movendo[3], p.movendo[4],
               p.movendo[5]);
  std::fprintf(f,
               "           pontos %d-%d jogos %d-%d quedas %d-%d trucosPedidos %d %d %d truco %d seis %d nove %d\n",
               p.pontos[0], p.pontos[1], p.jogos[0], p.jogos[1], p.quedas[0], p.quedas[1], p.trucosPedidos[0],
               p.trucosPedidos[1], p.trucosPedidos[2], p.truco, p.seis, p.nove);
  despejaCartas(f, "jogador.mao", j.baralho, j.jogador.mao);
  despejaCartas(f, "computador.mao", j.baralho, j.computador.mao);
  despejaCartas(f, "mesaJogador", j.baralho, p.mesaJogador);
  despejaCartas(f, "mesaComputador", j.baralho, p.mesaComputador);
  const Computador& c = j.computador;
  std::fprintf(f, "  computador: \"%.28s\" personagem %d blefe %d ousadia %d cautela %d nivel %d jogou %d %d %d vozes %s\n",
               c.nome, c.personagem, c.blefe, c.ousadia, c.cautela, c.nivel, c.jogou[0], c.jogou[1], c.jogou[2],
               c.vozes ? "sim" : "nao");
  const Config& g = j.config;
  std::fprintf(f,
               "  config: alturaPainel %d adversario %d nivel %d contadorCliques %d iniciar %d telaCheia %d "
               "opcaoAberta %d vozesAtivas %d\n",
               g.alturaPainel, g.adversario, g.nivel, g.contadorCliques, g.iniciar, g.telaCheia, g.opcaoAberta,
               g.vozesAtivas);
  const Torneio& t = j.torneio;
  std::fprintf(f,
               "  torneio: participante %d %d %d %d vencedor %d %d estado %d animacao %d chaveComputador %d "
               "primeiroAdversario %d\n",
               t.participante[0], t.participante[1], t.participante[2], t.participante[3], t.vencedor[0], t.vencedor[1],
               t.estado, t.animacao, t.chaveComputador, t.primeiroAdversario);
  std::fprintf(f, "  baralho (embaralhado %d): posicao:face@x,y/virada\n   ", j.baralho.embaralhado);
  for (int k = 0; k < NUM_CARTAS; k++) {
    const Carta& x = j.baralho.cartas[k];
    std::fprintf(f, " %d:%d@%d,%d/%d", k, x.imagem, x.x, x.y, x.virada);
    // Eight cards make a row: k = 7, 15, 23, 31 and 39 end one, so the 40 cards fill five.
    if (k % 8 == 7) std::fprintf(f, "\n   ");
  }
  std::fprintf(f, "\n");
}
