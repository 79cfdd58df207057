#include "textos_gravados.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "carrega.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

// ---- The recorder

GravadorTextos* GravadorTextos::atual_ = nullptr;

GravadorTextos::GravadorTextos(Juiz juiz) : juiz_(std::move(juiz)) {
  atual_ = this;
  // Texts kept from before would be drawn from sprites the recorder never saw made.
  esqueceTextos();
  const std::pair<FONT*, const char*> fontes[] = {{font, "8x8"}, {calibri, "calibri"}, {arial, "arial"}};
  for (const auto& [f, nome] : fontes) {
    Embrulho e{f, nome, f->vtable, *f->vtable};
    e.copia.render = renderGravado;
    embrulhos_.push_back(e);
  }
  for (Embrulho& e : embrulhos_) e.fonte->vtable = &e.copia;
  // The back buffer's and the screen's vtable, shared by every bitmap of their depth.
  for (BITMAP* b : {buffer, screen}) {
    if (!b || std::any_of(desvios_.begin(), desvios_.end(), [b](const Desvio& d) { return d.vtable == b->vtable; }))
      continue;
    desvios_.push_back({b->vtable, b->vtable->draw_rle_sprite, b->vtable->rect});
  }
  for (Desvio& d : desvios_) {
    d.vtable->draw_rle_sprite = rleGravado;
    d.vtable->rect = retanguloGravado;
  }
}

GravadorTextos::~GravadorTextos() {
  for (Desvio& d : desvios_) {
    d.vtable->draw_rle_sprite = d.desenhaRle;
    d.vtable->rect = d.retangulo;
  }
  for (Embrulho& e : embrulhos_) e.fonte->vtable = e.original;
  atual_ = nullptr;
}

namespace {

bool mesmaImagem(BITMAP* a, BITMAP* b) {
  if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b)) return false;
  const size_t linha = static_cast<size_t>(a->w) * ((bitmap_color_depth(a) + 7) / 8);
  for (int y = 0; y < a->h; y++)
    if (std::memcmp(a->line[y], b->line[y], linha) != 0) return false;
  return true;
}

}  // namespace

void GravadorTextos::julga(const Lista& quais, BITMAP* quadro, const std::vector<const Lista*>& doQuadro) {
  std::vector<const TextoDesenhado*> todos;
  for (const Lista* l : doQuadro)
    for (const auto& p : *l) todos.push_back(p.get());
  for (const auto& p : quais) juiz_(*p, quadro, todos);
}

void GravadorTextos::espera() {
  const bool mostrado = mesmaImagem(buffer, screen);
  if (mostrado) {
    julga(naTela_, screen, {&naTela_, &noBuffer_, &anteriores_});
    julga(noBuffer_, buffer, {&naTela_, &noBuffer_, &anteriores_});
  } else {
    julga(naTela_, screen, {&naTela_, &anteriores_});
  }
  // What stays on the screen until it is redrawn: the texts just judged.
  anteriores_.clear();
  for (auto& p : naTela_) anteriores_.push_back(std::move(p));
  naTela_.clear();
  if (mostrado) {
    for (auto& p : noBuffer_) anteriores_.push_back(std::move(p));
    noBuffer_.clear();
  }
}

void GravadorTextos::fecha() {
  julga(naTela_, screen, {&naTela_, &anteriores_});
  naTela_.clear();
  noBuffer_.clear();
  anteriores_.clear();
}

const GravadorTextos::Embrulho& GravadorTextos::embrulhoDe(const FONT* f) const {
  for (const Embrulho& e : embrulhos_)
    if (e.fonte == f) return e;
  std::abort();
}

const GravadorTextos::Desvio& GravadorTextos::desvioDe(const BITMAP* bmp) const {
  for (const Desvio& d : desvios_)
    if (d.vtable == bmp->vtable) return d;
  std::abort();
}

void GravadorTextos::renderGravado(const FONT* f, const char* texto, int fg, int bg, BITMAP* bmp, int x, int y) {
  GravadorTextos* g = atual_;
  const Embrulho& e = g->embrulhoDe(f);
  std::unique_ptr<TextoDesenhado> d;
  if (bmp == buffer || bmp == screen)
    d = g->desenho(e, texto, fg, bmp, x, y);
  else
    g->ultimoFora_ = {bmp, &e, texto, fg, x, y};
  e.original->render(f, texto, fg, bg, bmp, x, y);
  g->guarda(bmp, std::move(d));
}

