// The match pass: the table and scores, the deal, pending calls, the turn hand-back and the
// order in which the rest of a pass (hand of 10, tricks, buttons, hand value, ladder) runs.
#include "mesa.h"

#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "TADComputador.h"
#include "TADbaralho.h"
#include "TADcarta.h"
#include "botoes.h"
#include "cartas_desenho.h"
#include "mesa_interno.h"
#include "partida.h"
#include "plataforma.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"
#include "reinica.h"

DecisaoComputador decisaoComputador = JogarIA;

namespace {

constexpr int Y_MESA_JOGADOR = 320;     // where the human's played card stops
constexpr int Y_MESA_COMPUTADOR = 180;  // where the computer's played card stops

int branco() { return makecol(255, 255, 255); }

void escreve(FONT* fonte, int x, int y, int cor, const char* texto) {
  textprintf_ex(buffer, fonte, x, y, cor, -1, "%s", texto);
}

// Texts of the right-hand panel under the first two tricks' cards, by trick result.
const char* const kTextoPrimeira[3] = {"Primeira foi sua", "O computador fez a primeira",
                                        "A primeira esta empatada"};
const char* const kTextoSegunda[3] = {"Voce fez a segunda", "Segunda do computador", "Empatou na segunda"};

// The red line about the accepted calls, or null. The highest call made at all decides, so
// a pending NOVE hides an accepted SEIS.
const char* textoEstado(const Partida* p) {
  if (p->maoDe10 == MAO10_COMPUTADOR_JOGA) return "Computador aceitou jogar";
  if (p->maoDe10 == MAO10_JOGADOR_JOGA) return "Voce aceitou jogar";
  struct Nivel {
    int estado;
    const char* doComputador;  // the human's call, accepted by the computer
    const char* doJogador;     // the computer's call, accepted by the human
  };
  const Nivel niveis[3] = {{p->nove, "NOVE foi aceito", "Voce aceitou NOVE"},
                           {p->seis, "SEIS foi aceito", "Voce aceitou SEIS"},
                           {p->truco, "TRUCO foi aceito", "Voce aceitou o TRUCO"}};
  for (const Nivel& n : niveis) {
    if (n.estado == PEDIDO_NENHUM) continue;
    if (n.estado == PEDIDO_ACEITO_PELO_COMPUTADOR) return n.doComputador;
    if (n.estado == PEDIDO_ACEITO_PELO_JOGADOR) return n.doJogador;
    return nullptr;
  }
  return nullptr;
}

// The look of the pass in which the hand now on the table was dealt: a press that came down
// at it or before came down on something else (the felt, the deal, the tournament's "Jogar").
long passagemDaMao = 0;

// That button presses the hand card with that zone, and its press began with the card lying
// there already.
bool pressaoNaCarta(BotaoMouse botao, const Zona& zona) {
  return apertaZona(zona, botao) && passagemDaPressao(botao) > passagemDaMao;
}

}  // namespace

void reiniciaMao(Jogo* j) {
  reinica(&j->baralho, &j->jogador, &j->computador, &j->semente, &j->cartasNaMesa, &j->fimDeMao, &j->partida);
}

int corDaFaixa() { return corMesaMais(10, 20, 20); }

// Both sides' names and scores, on the band at the top, outlined: white alone gives 3.8:1 there.
void escrevePlacar(const Jogo* j) {
  const Partida& p = j->partida;
  // The twelve blanks leave room for the name, drawn afterwards at the same origin.
  const int linhaY[2] = {5, 25};
  for (int lado = 0; lado < 2; lado++)
    escreveContornado(buffer, calibri, 5, linhaY[lado], branco(), "            : %d pontos, %d jogos, %d quedas",
                      p.pontos[lado], p.jogos[lado], p.quedas[lado]);
  escreveContornado(buffer, calibri, 5, 5, branco(), "%s", j->jogador.nome);
  escreveContornado(buffer, calibri, 5, 25, branco(), "%s", j->computador.nome);
}

