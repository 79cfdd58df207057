#include "config.h"

#include <algorithm>
#include <cctype>
#include <climits>

void carregaConfig(Config* cfg) {
  cfg->alturaPainel = 22;
  cfg->adversario = ADVERSARIO_VANTRILINHA;
  cfg->nivel = 3;
  cfg->contadorCliques = 0;
  cfg->iniciar = 0;
  cfg->telaCheia = 0;
  cfg->opcaoAberta = OPCAO_NENHUMA;
  cfg->vozesAtivas = 1;  // larguraBarra is set by the settings screen before it is read
}

namespace {

// Reads the next decimal number like "%d" does, but a number too long for an int is held at the
// int's limit instead of being undefined.
bool leNumero(std::FILE* f, int* valor) {
  int c;
  do c = std::fgetc(f);
  while (c != EOF && std::isspace(c));
  bool negativo = false;
  if (c == '-' || c == '+') {
    negativo = c == '-';
    c = std::fgetc(f);
  }
  if (c == EOF || !std::isdigit(c)) {
    if (c != EOF) std::ungetc(c, f);
    return false;
  }
  long long n = 0;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(f))
    if (n <= INT_MAX) n = n * 10 + (c - '0');
  if (c != EOF) std::ungetc(c, f);
  if (negativo) n = -n;
  *valor = static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
  return true;
}

}  // namespace

LeituraConfig leConfig(std::FILE* f, int* t, Config* cfg) {
  LeituraConfig r{0, 0};
  int chave = 0;
  if (!leNumero(f, &chave) || chave != CONF_ATRASO) return r;
  r.achou = 1;
  int atraso = *t;
  if (leNumero(f, &atraso)) {
    if (atraso < ATRASO_MINIMO) atraso = ATRASO_MINIMO;
    if (atraso > ATRASO_MAXIMO) atraso = ATRASO_MAXIMO;
    *t = atraso;
  }
  if (!leNumero(f, &chave) || chave != CONF_TELA_CHEIA) return r;
  leNumero(f, &cfg->telaCheia);
  const bool temChave = leNumero(f, &chave);
  r.trocaModo = 1;
  if (temChave && chave == CONF_VOZES) leNumero(f, &cfg->vozesAtivas);
  return r;
}

namespace {

// The whole text goes out in one write from the start of the file: the file is only a few dozen
// bytes, so a write that fails leaves the old text in place instead of half of the new one.
bool escreveTudo(std::FILE* f, const char* texto, int tamanho) {
  if (tamanho < 0) return false;
  std::rewind(f);
  const size_t n = static_cast<size_t>(tamanho);
  const bool escrito = std::fwrite(texto, 1, n, f) == n;
  return std::fflush(f) == 0 && escrito && !std::ferror(f);
}

}  // namespace

bool escreveCalibracao(std::FILE* f, int t) {
  // A calibration stores the window and the voices on, whatever the settings were.
  return escreveConfiguracao(f, t, 0, 1);
}

bool escreveConfiguracao(std::FILE* f, int t, int telaCheia, int vozesAtivas) {
  char texto[128];
  const int n = std::snprintf(texto, sizeof texto, "%d %d\n%d %d\n%d %d\nNao modifique este arquivo", CONF_ATRASO, t,
                              CONF_TELA_CHEIA, telaCheia, CONF_VOZES, vozesAtivas);
  return n < static_cast<int>(sizeof texto) && escreveTudo(f, texto, n);
}
