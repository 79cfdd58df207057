#include "politica.h"

#include <allegro.h>

#include <vector>

#include "partida.h"

namespace {

constexpr int H = 600;  // screen height; the match's buttons are placed from the bottom

// A point inside each hot zone the player uses.
struct Ponto {
  int x, y;
};
constexpr Ponto kLinhaPedido{86, H - 141};
constexpr Ponto kCorrer{86, H - 111};
constexpr Ponto kRegras{86, H - 81};
constexpr Ponto kMenuPartida{86, H - 51};
constexpr Ponto kSim{414, 345};
constexpr Ponto kNao{504, 345};
constexpr Ponto kOkAviso{450, 350};
constexpr Ponto kFechaRegras{700, 40};
constexpr Ponto kSobeRegras{628, 75};
constexpr Ponto kDesceRegras{628, 545};
constexpr Ponto kAmistoso{266, 490};
constexpr Ponto kTorneio{300, 410};
constexpr Ponto kLink{400, 575};
constexpr Ponto kSetaEsquerda{505, 435};
constexpr Ponto kSetaDireita{625, 435};
constexpr Ponto kIniciar{570, 425};
constexpr Ponto kJogarPrimeiro{366, 510};
constexpr Ponto kVoltarPrimeiro{536, 510};
constexpr Ponto kBotaoFinal{416, 510};  // "Jogar" or "Voltar" of the FINAL box
constexpr Ponto kRepouso{680, 300};     // on no button of any screen
// Centre of hand slot s: the deal lays the human's cards at x 200, 320, 440 and y 450.
Ponto centroDaMao(int s) { return {245 + 120 * s, 520}; }

bool pendente(const Partida& p) { return p.truco > 1 || p.seis > 1 || p.nove > 1; }
bool chamadaDoComputador(const Partida& p) {
  return p.truco == PEDIDO_PELO_COMPUTADOR || p.seis == PEDIDO_PELO_COMPUTADOR || p.nove == PEDIDO_PELO_COMPUTADOR;
}
bool chamadaDoJogador(const Partida& p) {
  return p.truco == PEDIDO_PELO_JOGADOR || p.seis == PEDIDO_PELO_JOGADOR || p.nove == PEDIDO_PELO_JOGADOR;
}
bool ladoNoDez(const Partida& p) { return p.pontos[0] == 10 || p.pontos[1] == 10; }

// The call that the call row offers the human (0 TRUCO, 1 SEIS, 2 NOVE), or -1.
int pedidoOferecido(const Partida& p) {
  if (p.truco == PEDIDO_NENHUM) return 0;
  if (p.truco == PEDIDO_ACEITO_PELO_JOGADOR && p.seis == PEDIDO_NENHUM) return 1;
  if (p.truco == PEDIDO_ACEITO_PELO_COMPUTADOR && p.seis == PEDIDO_ACEITO_PELO_JOGADOR && p.nove == PEDIDO_NENHUM) return 2;
  return -1;
}

// The computer's call that the row lets the human accept, and the contador its label needs.
int aceiteOferecido(const Partida& p, int* contadorMinimo) {
  *contadorMinimo = 10;
  if (p.truco == PEDIDO_ACEITO_PELO_COMPUTADOR && p.seis == PEDIDO_PELO_COMPUTADOR) {
    *contadorMinimo = 20;
    return 1;
  }
  if (p.truco == PEDIDO_PELO_COMPUTADOR) return 0;
  if (p.nove == PEDIDO_PELO_COMPUTADOR) return 2;
  return -1;
}

bool cartaViajando(const Partida& p, const Jogo& j, int primeiro) {
  for (int i = primeiro; i < primeiro + 3; i++) {
    const Carta* c = i < 3 ? j.jogador.mao[i] : j.computador.mao[i - 3];
    if (p.movendo[i] == MOVIMENTO_PARA_MESA && c) return true;
  }
  return false;
}

enum Decisao { NADA, JOGAR, VIRAR, PEDIR, CORRER, REGRAS, SIM, NAO, ACEITAR };

// --- The rest of a hand played out with both hands known: +1 the human takes it, -1 the
// computer, 0 nobody. Each side plays its best, the second card of a trick knowing the first.

// A card played face down loses to anything: it counts as strength 0.
int forcaVista(const Carta* c) { return c->virada == 1 ? 0 : c->forca; }

int resultadoDe(int minha, int dele) {
  if (minha == 0 || minha < dele) return RESULTADO_COMPUTADOR;
  return minha > dele ? RESULTADO_JOGADOR : RESULTADO_EMPATE;
}

int desfecho(const int resultado[3]) {
  Partida p{};
  for (int r = 0; r < 3; r++) p.resultado[r] = resultado[r];
  const int lado = vencedorMao(&p);
  return lado == LADO_JOGADOR ? 1 : lado == LADO_COMPUTADOR ? -1 : 0;
}

// Whether the tricks so far, up to trick r, decide the hand (as the match frame ends it).
bool maoDecidida(const int res[3], int r) {
  if (r == 0) return false;
  if (r == 1) return res[0] == RESULTADO_EMPATE ? res[1] != RESULTADO_EMPATE : (res[1] == res[0] || res[1] == RESULTADO_EMPATE);
  return true;
}

int valorDaRodada(std::vector<int> minhas, std::vector<int> dele, int r, int res[3], bool humanoAbre, int fixaMinha,
                  int fixaDele);

int depoisDaRodada(const std::vector<int>& minhas, const std::vector<int>& dele, int r, int res[3], int minha, int dela) {
  int novo[3] = {res[0], res[1], res[2]};
  novo[r] = resultadoDe(minha, dela);
  if (maoDecidida(novo, r)) return desfecho(novo);
  // The winner of a trick leads the next; after a tie the human does.
  return valorDaRodada(minhas, dele, r + 1, novo, novo[r] != RESULTADO_COMPUTADOR, -1, -1);
}

int valorDaRodada(std::vector<int> minhas, std::vector<int> dele, int r, int res[3], bool humanoAbre, int fixaMinha,
                  int fixaDele) {
  auto semUma = [](std::vector<int> v, size_t i) {
    v.erase(v.begin() + static_cast<long>(i));
    return v;
  };
  auto opcoes = [](const std::vector<int>& v, int fixa) {
    return fixa >= 0 ? std::vector<int>{fixa} : v;
  };
  const std::vector<int> ms = opcoes(minhas, fixaMinha), ds = opcoes(dele, fixaDele);
  if (ms.empty() || ds.empty()) return desfecho(res);
  auto resto = [&](size_t i, size_t k) {
    return depoisDaRodada(fixaMinha >= 0 ? minhas : semUma(minhas, i), fixaDele >= 0 ? dele : semUma(dele, k), r, res,
                          ms[i], ds[k]);
  };
  int melhor = humanoAbre ? -2 : 2;
  for (size_t a = 0; a < (humanoAbre ? ms.size() : ds.size()); a++) {
    int resposta = humanoAbre ? 2 : -2;
    for (size_t b = 0; b < (humanoAbre ? ds.size() : ms.size()); b++) {
      const int v = humanoAbre ? resto(a, b) : resto(b, a);
      resposta = humanoAbre ? std::min(resposta, v) : std::max(resposta, v);
    }
    melhor = humanoAbre ? std::max(melhor, resposta) : std::min(melhor, resposta);
  }
  return melhor;
}

// The hand as it stands, played out from here; with `jogando` >= 0, the human's hand slot that is
// about to be played in this trick.
int valorDaMao(const Jogo& j, int jogando = -1) {
  const Partida& p = j.partida;
  const int r = p.rodada;
  if (r < 0 || r > 2) return 0;
  int res[3] = {p.resultado[0], p.resultado[1], p.resultado[2]};
  int fixaMinha = p.mesaJogador[r] ? forcaVista(p.mesaJogador[r]) : -1;
  int fixaDele = p.mesaComputador[r] ? forcaVista(p.mesaComputador[r]) : -1;
  std::vector<int> minhas, dele;
  for (int s = 0; s < 3; s++) {
    if (const Carta* c = j.jogador.mao[s]) {
      if (p.movendo[s] == MOVIMENTO_PARA_MESA || s == jogando)
        fixaMinha = forcaVista(c);
      else
        minhas.push_back(forcaVista(c));
    }
    if (const Carta* c = j.computador.mao[s]) {
      if (p.movendo[3 + s] == MOVIMENTO_PARA_MESA)
        fixaDele = c->forca;
      else
        dele.push_back(c->forca);
    }
  }
  const bool humanoAbre = r == 0 ? p.quemComeca == LADO_JOGADOR : res[r - 1] != RESULTADO_COMPUTADOR;
  return valorDaRodada(minhas, dele, r, res, humanoAbre, fixaMinha, fixaDele);
}

// Whether the human's side of the hand looks good. The scripted player peeks at the computer's
// cards: a player that wins its share of the duels reaches the tournament's final and its end
// screen within a short run. Compared are the best card left to each side (the one already down
// in this trick included) and the tricks decided so far.
bool maoForte(const Jogo& j) {
  const Partida& p = j.partida;
  auto maior = [&](Carta* const* mao, const Carta* naMesa) {
    int m = naMesa ? naMesa->forca : 0;
    for (int s = 0; s < 3; s++)
      if (mao[s] && mao[s]->forca > m) m = mao[s]->forca;
    return m;
  };
  const bool emJogo = p.rodada >= 0 && p.rodada <= 2;
  const int meu = maior(j.jogador.mao, emJogo ? p.mesaJogador[p.rodada] : nullptr);
  const int dele = maior(j.computador.mao, emJogo ? p.mesaComputador[p.rodada] : nullptr);
  int saldo = 0;
  for (int r = 0; r < 3; r++) saldo += (p.resultado[r] == RESULTADO_JOGADOR) - (p.resultado[r] == RESULTADO_COMPUTADOR);
  return meu > dele || (meu == dele && saldo > 0) || (saldo > 0 && meu >= 9);
}

// Playing to win, the player knows: the hand played out from here is won.
bool maoGanha(const Jogo& j) { return valorDaMao(j) > 0; }


}  // namespace

