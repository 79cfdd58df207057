#include "pressao.h"

#include <allegro.h>

#include <atomic>
#include <cstdint>

#include "plataforma.h"

namespace {

// What the input thread tells the game about each button: how many presses came down so far
// (upper 32 bits, wrapping) and where the last one did (x and y, 16 bits each). One word, so
// that the game reads count and place together without a lock.
std::atomic<std::uint64_t> descidas[2];
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the input thread must never wait");

std::uint32_t contagem(std::uint64_t d) { return static_cast<std::uint32_t>(d >> 32); }
int xDe(std::uint64_t d) { return static_cast<std::int16_t>(d >> 16); }
int yDe(std::uint64_t d) { return static_cast<std::int16_t>(d); }

// One button as the looks have seen it.
struct Botao {
  bool segurada = false;    // the picture shows it down
  bool temInicio = false;   // ... and its press began at (inicioX, inicioY)
  int inicioX = 0, inicioY = 0;
  long passagem = 0;        // the look at which that press came down
  bool soltoVisto = false;  // some look has seen it up
  std::uint32_t vistas = 0; // presses of the input thread already taken
  // The press shown began from the library's state before its report came: the next report
  // is that same press.
  bool relatoPorVir = false;
  // A press reported and not shown yet (a held press had first to show its release).
  bool pendente = false;
  int pendenteX = 0, pendenteY = 0;
};

Botao botoes[2];
long passagem = 0;

// The picture of the pass.
bool fotoBotao[2] = {false, false};
int fotoX = 0, fotoY = 0;

// The left button's press, for toggles and steppers.
bool usada = false;  // a toggle has acted on this press
int passos = 0;      // stepper steps taken in this press
long proximoMs = 0;  // when a held stepper steps next
long agoraMs = 0, relogioLido = 0;  // the clock as read for the look numbered relogioLido

// Set by a press that changed the screen; cleared by the first look with the left button up.
bool pressaoPresa = false;

void comeca(Botao& b, int indice, bool temInicio, int x, int y) {
  b.segurada = true;
  b.temInicio = temInicio;
  b.inicioX = x;
  b.inicioY = y;
  b.passagem = passagem;
  b.pendente = false;
  if (indice == BOTAO_ESQUERDO) {
    usada = false;
    passos = 0;
  }
}

void solta(Botao& b, int indice) {
  b.segurada = false;
  b.temInicio = false;
  b.soltoVisto = true;
  if (indice == BOTAO_ESQUERDO) pressaoPresa = false;
}

// One look at one button: `vivo` is the library's state. The library marks a button down just
// before its input thread reports the press, so a look may see it down unreported: the press then
// begins where the pointer is, and the report, which the next look finds, is that same press.
// True when the picture shows the button down; `noLugar` when it shows a press already released,
// which the pointer then shows at its place.
bool olha(int indice, bool vivo, int x, int y, bool depoisDeEspera, bool* noLugar) {
  Botao& b = botoes[indice];
  const std::uint64_t d = descidas[indice].load(std::memory_order_acquire);
  std::uint32_t novas = contagem(d) - b.vistas;
  b.vistas = contagem(d);
  if (novas > 0 && b.relatoPorVir) novas--;
  b.relatoPorVir = false;
  if (novas > 0) {
    b.pendente = true;
    b.pendenteX = xDe(d);
    b.pendenteY = yDe(d);
  }
  if (b.pendente) {
    if (depoisDeEspera) {
      // The button was up in the wait; what went up again was made on the wait's picture.
      solta(b, indice);
      if (!vivo) {
        b.pendente = false;
        return false;
      }
    } else if (b.segurada) {
      solta(b, indice);  // the new press shows at the next look
      return false;
    }
    comeca(b, indice, true, b.pendenteX, b.pendenteY);
    if (!vivo) *noLugar = true;
    return true;
  }
  if (!vivo) {
    solta(b, indice);
    return false;
  }
  if (!b.segurada) {
    comeca(b, indice, b.soltoVisto, x, y);
    b.relatoPorVir = true;
  }
  return true;
}

// The keys: how many times each came down, counted by the input thread, which alone writes
// `abaixada`. Only a key that was up counts: the library reports a held key again at every repeat.
// The one list of the keys the game reads; nothing else reads the library's key[].
constexpr int kCodigoTecla[NUM_TECLAS_VIGIADAS] = {KEY_ESC, KEY_ENTER, KEY_SPACE};
std::atomic<std::uint32_t> teclasDescidas[NUM_TECLAS_VIGIADAS];
static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "the input thread must never wait");
bool abaixada[NUM_TECLAS_VIGIADAS] = {};

// One key as the looks have seen it.
struct Tecla {
  std::uint32_t vistas = 0;   // presses of the input thread already taken
  bool segurada = false;      // the library showed it down at the last look
  bool relatoPorVir = false;  // ... before its report, which the next look finds
};
Tecla teclas[NUM_TECLAS_VIGIADAS];
bool fotoTecla[NUM_TECLAS_VIGIADAS] = {};