void desenhaMesa(const Jogo* j) {
  const Partida& p = j->partida;
  const int w = larguraTela(), h = alturaTela();
  // Felt, stripes, score band and the two lines never change: painted once, copied every frame.
  static BITMAP* fundo = nullptr;
  static int corFundo[3] = {-1, -1, -1};
  // The picture has only a handful of different rows: each row is copied from the first row
  // equal to it, which stays in the cache, instead of reading the whole picture every frame.
  static std::vector<int> modelo;
  if (!fundo || fundo->w != w || fundo->h != h || corFundo[0] != corMesa[0] || corFundo[1] != corMesa[1] ||
      corFundo[2] != corMesa[2]) {
    if (fundo) destroy_bitmap(fundo);
    fundo = create_bitmap(w, h);
    modelo.clear();
    for (int i = 0; i < 3; i++) corFundo[i] = corMesa[i];
    rectfill(fundo, 0, 0, w, h, corMesaMais(0, 0, 0));
    const int listra = corMesaMais(5, 5, 5);
    for (int y = 1; y < h; y += 10) line(fundo, 0, y, w, y, listra);
    rectfill(fundo, 0, 0, w - 250, 50, corDaFaixa());
    const int preto = makecol(0, 0, 0);
    line(fundo, 0, 50, w - 250, 50, preto);
    line(fundo, w - 250, 0, w - 250, h, preto);
    if (bitmap_color_depth(fundo) == 32)
      for (int y = 0; y < h; y++) {
        int igual = y;
        for (int k = 0; k < y && igual == y; k++)
          if (modelo[k] == k && std::memcmp(fundo->line[k], fundo->line[y], w * sizeof(uint32_t)) == 0) igual = k;
        modelo.push_back(igual);
      }
  }
  if (!modelo.empty() && is_memory_bitmap(buffer) && bitmap_color_depth(buffer) == 32 && buffer->w == w &&
      buffer->h == h && !is_sub_bitmap(buffer)) {
    for (int y = 0; y < h; y++) std::memcpy(buffer->line[y], fundo->line[modelo[y]], w * sizeof(uint32_t));
  } else {
    blit(fundo, buffer, 0, 0, 0, 0, w, h);
  }

  escrevePlacar(j);

  const int r0 = p.resultado[0], r1 = p.resultado[1];
  if (r0 >= RESULTADO_JOGADOR && r0 <= RESULTADO_EMPATE) escreve(font, w - 240, 170, branco(), kTextoPrimeira[r0]);
  if (p.rodada == 2 && r1 >= RESULTADO_JOGADOR && r1 <= RESULTADO_EMPATE)
    escreve(font, w - 240, 360, branco(), kTextoSegunda[r1]);
}

void passoDistribuicao(Jogo* j) {
  Partida& p = j->partida;
  Baralho& b = j->baralho;
  std::srand(static_cast<unsigned>(2 * j->semente - 3));
  if (b.embaralhado == 0) {
    embaralha(&b);
    b.embaralhado = 1;
    // The pile shows as a slanted stack, the last positions on top.
    for (int k = 0; k < NUM_CARTAS; k++) {
      b.cartas[k].x += k / 4;
      b.cartas[k].y -= k / 4;
    }
  }
  if (j->inicioDistribuicao == -1) j->inicioDistribuicao = j->semente % 39;
  if (distribuiCartas(&b, j->inicioDistribuicao % 2, j->inicioDistribuicao, &j->jogador, &j->computador) == 1) {
    passagemDaMao = passagemAtual();
    p.rodada = 0;
    j->inicioDistribuicao = -1;
    j->cartasNaMesa = 0;
    p.quemComeca = (p.quemComeca == LADO_JOGADOR) ? LADO_COMPUTADOR : LADO_JOGADOR;
    p.vez = p.quemComeca;
  }
}

bool trataPedidoPendente(Jogo* j) {
  Partida& p = j->partida;
  if (!pedidoPendente(&p)) return false;
  const int estados[3] = {p.truco, p.seis, p.nove};
  const char* const palavras[3] = {"TRUCO!", "SEIS!", "NOVE!"};
  bool doComputador = false, doJogador = false;
  for (int e : estados) {
    doComputador |= (e == PEDIDO_PELO_COMPUTADOR);
    doJogador |= (e == PEDIDO_PELO_JOGADOR);
  }
  if (doComputador) desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 280);
  for (int n = 0; n < 3; n++)
    if (estados[n] == PEDIDO_PELO_COMPUTADOR) escreve(font, 370, 300, branco(), palavras[n]);
  p.vez = LADO_JOGADOR;
  if (doJogador) {
    desenhaSprite(buffer, imagem(IMG_PAINEL_MENSAGEM), 290, 270);
    escreve(calibri, 370, 300, branco(), "Pensando...");
    if (pausa(&p.contadorPausa, 30) == 1) {
      p.contadorPausa = 0;
      decisaoComputador(&j->computador, &p, j->cartasNaMesa, j->semente, buffer, &j->config);
      // A call of the human left unanswered means the computer ran from it.
      if (p.truco == PEDIDO_PELO_JOGADOR || p.seis == PEDIDO_PELO_JOGADOR || p.nove == PEDIDO_PELO_JOGADOR) {
        p.computadorCorreu = 1;
        j->fimDeMao = 1;
      } else {
        p.vez = LADO_JOGADOR;
      }
    }
  }
  return true;
}