// A sprite made of a picture whose last text was just printed into it holds that text's letters.
void GravadorTextos::spriteFeito(BITMAP* de, RLE_SPRITE* sprite) {
  GravadorTextos* g = atual_;
  if (!g) return;
  if (sprite && g->ultimoFora_.bmp == de) g->textosEmSprites_[sprite] = g->ultimoFora_;
  g->ultimoFora_ = {};
}

void GravadorTextos::spriteDesfeito(RLE_SPRITE* sprite) {
  if (atual_) atual_->textosEmSprites_.erase(sprite);
}

// An outlined text drawn from its kept sprite, letters included: no font draws it. Judged as
// drawn, ring and letters in place. A sprite of an outline alone holds no letters: the font
// prints them next.
void GravadorTextos::rleGravado(BITMAP* bmp, const RLE_SPRITE* sprite, int x, int y) {
  GravadorTextos* g = atual_;
  g->desvioDe(bmp).desenhaRle(bmp, sprite, x, y);
  if (bmp != buffer && bmp != screen) return;
  auto achado = g->textosEmSprites_.find(sprite);
  if (achado == g->textosEmSprites_.end()) return;
  const TextoFora& t = achado->second;
  g->guarda(bmp, g->desenho(*t.embrulho, t.texto.c_str(), t.cor, bmp, x + t.x, y + t.y));
}

// A rectangle's outline, its four sides as its ink.
void GravadorTextos::retanguloGravado(BITMAP* bmp, int x0, int y0, int x1, int y1, int cor) {
  GravadorTextos* g = atual_;
  g->desvioDe(bmp).retangulo(bmp, x0, y0, x1, y1, cor);
  if (bmp != buffer && bmp != screen) return;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  std::ostringstream cantos;
  cantos << "rect " << x0 << "," << y0 << " " << x1 << "," << y1;
  auto d = std::make_unique<TextoDesenhado>(
      TextoDesenhado{g->indice("rect", cantos.str(), x0, y0, cor, bmp == screen, true), cor, false, true, {}, {}, x0,
                     y0, x1, y1});
  for (int x = x0; x <= x1; x++) d->tinta.insert(d->tinta.end(), {{x, y0}, {x, y1}});
  for (int y = y0; y <= y1; y++) d->tinta.insert(d->tinta.end(), {{x0, y}, {x1, y}});
  std::sort(d->tinta.begin(), d->tinta.end());
  d->tinta.erase(std::unique(d->tinta.begin(), d->tinta.end()), d->tinta.end());
  d->corpo = d->tinta;
  g->guarda(bmp, std::move(d));
}

void GravadorTextos::guarda(BITMAP* bmp, std::unique_ptr<TextoDesenhado> d) {
  if (!d) return;  // another bitmap, or blanks only
  if (bmp == screen) {
    // Judged at once, and again at the next wait.
    Lista este;
    este.push_back(std::move(d));
    julga(este, screen, {&naTela_, &este, &anteriores_});
    naTela_.push_back(std::move(este.back()));
  } else {
    noBuffer_.push_back(std::move(d));
  }
}

size_t GravadorTextos::indice(const char* fonte, const std::string& texto, int x, int y, int cor, bool naTela,
                              bool retangulo) {
  std::ostringstream chave;
  chave << cena << '|' << fonte << '|' << texto << '|' << x << '|' << y << '|' << cor << '|' << naTela;
  auto [it, novo] = indices_.emplace(chave.str(), vistos_.size());
  if (novo) vistos_.push_back({cena, texto, fonte, x, y, Cor{getr(cor), getg(cor), getb(cor)}, naTela, retangulo});
  return it->second;
}

