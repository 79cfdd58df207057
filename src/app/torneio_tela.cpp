#include "torneio_tela.h"

#include <cstring>

#include "TADtorneio.h"
#include "botoes.h"
#include "computador.h"
#include "plataforma.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

constexpr int kQuadroAnimacao = 30;  // passes of the draw animation

// Top-left corners of the portraits in the four places (one pixel inside each frame).
struct Ponto {
  int x, y;
};
constexpr Ponto kLugares[4] = {{52, 102}, {202, 102}, {502, 102}, {652, 102}};

// Draw animation by semente % 4: the places of Vantrilinha, Malandro and Master. The fourth
// place stays empty, and the arrangement changes with every pass.
struct Embaralhado {
  int vantrilinha, malandro, master;
};
constexpr Embaralhado kSorteio[4] = {{1, 2, 0}, {3, 1, 2}, {2, 0, 1}, {2, 3, 1}};

struct Chave {
  int x0, y0, x1, y1;  // felt box
  int quadroX[2];      // the two place frames, 94 x 124
  const char* titulo;
  int tituloX;
};
constexpr Chave kChaves[2] = {
    {40, 90, 314, 234, {50, 200}, "Chave 1", 150},
    {490, 90, 754, 234, {500, 650}, "Chave 2", 600},
};

void desenhaQuadro(int x0, int y0, int x1, int y1) { rect(buffer, x0, y0, x1, y1, makecol(255, 255, 255)); }

void desenhaFundo() {
  const int feltro = makecol(51, 128, 51), branco = makecol(255, 255, 255);
  esticaSprite(buffer, imagem(IMG_FUNDO), 0, 0, 800, 600);
  rect(buffer, 90, 5, 710, 75, feltro);
  textprintf_ex(buffer, calibri, 100, 10, branco, -1, " O vencedor da chave 1 disputa o torneio com o vencedor da chave 2");
  textprintf_ex(buffer, calibri, 100, 30, branco, -1, " Quem perde esta eliminado automaticamente");
  textprintf_ex(buffer, calibri, 100, 50, branco, -1, " Ganha a disputa quem fizer 2 quedas primeiro");
  for (const Chave& c : kChaves) {
    rectfill(buffer, c.x0, c.y0, c.x1, c.y1, feltro);
    for (int x : c.quadroX) desenhaQuadro(x, 100, x + 94, 224);
    textprintf_ex(buffer, calibri, c.tituloX, 240, branco, -1, "%s", c.titulo);
  }
}

// The computers' bracket is chaveComputador; the human's is the other one.
int indiceChaveComputador(const Torneio* torneio) { return torneio->chaveComputador == 1 ? 0 : 1; }

void iniciaFinal(Partida* partida, Config* cfg, Torneio* torneio, Computador* computador) {
  partida->novaPartida = 1;
  cfg->iniciar = 1;
  cfg->adversario = torneio->vencedor[indiceChaveComputador(torneio)];
  torneio->estado = TORNEIO_FINAL;
  // As at any match start; main creates the opponent once more when the menu returns.
  criaComputador(computador, cfg->adversario, cfg->nivel);
  if (const char* nome = nomePersonagem(computador->personagem)) std::strcpy(computador->nome, nome);
}

// The FINAL box. Returns false when the eliminated human left the tournament, which ends the
// pass.
bool caixaFinal(Partida* partida, Config* cfg, Torneio* torneio, Computador* computador) {
  rectfill(buffer, 240, 290, 514, 434, makecol(51, 128, 51));
  desenhaQuadro(250, 300, 344, 424);
  desenhaQuadro(400, 300, 494, 424);
  escreveContornado(buffer, calibri, 370, 440, makecol(255, 0, 0), "FINAL");
  if (torneio->animacao != ANIMACAO_FINALISTAS) return true;
  desenhaPersonagem(torneio->vencedor[0], 252, 302);
  desenhaPersonagem(torneio->vencedor[1], 402, 302);
  desenhaSprite(buffer, imagem(IMG_BOTAO), 350, 500);
  const int vencedorDoHumano = torneio->vencedor[1 - indiceChaveComputador(torneio)];
  if (vencedorDoHumano == JOGADOR_HUMANO) {
    if (botao("Jogar", 390, 508, {350, 500, 482, 521}) && trocaDeTela()) iniciaFinal(partida, cfg, torneio, computador);
    return true;
  }
  escreveContornado(buffer, font, 300, 548, makecol(255, 0, 0), "Voce foi eliminado do torneio");
  if (botao("Voltar", 390, 508, {350, 500, 482, 521}) && trocaDeTela()) {
    // The next opening of the screen draws a new bracket.
    partida->modoTorneio = 0;
    torneio->animacao = ANIMACAO_NENHUMA;
    torneio->estado = TORNEIO_SORTEIO;
    return false;
  }
  return true;
}