int verificaAcoes(Baralho* baralho, Jogador* jogador, Computador* computador, int* contador, Partida* p) {
  if (p->rodada < 0 || p->rodada > 2) return ACAO_NENHUMA;
  bool viajando = false;
  for (int i = 0; i < 6; i++) {
    if (p->movendo[i] != MOVIMENTO_PARA_MESA) continue;
    const bool doJogador = i < 3;
    Carta* carta = doJogador ? jogador->mao[i] : computador->mao[i - 3];
    // A slot marked for the table with no card in the hand has nothing to move.
    if (!carta) continue;
    viajando = true;
    if (doJogador) {
      if (moveCarta(carta, carta->x, Y_MESA_JOGADOR, 20) == 1) {
        p->mesaJogador[p->rodada] = carta;
        jogador->mao[i] = nullptr;
        p->movendo[i] = MOVIMENTO_NA_MESA;
        p->vez = LADO_COMPUTADOR;
        return ACAO_CARTA_NA_MESA;
      }
    } else {
      // The computer's card shows its face on the way down.
      if (carta->virada == 1) carta->virada = 0;
      if (moveCarta(carta, carta->x, Y_MESA_COMPUTADOR, 18) == 1) {
        p->mesaComputador[p->rodada] = carta;
        computador->mao[i - 3] = nullptr;
        p->movendo[i] = MOVIMENTO_NA_MESA;
        p->vez = LADO_JOGADOR;
        return ACAO_CARTA_NA_MESA;
      }
    }
  }

  if (p->mostrarRegras != 0 || p->mesaJogador[p->rodada]) return ACAO_NENHUMA;
  const int largura = baralho->cartas[0].largura, altura = baralho->cartas[0].altura;
  for (int i = 0; i < 3; i++) {
    Carta* carta = jogador->mao[i];
    if (!carta || p->vez != LADO_JOGADOR || pedidoPendente(p)) continue;
    // Strictly inside the card on every side.
    const Zona zona{carta->x, carta->y, carta->x + largura - 1, carta->y + altura - 1};
    if (!naZona(zona)) continue;
    // Left clicks wait for the card in motion; the right button turns a card at any time.
    if (!viajando && pressaoNaCarta(BOTAO_ESQUERDO, zona)) {
      p->movendo[i] = MOVIMENTO_PARA_MESA;
      plataforma.tocaAmostra(clique, 200, 128, 1000);
      return ACAO_CARTA_JOGADA;
    }
    if (pressaoNaCarta(BOTAO_DIREITO, zona)) {
      if (*contador > 20) viraCarta(carta);
      *contador = 0;
      return ACAO_CARTA_VIRADA;
    }
  }
  return ACAO_NENHUMA;
}

void quadroPartida(Jogo* j) {
  Partida& p = j->partida;
  desenhaMesa(j);
  desenhaCartas(j->baralho);

  // The pass that restarts a hand also runs the ladder, whose jogo and queda messages hold the
  // screen; the pass's own picture must then show the new hand, not the ended one and its
  // restart prompt.
  bool maoNova = false;
  if (j->fimDeMao == 1) {
    if (j->contador > 10) reiniciaMao(j);
    maoNova = j->fimDeMao == 0;
    if (maoNova) {
      desenhaMesa(j);
      desenhaCartas(j->baralho);
    }
  } else {
    if (const char* estado = textoEstado(&p))
      escreveContornado(buffer, calibri, larguraTela() - 235, alturaTela() - 40, makecol(255, 0, 0), "%s", estado);
    if (p.rodada == -1) passoDistribuicao(j);
    if (!trataPedidoPendente(j) && p.rodada != -1) {
      // From the pass after the computer chose its card the human may act again, while
      // that card still travels.
      if (j->computador.jogou[p.rodada] == 1 && p.vez == LADO_COMPUTADOR) p.vez = LADO_JOGADOR;
      passoMaoDe10(j);
      passoRodadas(j);
    }
  }

  if (j->fimDeMao != 1)
    desenhaBotoes(&p, &j->contador, &j->fimDeMao, &j->jogando, &j->config, &j->torneio, &j->contadorAnimacao);
  aplicaValorMao(&p);
  const bool naFinal = j->torneio.estado == TORNEIO_FINAL;
  escadaPontos(j);
  // The ladder has turned the restart's points into jogos and quedas: the band shows them,
  // unless the final's end screen, left in the buffer, has taken the table's place.
  if (maoNova && !(naFinal && j->torneio.estado != TORNEIO_FINAL)) {
    rectfill(buffer, 0, 0, larguraTela() - 251, 49, corDaFaixa());
    escrevePlacar(j);
  }
}
