// The programs the game starts, the message box and the web link's opener: they start as fresh
// programs would, and no box comes up once the game is ending.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plataforma.h"
#include "plataforma_allegro.h"
#include "sinais.h"

namespace {
// The programs the game asked to start, by the name it gave; the test binary is linked with
// posix_spawnp wrapped (see tests/CMakeLists.txt).
std::vector<std::string> iniciados;
}  // namespace

extern "C" {
int __real_posix_spawnp(pid_t* pid, const char* arquivo, const posix_spawn_file_actions_t* acoes,
                        const posix_spawnattr_t* atributos, char* const argv[], char* const envp[]);
int __wrap_posix_spawnp(pid_t* pid, const char* arquivo, const posix_spawn_file_actions_t* acoes,
                        const posix_spawnattr_t* atributos, char* const argv[], char* const envp[]) {
  iniciados.push_back(arquivo);
  return __real_posix_spawnp(pid, arquivo, acoes, atributos, argv, envp);
}
}

namespace {

// A scratch folder first on the PATH, for stand-in programs; both undone on exit.
struct PastaDeProgramas {
  std::string pasta;
  std::string pathAntes = std::getenv("PATH") ? std::getenv("PATH") : "";
  std::vector<std::string> arquivos;

  PastaDeProgramas() {
    char modelo[] = "/tmp/truco-filhos-XXXXXX";
    pasta = mkdtemp(modelo);
    setenv("PATH", (pasta + ":" + pathAntes).c_str(), 1);
  }
  ~PastaDeProgramas() {
    setenv("PATH", pathAntes.c_str(), 1);
    for (const std::string& a : arquivos) std::remove(a.c_str());
    rmdir(pasta.c_str());
  }
  std::string caminho(const std::string& nome) {
    arquivos.push_back(pasta + "/" + nome);
    return arquivos.back();
  }
  std::string programa(const std::string& nome, const std::string& script) {
    const std::string arquivo = caminho(nome);
    std::ofstream(arquivo) << "#!/bin/sh\n" << script << "\n";
    chmod(arquivo.c_str(), 0755);
    return arquivo;
  }
};

std::string leArquivo(const std::string& arquivo) {
  std::ifstream f(arquivo);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// One line "SigXxx:\t<hex mask>" of a /proc/PID/status copy, as a number.
unsigned long long mascara(const std::string& status, const std::string& campo) {
  const size_t i = status.find(campo + ":");
  if (i == std::string::npos) return ~0ULL;
  return std::stoull(status.substr(i + campo.size() + 1), nullptr, 16);
}

// Signals 32 and 33 are the C library's own: its posix_spawn leaves them as they are.
constexpr unsigned long long SINAIS_DA_LIBC = (1ULL << 31) | (1ULL << 32);

// A game started with signals ignored (a script's `truco &` without job control ignores INT and
// QUIT) and some blocked must not hand them on to the opener: a browser it starts would ignore
// Ctrl+C or never see SIGTERM.
TEST(Filhos, AbridorComecaComOsSinaisPadraoESemMascara) {
  PastaDeProgramas bin;
  const std::string saida = bin.caminho("sinais");
  const std::string abridor = bin.programa("abridor", "exec grep -E '^Sig(Ign|Blk):' /proc/self/status > \"$1\"");
  struct sigaction ignora {}, intAntes, quitAntes;
  ignora.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignora, &intAntes);
  sigaction(SIGQUIT, &ignora, &quitAntes);
  sigset_t usr1, mascaraAntes;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &usr1, &mascaraAntes);

  const pid_t pid = iniciaSemEsperar(abridor.c_str(), saida.c_str());

  sigaction(SIGINT, &intAntes, nullptr);
  sigaction(SIGQUIT, &quitAntes, nullptr);
  pthread_sigmask(SIG_SETMASK, &mascaraAntes, nullptr);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  const std::string sinais = leArquivo(saida);
  EXPECT_EQ(mascara(sinais, "SigIgn") & ~SINAIS_DA_LIBC, 0u) << sinais;
  EXPECT_EQ(mascara(sinais, "SigBlk"), 0u) << sinais;
}

