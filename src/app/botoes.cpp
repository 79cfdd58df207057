// The text buttons the screens share, the four in-match buttons at the lower left (call row,
// CORRER, REGRAS, MENU) and the scrollable rules overlay.
#include "botoes.h"

#include <allegro.h>

#include <initializer_list>

#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

constexpr int LARGURA_PLACA = 132;
constexpr int ALTURA_PLACA = 22;
constexpr int ROLAGEM_MAXIMA = 800;  // last row from which the page may scroll down one step

// The hot zone of the plate drawn at (x0, y0): inclusive right edge, exclusive top and bottom
// edges.
Zona placa(int x0, int y0) { return {x0, y0, x0 + LARGURA_PLACA, y0 + ALTURA_PLACA - 1}; }

int corRotulo(bool vivo) { return vivo ? makecol(255, 255, 255) : makecol(0, 0, 0); }

void rotulo(int x, int y, bool vivo, const char* texto) {
  textprintf_ex(buffer, font, x, y, corRotulo(vivo), -1, "%s", texto);
}

// One state of the call row: when it shows, its label, how long the press edge must have
// been up before a live label shows, and what a press writes.
struct LinhaPedido {
  bool (*estado)(const Partida*);
  bool (*estadoRotuloApagado)(const Partida*);  // the state in which the black label shows
  const char* rotulo;
  int x;
  int contadorMinimo;  // a live label shows only while contador is above this
  void (*efeito)(Partida*);
};

bool trucoLivre(const Partida* p) { return p->truco == PEDIDO_NENHUM; }
bool seisDoComputador(const Partida* p) { return p->truco == PEDIDO_ACEITO_PELO_COMPUTADOR && p->seis == PEDIDO_PELO_COMPUTADOR; }
bool seisLivre(const Partida* p) { return p->truco == PEDIDO_ACEITO_PELO_JOGADOR && p->seis == PEDIDO_NENHUM; }
bool trucoDoComputador(const Partida* p) { return p->truco == PEDIDO_PELO_COMPUTADOR; }
bool noveLivre(const Partida* p) {
  return p->truco == PEDIDO_ACEITO_PELO_COMPUTADOR && p->seis == PEDIDO_ACEITO_PELO_JOGADOR && p->nove == PEDIDO_NENHUM;
}
bool noveDoComputador(const Partida* p) { return p->nove == PEDIDO_PELO_COMPUTADOR; }
// The computer calls NOVE only after the human's SEIS, which it accepted.
bool noveDoComputadorApagado(const Partida* p) {
  return p->nove == PEDIDO_PELO_COMPUTADOR && p->truco == PEDIDO_ACEITO_PELO_JOGADOR &&
         p->seis == PEDIDO_ACEITO_PELO_COMPUTADOR;
}

void pedeTruco(Partida* p) {
  p->truco = PEDIDO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
  p->trucosPedidos[p->rodada]++;
}
void aceitaSeis(Partida* p) {
  p->seis = PEDIDO_ACEITO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
}
void pedeSeis(Partida* p) {
  p->seis = PEDIDO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
}
void aceitaTruco(Partida* p) {
  p->truco = PEDIDO_ACEITO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
}
void pedeNove(Partida* p) {
  p->nove = PEDIDO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
}
void aceitaNove(Partida* p) {
  p->nove = PEDIDO_ACEITO_PELO_JOGADOR;
  p->vez = LADO_COMPUTADOR;
}

// In this order; each row looks at the state the rows before it left.
const LinhaPedido kLinhasPedido[] = {
    {trucoLivre, trucoLivre, "PEDIR TRUCO", 40, -1, pedeTruco},
    {seisDoComputador, seisDoComputador, "ACEITAR SEIS", 40, 20, aceitaSeis},
    {seisLivre, seisLivre, "PEDIR SEIS", 45, 10, pedeSeis},
    {trucoDoComputador, trucoDoComputador, "ACEITAR TRUCO", 40, -1, aceitaTruco},
    {noveLivre, noveLivre, "PEDIR NOVE", 45, 10, pedeNove},
    {noveDoComputador, noveDoComputadorApagado, "ACEITAR NOVE", 40, -1, aceitaNove},
};

void linhaDePedidos(Partida* p, int* contador, int* fimDeMao, const Zona& placaPedido) {
  const int h = alturaTela();
  for (const LinhaPedido& linha : kLinhasPedido) {
    const bool vivo = naZona(placaPedido) && *fimDeMao == 0 && p->rodada > -1 && p->vez == LADO_JOGADOR;
    if (!vivo) {
      if (linha.estadoRotuloApagado(p)) rotulo(linha.x, h - 144, false, linha.rotulo);
      continue;
    }
    if (!linha.estado(p) || *contador <= linha.contadorMinimo) continue;
    rotulo(linha.x, h - 144, true, linha.rotulo);
    // Every effect hands the turn to the computer: no later row is live in the same pass.
    if (*contador > 10 && apertaZona(placaPedido)) linha.efeito(p);
  }
}

