// Whether the texts the screens print on our own pictures can be read: for every text, the
// pictures under it are drawn as its screen draws them (same positions, same stretching), and
// the median relative luminance of the pixels under the text's box (its position, text_length
// wide and text_height high) is compared with each colour the text takes, as a contrast ratio
// (L1 + 0.05) / (L2 + 0.05) with the relative luminance of sRGB colours.
//
// The colours are fixed by the screens: buttons are white when idle and black under the pointer
// (the in-match ones the other way round), names and taunts red. On a picture that carries
// white and black labels (the plates, the sliding bar) both need at least 4:1, which a mid tone
// gives. Where one picture carries white, black and red texts (the felt of the opponent panel and
// of the tournament screen) no single tone gives all three even 3:1, since red is itself a mid
// tone; there each text needs at least 2:1 from the picture alone. The red ones carry a dark
// outline for the rest, and the check of every text further down measures them as drawn.

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apoio.h"
#include "carrega.h"
#include "mesa_apoio.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

double linear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminancia(Cor c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double razao(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A picture as a screen draws it: at (x, y), stretched to w x h, or as stored when w is 0.
struct Camada {
  int imagem;
  int x, y, w, h;
};

// What lies under the texts of one screen, in drawing order (at most four pictures).
struct Cena {
  const char* nome;
  Camada camadas[4];
  int quantas;
};

// The opponent panel's body at full size, 381 x 330 at (380, 150).
const Cena kPainel = {"opponent panel", {{IMG_FUNDO, 380, 150, 381, 330}}, 1};
const Cena kTorneio = {"tournament", {{IMG_FUNDO, 0, 0, 800, 600}}, 1};
// The menu with the panel open: the bar runs over the right part of the AMISTOSO plate.
const Cena kMenuAberto = {"menu, panel open", {{IMG_BOTAO_MENU, 200, 480, 0, 0}, {IMG_BARRA, 260, 480, 501, 22}}, 2};
// The plates of the menu, one at each button's height.
const Cena kPlacasMenu = {"menu plates",
                          {{IMG_BOTAO_MENU, 200, 360, 0, 0},
                           {IMG_BOTAO_MENU, 200, 400, 0, 0},
                           {IMG_BOTAO_MENU, 200, 440, 0, 0},
                           {IMG_BOTAO_MENU, 200, 520, 0, 0}},
                          4};
// The settings rows' bars, open and slid out to 324 wide, with the row plates over their ends.
const Cena kLinha1 = {"settings row 1", {{IMG_BARRA, 200, 200, 324, 22}, {IMG_BOTAO, 100, 200, 0, 0}}, 2};
const Cena kLinha2 = {"settings row 2", {{IMG_BARRA, 200, 230, 324, 22}, {IMG_BOTAO, 100, 230, 0, 0}}, 2};
const Cena kLinha3 = {"settings row 3", {{IMG_BARRA, 200, 260, 324, 22}, {IMG_BOTAO, 100, 260, 0, 0}}, 2};
// Small plates where texts lie on them: settings labels and closing buttons, the tournament's
// buttons, the credits' "voltar" and the four in-match buttons (at the 600-high screen).
const Cena kPlacasConfig = {
    "settings plates", {{IMG_BOTAO, 100, 200, 0, 0}, {IMG_BOTAO, 100, 230, 0, 0}, {IMG_BOTAO, 100, 260, 0, 0}}, 3};
const Cena kPlacasFecho = {"settings OK/CANCELAR", {{IMG_BOTAO, 250, 360, 0, 0}, {IMG_BOTAO, 400, 360, 0, 0}}, 2};
const Cena kPlacasTorneio = {"tournament plates", {{IMG_BOTAO, 300, 500, 0, 0}, {IMG_BOTAO, 470, 500, 0, 0}}, 2};
const Cena kPlacaFinal = {"tournament final plate", {{IMG_BOTAO, 350, 500, 0, 0}}, 1};
const Cena kPlacaCreditos = {"credits plate", {{IMG_BOTAO, 300, 530, 0, 0}}, 1};
const Cena kPlacasPartida = {
    "match plates",
    {{IMG_BOTAO, 20, 448, 0, 0}, {IMG_BOTAO, 20, 478, 0, 0}, {IMG_BOTAO, 20, 508, 0, 0}, {IMG_BOTAO, 20, 538, 0, 0}},
    4};

enum CorTexto { BRANCO = 1, PRETO = 2, VERMELHO = 4 };

Cor corDe(CorTexto c) {
  switch (c) {
    case BRANCO: return rgb(255, 255, 255);
    case PRETO: return rgb(0, 0, 0);
    case VERMELHO: break;
  }
  return rgb(255, 0, 0);
}

const char* nomeCor(CorTexto c) { return c == BRANCO ? "white" : c == PRETO ? "black" : "red"; }

// Plates and bars carry white and black labels only; the felt carries all three colours.
constexpr double kMinimoRotulo = 4.0;
constexpr double kMinimoFeltro = 2.0;

struct CasoTexto {
  const Cena* cena;
  bool calibri;  // else the library's built-in font
  int x, y;
  const char* texto;
  int cores;  // CorTexto bits: every colour the screen draws this text in
  double minimo;
};

const CasoTexto kTextos[] = {
    // menu buttons on their plates; AMISTOSO also under the open panel's bar
    {&kPlacasMenu, false, 235, 368, "CREDITOS", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasMenu, false, 240, 408, "TORNEIO", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasMenu, false, 220, 448, "CONFIGURACOES", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasMenu, false, 250, 528, "SAIR", BRANCO | PRETO, kMinimoRotulo},
    {&kMenuAberto, false, 235, 488, "AMISTOSO", BRANCO | PRETO, kMinimoRotulo},
    // opponent panel
    {&kPainel, true, 400, 160, "Escolha um adversario", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 250, "Nome: Vantrilinha", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 250, "Nome: Master", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 250, "Nome: Malandro", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 270, "Caracteristicas:", PRETO, kMinimoFeltro},
    {&kPainel, false, 520, 285, "Blefe: 20/100", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 300, "Ousadia: 25/100", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 315, "Cautela: 75/100", BRANCO, kMinimoFeltro},
    {&kPainel, false, 520, 345, "E ai, quer perder?", VERMELHO, kMinimoFeltro},
    {&kPainel, false, 520, 345, "Quero jogar com um bom", VERMELHO, kMinimoFeltro},
    {&kPainel, false, 520, 345, "Nao jogo com pato", VERMELHO, kMinimoFeltro},
    {&kPainel, true, 540, 420, "INICIAR", BRANCO | VERMELHO, kMinimoFeltro},
    // settings rows: the controls on the open bar
    {&kLinha1, false, 300, 208, "SIM", BRANCO | PRETO, kMinimoRotulo},
    {&kLinha1, false, 380, 208, "NAO", BRANCO | PRETO, kMinimoRotulo},
    {&kLinha2, false, 300, 238, "SIM", BRANCO | PRETO, kMinimoRotulo},
    {&kLinha2, false, 380, 238, "NAO", BRANCO | PRETO, kMinimoRotulo},
    {&kLinha3, false, 420, 268, "MAIS", BRANCO | PRETO, kMinimoRotulo},
    {&kLinha3, false, 470, 268, "MENOS", BRANCO | PRETO, kMinimoRotulo},
    // labels on the small plates
    {&kPlacasConfig, false, 130, 208, "Tela cheia", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasConfig, false, 130, 238, "Vozes", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasConfig, false, 130, 268, "Velocidade", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasFecho, false, 310, 368, "OK", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasFecho, false, 435, 368, "CANCELAR", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasTorneio, false, 340, 508, "Jogar", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasTorneio, false, 510, 508, "Voltar", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacaFinal, false, 390, 508, "Jogar", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacaCreditos, false, 340, 538, "voltar", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasPartida, false, 40, 456, "ACEITAR TRUCO", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasPartida, false, 65, 486, "CORRER", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasPartida, false, 65, 516, "REGRAS", BRANCO | PRETO, kMinimoRotulo},
    {&kPlacasPartida, false, 70, 546, "MENU", BRANCO | PRETO, kMinimoRotulo},
    // tournament screen, on the felt
    {&kTorneio, true, 100, 10, " O vencedor da chave 1 disputa o torneio com o vencedor da chave 2", BRANCO,
     kMinimoFeltro},
    {&kTorneio, true, 100, 30, " Quem perde esta eliminado automaticamente", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 100, 50, " Ganha a disputa quem fizer 2 quedas primeiro", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 150, 240, "Chave 1", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 600, 240, "Chave 2", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 370, 440, "FINAL", VERMELHO, kMinimoFeltro},
    {&kTorneio, true, 360, 480, "Sorteando chaves...", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 350, 450, "Seu primeiro adversario:", BRANCO, kMinimoFeltro},
    {&kTorneio, true, 350, 470, "Vantrilinha", VERMELHO, kMinimoFeltro},
    {&kTorneio, true, 350, 470, "Master", VERMELHO, kMinimoFeltro},
    {&kTorneio, true, 350, 470, "Malandro", VERMELHO, kMinimoFeltro},
    {&kTorneio, false, 300, 548, "Voce foi eliminado do torneio", VERMELHO, kMinimoFeltro},
};

// Draws a scene into a screen-sized bitmap; pixels no picture covers keep the mask colour.
class Tela {
 public:
  explicit Tela(const Cena& cena) : bmp_(create_bitmap(800, 600)) {
    clear_to_color(bmp_, bitmap_mask_color(bmp_));
    for (int k = 0; k < cena.quantas; k++) {
      const Camada& c = cena.camadas[k];
      if (c.w > 0)
        esticaSprite(bmp_, imagem(c.imagem), c.x, c.y, c.w, c.h);
      else
        desenhaSprite(bmp_, imagem(c.imagem), c.x, c.y);
    }
  }
  ~Tela() { destroy_bitmap(bmp_); }
  Tela(const Tela&) = delete;
  Tela& operator=(const Tela&) = delete;

  bool coberto(int x, int y) const { return getpixel(bmp_, x, y) != bitmap_mask_color(bmp_); }
  Cor cor(int x, int y) const { return corEm(bmp_, x, y); }

 private:
  BITMAP* bmp_;
};

// Median luminance of the pixels of the rectangle (x0, y0)-(x1, y1), corners included; counts
// the pixels no picture covers into `descobertos`.
double medianaEm(const Tela& tela, int x0, int y0, int x1, int y1, int* descobertos) {
  std::vector<double> l;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) {
      if (!tela.coberto(x, y)) {
        ++*descobertos;
        continue;
      }
      l.push_back(luminancia(tela.cor(x, y)));
    }
  return l.empty() ? 0.0 : mediana(l);
}

class Contraste : public testing::Test {
 protected:
  void SetUp() override { carregaRecursosTeste(); }
};

TEST_F(Contraste, TextosSeLeemSobreAsFiguras) {
  for (const CasoTexto& c : kTextos) {
    FONT* f = c.calibri ? calibri : font;
    const int w = text_length(f, c.texto), h = text_height(f);
    SCOPED_TRACE(std::string(c.cena->nome) + ": \"" + c.texto + "\"");
    Tela tela(*c.cena);
    int descobertos = 0;
    const double fundo = medianaEm(tela, c.x, c.y, c.x + w - 1, c.y + h - 1, &descobertos);
    EXPECT_EQ(descobertos, 0) << "the text runs off the pictures under it";
    for (CorTexto cor : {BRANCO, PRETO, VERMELHO}) {
      if (!(c.cores & cor)) continue;
      const double r = razao(luminancia(corDe(cor)), fundo);
      EXPECT_GE(r, c.minimo) << nomeCor(cor) << " text on a median luminance of " << fundo;
    }
  }
}

// The felt-coloured outline around the tournament's rules: each of its four sides against the
// picture under it. It frames no text of its own, so the ratio asked of it is the usual one for a
// shape that must be seen, 3:1.
TEST_F(Contraste, ContornoDasRegrasDoTorneioAparece) {
  struct Lado {
    const char* nome;
    int x0, y0, x1, y1;
  };
  const Lado lados[] = {
      {"top", 90, 5, 710, 5}, {"bottom", 90, 75, 710, 75}, {"left", 90, 5, 90, 75}, {"right", 710, 5, 710, 75}};
  const double feltro = luminancia(rgb(51, 128, 51));
  Tela tela(kTorneio);
  for (const Lado& l : lados) {
    SCOPED_TRACE(l.nome);
    int descobertos = 0;
    const double fundo = medianaEm(tela, l.x0, l.y0, l.x1, l.y1, &descobertos);
    ASSERT_EQ(descobertos, 0);
    EXPECT_GE(razao(feltro, fundo), 3.0) << "outline on a median luminance of " << fundo;
  }
}

// A plate's ornaments (its rim and gold lines, the rivets of the menu plate, the message panel's
// corner suits) are the pixels that stand out from the plate's face: more than kDesvio (sum over
// r, g, b) away from the median colour of their row or of their column. A label's ink, with a
// margin of kFolga pixels around it, touches none of them; an outlined label's outline, one pixel
// beyond its letters, keeps kFolgaContorno clear pixels from them. Labels keep their place when
// hovered, so each is checked once, outlined if it is in either state.
constexpr int kDesvio = 90;
constexpr int kFolga = 2;
constexpr int kFolgaContorno = 1;

enum Fonte { FONTE_8X8, FONTE_CALIBRI };

struct CasoPlaca {
  int imagem;
  int largura;  // stretched to this width (the bar), or 0 as stored
  int x, y;     // the label's position relative to its plate
  Fonte fonte;
  const char* texto;
  bool contorno;
};

// The message panel as the match and its messages place it, at (290, 270) or (290, 280).
const CasoPlaca kPlacas[] = {
    {IMG_BOTAO_MENU, 0, 35, 8, FONTE_8X8, "AMISTOSO", false},
    {IMG_BOTAO_MENU, 0, 50, 8, FONTE_8X8, "SAIR", false},
    {IMG_BOTAO_MENU, 0, 35, 8, FONTE_8X8, "CREDITOS", false},
    {IMG_BOTAO_MENU, 0, 40, 8, FONTE_8X8, "TORNEIO", false},
    {IMG_BOTAO_MENU, 0, 20, 8, FONTE_8X8, "CONFIGURACOES", false},
    {IMG_BOTAO, 0, 30, 8, FONTE_8X8, "Tela cheia", false},
    {IMG_BOTAO, 0, 30, 8, FONTE_8X8, "Vozes", false},
    {IMG_BOTAO, 0, 30, 8, FONTE_8X8, "Velocidade", false},
    {IMG_BOTAO, 0, 60, 8, FONTE_8X8, "OK", false},
    {IMG_BOTAO, 0, 35, 8, FONTE_8X8, "CANCELAR", false},
    {IMG_BOTAO, 0, 20, 8, FONTE_8X8, "PEDIR TRUCO", false},
    {IMG_BOTAO, 0, 20, 8, FONTE_8X8, "ACEITAR TRUCO", false},
    {IMG_BOTAO, 0, 20, 8, FONTE_8X8, "ACEITAR SEIS", false},
    {IMG_BOTAO, 0, 20, 8, FONTE_8X8, "ACEITAR NOVE", false},
    {IMG_BOTAO, 0, 25, 8, FONTE_8X8, "PEDIR SEIS", false},
    {IMG_BOTAO, 0, 25, 8, FONTE_8X8, "PEDIR NOVE", false},
    {IMG_BOTAO, 0, 45, 8, FONTE_8X8, "CORRER", false},
    {IMG_BOTAO, 0, 45, 8, FONTE_8X8, "REGRAS", false},
    {IMG_BOTAO, 0, 50, 8, FONTE_8X8, "MENU", false},
    {IMG_BOTAO, 0, 40, 8, FONTE_8X8, "Jogar", false},
    {IMG_BOTAO, 0, 40, 8, FONTE_8X8, "Voltar", false},
    {IMG_BOTAO, 0, 40, 8, FONTE_8X8, "voltar", false},
    // the open settings row's bar, slid out to 324 wide at x 200
    {IMG_BARRA, 324, 40, 8, FONTE_8X8, "Tempo de atraso: 999", true},
    {IMG_BARRA, 324, 100, 8, FONTE_8X8, "SIM", false},
    {IMG_BARRA, 324, 180, 8, FONTE_8X8, "NAO", false},
    {IMG_BARRA, 324, 220, 8, FONTE_8X8, "MAIS", false},
    {IMG_BARRA, 324, 270, 8, FONTE_8X8, "MENOS", false},
    // the message panel
    {IMG_PAINEL_MENSAGEM, 0, 80, 20, FONTE_8X8, "TRUCO!", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 30, FONTE_CALIBRI, "Pensando...", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 20, FONTE_CALIBRI, "Esta na mao de 10", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 20, FONTE_CALIBRI, "Deseja jogar?", false},
    {IMG_PAINEL_MENSAGEM, 0, 110, 68, FONTE_8X8, "SIM", true},
    {IMG_PAINEL_MENSAGEM, 0, 210, 68, FONTE_8X8, "NAO", true},
    {IMG_PAINEL_MENSAGEM, 0, 60, 20, FONTE_CALIBRI, "VOCE TRUCOU NA MAO DE 10", false},
    {IMG_PAINEL_MENSAGEM, 0, 60, 40, FONTE_CALIBRI, "4 PONTOS PARA O COMPUTADOR.", false},
    {IMG_PAINEL_MENSAGEM, 0, 160, 68, FONTE_8X8, "OK", true},
    {IMG_PAINEL_MENSAGEM, 0, 80, 20, FONTE_8X8, "IXI, TRUQUEI NA MAO DE 10", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 50, FONTE_8X8, "GANHOU 4 PONTOS.", false},
    {IMG_PAINEL_MENSAGEM, 0, 70, 20, FONTE_8X8, "Carregando personagem...", false},
    {IMG_PAINEL_MENSAGEM, 0, 60, 20, FONTE_CALIBRI, "Aperte ENTER para reiniciar", false},
    {IMG_PAINEL_MENSAGEM, 0, 60, 45, FONTE_CALIBRI, "ou clique com o BOTAO DIREITO ", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 30, FONTE_CALIBRI, "Correu", false},
    {IMG_PAINEL_MENSAGEM, 0, 80, 30, FONTE_CALIBRI, "Voce ganhou 1 QUEDA", false},
    {IMG_PAINEL_MENSAGEM, 0, 60, 30, FONTE_CALIBRI, "O Computador ganhou 1 QUEDA", false},
    {IMG_PAINEL_MENSAGEM, 0, 50, 30, FONTE_CALIBRI, "PARABENS VOCE E O CAMPEAO!", false},
    {IMG_PAINEL_MENSAGEM, 0, 20, 30, FONTE_CALIBRI, "Voce ficou em 2 lugar no torneio", false},
    {IMG_PAINEL_MENSAGEM, 0, 60, 50, FONTE_CALIBRI, "Aperte ESPACO para terminar", false},
};

int distancia(Cor a, Cor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The median colour of some pixels.
Cor medianaCor(std::vector<Cor> v) {
  std::vector<int> r, g, b;
  for (const Cor& c : v) {
    r.push_back(c.r);
    g.push_back(c.g);
    b.push_back(c.b);
  }
  for (auto* u : {&r, &g, &b}) std::nth_element(u->begin(), u->begin() + u->size() / 2, u->end());
  return Cor{r[r.size() / 2], g[g.size() / 2], b[b.size() / 2]};
}

// Ornament pixels of a plate: transparent, or away from the face of their row or of their
// column (a vertical line stands out in its row, a horizontal one in its column).
std::vector<std::vector<bool>> ornamentos(BITMAP* placa) {
  const int mascara = bitmap_mask_color(placa);
  std::vector<std::vector<bool>> o(placa->h, std::vector<bool>(placa->w, false));
  std::vector<std::vector<Cor>> linhas(placa->h), colunas(placa->w);
  for (int y = 0; y < placa->h; y++)
    for (int x = 0; x < placa->w; x++) {
      if (getpixel(placa, x, y) == mascara) {
        o[y][x] = true;
        continue;
      }
      linhas[y].push_back(corEm(placa, x, y));
      colunas[x].push_back(corEm(placa, x, y));
    }
  std::vector<Cor> faceLinha(placa->h), faceColuna(placa->w);
  for (int y = 0; y < placa->h; y++)
    if (!linhas[y].empty()) faceLinha[y] = medianaCor(linhas[y]);
  for (int x = 0; x < placa->w; x++)
    if (!colunas[x].empty()) faceColuna[x] = medianaCor(colunas[x]);
  for (int y = 0; y < placa->h; y++)
    for (int x = 0; x < placa->w; x++) {
      if (o[y][x]) continue;
      const Cor c = corEm(placa, x, y);
      o[y][x] = distancia(c, faceLinha[y]) > kDesvio || distancia(c, faceColuna[x]) > kDesvio;
    }
  return o;
}

TEST_F(Contraste, RotulosNaoTocamOsEnfeitesDaPlaca) {
  for (const CasoPlaca& c : kPlacas) {
    SCOPED_TRACE(std::string("\"") + c.texto + "\"" + (c.contorno ? ", outlined" : ""));
    BITMAP* original = imagem(c.imagem);
    BITMAP* placa = create_bitmap(c.largura > 0 ? c.largura : original->w, original->h);
    clear_to_color(placa, bitmap_mask_color(placa));
    esticaSprite(placa, original, 0, 0, placa->w, placa->h);
    const auto enfeite = ornamentos(placa);
    BITMAP* tinta = create_bitmap(placa->w, placa->h);
    clear_to_color(tinta, 0);
    FONT* f = c.fonte == FONTE_CALIBRI ? calibri : font;
    textprintf_ex(tinta, f, c.x, c.y, makecol(255, 255, 255), -1, "%s", c.texto);
    // The outline reaches one pixel beyond the letters and keeps a clear pixel of its own.
    const int folga = c.contorno ? std::max(kFolga, 1 + kFolgaContorno) : kFolga;
    int toques = 0;
    std::ostringstream onde;
    for (int y = 0; y < placa->h; y++)
      for (int x = 0; x < placa->w; x++) {
        if (!enfeite[y][x]) continue;
        bool perto = false;
        for (int dy = -folga; dy <= folga && !perto; dy++)
          for (int dx = -folga; dx <= folga && !perto; dx++) {
            const int xx = x + dx, yy = y + dy;
            perto = xx >= 0 && yy >= 0 && xx < placa->w && yy < placa->h && getpixel(tinta, xx, yy) != 0;
          }
        if (perto && toques++ < 3) onde << " (" << x << "," << y << ")";
      }
    const int w = text_length(f, c.texto), h = text_height(f);
    const bool fora = c.x - folga < 0 || c.y - folga < 0 || c.x + w + folga > placa->w || c.y + h + folga > placa->h;
    destroy_bitmap(tinta);
    destroy_bitmap(placa);
    EXPECT_EQ(toques, 0) << "ornament pixels within " << folga << " of the label's ink, e.g." << onde.str();
    EXPECT_FALSE(fora) << "the label runs off its plate";
  }
}

// ---- Every text the game draws, measured around its own letters.
//
// While a scene runs the fonts' render entry is wrapped, so every string the screens print on
// the back buffer or the screen is recorded with its font, position and colour. Its ink is where
// that string alone puts pixels; what lies around it is every pixel next to a visible ink pixel
// (its eight neighbours) that is not ink itself, in the picture the player sees. Texts on the
// back buffer are judged at the first wait after the back buffer was copied to the screen (the
// frame as shown, cursor included); texts drawn straight on the screen are judged at once and
// again at the next wait (the message's own blocking wait), and the worse counts. The contrast
// is that of the text's colour against the median luminance around its letters, and every text
// needs 3:1.

constexpr double kMinimoTexto = 3.0;

struct TextoVisto {
  std::string cena, texto, fonte;
  int x, y;
  Cor cor;
  bool naTela;
  double razao;  // the worst seen; negative while the text was never visible
};

class GravadorTextos {
 public:
  GravadorTextos() {
    atual_ = this;
    const std::pair<FONT*, const char*> fontes[] = {{font, "8x8"}, {calibri, "calibri"}, {arial, "arial"}};
    for (const auto& [f, nome] : fontes) {
      Embrulho e{f, nome, f->vtable, *f->vtable};
      e.copia.render = renderGravado;
      embrulhos_.push_back(e);
    }
    for (Embrulho& e : embrulhos_) e.fonte->vtable = &e.copia;
    aoEscreverGuardado = textoGuardado;
  }
  ~GravadorTextos() {
    aoEscreverGuardado = nullptr;
    for (Embrulho& e : embrulhos_) e.fonte->vtable = e.original;
    atual_ = nullptr;
  }
  GravadorTextos(const GravadorTextos&) = delete;
  GravadorTextos& operator=(const GravadorTextos&) = delete;

  static GravadorTextos* atual() { return atual_; }
  std::string cena;

  // A wait: the screen holds what the player sees now.
  void espera() {
    for (const Pendente& p : naTela_) registra(p, mede(screen, p));
    naTela_.clear();
    if (!mesmaImagem(buffer, screen)) return;
    for (const Pendente& p : noBuffer_) registra(p, mede(buffer, p));
    noBuffer_.clear();
  }
  // Judges what is still waiting against the screen as it stands (no wait follows).
  void fecha() {
    for (const Pendente& p : naTela_) registra(p, mede(screen, p));
    naTela_.clear();
    noBuffer_.clear();
  }
  const std::vector<TextoVisto>& vistos() const { return vistos_; }

 private:
  struct Embrulho {
    FONT* fonte;
    const char* nome;
    FONT_VTABLE* original;
    FONT_VTABLE copia;
  };
  struct Pendente {
    size_t indice;  // into vistos_
    int cor;
    std::vector<std::pair<int, int>> tinta;
  };

  static GravadorTextos* atual_;

  const Embrulho& embrulhoDe(const FONT* f) const {
    for (const Embrulho& e : embrulhos_)
      if (e.fonte == f) return e;
    std::abort();
  }

  static void renderGravado(const FONT* f, const char* texto, int fg, int bg, BITMAP* bmp, int x, int y) {
    GravadorTextos* g = atual_;
    const Embrulho& e = g->embrulhoDe(f);
    e.original->render(f, texto, fg, bg, bmp, x, y);
    if (bmp == buffer || bmp == screen) g->grava(e, texto, fg, bmp, x, y);
  }

  // An outlined text drawn from its kept sprite, letters included.
  static void textoGuardado(BITMAP* bmp, FONT* f, int x, int y, int cor, const char* texto) {
    GravadorTextos* g = atual_;
    if (bmp == buffer || bmp == screen) g->grava(g->embrulhoDe(f), texto, cor, bmp, x, y);
  }

  void grava(const Embrulho& e, const char* texto, int fg, BITMAP* alvo, int x, int y) {
    Pendente p{indiceDe(e, texto, fg, alvo == screen, x, y), fg, {}};
    // The ink: the string alone, drawn with a margin into a bitmap of its own.
    constexpr int kMargem = 4;
    const int w = e.original->text_length(e.fonte, texto) + 2 * kMargem;
    const int h = e.original->font_height(e.fonte) + 2 * kMargem;
    BITMAP* molde = create_bitmap(w, h);
    clear_to_color(molde, 0);
    e.original->render(e.fonte, texto, makecol(255, 255, 255), -1, molde, kMargem, kMargem);
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++)
        if (getpixel(molde, i, j) != 0) p.tinta.emplace_back(x + i - kMargem, y + j - kMargem);
    destroy_bitmap(molde);
    if (p.tinta.empty()) return;  // blanks only
    if (alvo == screen) {
      registra(p, mede(screen, p));
      naTela_.push_back(p);
    } else {
      noBuffer_.push_back(p);
    }
  }

  size_t indiceDe(const Embrulho& e, const char* texto, int fg, bool naTela, int x, int y) {
    std::ostringstream chave;
    chave << cena << '|' << e.nome << '|' << texto << '|' << x << '|' << y << '|' << fg << '|' << naTela;
    auto [it, novo] = indices_.emplace(chave.str(), vistos_.size());
    if (novo) vistos_.push_back({cena, texto, e.nome, x, y, Cor{getr(fg), getg(fg), getb(fg)}, naTela, -1.0});
    return it->second;
  }

  void registra(const Pendente& p, double r) {
    if (r < 0) return;
    double& pior = vistos_[p.indice].razao;
    if (pior < 0 || r < pior) pior = r;
  }

  // The text's contrast against the pixels around its visible letters in `img`; negative when
  // none of its letters shows there.
  double mede(BITMAP* img, const Pendente& p) const {
    int x0 = img->w, y0 = img->h, x1 = -1, y1 = -1;
    for (auto [x, y] : p.tinta) {
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
    // 0 outside the ink, 1 ink, 2 visible ink, 3 counted as around.
    const int w = x1 - x0 + 3, h = y1 - y0 + 3;
    std::vector<unsigned char> marca(static_cast<size_t>(w) * h, 0);
    auto em = [&](int x, int y) -> unsigned char& { return marca[static_cast<size_t>(y - y0 + 1) * w + (x - x0 + 1)]; };
    const int cor = p.cor & 0xFFFFFF;
    auto dentro = [&](int x, int y) { return x >= 0 && y >= 0 && x < img->w && y < img->h; };
    for (auto [x, y] : p.tinta) em(x, y) = 1;
    for (auto [x, y] : p.tinta)
      if (dentro(x, y) && (getpixel(img, x, y) & 0xFFFFFF) == cor) em(x, y) = 2;
    std::vector<double> volta;
    for (auto [x, y] : p.tinta) {
      if (em(x, y) != 2) continue;
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
          const int xx = x + dx, yy = y + dy;
          if (!dentro(xx, yy) || em(xx, yy) != 0) continue;
          em(xx, yy) = 3;
          volta.push_back(luminancia(corEm(img, xx, yy)));
        }
    }
    if (volta.empty()) return -1.0;
    return razao(luminancia(Cor{getr(p.cor), getg(p.cor), getb(p.cor)}), mediana(volta));
  }

  static bool mesmaImagem(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b)) return false;
    const size_t linha = static_cast<size_t>(a->w) * ((bitmap_color_depth(a) + 7) / 8);
    for (int y = 0; y < a->h; y++)
      if (std::memcmp(a->line[y], b->line[y], linha) != 0) return false;
    return true;
  }

  std::vector<Embrulho> embrulhos_;
  std::vector<Pendente> naTela_, noBuffer_;
  std::map<std::string, size_t> indices_;
  std::vector<TextoVisto> vistos_;
};