Politica::Politica(unsigned semente) : rng_(semente) {}

bool Politica::chance(int porMil) { return std::uniform_int_distribution<int>(0, 999)(rng_) < porMil; }
int Politica::sorteia(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(rng_); }

bool Politica::forte(const Jogo& j) const { return serio_ ? maoGanha(j) : maoForte(j); }

void Politica::clica(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  mouse_b = 1;
  soltar_ = true;
}

void Politica::clicaDireito(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  mouse_b = 2;
  soltar_ = true;
}

void Politica::tecla(int k) {
  key[k] = 1;
  soltar_ = true;
}

void Politica::repousa() {
  mouse_x = kRepouso.x;
  mouse_y = kRepouso.y;
}

void Politica::antesDoPasso(const Jogo& j) {
  if (fimDeMaoAntes_ == 1 && j.fimDeMao == 0) {
    serieMao_++;
    maosNaSessao_++;
  }
  fimDeMaoAntes_ = j.fimDeMao;
  if (j.jogando == 1) sessaoComecou_ = true;
  turnosModal_ = 0;
  mouse_b = 0;
  key[KEY_ENTER] = 0;
  key[KEY_SPACE] = 0;
  if (soltar_) {  // the pass after a press sees everything up
    soltar_ = false;
    return;
  }
  if (j.jogando == 0)
    frente(j);
  else
    partida(j);
}

