#include "carrega.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config.h"
#include "plataforma.h"
#include "plataforma_allegro.h"
#include "pressao.h"
#include "recursos.h"
#include "sprites.h"

std::FILE* abreArquivoConfig() {
  // Update mode on purpose: the game never creates the file, it only finds it beside itself.
  // Opened without waiting, and only a plain file will do: a pipe would hold the game at its
  // first read for ever, and a device is no place for the settings.
  const int fd = open(ARQUIVO_CONFIG, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  std::FILE* conf = nullptr;
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fcntl(fd, F_SETFL, 0) == 0)
    conf = fdopen(fd, "r+");
  if (!conf) {
    if (fd >= 0) close(fd);
    mostraErroESai("Erro ao abrir conf.tvm", 1);
  }
  return conf;
}

void fechaArquivoConfig(std::FILE* conf, bool gravou) {
  const bool fechou = std::fclose(conf) == 0;
  // The values stay in memory and the game goes on; the file keeps what it had.
  if (!gravou || !fechou) {
    avisaOJogador("Erro ao gravar conf.tvm");
  }
}

namespace {

// With `leArquivo`, each pass first looks for the stored settings and stops on them; without,
// the passes calibrate from blank values as if the file held none. Either way the file is
// written only once, when the 5 seconds are over: a calibration cut short leaves it as it was.
int carregaOuCalibra(Config* cfg, bool leArquivo) {
  const int cinza = makecol(213, 213, 213);
  t = 15;
  int quadros = 0;
  rectfill(buffer, 0, 0, larguraTela(), alturaTela(), cinza);
  std::FILE* conf = abreArquivoConfig();
  long inicio = plataforma.relogio();
  bool pronto = false;
  bool gravou = true;
  // A signal or the close button cuts the calibration short and leaves the file untouched.
  while (!pronto && !fimPedido()) {
    observaPressao();  // a pass of its own: a click on the waiting screen acts on nothing after it
    rectfill(buffer, 0, 0, larguraTela(), alturaTela(), cinza);
    const LeituraConfig lido = leArquivo ? leConfig(conf, &t, cfg) : LeituraConfig{0, 0};
    if (lido.achou) {
      if (lido.trocaModo) plataforma.trocaModo(cfg->telaCheia);
      pronto = true;
      continue;
    }
    // A calibration pass: nudge t by one toward 37..42 passes per second, judged by the
    // average since the window started.
    if (++quadros > 100000) {
      quadros = 0;
      inicio = plataforma.relogio();
    }
    const long fim = plataforma.relogio();
    const double segundos = (fim - inicio) / 1000.0;
    const double taxa = quadros / segundos;  // +inf while the clock has not moved
    if (taxa > 42.0)
      t++;
    else if (taxa < 37.0 && t > 0)
      t--;
    textprintf_ex(buffer, font, 80, 300, makecol(0, 0, 0), -1, "Aguarde %d segundos...", static_cast<int>(5 - segundos));
    textprintf_ex(buffer, font, 100, 400, makecol(50, 0, 0), -1, "Quadros por segundo: %f", taxa);
    if (segundos > 5.0) {
      pronto = true;
      gravou = escreveCalibracao(conf, t);
    }
    desenhaSprite(buffer, imagem(IMG_CURSOR), mouse_x, mouse_y);
    blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h);
    plataforma.espera(t);
  }
  fechaArquivoConfig(conf, gravou);
  return t;
}

}  // namespace

int carrega(Config* cfg) { return carregaOuCalibra(cfg, true); }

int recalibra(Config* cfg) { return carregaOuCalibra(cfg, false); }