// The drawing about to be made: its ink, from the string alone drawn with a margin into a
// bitmap of its own, and its outline, which the outline helper has just drawn in black around
// every ink pixel if there is one.
std::unique_ptr<TextoDesenhado> GravadorTextos::desenho(const Embrulho& e, const char* texto, int fg, BITMAP* alvo,
                                                        int x, int y) {
  auto d = std::make_unique<TextoDesenhado>(
      TextoDesenhado{indice(e.nome, texto, x, y, fg, alvo == screen, false), fg, false, false, {}, {}, 0, 0, 0, 0});
  constexpr int kMargem = 4;
  const int w = e.original->text_length(e.fonte, texto) + 2 * kMargem;
  const int h = e.original->font_height(e.fonte) + 2 * kMargem;
  BITMAP* molde = create_bitmap(w, h);
  clear_to_color(molde, 0);
  e.original->render(e.fonte, texto, makecol(255, 255, 255), -1, molde, kMargem, kMargem);
  int anel = 0, preto = 0;
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) {
      if (getpixel(molde, i, j) != 0) {
        d->tinta.emplace_back(x + i - kMargem, y + j - kMargem);
        continue;
      }
      bool junto = false;
      for (int dy = -1; dy <= 1 && !junto; dy++)
        for (int dx = -1; dx <= 1 && !junto; dx++) {
          const int ii = i + dx, jj = j + dy;
          junto = ii >= 0 && jj >= 0 && ii < w && jj < h && getpixel(molde, ii, jj) != 0;
        }
      const int ax = x + i - kMargem, ay = y + j - kMargem;
      if (!junto || ax < 0 || ay < 0 || ax >= alvo->w || ay >= alvo->h) continue;
      anel++;
      // Exactly 0: black, and no marked picture's pixel (whose top byte is never 0).
      preto += static_cast<uint32_t>(getpixel(alvo, ax, ay)) == 0;
    }
  destroy_bitmap(molde);
  if (d->tinta.empty()) return nullptr;
  d->contorno = anel > 0 && preto == anel;
  d->corpo = d->tinta;
  if (d->contorno) {
    for (auto [tx, ty] : d->tinta)
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) d->corpo.emplace_back(tx + dx, ty + dy);
    std::sort(d->corpo.begin(), d->corpo.end());
    d->corpo.erase(std::unique(d->corpo.begin(), d->corpo.end()), d->corpo.end());
  }
  d->x0 = d->y0 = INT_MAX;
  d->x1 = d->y1 = INT_MIN;
  for (auto [cx, cy] : d->corpo) {
    d->x0 = std::min(d->x0, cx);
    d->y0 = std::min(d->y0, cy);
    d->x1 = std::max(d->x1, cx);
    d->y1 = std::max(d->y1, cy);
  }
  return d;
}

// ---- The scenes

namespace {

std::function<void(GravadorPlataforma&)> acaoNaEspera;

}  // namespace

void CenasDoJogo::TearDown() {
  acaoNaEspera = nullptr;
  gravador.aoEsperar = nullptr;
  textos.reset();
  MesaTeste::TearDown();
}

// The match fixture's reset forgets the hook: set again after each one. A scene's action at
// each wait (pressing OK in a modal loop, say) runs after the texts are judged.
void CenasDoJogo::ouveEsperas() {
  gravador.aoEsperar = [](GravadorPlataforma& g) {
    GravadorTextos::atual()->espera();
    if (acaoNaEspera) acaoNaEspera(g);
  };
}

// A fresh game at the menu, the pointer away from every button.
void CenasDoJogo::noMenu(const char* nome) {
  prepara();
  ouveEsperas();
  textos->cena = nome;
  j.jogando = 0;
  j.contador = 11;
  j.contadorAnimacao = 0;
  soltaEntrada(5, 300);
}

// A fresh match with a dealt hand, the human to play.
void CenasDoJogo::naPartida(const char* nome) {
  prepara();
  ouveEsperas();
  textos->cena = nome;
  const int humano[3] = {0, 1, 2}, computador[3] = {3, 4, 5};
  daMao(humano, computador, LADO_JOGADOR);
  soltaEntrada(5, 300);
}

// Passes with the pointer at (x, y), no button down.
void CenasDoJogo::passaEm(int x, int y, int n) {
  for (int i = 0; i < n; i++) {
    mouse_x = x;
    mouse_y = y;
    mouse_b = 0;
    passo(&j);
  }
}

void CenasDoJogo::percorreCenas(GravadorTextos::Juiz juiz) {
  textos = std::make_unique<GravadorTextos>(std::move(juiz));
  ouveEsperas();
  // One pass with the pointer at each bottom-right corner of a hot zone: the pointer there
  // lights the button while the cursor drawn from that point lies clear of its label.
  struct PontoQuente {
    int x, y;
  };
  const auto passaSobre = [this](std::initializer_list<PontoQuente> pontos) {
    for (PontoQuente p : pontos) passaEm(p.x, p.y);
  };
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

  noMenu("settings, speed row sliding out");
  j.partida.mostrarConfiguracoes = 1;
  j.config.opcaoAberta = OPCAO_VELOCIDADE;
  j.config.larguraBarra = 0;
  passaEm(5, 300, 17);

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
}

// ---- The pictures' marks

