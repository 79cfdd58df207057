#include "adversario.h"

#include "botoes.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

// The character card of the full panel. The numbers repeat the traits the opponent record
// gives each character.
struct CartaoPersonagem {
  int retrato;  // IdImagem
  const char* nome;
  const char* blefe;
  const char* ousadia;
  const char* cautela;
  const char* provocacao;
};

constexpr CartaoPersonagem kCartoes[] = {
    {IMG_VANTRILINHA, "Nome: Vantrilinha", "Blefe: 20/100", "Ousadia: 25/100", "Cautela: 75/100",
     "E ai, quer perder?"},
    {IMG_MASTER, "Nome: Master", "Blefe: 50/100", "Ousadia: 70/100", "Cautela: 30/100", "Quero jogar com um bom"},
    {IMG_MALANDRO, "Nome: Malandro", "Blefe: 80/100", "Ousadia: 90/100", "Cautela: 10/100", "Nao jogo com pato"},
};

constexpr int kAlturaCheia = 299;  // the panel doubles while it is at most this high

// Panel pieces stretched to a size; a piece with no area is left out.
void estica(int id, int x, int y, int largura, int altura) {
  if (largura > 0 && altura > 0) esticaSprite(buffer, imagem(id), x, y, largura, altura);
}

void desenhaPainel(int largura, int altura) {
  estica(IMG_FUNDO, 380, 502 - altura, largura - 120, altura - 22);
  estica(IMG_BORDA_TOPO, 396, 480 - altura, largura - 152, 22);
  desenhaSprite(buffer, imagem(IMG_CANTO_ESQUERDO), 380, 480 - altura);
  desenhaSprite(buffer, imagem(IMG_CANTO_DIREITO), largura + 244, 480 - altura);
}

void desenhaCartao(int adversario) {
  if (adversario < ADVERSARIO_VANTRILINHA || adversario > ADVERSARIO_MALANDRO) return;
  const CartaoPersonagem& c = kCartoes[adversario - 1];
  const int branco = makecol(255, 255, 255);
  desenhaSprite(buffer, imagem(c.retrato), 420, 250);
  textprintf_ex(buffer, font, 520, 250, branco, -1, "%s", c.nome);
  textprintf_ex(buffer, font, 520, 270, makecol(0, 0, 0), -1, "Caracteristicas:");
  textprintf_ex(buffer, font, 520, 285, branco, -1, "%s", c.blefe);
  textprintf_ex(buffer, font, 520, 300, branco, -1, "%s", c.ousadia);
  textprintf_ex(buffer, font, 520, 315, branco, -1, "%s", c.cautela);
  escreveContornado(buffer, font, 520, 345, makecol(255, 0, 0), "%s", c.provocacao);
}

// One step of the arrows' choice, wrapping around the three characters.
void passoEscolha(Config* cfg, int passo) {
  cfg->adversario += passo;
  if (cfg->adversario <= 0) cfg->adversario = ADVERSARIO_MALANDRO;
  if (cfg->adversario > ADVERSARIO_MALANDRO) cfg->adversario = ADVERSARIO_VANTRILINHA;
}

void painelCheio(Config* cfg) {
  BITMAP* seta = imagem(IMG_SETA);
  rotate_sprite(buffer, seta, 490, 410, itofix(256));  // a full turn: as stored, pointing left
  rotate_sprite(buffer, seta, 600, 410, itofix(128));  // half a turn: pointing right
  textprintf_ex(buffer, calibri, 400, 160, makecol(255, 255, 255), -1, "Escolha um adversario");
  // One step per press, then the steady repeat while held.
  if (apertaZona({490, 420, 521, 451}) && passoDoRepetidor()) passoEscolha(cfg, -1);
  if (apertaZona({610, 420, 641, 451}) && passoDoRepetidor()) passoEscolha(cfg, +1);
  if (botaoContornado(calibri, "INICIAR", 540, 420, makecol(255, 0, 0), {540, 410, 599, 439})) cfg->iniciar = 1;
  desenhaCartao(cfg->adversario);
}

}  // namespace

void escolheAdversario(int* largura, Config* cfg) {
  estica(IMG_BARRA, 260, 480, *largura, 22);
  if (*largura < larguraTela() - 300) {
    *largura += 20;  // the bar slides out first; nothing else shows meanwhile
  } else {
    desenhaPainel(*largura, cfg->alturaPainel);
    if (cfg->alturaPainel <= kAlturaCheia)
      cfg->alturaPainel *= 2;  // grows once per run: the height is never set back
    else
      painelCheio(cfg);
  }
}