void Politica::escolheSessao() {
  sessaoComecou_ = false;
  esperaSaida_ = -1;
  maosNaSessao_ = 0;
  if (chance(450)) {
    sessao_ = Sessao::TORNEIO;
    // Half the tournaments are played to win, so that the final and the champion come up as
    // often as the elimination.
    serio_ = chance(500);
    acoes_.torneios++;
    // Now and then a tournament is given up with MENU in the middle of a duel.
    maosParaSair_ = chance(300) ? sorteia(1, 40) : -1;
    voltarAntes_ = chance(150);
    return;
  }
  sessao_ = Sessao::AMISTOSO;
  serio_ = false;
  acoes_.amistosos++;
  alvo_ = adversarioDaVez_ % 3 + 1;
  adversarioDaVez_++;
  // Short matches (left during the first deal, too), middling ones, and long ones that reach
  // hands of 10, jogos and quedas.
  const int r = sorteia(0, 99);
  maosParaSair_ = r < 25 ? sorteia(0, 6) : r < 75 ? sorteia(10, 40) : sorteia(60, 150);
}

void Politica::frente(const Jogo& j) {
  if (j.etapa != ABERTURA_MENU) {
    tecla(KEY_ENTER);  // skips the opening
    return;
  }
  if (j.partida.modoTorneio == 1)
    telaTorneio(j);
  else
    menuPrincipal(j);
}