namespace {

// A pixel stands out from its plate's face when it is this far (sum over r, g, b) from the
// median colour of its row or of its column.
constexpr int kDesvio = 90;

int distancia(Cor a, Cor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Cor medianaCor(const std::vector<Cor>& v) {
  std::vector<int> r, g, b;
  for (const Cor& c : v) {
    r.push_back(c.r);
    g.push_back(c.g);
    b.push_back(c.b);
  }
  for (auto* u : {&r, &g, &b}) std::nth_element(u->begin(), u->begin() + u->size() / 2, u->end());
  return Cor{r[r.size() / 2], g[g.size() / 2], b[b.size() / 2]};
}

// The pictures marked, and how their parts are told apart.
enum Regra { ORNAMENTOS, MOLDURA_DO_FELTRO, TODA_ARO, TODA_POR_CIMA };
struct Marcada {
  int imagem;
  Regra regra;
};
const Marcada kMarcadas[] = {
    {IMG_PAINEL_MENSAGEM, ORNAMENTOS}, {IMG_BOTAO, ORNAMENTOS},      {IMG_BOTAO_MENU, ORNAMENTOS},
    {IMG_BARRA, ORNAMENTOS},           {IMG_FUNDO, MOLDURA_DO_FELTRO}, {IMG_BORDA_TOPO, TODA_ARO},
    {IMG_CANTO_DIREITO, TODA_ARO},     {IMG_CANTO_ESQUERDO, TODA_ARO}, {IMG_SETA, TODA_POR_CIMA},
    {IMG_FECHAR, TODA_POR_CIMA},       {IMG_CURSOR, TODA_POR_CIMA},
};

// The top byte: the picture's index + 1 in the high six bits, its part in the low two.
constexpr uint32_t kByteMarca = 0xFF000000u;
uint32_t marca(int imagem, ParteDaFigura parte) { return static_cast<uint32_t>(((imagem + 1) << 2) | parte) << 24; }

void ponMarca(BITMAP* b, int x, int y, uint32_t m) {
  auto* linha = reinterpret_cast<uint32_t*>(b->line[y]);
  linha[x] = (linha[x] & ~kByteMarca) | m;
}

// Ornament pixels of a plate or panel: transparent, or away from the face of their row or of
// their column (a vertical line stands out in its row, a horizontal one in its column).
std::vector<std::vector<bool>> ornamentos(BITMAP* placa) {
  const int mascara = bitmap_mask_color(placa);
  std::vector<std::vector<bool>> o(placa->h, std::vector<bool>(placa->w, false));
  std::vector<std::vector<Cor>> linhas(placa->h), colunas(placa->w);
  for (int y = 0; y < placa->h; y++)
    for (int x = 0; x < placa->w; x++) {
      if ((getpixel(placa, x, y) & 0xFFFFFF) == mascara) {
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

}  // namespace

MarcasDasFiguras::MarcasDasFiguras() {
  for (const Marcada& m : kMarcadas) {
    BITMAP* b = imagem(m.imagem);
    const int mascara = bitmap_mask_color(b);
    const auto enfeite = m.regra == ORNAMENTOS ? ornamentos(b) : std::vector<std::vector<bool>>();
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++) {
        if (getpixel(b, x, y) == mascara) continue;
        const Cor c = corEm(b, x, y);
        ParteDaFigura parte = PARTE_FACE;
        switch (m.regra) {
          case ORNAMENTOS: parte = enfeite[y][x] ? PARTE_ARO : PARTE_FACE; break;
          case MOLDURA_DO_FELTRO: parte = c.r >= c.g ? PARTE_ARO : PARTE_FACE; break;
          case TODA_ARO: parte = PARTE_ARO; break;
          case TODA_POR_CIMA: parte = PARTE_POR_CIMA; break;
        }
        ponMarca(b, x, y, marca(m.imagem, parte));
      }
  }
  esqueceSprites();  // stretched copies made before hold no marks
}

MarcasDasFiguras::~MarcasDasFiguras() {
  for (const Marcada& m : kMarcadas) {
    BITMAP* b = imagem(m.imagem);
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++) ponMarca(b, x, y, 0);
  }
  esqueceSprites();
}

Marca MarcasDasFiguras::em(BITMAP* quadro, int x, int y) {
  const uint32_t m = (reinterpret_cast<const uint32_t*>(quadro->line[y])[x] & kByteMarca) >> 24;
  if (m == 0) return {-1, PARTE_NENHUMA};
  return {static_cast<int>(m >> 2) - 1, static_cast<ParteDaFigura>(m & 3)};
}
