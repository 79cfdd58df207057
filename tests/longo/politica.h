// The human side of the long-play driver: a scripted player that looks at the screen (the game's
// records) and acts only through the input globals, as a person with a mouse and a keyboard
// would: one press per pass, released in the next one, so that the buttons' press edge sees
// every press.
#pragma once
#include <random>

#include "jogo.h"

// What the scripted player did, for the report.
struct AcoesJogador {
  long cartasJogadas = 0;
  long cartasViradas = 0;      // right button over a hand card
  long pedidos[3] = {};        // PEDIR TRUCO, SEIS, NOVE
  long aceites[3] = {};        // ACEITAR TRUCO, SEIS, NOVE
  long corridas = 0;           // CORRER
  long trucosNaMaoDe10 = 0;    // PEDIR TRUCO while a side has 10 (punished)
  long respostasSim = 0, respostasNao = 0;
  long regrasAbertas = 0, regrasRoladas = 0;
  long saidasMenu = 0;         // the in-match MENU button
  long reinicioEnter = 0, reinicioDireito = 0;
  long amistosos = 0, torneios = 0;
  long voltasAntesDoPrimeiroJogo = 0;  // the first-match box's "Voltar"
  long linksAbertos = 0;
  long okAvisos = 0, espacos = 0;  // the two modal loops, left
  long pressoesAleatorias = 0;
};

class Politica {
 public:
  explicit Politica(unsigned semente);
  // Sets mouse_x, mouse_y, mouse_b and key[] for the next pass from what the records show.
  void antesDoPasso(const Jogo& j);
  // Called at every blocking wait the game asks for; answers the two modal loops (the notice of
  // a TRUCO in a hand of 10 and the tournament's end screen) from inside them. Returns true
  // while the game is inside one of them.
  bool naEspera(const Jogo& j, int ms);
  const AcoesJogador& acoes() const { return acoes_; }

 private:
  enum class Sessao { NENHUMA, AMISTOSO, TORNEIO };

  // One press, seen by the game in the next pass and released in the one after.
  void clica(int x, int y);
  void clicaDireito(int x, int y);
  void tecla(int k);
  void repousa();
  bool chance(int porMil);
  int sorteia(int minimo, int maximo);

  void escolheSessao();
  void frente(const Jogo& j);
  void menuPrincipal(const Jogo& j);
  void telaTorneio(const Jogo& j);
  void partida(const Jogo& j);
  bool ruido();
  bool regras(const Jogo& j);
  bool respondeChamada(const Jogo& j);
  void vezDoJogador(const Jogo& j);
  int escolheCarta(const Jogo& j);
  // Whether the hand looks good enough to call or to accept a call.
  bool forte(const Jogo& j) const;

  std::mt19937 rng_;
  AcoesJogador acoes_;
  bool soltar_ = false;  // the last pass pressed: release everything now

  Sessao sessao_ = Sessao::NENHUMA;
  bool serio_ = false;        // plays to win, with the computer's cards in view
  bool sessaoComecou_ = false;
  int adversarioDaVez_ = 0;   // the friendly matches go round the three characters
  int alvo_ = 1;              // the character for the friendly match being set up
  int maosParaSair_ = -1;     // hands before MENU; -1 plays the tournament out
  long maosNaSessao_ = 0;
  int esperaSaida_ = -1;      // passes into the last hand before MENU
  bool voltarAntes_ = false;  // try the first-match box's "Voltar" once in this tournament

  // The last hand seen, to count hands and key the decisions.
  int fimDeMaoAntes_ = 0;
  long serieMao_ = 0;
  int esperaReinicio_ = -1;   // passes to wait before restarting a finished hand

  // A decision is drawn once per situation and held until it can be carried out.
  long chaveDecisao_ = -1;
  int decisao_ = 0;
  int passosRegras_ = -1;     // scroll steps left before closing the rules; -1 not drawn yet
  int turnosModal_ = 0, turnosParaSair_ = 0;
};
