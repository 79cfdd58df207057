// Every text the game draws on a panel, plate or bar lies on that picture's face, clear of its
// rim, its inner lines and its ornaments by at least kFolga pixels, outline included, in every
// frame the player sees it. The texts are those the game really draws (the recorder of
// textos_gravados.h runs every scene); the parts of each picture are marked in the pictures
// themselves, so each pixel of a frame tells which part of which picture it shows.
//
// A text is on a panel when the pixels around it (within kFolga of its letters and outline)
// show more of a panel's face than of anything else. Around such a text a pixel of the table or
// the felt shows that the text runs off the panel; around any text, a pixel of a rim or of an
// inner line is too close. Pixels of other texts, of what is drawn over everything (the pointer,
// the arrows) and of the white boxes that mark the chosen answer of a settings row tell nothing.
// The felt's own frame along the window's edges belongs to the window, not to a panel: its
// clearance is the frame check's (test_moldura.cpp).

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "recursos.h"
#include "textos_gravados.h"

namespace {

constexpr int kFolga = 3;

// The pictures that carry texts: the message panel, the plates and the bars.
bool ePainel(int imagem) {
  return imagem == IMG_PAINEL_MENSAGEM || imagem == IMG_BOTAO || imagem == IMG_BOTAO_MENU || imagem == IMG_BARRA;
}

// The felt stretched over the whole window shows its frame in these bands.
bool naBordaDaJanela(BITMAP* quadro, int x, int y) {
  return x < 3 || y < 3 || x >= quadro->w - 3 || y >= quadro->h - 3;
}

const char* nomeDe(int imagem) {
  switch (imagem) {
    case IMG_PAINEL_MENSAGEM: return "the message panel";
    case IMG_BOTAO: return "a button plate";
    case IMG_BOTAO_MENU: return "a menu plate";
    case IMG_BARRA: return "a bar";
    case IMG_FUNDO: return "the felt";
    case IMG_BORDA_TOPO:
    case IMG_CANTO_DIREITO:
    case IMG_CANTO_ESQUERDO: return "the opponent panel's top edge";
  }
  return "a picture";
}

// A bar has no rim at its ends: it is cut to the width it has slid out to, over the panel of its
// screen, and the settings' delay line stands at its place while the bar slides out under it. A
// pixel past a bar's end, in one of the bar's rows (the first marked pixel along the row is the
// bar's face), lies on that panel, not off the bar; a text that leaves a bar across its top or
// bottom meets the bar's trims.
bool pontaDeBarra(BITMAP* quadro, int x, int y) {
  for (int passo : {-1, 1})
    for (int xx = x + passo; xx >= 0 && xx < quadro->w; xx += passo) {
      const Marca m = MarcasDasFiguras::em(quadro, xx, y);
      if (m.imagem < 0) continue;
      if (m.imagem == IMG_BARRA && m.parte == PARTE_FACE) return true;
      break;
    }
  return false;
}

// What was found around one drawing of a text.
struct Achado {
  bool noPainel = false;
  int perto = kFolga + 1;  // the smallest distance (rows or columns, the larger) to a rim pixel
  int rx = -1, ry = -1, rimagem = -1;
  int fora = 0, fx = -1, fy = -1;  // pixels off the panel around it, and one of them
};

Achado examina(const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>& doQuadro) {
  const auto& corpo = d.corpo;
  const int x0 = d.x0, y0 = d.y0, x1 = d.x1, y1 = d.y1;
  // Chebyshev distance from the text, up to kFolga + 1, over its box grown by kFolga.
  const int ox = x0 - kFolga, oy = y0 - kFolga, w = x1 - x0 + 1 + 2 * kFolga, h = y1 - y0 + 1 + 2 * kFolga;
  std::vector<int> dist(static_cast<size_t>(w) * h, kFolga + 1);
  auto em = [&](int x, int y) -> int& { return dist[static_cast<size_t>(y - oy) * w + (x - ox)]; };
  for (auto [x, y] : corpo) em(x, y) = 0;
  for (auto [x, y] : corpo)
    for (int dy = -kFolga; dy <= kFolga; dy++)
      for (int dx = -kFolga; dx <= kFolga; dx++) {
        int& v = em(x + dx, y + dy);
        v = std::min(v, std::max(std::abs(dx), std::abs(dy)));
      }
  // Pixels of the other texts of the frame tell nothing of what lies under them.
  std::vector<char> outro(dist.size(), 0);
  for (const TextoDesenhado* o : doQuadro)
    if (o != &d && o->x1 >= ox && o->y1 >= oy && o->x0 < ox + w && o->y0 < oy + h)
      for (auto [x, y] : o->corpo)
        if (x >= ox && y >= oy && x < ox + w && y < oy + h) outro[static_cast<size_t>(y - oy) * w + (x - ox)] = 1;

  Achado a;
  int face = 0;
  for (int y = oy; y < oy + h; y++)
    for (int x = ox; x < ox + w; x++) {
      const int dd = em(x, y);
      if (dd == 0 || dd > kFolga || x < 0 || y < 0 || x >= quadro->w || y >= quadro->h) continue;
      const Marca m = MarcasDasFiguras::em(quadro, x, y);
      if (m.parte == PARTE_POR_CIMA) continue;
      const bool aro = m.parte == PARTE_ARO && !(m.imagem == IMG_FUNDO && naBordaDaJanela(quadro, x, y));
      if (aro) {
        if (dd < a.perto) a.perto = dd, a.rx = x, a.ry = y, a.rimagem = m.imagem;
        continue;
      }
      if (m.parte == PARTE_FACE && ePainel(m.imagem)) {
        face++;
        continue;
      }
      if (outro[static_cast<size_t>(y - oy) * w + (x - ox)]) continue;
      // The settings rows draw a white box around the chosen answer, over their bar.
      if (m.imagem < 0 && corEm(quadro, x, y) == rgb(255, 255, 255)) continue;
      if (pontaDeBarra(quadro, x, y)) continue;
      if (a.fora++ == 0) a.fx = x, a.fy = y;
    }
  a.noPainel = face > 0 && face >= a.fora;
  return a;
}

using Paineis = CenasDoJogo;

TEST_F(Paineis, TextosFicamNaFaceDoPainelLongeDoAro) {
  MarcasDasFiguras marcas;
  // The first fault of each text, as a message; each text is reported once.
  std::vector<std::string> falhas;
  std::vector<bool> noPainel;
  percorreCenas([&](const TextoDesenhado& d, BITMAP* quadro, const std::vector<const TextoDesenhado*>& doQuadro) {
    if (falhas.size() <= d.indice) {
      falhas.resize(d.indice + 1);
      noPainel.resize(d.indice + 1, false);
    }
    const Achado a = examina(d, quadro, doQuadro);
    noPainel[d.indice] = noPainel[d.indice] || a.noPainel;
    if (!falhas[d.indice].empty()) return;
    std::ostringstream f;
    if (a.perto <= kFolga)
      f << "its " << (d.contorno ? "outline" : "ink") << " keeps " << a.perto - 1 << " clear pixel(s), not "
        << kFolga << ", from the rim or a line of " << nomeDe(a.rimagem) << " at (" << a.rx << "," << a.ry << ")";
    else if (a.noPainel && a.fora > 0)
      f << "it runs off the panel under it: " << a.fora << " pixels within " << kFolga
        << " px are off it, e.g. (" << a.fx << "," << a.fy << ")";
    falhas[d.indice] = f.str();
  });
  falhas.resize(textos->vistos().size());
  noPainel.resize(textos->vistos().size(), false);
  for (size_t k = 0; k < falhas.size(); k++) {
    const TextoVisto& v = textos->vistos()[k];
    EXPECT_TRUE(falhas[k].empty()) << v.cena << ": \"" << v.texto << "\" (" << v.fonte << ") at (" << v.x << ","
                                   << v.y << "): " << falhas[k];
  }
  // Every label of the plates, the bars and the message panel was seen on its picture.
  const char* const esperados[] = {
      "AMISTOSO", "SAIR", "CREDITOS", "TORNEIO", "CONFIGURACOES", "Tela cheia", "Vozes", "Velocidade", "OK",
      "CANCELAR", "PEDIR TRUCO", "ACEITAR TRUCO", "ACEITAR SEIS", "ACEITAR NOVE", "PEDIR SEIS", "PEDIR NOVE",
      "CORRER", "REGRAS", "MENU", "Jogar", "Voltar", "voltar", "Tempo de atraso:", "SIM", "NAO", "MAIS", "MENOS",
      "TRUCO!", "SEIS!", "NOVE!", "Pensando...", "Esta na mao de 10", "Deseja jogar?", "VOCE TRUCOU NA MAO DE 10",
      "4 PONTOS PARA O COMPUTADOR.", "IXI, TRUQUEI NA MAO DE 10", "GANHOU 4 PONTOS.", "Carregando personagem...",
      "Aperte ENTER para reiniciar", "ou clique com o BOTAO DIREITO", "Correu", "Voce ganhou 1 JOGO",
      "O Computador ganhou 1 JOGO", "Voce ganhou 1 QUEDA", "O Computador ganhou 1 QUEDA",
      "Se voce ganhar mais uma vence a rodada", "Se o computador ganhar mais uma perde o torneio",
      "Voce ganhou foi para a final do torneio!", "Voce foi eliminado do torneio!", "PARABENS VOCE E O CAMPEAO!",
      "Voce ficou em 2 lugar no torneio", "Aperte ESPACO para terminar"};
  for (const char* e : esperados) {
    bool visto = false;
    for (size_t k = 0; k < noPainel.size(); k++) visto |= noPainel[k] && textos->vistos()[k].texto.find(e) == 0;
    EXPECT_TRUE(visto) << "\"" << e << "\" was never seen on a panel";
  }
}

}  // namespace