// As olha for the buttons: the library marks a key down just before the input thread reports it.
void olhaTeclas(bool depoisDeEspera) {
  for (int i = 0; i < NUM_TECLAS_VIGIADAS; i++) {
    Tecla& k = teclas[i];
    const std::uint32_t contagem = teclasDescidas[i].load(std::memory_order_acquire);
    std::uint32_t novas = contagem - k.vistas;
    k.vistas = contagem;
    if (novas > 0 && k.relatoPorVir) novas--;
    const bool vivo = key[kCodigoTecla[i]] != 0;
    k.relatoPorVir = vivo && !k.segurada && novas == 0;
    k.segurada = vivo;
    fotoTecla[i] = vivo || (novas > 0 && !depoisDeEspera);
  }
}

// The library's input thread calls this with every key that goes down (a repeat included) or up
// (the code with 0x80 added).
void aoMudarUmaTecla(int codigo) {
  for (int i = 0; i < NUM_TECLAS_VIGIADAS; i++) {
    if ((codigo & 0x7f) != kCodigoTecla[i]) continue;
    const bool desce = (codigo & 0x80) == 0;
    if (desce && !abaixada[i]) teclasDescidas[i].fetch_add(1, std::memory_order_release);
    abaixada[i] = desce;
  }
}

void olhaTudo(bool depoisDeEspera) {
  olhaTeclas(depoisDeEspera);
  const int b = mouse_b, x = mouse_x, y = mouse_y;
  passagem++;
  fotoX = x;
  fotoY = y;
  bool noLugar[2] = {false, false};
  for (int i = 0; i < 2; i++) fotoBotao[i] = olha(i, (b & (1 << i)) != 0, x, y, depoisDeEspera, &noLugar[i]);
  for (int i = 1; i >= 0; i--)
    if (noLugar[i]) {
      fotoX = botoes[i].inicioX;
      fotoY = botoes[i].inicioY;
    }
}

void aoMudarOMouse(int flags) {
  if (flags & MOUSE_FLAG_LEFT_DOWN) registraDescida(BOTAO_ESQUERDO, mouse_x, mouse_y);
  if (flags & MOUSE_FLAG_RIGHT_DOWN) registraDescida(BOTAO_DIREITO, mouse_x, mouse_y);
}

}  // namespace

bool botaoEsquerdo() { return fotoBotao[BOTAO_ESQUERDO]; }
bool botaoDireito() { return fotoBotao[BOTAO_DIREITO]; }
int ponteiroX() { return fotoX; }
int ponteiroY() { return fotoY; }

bool teclaApertada(TeclaVigiada tecla) { return fotoTecla[tecla]; }
bool escPedido() {
  return key[KEY_ESC] || fotoTecla[TECLA_ESC] ||
         teclasDescidas[TECLA_ESC].load(std::memory_order_acquire) != teclas[TECLA_ESC].vistas;
}

void observaPressao() { olhaTudo(false); }

namespace {
void observaDepoisDaEspera() { olhaTudo(true); }
// Before main: no hold can come before this reader is in place to spend what was made on it.
[[maybe_unused]] const bool esperasLigadas = (aoFimDaEspera = observaDepoisDaEspera, true);
}  // namespace

void registraDescida(BotaoMouse botao, int x, int y) {
  std::atomic<std::uint64_t>& d = descidas[botao];
  const std::uint64_t lugar = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x)) << 16) |
                              static_cast<std::uint16_t>(y);
  std::uint64_t antes = d.load(std::memory_order_relaxed);
  while (!d.compare_exchange_weak(antes, ((antes >> 32) + 1) << 32 | lugar, std::memory_order_release,
                                  std::memory_order_relaxed)) {
  }
}

void instalaRegistroDeDescidas() {
  mouse_callback = aoMudarOMouse;
  keyboard_lowlevel_callback = aoMudarUmaTecla;
}

long passagemAtual() { return passagem; }
long passagemDaPressao(BotaoMouse botao) { return botoes[botao].segurada ? botoes[botao].passagem : 0; }

bool inicioDaPressao(int* x, int* y, BotaoMouse botao) {
  const Botao& b = botoes[botao];
  if (!b.segurada || !b.temInicio) return false;
  *x = b.inicioX;
  *y = b.inicioY;
  return true;
}

bool apertaZona(const Zona& zona, BotaoMouse botao) {
  int x, y;
  return naZona(zona) && fotoBotao[botao] && inicioDaPressao(&x, &y, botao) && dentroDaZona(x, y, zona);
}

bool trocaDeTela() {
  if (pressaoPresa) return false;
  pressaoPresa = true;
  return true;
}

bool primeiraVezNaPressao() {
  if (!botoes[BOTAO_ESQUERDO].segurada || usada) return false;
  usada = true;
  return true;
}

bool passoDoRepetidor() {
  if (!botoes[BOTAO_ESQUERDO].segurada) return false;
  // Read once a pass, and only here: nothing else needs the time.
  if (relogioLido != passagem) {
    agoraMs = plataforma.relogio();
    relogioLido = passagem;
  }
  if (passos == 0) {
    // The first step comes in the press's first pass over the stepper: the pass in which it came
    // down, unless the pointer left the stepper before that pass looked.
    proximoMs = agoraMs + ATRASO_REPETICAO_MS;
  } else {
    if (agoraMs < proximoMs) return false;
    // A steady pace; after a gap (slow passes, the pointer off the button) it restarts from now
    // instead of catching up.
    proximoMs += INTERVALO_REPETICAO_MS;
    if (proximoMs <= agoraMs) proximoMs = agoraMs + INTERVALO_REPETICAO_MS;
  }
  passos++;
  return true;
}