void Politica::menuPrincipal(const Jogo& j) {
  if (sessao_ == Sessao::NENHUMA || sessaoComecou_) escolheSessao();
  if (j.contador > 10 && chance(2)) {
    acoes_.linksAbertos++;
    clica(kLink.x, kLink.y);
    return;
  }
  if (sessao_ == Sessao::TORNEIO) {
    clica(kTorneio.x, kTorneio.y);
    return;
  }
  // The panel opens by itself after a match; AMISTOSO would close it again.
  if (j.contadorAnimacao <= 0) {
    if (j.contador > 10)
      clica(kAmistoso.x, kAmistoso.y);
    else
      repousa();
    return;
  }
  const bool cheio = j.contadorAnimacao >= 500 && j.config.alturaPainel > 299;
  if (!cheio) {
    repousa();
    return;
  }
  if (j.config.adversario != alvo_) {
    // Every press steps once, and the pass after it releases the button.
    const Ponto seta = chance(500) ? kSetaEsquerda : kSetaDireita;
    clica(seta.x, seta.y);
    return;
  }
  clica(kIniciar.x, kIniciar.y);
}

void Politica::telaTorneio(const Jogo& j) {
  const Torneio& t = j.torneio;
  if (t.estado == TORNEIO_SORTEIO) {
    if (t.animacao < ANIMACAO_SORTEADO) {
      repousa();
      return;
    }
    if (voltarAntes_) {
      voltarAntes_ = false;
      acoes_.voltasAntesDoPrimeiroJogo++;
      clica(kVoltarPrimeiro.x, kVoltarPrimeiro.y);
      return;
    }
    clica(kJogarPrimeiro.x, kJogarPrimeiro.y);
    return;
  }
  if (t.estado == TORNEIO_SEMIFINAL && t.animacao == ANIMACAO_FINALISTAS) {
    // Some of the finals reached by playing to win are played casually, and mostly lost.
    if (serio_ && chance(400)) serio_ = false;
    clica(kBotaoFinal.x, kBotaoFinal.y);
    return;
  }
  repousa();
}

// Now and then a press that has nothing to do with the game's state: either button or both,
// anywhere on the table but the MENU button and the exit button, or ENTER. The game must ignore
// what does not apply (cards while it is not the human's turn, a call while one waits, ENTER
// while the hand runs) and take the rest as a player's press.
bool Politica::ruido() {
  if (!chance(15)) return false;
  acoes_.pressoesAleatorias++;
  if (chance(100)) {
    tecla(KEY_ENTER);
    return true;
  }
  int x, y;
  do {
    x = sorteia(0, 799);
    y = sorteia(0, 599);
  } while ((x > 15 && x <= 157 && y > 533 && y < 565) || (x > 740 && y <= 25));
  clica(x, y);
  mouse_b = chance(600) ? 1 : chance(600) ? 2 : 3;
  return true;
}