GravadorTextos* GravadorTextos::atual_ = nullptr;

// Bottom-right corners of hot zones: the pointer there lights the button while the cursor
// drawn from that point lies clear of its label.
struct PontoQuente {
  int x, y;
};

// The scenes run by the real screen functions, from the menu to the end of a tournament. A
// scene's action at each wait (pressing OK in a modal loop, say) runs after the texts are judged.
class TodosOsTextos : public MesaTeste {
 protected:
  void SetUp() override {
    MesaTeste::SetUp();
    textos = std::make_unique<GravadorTextos>();
    ouveEsperas();
  }
  // The match fixture's reset forgets the hook: set again after each one.
  void ouveEsperas() {
    gravador.aoEsperar = [](GravadorPlataforma& g) {
      GravadorTextos::atual()->espera();
      if (acaoNaEspera) acaoNaEspera(g);
    };
  }
  void TearDown() override {
    acaoNaEspera = nullptr;
    gravador.aoEsperar = nullptr;
    textos.reset();
    MesaTeste::TearDown();
  }

  // A fresh game at the menu, the pointer at (x, y) with no button down.
  void noMenu(const char* nome) {
    prepara();
    ouveEsperas();
    textos->cena = nome;
    j.jogando = 0;
    j.contador = 11;
    j.contadorAnimacao = 0;
    soltaEntrada(5, 300);
  }
  // A fresh match with a dealt hand, the human to play.
  void naPartida(const char* nome) {
    prepara();
    ouveEsperas();
    textos->cena = nome;
    const int humano[3] = {0, 1, 2}, computador[3] = {3, 4, 5};
    daMao(humano, computador, LADO_JOGADOR);
    soltaEntrada(5, 300);
  }
  // Passes with the pointer at (x, y), no button down.
  void passaEm(int x, int y, int n = 1) {
    for (int i = 0; i < n; i++) {
      mouse_x = x;
      mouse_y = y;
      mouse_b = 0;
      passo(&j);
    }
  }

