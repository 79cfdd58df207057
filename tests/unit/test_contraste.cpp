// Whether the texts the screens print on our own pictures can be read: for every text the game
// draws on a plate, a bar or the felt, in every colour it takes there, the median relative
// luminance of the picture under the box of its letters is compared with the text's colour, as a
// contrast ratio (L1 + 0.05) / (L2 + 0.05) with the relative luminance of sRGB colours.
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
#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "apoio.h"
#include "recursos.h"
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

// Plates and bars carry white and black labels only; the felt carries all three colours.
constexpr double kMinimoRotulo = 4.0;
constexpr double kMinimoFeltro = 2.0;

// ---- The labels against the pictures under them.
//
// Drawn by the game in every scene (the recorder of textos_gravados.h), each label on a plate or
// a bar and each text on the felt: the pixels of the box of its letters that show a picture (not
// a text, not an outline, not the pointer) are compared with the text's colour. The text lies on
// the picture that most of those pixels show.

enum Fundo { FUNDO_OUTRO, FUNDO_PLACA, FUNDO_FELTRO };

Fundo fundoDe(Marca m) {
  if (m.parte == PARTE_FACE && m.imagem == IMG_FUNDO) return FUNDO_FELTRO;
  if (m.imagem == IMG_BOTAO || m.imagem == IMG_BOTAO_MENU || m.imagem == IMG_BARRA) return FUNDO_PLACA;
  return FUNDO_OUTRO;
}

// Where a text lies and the median luminance of that picture under its letters' box.
struct SobOTexto {
  Fundo fundo = FUNDO_OUTRO;
  double luminancia = 0;
};

SobOTexto sobOTexto(const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>& doQuadro) {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (auto [x, y] : d.tinta) {
    x0 = std::min(x0, x), y0 = std::min(y0, y);
    x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, quadro->w - 1), y1 = std::min(y1, quadro->h - 1);
  SobOTexto r;
  if (x0 > x1 || y0 > y1) return r;
  const int w = x1 - x0 + 1;
  std::vector<char> desenhado(static_cast<size_t>(w) * (y1 - y0 + 1), 0);
  for (const TextoDesenhado* o : doQuadro)
    for (auto [x, y] : o->corpo)
      if (x >= x0 && y >= y0 && x <= x1 && y <= y1) desenhado[static_cast<size_t>(y - y0) * w + (x - x0)] = 1;
  std::vector<double> porFundo[3];
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) {
      if (desenhado[static_cast<size_t>(y - y0) * w + (x - x0)]) continue;
      const Marca m = MarcasDasFiguras::em(quadro, x, y);
      if (m.parte == PARTE_POR_CIMA) continue;
      porFundo[fundoDe(m)].push_back(luminancia(corEm(quadro, x, y)));
    }
  const size_t todos = porFundo[0].size() + porFundo[1].size() + porFundo[2].size();
  for (Fundo f : {FUNDO_PLACA, FUNDO_FELTRO})
    if (2 * porFundo[f].size() > todos) r = {f, mediana(porFundo[f])};
  return r;
}

using Rotulos = CenasDoJogo;

TEST_F(Rotulos, TextosSeLeemSobreAsFiguras) {
  MarcasDasFiguras marcas;
  // The worst ratio of each text seen on a plate or the felt, and on which; negative while none.
  struct Pior {
    double razao = -1;
    Fundo fundo = FUNDO_OUTRO;
  };
  std::vector<Pior> pior;
  percorreCenas([&pior](const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>& doQuadro) {
    if (d.retangulo) return;
    if (pior.size() <= d.indice) pior.resize(d.indice + 1);
    const SobOTexto sob = sobOTexto(d, quadro, doQuadro);
    // An outlined text on a bar (the red delay line) stands out by its outline: measured as drawn
    // by the check of every text below.
    if (sob.fundo == FUNDO_OUTRO || (sob.fundo == FUNDO_PLACA && d.contorno)) return;
    const double r = razao(luminancia(Cor{getr(d.cor), getg(d.cor), getb(d.cor)}), sob.luminancia);
    Pior& p = pior[d.indice];
    if (p.razao < 0 || r < p.razao) p = {r, sob.fundo};
  });
  pior.resize(textos->vistos().size());
  for (size_t k = 0; k < pior.size(); k++) {
    const TextoVisto& v = textos->vistos()[k];
    if (pior[k].razao < 0) continue;
    const bool placa = pior[k].fundo == FUNDO_PLACA;
    EXPECT_GE(pior[k].razao, placa ? kMinimoRotulo : kMinimoFeltro)
        << v.cena << ": \"" << v.texto << "\" at (" << v.x << "," << v.y << ") in " << v.cor << " on "
        << (placa ? "a plate or bar" : "the felt");
  }
  // The labels of every plate and bar, and the texts on the felt, were measured.
  const char* const esperados[] = {
      "CREDITOS", "TORNEIO", "CONFIGURACOES", "SAIR", "AMISTOSO", "SIM", "NAO", "MAIS", "MENOS", "Tela cheia",
      "Vozes", "Velocidade", "OK", "CANCELAR", "Jogar", "Voltar", "voltar", "ACEITAR TRUCO", "CORRER", "REGRAS",
      "MENU", "Escolha um adversario", "Nome: Vantrilinha", "Nome: Master", "Nome: Malandro", "Caracteristicas:",
      "Blefe: ", "E ai, quer perder?", "Nao jogo com pato", "INICIAR", " O vencedor da chave 1", " Quem perde",
      " Ganha a disputa", "Chave 1", "Chave 2", "FINAL", "Sorteando chaves...", "Seu primeiro adversario:",
      "Voce foi eliminado do torneio"};
  for (const char* e : esperados) {
    bool visto = false;
    for (size_t k = 0; k < pior.size(); k++) visto |= pior[k].razao >= 0 && textos->vistos()[k].texto.find(e) == 0;
    EXPECT_TRUE(visto) << "\"" << e << "\" was never measured on a plate, a bar or the felt";
  }
}

// ---- Every text the game draws, measured around its own letters.
//
// What lies around a text is every pixel next to a visible ink pixel (its eight neighbours) that
// is not ink itself, in the picture the player sees (see textos_gravados.h for when each text is
// judged). The contrast is that of the text's colour against the median luminance around its
// letters; texts drawn straight on the screen are judged at once and again at their wait, and
// the worse counts. Every text needs 3:1, and so does every rectangle the game outlines (the
// tournament's felt-coloured frame around its rules must be seen on the felt).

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

  // On a failure, every text seen with its worst ratio, to tell where the fault lies.
  if (!HasFailure()) return;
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
}

}  // namespace
