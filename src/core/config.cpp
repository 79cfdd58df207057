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

void escreveCalibracao(std::FILE* f, int t) {
  std::rewind(f);
  std::fprintf(f, "%d %d\n", CONF_ATRASO, t);
  std::fprintf(f, "63 0\n");
  std::fprintf(f, "64 1\nNao modifique este arquivo");
  std::fflush(f);
}

void escreveConfiguracao(std::FILE* f, int t, int telaCheia, int vozesAtivas) {
  std::rewind(f);
  std::fprintf(f, "62 %d\n", t);
  std::fprintf(f, "63 %d\n", telaCheia);
  std::fprintf(f, "64 %d\nNao modifique este arquivo", vozesAtivas);
  std::fflush(f);
}

void escreveBranco(std::FILE* f) {
  std::rewind(f);
  std::fprintf(f, "%9s\n%10s\n%11s\n", "", "", "");
  std::fflush(f);
}