void Politica::partida(const Jogo& j) {
  const Partida& p = j.partida;
  if (ruido()) return;
  if (j.fimDeMao == 1) {
    // Mostly at once; now and then after the prompt has shown.
    if (esperaReinicio_ < 0) esperaReinicio_ = chance(600) ? 0 : chance(750) ? sorteia(1, 20) : sorteia(40, 80);
    if (esperaReinicio_ > 0 || j.contador <= 10) {
      if (esperaReinicio_ > 0) esperaReinicio_--;
      repousa();
      return;
    }
    esperaReinicio_ = -1;
    if (chance(650)) {
      acoes_.reinicioEnter++;
      tecla(KEY_ENTER);
    } else {
      acoes_.reinicioDireito++;
      clicaDireito(kRepouso.x, kRepouso.y);
    }
    return;
  }
  esperaReinicio_ = -1;
  if (maosParaSair_ >= 0 && maosNaSessao_ >= maosParaSair_) {
    // Anywhere in the hand: during the deal, in a trick, while a call waits.
    if (esperaSaida_ < 0) esperaSaida_ = sorteia(0, 250);
    if (esperaSaida_ > 0) esperaSaida_--;
    if (esperaSaida_ == 0 && j.contador > 10) {
      acoes_.saidasMenu++;
      clica(kMenuPartida.x, kMenuPartida.y);
      return;
    }
  }
  if (regras(j)) return;

  // The question of the human's hand of 10; a TRUCO now and then, which costs the hand.
  const bool aguardaMaoDe10 = ladoNoDez(p) && p.maoDe10 == MAO10_INDEFINIDA && p.resultado[0] == RESULTADO_PENDENTE;
  if (aguardaMaoDe10 && p.rodada >= 0 && !pendente(p)) {
    const long chave = serieMao_ * 4 + 1;
    if (chaveDecisao_ != chave) {
      chaveDecisao_ = chave;
      decisao_ = chance(20) ? PEDIR : chance(forte(j) ? 950 : 700) ? SIM : NAO;
    }
    if (decisao_ == PEDIR && p.vez == LADO_JOGADOR && p.truco == PEDIDO_NENHUM && j.contador > 10) {
      acoes_.trucosNaMaoDe10++;
      clica(kLinhaPedido.x, kLinhaPedido.y);
      return;
    }
    const bool pergunta = p.pontos[0] == 10 && p.pontos[1] != 10 && p.contadorPausa >= 30;
    if (pergunta && decisao_ != PEDIR) {
      const Ponto onde = decisao_ == SIM ? kSim : kNao;
      (decisao_ == SIM ? acoes_.respostasSim : acoes_.respostasNao)++;
      clica(onde.x, onde.y);
      return;
    }
    if (pergunta && decisao_ == PEDIR && p.vez != LADO_JOGADOR) decisao_ = SIM;  // no turn to call in
    repousa();
    return;
  }
  if (respondeChamada(j)) return;
  vezDoJogador(j);
}

bool Politica::regras(const Jogo& j) {
  const Partida& p = j.partida;
  if (p.mostrarRegras != 1) {
    passosRegras_ = -1;
    return false;
  }
  if (passosRegras_ < 0) passosRegras_ = sorteia(0, 40);
  if (passosRegras_ > 0) {
    // Scrolling has no press edge: the button is held on the arrow.
    passosRegras_--;
    acoes_.regrasRoladas++;
    const Ponto seta = passosRegras_ % 7 == 0 ? kSobeRegras : kDesceRegras;
    mouse_x = seta.x;
    mouse_y = seta.y;
    mouse_b = 1;
    if (passosRegras_ == 0) soltar_ = true;
    return true;
  }
  if (chance(500)) {
    clica(kFechaRegras.x, kFechaRegras.y);
  } else if (j.contador > 10) {
    clica(kRegras.x, kRegras.y);
  } else {
    repousa();
  }
  return true;
}

