#include "config.h"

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
bool leNumero(std::FILE* f, int* valor) { return std::fscanf(f, "%d", valor) == 1; }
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