  // One pass with the pointer at each point in turn.
  void passaSobre(std::initializer_list<PontoQuente> pontos) {
    for (PontoQuente p : pontos) passaEm(p.x, p.y);
  }

  static inline std::function<void(GravadorPlataforma&)> acaoNaEspera;
  std::unique_ptr<GravadorTextos> textos;
};

TEST_F(TodosOsTextos, CadaTextoSeDestacaDoQueEstaEmVoltaDasLetras) {
  const int h = alturaTela();

  // Loading: the resources' progress lines on the grey screen (the assets loaded again and
  // the copies freed, so that the rest of the process keeps the first ones), then the
  // calibration's lines.
  {
    FONT *calibriAntes = calibri, *arialAntes = arial;
    BITMAP* bufferAntes = buffer;
    SAMPLE *cliqueAntes = clique, *erroAntes = erro;
    DATAFILE *videoAntes = video, *cartasAntes = cartas, *imagensAntes = imagens;
    textos->cena = "loading";
    carregaRecursos();
    textos->fecha();
    esqueceSprites();
    destroy_font(calibri);
    destroy_font(arial);
    destroy_bitmap(buffer);
    destroy_sample(clique);
    destroy_sample(erro);
    unload_datafile(video);
    unload_datafile(cartas);
    unload_datafile(imagens);
    calibri = calibriAntes;
    arial = arialAntes;
    buffer = bufferAntes;
    clique = cliqueAntes;
    erro = erroAntes;
    video = videoAntes;
    cartas = cartasAntes;
    imagens = imagensAntes;
  }
  {
    textos->cena = "calibration";
    PastaConfig pasta("");
    gravador.passoRelogio = 400;
    Config cfg{};
    carrega(&cfg);
    gravador.passoRelogio = 0;
  }

  // The opening's fallback line lies under the opening picture.
  noMenu("opening");
  j.etapa = ABERTURA_IMAGEM;
  passaEm(5, 300);

  noMenu("menu");
  passaEm(5, 300);
  passaSobre({{332, 381}, {372, 421}, {332, 461}, {332, 501}, {332, 541}});
  passaEm(780, 595);  // the web link lit

  for (int adversario = 1; adversario <= 3; adversario++) {
    noMenu("opponent panel");
    j.contadorAnimacao = 1;
    j.config.adversario = adversario;
    passaEm(5, 300, 40);
    passaEm(599, 439);  // INICIAR lit
    passaEm(332, 501);  // AMISTOSO lit under the bar
  }
  noMenu("match start");
  j.config.iniciar = 1;
  j.config.adversario = 1;
  passaEm(5, 300);
  if (j.computador.vozes) unload_datafile(j.computador.vozes);  // the next scene starts afresh
  j.computador.vozes = nullptr;

  for (int opcao = OPCAO_NENHUMA; opcao <= OPCAO_VELOCIDADE; opcao++) {
    noMenu("settings");
    j.partida.mostrarConfiguracoes = 1;
    j.config.opcaoAberta = opcao;
    j.config.larguraBarra = 400;
    passaEm(5, 300);
    const int y = 215 + 30 * (opcao - 1);  // SIM and NAO of the open row
    passaSobre({{232, 229}, {232, 259}, {232, 289}, {382, 381}, {532, 381}, {329, y}, {409, y}, {444, 275},
                {499, 275}, {519, 325}});
  }

  noMenu("credits");
  j.partida.mostrarCreditos = 1;
  passaEm(5, 300);
  passaEm(432, 551);

  noMenu("tournament");
  j.semente = 3;
  j.partida.modoTorneio = 1;
  passaEm(5, 300, 31);
  passaEm(432, 521);
  passaEm(602, 521);
  for (int humanoVence = 0; humanoVence < 2; humanoVence++) {
    noMenu(humanoVence ? "tournament, human in the final" : "tournament, human out");
    j.partida.modoTorneio = 1;
    j.torneio.estado = TORNEIO_SEMIFINAL;
    j.torneio.animacao = ANIMACAO_FINALISTAS;
    j.torneio.chaveComputador = 2;
    for (int k = 0; k < 4; k++) j.torneio.participante[k] = k;
    j.torneio.vencedor[1] = 2;
    j.torneio.vencedor[0] = humanoVence ? JOGADOR_HUMANO : 1;
    passaEm(5, 300);
    passaEm(482, 521);
  }

  // The match: scores, the buttons idle and lit, the trick results.
  naPartida("match");
  passaEm(5, 300);
  passaSobre({{152, h - 131}, {152, h - 101}, {152, h - 71}, {152, h - 33}});  // MENU's zone is 50 to the right
  naPartida("match, tricks");
  for (int r0 = RESULTADO_JOGADOR; r0 <= RESULTADO_EMPATE; r0++) {
    j.partida.rodada = 2;
    j.partida.resultado[0] = r0;
    j.partida.resultado[1] = (r0 + 1) % 3;
    passaEm(5, 300);
  }

  // The calls: the computer's pending ones with the answers lit, the human's "Pensando...",
  // and every status line.
  struct Pedidos {
    int truco, seis, nove;
  };
  const Pedidos pedidos[] = {
      {PEDIDO_PELO_COMPUTADOR, PEDIDO_NENHUM, PEDIDO_NENHUM},
      {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_PELO_COMPUTADOR, PEDIDO_NENHUM},
      {PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_PELO_COMPUTADOR},
      {PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_NENHUM, PEDIDO_NENHUM},
      {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_NENHUM},
      {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR},
      {PEDIDO_ACEITO_PELO_JOGADOR, PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_ACEITO_PELO_JOGADOR},
      {PEDIDO_ACEITO_PELO_COMPUTADOR, PEDIDO_NENHUM, PEDIDO_NENHUM},
      {PEDIDO_PELO_JOGADOR, PEDIDO_NENHUM, PEDIDO_NENHUM},
  };
  for (const Pedidos& c : pedidos) {
    naPartida("match, calls");
    j.partida.truco = c.truco;
    j.partida.seis = c.seis;
    j.partida.nove = c.nove;
    j.contador = 100;
    passaEm(5, 300);
    passaEm(152, h - 131);
  }
  for (int mao10 : {MAO10_JOGADOR_JOGA, MAO10_COMPUTADOR_JOGA}) {
    naPartida("match, status");
    j.partida.maoDe10 = mao10;
    passaEm(5, 300);
  }

  // The end of a hand: who ran, who gains, "Correu" and the restart prompt.
  for (int quem = 0; quem < 3; quem++)
    for (int aviso : {0, 80}) {
      naPartida("match, end of hand");
      j.partida.jogadorCorreu = quem == 0;
      j.partida.computadorCorreu = quem == 1;
      if (quem == 2) j.partida.resultado[0] = j.partida.resultado[1] = RESULTADO_COMPUTADOR;
      j.partida.contadorPausa = aviso;
      j.fimDeMao = 1;
      j.contador = 11;
      passaEm(5, 300);
    }

  // The hand of 10: the notice, the question with its answers lit, both at 10.
  naPartida("hand of 10");
  j.partida.pontos[0] = 10;
  passaEm(5, 300);
  j.partida.contadorPausa = 30;
  passaEm(5, 300);
  passaEm(449, 359);
  passaEm(539, 359);

  // The human's TRUCO in a hand of 10: its notice until OK, lit and then pressed.
  naPartida("hand of 10, human's TRUCO");
  j.partida.pontos[0] = 10;
  j.partida.maoDe10 = MAO10_JOGADOR_JOGA;
  j.partida.truco = PEDIDO_PELO_JOGADOR;
  j.partida.contadorPausa = 0;
  acaoNaEspera = [](GravadorPlataforma& g) {
    if (g.esperas.size() == 1) {
      mouse_x = 522;
      mouse_y = 361;
    } else if (g.esperas.size() >= 2) {
      mouse_b = 1;
    }
  };
  gravador.esperas.clear();
  passaEm(5, 300);
  acaoNaEspera = nullptr;

  naPartida("hand of 10, computer's TRUCO");
  j.partida.pontos[1] = 10;
  j.partida.maoDe10 = MAO10_AMBOS;
  j.partida.truco = PEDIDO_PELO_COMPUTADOR;
  passaEm(5, 300);

  // The ladder's messages on the screen: jogos, quedas, the tournament hint, the semifinal's end.
  for (int lado = 0; lado < 2; lado++)
    for (int jogos = 0; jogos < 2; jogos++)
      for (int torneio = 0; torneio < 2; torneio++) {
        naPartida("ladder");
        j.partida.pontos[lado] = 12;
        j.partida.jogos[lado] = jogos;
        j.partida.modoTorneio = torneio;
        j.torneio.estado = TORNEIO_SEMIFINAL;
        passaEm(5, 300);
      }
  for (int lado = 0; lado < 2; lado++) {
    naPartida("end of the semifinal");
    j.partida.pontos[lado] = 12;
    j.partida.jogos[lado] = 1;
    j.partida.quedas[lado] = 1;
    j.partida.modoTorneio = 1;
    j.torneio.estado = TORNEIO_SEMIFINAL;
    j.torneio.chaveComputador = 2;
    passaEm(5, 300);
  }

  // The end of the tournament, champion and runner-up, left with SPACE.
  for (int lado = 0; lado < 2; lado++) {
    naPartida(lado == 0 ? "champion" : "runner-up");
    j.partida.pontos[lado] = 12;
    j.partida.jogos[lado] = 1;
    j.partida.quedas[lado] = 1;
    j.partida.modoTorneio = 1;
    j.torneio.estado = TORNEIO_FINAL;
    gravador.esperas.clear();
    acaoNaEspera = [](GravadorPlataforma& g) {
      if (g.esperas.size() >= 3) key[KEY_SPACE] = 1;
    };
    passaEm(5, 300);
    acaoNaEspera = nullptr;
  }
  textos->fecha();

  // The table, then the verdict on every text seen.
  std::printf("%-34s %-8s %-9s %-13s %-52s %s\n", "scene", "font", "where", "colour", "text", "ratio");
  for (const TextoVisto& v : textos->vistos()) {
    std::ostringstream cor, onde;
    cor << v.cor;
    onde << v.x << "," << v.y;
    char razao[32];
    if (v.razao < 0)
      std::snprintf(razao, sizeof razao, "hidden");
    else
      std::snprintf(razao, sizeof razao, "%.1f:1", v.razao);
    std::printf("%-34s %-8s %-9s %-13s %-52s %s%s\n", v.cena.c_str(), v.fonte.c_str(), onde.str().c_str(),
                cor.str().c_str(), ("\"" + v.texto + "\"").c_str(), razao, v.naTela ? " (screen)" : "");
  }
  for (const TextoVisto& v : textos->vistos()) {
    if (v.razao < 0) continue;
    EXPECT_GE(v.razao, kMinimoTexto) << v.cena << ": \"" << v.texto << "\" at (" << v.x << "," << v.y << ") in "
                                     << v.cor;
  }

  // Every screen above showed its texts: the harness saw each of these.
  const char* const esperados[] = {
      "Carregando fontes...", "Quadros por segundo:", "Truco - um jogo de cartas para Linux", "AMISTOSO",
      "Escolha um adversario", "E ai, quer perder?", "Nao jogo com pato", "INICIAR", "Carregando personagem...",
      "Configuracoes", "CALCULAR VELOCIDADE IDEAL", "Tempo de atraso:", "Programacao e Arte", "voltar",
      "Sorteando chaves...", "Seu primeiro adversario:", "FINAL", "Voce foi eliminado do torneio", "pontos, ",
      "Primeira foi sua", "Segunda do computador", "TRUCO!", "SEIS!", "NOVE!", "ACEITAR NOVE", "PEDIR SEIS",
      "Pensando...", "Voce aceitou NOVE", "Computador aceitou jogar", "Voce correu.", "O computador correu.",
      "Computador ganha", "Voce ganha", "Correu", "Aperte ENTER para reiniciar", "Esta na mao de 10",
      "Deseja jogar?", "SIM", "NAO", "VOCE TRUCOU NA MAO DE 10", "IXI, TRUQUEI NA MAO DE 10",
      "Voce ganhou 1 JOGO", "O Computador ganhou 1 QUEDA", "Se voce ganhar mais uma vence a rodada",
      "Se o computador ganhar mais uma perde o torneio", "Voce ganhou foi para a final do torneio!",
      "Voce foi eliminado do torneio!", "PARABENS VOCE E O CAMPEAO!", "Voce ficou em 2 lugar no torneio",
      "Aperte ESPACO para terminar", "sair",
  };
  for (const char* e : esperados) {
    bool visto = false;
    for (const TextoVisto& v : textos->vistos()) visto |= v.razao >= 0 && v.texto.find(e) != std::string::npos;
    EXPECT_TRUE(visto) << "no visible text holding \"" << e << "\"";
  }
}

}  // namespace