// Back to the main menu; the next pass's reset clears the scores and the hand.
void voltaAoMenu(Partida* p, int* jogando, Config* config, Torneio* torneio, int* contadorAnimacao) {
  *jogando = 0;
  config->iniciar = 0;
  p->modoTorneio = 0;
  torneio->animacao = ANIMACAO_NENHUMA;
  torneio->estado = TORNEIO_SORTEIO;
  *contadorAnimacao = 0;
  p->novaPartida = 1;
}

}  // namespace

bool botao(const char* texto, int x, int y, const Zona& zona) {
  textprintf_ex(buffer, font, x, y, naZona(zona) ? makecol(0, 0, 0) : makecol(255, 255, 255), -1, "%s", texto);
  return apertaZona(zona);
}

bool botaoContornado(FONT* fonte, const char* texto, int x, int y, int corQuente, const Zona& zona) {
  escreveContornado(buffer, fonte, x, y, naZona(zona) ? corQuente : makecol(255, 255, 255), "%s", texto);
  return apertaZona(zona);
}

void mostraRegras(Partida* p) {
  BITMAP* seta = imagem(IMG_SETA);
  blit(imagem(IMG_REGRAS), buffer, 0, p->rolagemRegras, 160, 30, 500, 550);
  if (apertaZona({630, 25, 828, 53})) {
    p->mostrarRegras = 0;
    p->rolagemRegras = 0;
  }
  desenhaSprite(buffer, imagem(IMG_FECHAR), 630, 35);
  // Going up stops at 5: the first rows come back only when the overlay is reopened. The arrows
  // scroll in every pass of a press that began on them.
  if (apertaZona({610, 50, 646, 101}) && p->rolagemRegras > 5) p->rolagemRegras -= 5;
  rotate_sprite(buffer, seta, 615, 60, itofix(64));
  if (apertaZona({610, 520, 646, 571}) && p->rolagemRegras <= ROLAGEM_MAXIMA) p->rolagemRegras += 5;
  rotate_sprite(buffer, seta, 615, 530, itofix(192));
}

void desenhaBotoes(Partida* p, int* contador, int* fimDeMao, int* jogando, Config* config, Torneio* torneio,
                   int* contadorAnimacao) {
  const int h = alturaTela();
  const int yPedido = h - 152, yCorrer = h - 122, yRegras = h - 92, yMenu = h - 62;
  if (p->mostrarRegras == 1) mostraRegras(p);
  for (int y : {yPedido, yCorrer, yRegras, yMenu}) desenhaSprite(buffer, imagem(IMG_BOTAO), 20, y);
  const Zona pedido = placa(20, yPedido), correr = placa(20, yCorrer), regras = placa(20, yRegras),
             menu = placa(20, yMenu);

  const bool regrasVivo = naZona(regras) && *fimDeMao == 0;
  rotulo(65, h - 84, regrasVivo, "REGRAS");
  if (regrasVivo && *contador > 10 && apertaZona(regras) && primeiraVezNaPressao())
    p->mostrarRegras = (p->mostrarRegras == 1) ? 0 : 1;

  linhaDePedidos(p, contador, fimDeMao, pedido);

  const bool correrVivo = naZona(correr) && *fimDeMao == 0;
  rotulo(65, h - 114, correrVivo, "CORRER");
  if (correrVivo && p->rodada > -1 && apertaZona(correr)) {
    p->jogadorCorreu = 1;
    *fimDeMao = 1;
  }

  // MENU answers on its plate, as the others do, although its label sits further in: a zone
  // shifted to the label would leave the plate's left part dead and let a click on the bare felt
  // give up the match.
  const bool menuVivo = naZona(menu) && *fimDeMao == 0;
  rotulo(70, h - 54, menuVivo, "MENU");
  // Leaving the match is a change of screen: the press stays latched until it is released.
  if (menuVivo && *contador > 10 && apertaZona(menu) && trocaDeTela())
    voltaAoMenu(p, jogando, config, torneio, contadorAnimacao);

  // Press edge: a held button acts once; its release makes the next press act at once. The
  // buttons that wait for contador act only with the left button down, so this 0 holds the rest
  // of their press back.
  if (!botaoEsquerdo() && *contador <= 10)
    *contador = 11;
  else if (botaoEsquerdo())
    *contador = 0;
}