bool Politica::respondeChamada(const Jogo& j) {
  const Partida& p = j.partida;
  if (chamadaDoJogador(p)) {  // the computer is thinking
    repousa();
    return true;
  }
  if (!chamadaDoComputador(p)) return false;
  const long chave = serieMao_ * 4 + 2 + 1000000L * (p.truco + 2 + 8 * (p.seis + 2) + 64 * (p.nove + 2));
  if (chaveDecisao_ != chave) {
    chaveDecisao_ = chave;
    decisao_ = chance(forte(j) ? 950 : serio_ ? 50 : 350) ? ACEITAR : CORRER;
  }
  if (decisao_ == CORRER) {
    acoes_.corridas++;
    clica(kCorrer.x, kCorrer.y);
    return true;
  }
  int minimo = 10;
  const int qual = aceiteOferecido(p, &minimo);
  if (qual >= 0 && j.contador > minimo && j.contador > 10) {
    acoes_.aceites[qual]++;
    clica(kLinhaPedido.x, kLinhaPedido.y);
  } else {
    repousa();
  }
  return true;
}

void Politica::vezDoJogador(const Jogo& j) {
  const Partida& p = j.partida;
  if (p.rodada < 0) {
    if (j.contador > 10 && chance(3)) {
      acoes_.regrasAbertas++;
      clica(kRegras.x, kRegras.y);
    } else {
      repousa();
    }
    return;
  }
  if (p.vez != LADO_JOGADOR) {
    repousa();
    return;
  }
  const bool podeJogar = !p.mesaJogador[p.rodada] && j.cartasNaMesa < 2 && !cartaViajando(p, j, 0) &&
                         !cartaViajando(p, j, 3);
  const int oferecido = pedidoOferecido(p);
  const long chave = serieMao_ * 4 + 3 +
                     1000000L * (p.rodada + 1 + 4 * (p.truco + 2) + 32 * (p.seis + 2) + 256 * (p.nove + 2) +
                                 2048 * podeJogar + 4096 * j.cartasNaMesa);
  if (chaveDecisao_ != chave) {
    chaveDecisao_ = chave;
    // Calls on a good hand, now and then a bluff; in a hand of 10 a TRUCO only rarely (it is punished).
    // Playing to win: no bluff, no running, no card thrown away.
    const bool serio = serio_;
    // SEIS and NOVE are offered only after the computer's call was accepted: called more often,
    // so that the answers to them come up.
    const int porMilPedido = oferecido < 0 || (ladoNoDez(p) && oferecido > 0) ? 0
                             : ladoNoDez(p)                                  ? 8
                             : forte(j)                                      ? (oferecido == 0 ? 450 : 700)
                             : serio                                         ? 0
                             : oferecido == 0                                ? 40
                                                                             : 150;
    if (chance(porMilPedido))
      decisao_ = PEDIR;
    else if (podeJogar && !serio && chance(10))
      decisao_ = CORRER;
    else if (chance(15))
      decisao_ = REGRAS;
    else if (podeJogar && !serio && chance(60))
      decisao_ = VIRAR;
    else
      decisao_ = podeJogar ? JOGAR : NADA;
  }
  switch (decisao_) {
    case PEDIR:
      if (j.contador <= 10) break;
      if (ladoNoDez(p)) acoes_.trucosNaMaoDe10++;
      acoes_.pedidos[oferecido]++;
      chaveDecisao_ = -1;
      clica(kLinhaPedido.x, kLinhaPedido.y);
      return;
    case CORRER:
      acoes_.corridas++;
      chaveDecisao_ = -1;
      clica(kCorrer.x, kCorrer.y);
      return;
    case REGRAS:
      if (j.contador <= 10) break;
      acoes_.regrasAbertas++;
      chaveDecisao_ = -1;
      clica(kRegras.x, kRegras.y);
      return;
    case VIRAR: {
      // Turning needs the counter above 20; a press before that only resets it.
      if (j.contador <= 20 && chance(900)) break;
      const int s = escolheCarta(j);
      if (s < 0) break;
      acoes_.cartasViradas++;
      chaveDecisao_ = -1;
      const Ponto c = centroDaMao(s);
      clicaDireito(c.x, c.y);
      return;
    }
    case JOGAR: {
      const int s = escolheCarta(j);
      if (s < 0) break;
      acoes_.cartasJogadas++;
      chaveDecisao_ = -1;
      const Ponto c = centroDaMao(s);
      clica(c.x, c.y);
      return;
    }
    default: break;
  }
  repousa();
}