void passoSorteio(Torneio* torneio, int semente) {
  textprintf_ex(buffer, calibri, 360, 480, makecol(255, 255, 255), -1, "Sorteando chaves...");
  torneio->animacao++;
  const Embaralhado& e = kSorteio[semente % 4];
  desenhaSprite(buffer, imagem(IMG_VANTRILINHA), kLugares[e.vantrilinha].x, kLugares[e.vantrilinha].y);
  desenhaSprite(buffer, imagem(IMG_MALANDRO), kLugares[e.malandro].x, kLugares[e.malandro].y);
  desenhaSprite(buffer, imagem(IMG_MASTER), kLugares[e.master].x, kLugares[e.master].y);
  plataforma.espera(2 * t);  // the animation's pace: three frame delays per pass
}

void caixaPrimeiroJogo(Partida* partida, Config* cfg, Torneio* torneio) {
  localizaJogador(torneio);
  BITMAP* placa = imagem(IMG_BOTAO);
  desenhaSprite(buffer, placa, 300, 500);
  desenhaSprite(buffer, placa, 470, 500);
  textprintf_ex(buffer, calibri, 350, 450, makecol(255, 255, 255), -1, "Seu primeiro adversario:");
  if (const char* nome = nomePersonagem(torneio->primeiroAdversario))
    escreveContornado(buffer, calibri, 350, 470, makecol(255, 0, 0), "%s", nome);
  if (botao("Jogar", 340, 508, {300, 500, 432, 521}) && trocaDeTela()) {
    cfg->iniciar = 1;
    cfg->adversario = torneio->primeiroAdversario;
    torneio->estado = TORNEIO_SEMIFINAL;
    partida->novaPartida = 1;  // the duel starts at 0 points, jogos and quedas
  }
  // The bracket stays as drawn, to be shown again when the screen is reopened.
  if (botao("Voltar", 510, 508, {470, 500, 602, 521}) && trocaDeTela()) partida->modoTorneio = 0;
}

}  // namespace

void desenhaPersonagem(int personagem, int x, int y) {
  int id;
  switch (personagem) {
    case ADVERSARIO_VANTRILINHA: id = IMG_VANTRILINHA; break;
    case ADVERSARIO_MASTER: id = IMG_MASTER; break;
    case ADVERSARIO_MALANDRO: id = IMG_MALANDRO; break;
    default: return;  // the human's place and an empty place stay empty
  }
  desenhaSprite(buffer, imagem(id), x, y);
}

void jogarTorneio(Partida* partida, Config* cfg, Torneio* torneio, int semente, Computador* computador) {
  desenhaFundo();
  if (torneio->estado == TORNEIO_SEMIFINAL && !caixaFinal(partida, cfg, torneio, computador)) return;
  if (torneio->animacao < kQuadroAnimacao && torneio->estado == TORNEIO_SORTEIO) passoSorteio(torneio, semente);
  if (torneio->animacao >= kQuadroAnimacao)
    for (int lugar = 0; lugar < 4; lugar++)
      desenhaPersonagem(torneio->participante[lugar], kLugares[lugar].x, kLugares[lugar].y);
  if (torneio->estado == TORNEIO_SORTEIO && torneio->animacao >= kQuadroAnimacao)
    caixaPrimeiroJogo(partida, cfg, torneio);
}
