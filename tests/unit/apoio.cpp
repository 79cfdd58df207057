/*
 * Drives the game with scripted mouse and key input through Allegro's globals, and answers its
 * platform calls with functions that note each request in a recorder. Those functions are plain
 * pointers without a context argument, so they reach the recorder through one static pointer,
 * which must be set whenever they run. The disk limit and the temporary folder change process-wide
 * state in a constructor and undo it in the destructor.
 */
#include "apoio.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <ostream>

#include "pressao.h"
#include "recursos.h"

GravadorPlataforma* GravadorPlataforma::atual = nullptr;

void carregaRecursosTeste() {
  static bool carregado = false;
  if (carregado) return;
  carregaRecursos();
  carregado = true;
}

void soltaEntrada(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  mouse_b = 0;
  for (int k = 1; k < KEY_MAX; k++) mudaTecla(k, false);
  observaPressao();  // the game has seen the button up: no press stays latched into the next case
}

void mudaTecla(int codigo, bool abaixa) {
  instalaRegistroDeDescidas();  // the game's callback, as at start-up
  key[codigo] = abaixa ? -1 : 0;
  // Bit 7 marks a release: code 1 goes down as 0x01 and up as 0x81.
  keyboard_lowlevel_callback(abaixa ? codigo : codigo | 0x80);
}

void toqueDeTecla(int codigo) {
  mudaTecla(codigo, true);
  mudaTecla(codigo, false);
}

void apertaEsquerdo(int x, int y) {
  mouse_b = 0;
  observaPressao();
  mouse_x = x;
  mouse_y = y;
  mouse_b = 1;
  observaPressao();  // the game has seen the new press begin here
}

void arrastaPara(int x, int y) {
  mouse_x = x;
  mouse_y = y;
}

namespace {
GravadorPlataforma& g() { return *GravadorPlataforma::atual; }
void toca(SAMPLE* a, int v, int p, int f) { g().sons.push_back({a, v, p, f}); }
SAMPLE* carrega(const char*) { return nullptr; }
void espera(int ms) {
  g().esperas.push_back(ms);
  // Recorded first, so the hook finds this very wait at the back of `esperas`.
  if (g().aoEsperar) g().aoEsperar(g());
}
void fala(DATAFILE*, int i) { g().vozes.push_back(i); }
int modo(int m) {
  g().modos.push_back(m);
  return 0;
}
void abre(const char* e) { g().enderecos.emplace_back(e); }
void avisa(const char* texto) {
  g().avisos.emplace_back(texto);
  if (g().aoAvisar) g().aoAvisar(g());
}
long relogio() {
  // Steps before answering: from 0 with a step of 10 the first reading is 10; a step of 0 freezes
  // the clock.
  g().agora += g().passoRelogio;
  return g().agora;
}
}  // namespace

DiscoCheio::DiscoCheio() {
  struct rlimit r;
  getrlimit(RLIMIT_FSIZE, &r);
  limiteAntes = r.rlim_cur;
  sinalAntes = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
  // privileges.
  r.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &r);
}

DiscoCheio::~DiscoCheio() {
  struct rlimit r;
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = limiteAntes;
  setrlimit(RLIMIT_FSIZE, &r);
  std::signal(SIGXFSZ, sinalAntes);
}

GravadorPlataforma::GravadorPlataforma() {
  atual = this;
  plataforma = Plataforma{toca, carrega, espera, fala, modo, abre, relogio, avisa};
}

GravadorPlataforma::~GravadorPlataforma() {
  restauraPlataformaPadrao();
  // Not put back to an earlier recorder, so two must not overlap.
  atual = nullptr;
}

Cor corEm(BITMAP* bmp, int x, int y) {
  const int c = getpixel(bmp, x, y);
  return Cor{getr(c), getg(c), getb(c)};
}

std::ostream& operator<<(std::ostream& os, const Cor& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

PastaConfig::PastaConfig(const std::string& conteudo) {
  char modelo[] = "/tmp/truco-teste-XXXXXX";
  pasta = mkdtemp(modelo);
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // test starts.
  std::ofstream(pasta + "/conf.tvm", std::ios::binary) << conteudo;
  if (chdir(pasta.c_str()) != 0) std::abort();
}

PastaConfig::~PastaConfig() {
  if (chdir(JOGO_DIR) != 0) std::abort();
  // rmdir() takes only an empty folder, so the file goes first.
  std::remove((pasta + "/conf.tvm").c_str());
  rmdir(pasta.c_str());
}

std::string PastaConfig::conteudo() const {
  std::ifstream f(pasta + "/conf.tvm", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