// Mostly a sensible card: the cheapest that beats the computer's card on the table, else the
// cheapest (a card turned face down loses to anything, so it goes first when the trick is lost);
// leading, the strongest. Playing to win, the card that plays the hand out best. Now and then any
// card.
int Politica::escolheCarta(const Jogo& j) {
  const Partida& p = j.partida;
  int slots[3], n = 0;
  for (int s = 0; s < 3; s++)
    if (j.jogador.mao[s]) slots[n++] = s;
  if (n == 0) return -1;
  if (chance(serio_ ? 20 : 120)) return slots[sorteia(0, n - 1)];
  if (serio_) {
    // The card that gives the best end of the hand; of equals the cheapest.
    int escolhida = -1, melhor = -2;
    for (int i = 0; i < n; i++) {
      const int v = valorDaMao(j, slots[i]);
      if (v > melhor || (v == melhor && j.jogador.mao[slots[i]]->forca < j.jogador.mao[escolhida]->forca)) {
        melhor = v;
        escolhida = slots[i];
      }
    }
    return escolhida;
  }
  // A face-down card counts as the weakest.
  auto forca = [&](int s) { return j.jogador.mao[s]->virada == 1 ? 0 : j.jogador.mao[s]->forca; };
  int menor = slots[0], maior = slots[0];
  for (int i = 1; i < n; i++) {
    if (forca(slots[i]) < forca(menor)) menor = slots[i];
    if (forca(slots[i]) > forca(maior)) maior = slots[i];
  }
  if (const Carta* dele = p.mesaComputador[p.rodada]) {
    int vence = -1;
    for (int i = 0; i < n; i++)
      if (forca(slots[i]) > dele->forca && (vence < 0 || forca(slots[i]) < forca(vence))) vence = slots[i];
    return vence >= 0 ? vence : menor;
  }
  return maior;
}

bool Politica::naEspera(const Jogo& j, int) {
  if (j.jogando != 1) return false;
  const Partida& p = j.partida;
  // The tournament's end screen: the bracket is emptied in every turn of its loop.
  if (j.torneio.estado == TORNEIO_FINAL && j.torneio.participante[0] == PARTICIPANTE_NENHUM) {
    if (turnosModal_ == 0) turnosParaSair_ = sorteia(1, 60);
    if (++turnosModal_ >= turnosParaSair_) {
      if (!key[KEY_SPACE]) acoes_.espacos++;
      key[KEY_SPACE] = 1;
      soltar_ = true;
    }
    return true;
  }
  // The notice of the human's TRUCO in a hand of 10, left only by its OK.
  if (p.truco == PEDIDO_PELO_JOGADOR && ladoNoDez(p) && j.fimDeMao != 1) {
    if (turnosModal_ == 0) turnosParaSair_ = sorteia(1, 6);
    if (++turnosModal_ >= turnosParaSair_) {
      mouse_x = kOkAviso.x;
      mouse_y = kOkAviso.y;
      // OK answers only a press that began on it: a press still held (the one that called TRUCO,
      // or one beside OK) is released for a turn first.
      if (mouse_b & 1) {
        mouse_b = 0;
        return true;
      }
      acoes_.okAvisos++;
      mouse_b = 1;
      soltar_ = true;
    } else {
      // Just outside the OK's left edge, which does not answer.
      mouse_x = 370;
      mouse_y = kOkAviso.y;
      mouse_b = turnosModal_ % 2;
    }
    return true;
  }
  return false;
}