// A box asked for once the game is ending (a signal or the close button came first) would only
// flash up and be ended at once: none is started, and the text still reaches stderr.
TEST(Filhos, NenhumaCaixaDepoisDoPedidoDeFim) {
  struct Caso {
    const char* nome;
    int sinal, fechar;
    bool caixa;
  };
  const Caso casos[] = {
      {"nada pedido", 0, 0, true},
      {"SIGTERM", SIGTERM, 0, false},
      {"botao fechar", 0, 1, false},
  };
  PastaDeProgramas bin;
  bin.programa("xmessage", "exit 101");  // the box answered with OK at once
  instalaPlataformaAllegro();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    iniciados.clear();
    sinalRecebido = c.sinal;
    fechamentoPedido = c.fechar;
    testing::internal::CaptureStderr();
    plataforma.avisa("Erro ao gravar conf.tvm");
    const std::string erro = testing::internal::GetCapturedStderr();
    sinalRecebido = 0;
    fechamentoPedido = 0;
    EXPECT_EQ(iniciados, c.caixa ? std::vector<std::string>{"xmessage"} : std::vector<std::string>{});
    EXPECT_EQ(erro, "truco: Erro ao gravar conf.tvm\n");
  }
  restauraPlataformaPadrao();
}

// The box's pid is published while the box is up, for the handlers that must take it down, and
// unpublished the moment it is reaped: before the text of a box that failed goes to stdout (which
// can block on a full pipe), and when the game's end took the box down. A handler must never find a
// pid that may be another program's by then.
TEST(Filhos, PidDaCaixaSoEnquantoNaoFoiColhida) {
  struct Caso {
    const char* nome;
    const char* caixa;
    bool jogoTermina;  // a signal asks the game to end while the box is up
  };
  const Caso casos[] = {
      {"a caixa falha", "echo $$ > \"$(dirname \"$0\")/pid\"; sleep 0.3; exit 1", false},
      {"o jogo termina com ela aberta", "echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 60", true},
  };
  instalaPlataformaAllegro();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaDeProgramas bin;
    bin.programa("xmessage", c.caixa);
    const std::string arquivoPid = bin.caminho("pid");
    // What the handlers would find while the box is up, watched from another thread.
    std::atomic<pid_t> publicado{0};
    std::thread vigia([&] {
      for (int i = 0; i < 1000 && !publicado; i++) {
        publicado = pidDaCaixa.load();
        if (!publicado) usleep(1000);
      }
      if (c.jogoTermina) sinalRecebido = SIGTERM;
    });
    // stdout, as the game writes the failed box's text there: what was published at that moment.
    pid_t aoEscrever = -1;
    cookie_io_functions_t funcoes{};
    funcoes.write = [](void* cookie, const char*, size_t n) -> ssize_t {
      *static_cast<pid_t*>(cookie) = pidDaCaixa.load();
      return static_cast<ssize_t>(n);
    };
    std::FILE* saidaAntes = stdout;
    stdout = fopencookie(&aoEscrever, "w", funcoes);
    testing::internal::CaptureStderr();
    plataforma.avisa("Erro ao gravar conf.tvm");
    testing::internal::GetCapturedStderr();
    std::fclose(stdout);
    stdout = saidaAntes;
    vigia.join();
    sinalRecebido = 0;
    const std::string pid = leArquivo(arquivoPid);
    ASSERT_FALSE(pid.empty()) << "the box did not start";
    EXPECT_EQ(publicado.load(), std::stoi(pid)) << "the box's pid while it was up";
    EXPECT_EQ(pidDaCaixa.load(), 0) << "still published after the box was reaped";
    if (c.jogoTermina)
      EXPECT_EQ(aoEscrever, -1) << "a box ended with the game wrote its text";
    else
      EXPECT_EQ(aoEscrever, 0) << "published while the failed box's text was written";
  }
  restauraPlataformaPadrao();
}

}  // namespace
