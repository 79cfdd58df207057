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
#include "recursos.h"
#include "sprites.h"
#include "textos_gravados.h"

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

// ---- Every text the game draws, measured around its own letters.
//
// What lies around a text is every pixel next to a visible ink pixel (its eight neighbours) that
// is not ink itself, in the picture the player sees (see textos_gravados.h for when each text is
// judged). The contrast is that of the text's colour against the median luminance around its
// letters; texts drawn straight on the screen are judged at once and again at their wait, and
// the worse counts. Every text needs 3:1.

constexpr double kMinimoTexto = 3.0;

// The text's contrast against the pixels around its visible letters in `img`; negative when
// none of its letters shows there.
double contrasteEm(BITMAP* img, const TextoDesenhado& p) {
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

using TodosOsTextos = CenasDoJogo;

TEST_F(TodosOsTextos, CadaTextoSeDestacaDoQueEstaEmVoltaDasLetras) {
  // The worst ratio seen of each text; negative while the text was never visible.
  std::vector<double> pior;
  percorreCenas([&pior](const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>&) {
    if (pior.size() <= d.indice) pior.resize(d.indice + 1, -1.0);
    const double r = contrasteEm(quadro, d);
    if (r >= 0 && (pior[d.indice] < 0 || r < pior[d.indice])) pior[d.indice] = r;
  });
  pior.resize(textos->vistos().size(), -1.0);
  // The table, then the verdict on every text seen.
  std::printf("%-34s %-8s %-9s %-13s %-52s %s\n", "scene", "font", "where", "colour", "text", "ratio");
  for (size_t k = 0; k < pior.size(); k++) {
    const TextoVisto& v = textos->vistos()[k];
    std::ostringstream cor, onde;
    cor << v.cor;
    onde << v.x << "," << v.y;
    char razao[32];
    if (pior[k] < 0)
      std::snprintf(razao, sizeof razao, "hidden");
    else
      std::snprintf(razao, sizeof razao, "%.1f:1", pior[k]);
    std::printf("%-34s %-8s %-9s %-13s %-52s %s%s\n", v.cena.c_str(), v.fonte.c_str(), onde.str().c_str(),
                cor.str().c_str(), ("\"" + v.texto + "\"").c_str(), razao, v.naTela ? " (screen)" : "");
  }
  for (size_t k = 0; k < pior.size(); k++) {
    const TextoVisto& v = textos->vistos()[k];
    if (pior[k] < 0) continue;
    EXPECT_GE(pior[k], kMinimoTexto) << v.cena << ": \"" << v.texto << "\" at (" << v.x << "," << v.y << ") in "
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
    for (size_t k = 0; k < pior.size(); k++) visto |= pior[k] >= 0 && textos->vistos()[k].texto.find(e) != std::string::npos;
    EXPECT_TRUE(visto) << "no visible text holding \"" << e << "\"";
  }
}

}  // namespace
