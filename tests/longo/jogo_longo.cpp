// Long play without a window: the real game, pass by pass, with the real assets, against each of
// the three characters in friendly matches and in whole tournaments, the human side played by a
// scripted player through the input globals. After every pass the records are checked (see
// invariantes.h); a broken rule or a game that stops making progress ends the run with the seed,
// the pass and a dump of the records, and exit code 1.
//
//   jogo_longo [--maos N] [--segundos S] [--semente N] [--processos P] [--jogo PASTA] [--exige]
//
// The run stops after N completed hands (0: no limit) or S seconds, whichever comes first. A
// given seed always plays the same run. --processos plays the seeds N, N+1, ... side by side, one
// process each, sharing the hands, and reports their sum. --exige fails the run (exit code 3)
// when it did not reach every kind of event the checks are meant for: hands of 10 of both sides
// and their refusals, the penalty notice, quedas, every call state, tournaments won and lost to
// their end screen, one given up.
#include <allegro.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TADComputador.h"
#include "invariantes.h"
#include "jogo.h"
#include "menu.h"
#include "partida.h"
#include "plataforma.h"
#include "politica.h"
#include "recursos.h"
#include "sprites.h"
#include "texto.h"

namespace {

// A hand takes 100 to 350 passes (the deal, the pauses of 30 between tricks, the thinking of 30,
// the restart prompt, the player's own delays); nearly ten times that means it is stuck.
constexpr long LIMITE_PASSOS_MAO = 3000;
// The opening takes about 45 passes once ENTER skips it, the draw 30, the opponent panel 30.
constexpr long LIMITE_PASSOS_FRENTE = 3000;
// Turns of a modal loop before it counts as stuck.
constexpr long LIMITE_TURNOS_MODAIS = 20000;
// Hands of one tournament: two duels, each over within a few dozen hands of two points or more.
constexpr long LIMITE_MAOS_TORNEIO = 3000;

struct Opcoes {
  long maos = 2000;
  double segundos = 0;  // 0: no time limit
  unsigned semente = 1;
  int processos = 1;
  bool exige = false;
  std::string jogo = JOGO_DIR;
};

// What the run saw, counted from the records. Only longs, so that the counts of processes run
// side by side add up field by field.
struct Somas {
  long passos = 0, passosPartida = 0;
  long maos = 0, maosAbandonadas = 0, maosDistribuidas = 0;
  long amistosos[4] = {}, semifinais = 0, finais = 0;
  long torneios = 0, semifinaisGanhas = 0, semifinaisPerdidas = 0, campeoes = 0, vices = 0, torneiosAbandonados = 0;
  long entradasChamadas[NUM_ESTADOS_CHAMADAS] = {};
  long jogadorCorreu = 0, computadorCorreu = 0;
  long maosDe10[4] = {};  // the human plays, the computer plays, both, the computer refuses
  long recusasJogador = 0, penalidadesJogador = 0, penalidadesComputador = 0;
  long ganhas[3] = {};    // hands won by the human, by the computer, by nobody
  long valores[13] = {};  // hands by their value
  long jogos[2] = {}, quedas[2] = {};
  long cartasFechadas = 0;
  long sons = 0, vozes = 0, modos = 0, enderecos = 0;
  long msEsperados = 0;
};
struct Maximos {
  long passosMao = 0, passosFrente = 0, turnosModais = 0, maosTorneio = 0;
};
// Blocking waits by their length in milliseconds.
struct Esperas {
  static constexpr int N = 24;
  int ms[N] = {};
  long vezes[N] = {};
  int usadas = 0;
  void conta(int duracao, long n = 1) {
    for (int i = 0; i < usadas; i++)
      if (ms[i] == duracao) {
        vezes[i] += n;
        return;
      }
    if (usadas < N) {
      ms[usadas] = duracao;
      vezes[usadas++] = n;
    }
  }
};
struct Contagem {
  Somas s;
  Maximos m;
  Esperas esperas;
  AcoesJogador acoes;
  double segundos = 0;
  int codigo = 0;
};

template <typename T>
void somaLongs(T* total, const T& parte) {
  static_assert(sizeof(T) % sizeof(long) == 0, "only longs");
  long* a = reinterpret_cast<long*>(total);
  const long* b = reinterpret_cast<const long*>(&parte);
  for (size_t i = 0; i < sizeof(T) / sizeof(long); i++) a[i] += b[i];
}

void junta(Contagem* total, const Contagem& c) {
  somaLongs(&total->s, c.s);
  somaLongs(&total->acoes, c.acoes);
  total->m.passosMao = std::max(total->m.passosMao, c.m.passosMao);
  total->m.passosFrente = std::max(total->m.passosFrente, c.m.passosFrente);
  total->m.turnosModais = std::max(total->m.turnosModais, c.m.turnosModais);
  total->m.maosTorneio = std::max(total->m.maosTorneio, c.m.maosTorneio);
  for (int i = 0; i < c.esperas.usadas; i++) total->esperas.conta(c.esperas.ms[i], c.esperas.vezes[i]);
  total->segundos = std::max(total->segundos, c.segundos);
  if (total->codigo == 0) total->codigo = c.codigo;
}

Opcoes opcoes;
Jogo jogo;  // the game's records, as main keeps them for the whole run
Politica* politica = nullptr;
Contagem conta;
long passoAtual = 0;
long turnosModais = 0;
bool finalTerminouNestePasso = false;

[[noreturn]] void violacao(const std::vector<std::string>& linhas, const Jogo* antes) {
  std::fflush(stdout);
  std::fprintf(stderr, "\nVIOLACAO: semente %u, passo %ld, mao %ld\n", opcoes.semente, passoAtual, conta.s.maos);
  for (const std::string& l : linhas) std::fprintf(stderr, "  - %s\n", l.c_str());
  if (antes) {
    std::fprintf(stderr, "antes do passo:\n");
    despejaJogo(stderr, *antes);
  }
  std::fprintf(stderr, "depois do passo:\n");
  despejaJogo(stderr, jogo);
  std::fprintf(stderr, "para repetir: jogo_longo --semente %u --maos %ld\n", opcoes.semente, conta.s.maos + 1);
  std::exit(1);
}
[[noreturn]] void violacao(const std::string& linha) { violacao(std::vector<std::string>{linha}, nullptr); }

// Every queda is won with a side's second jogo.
void fimDeQueda(int lado) {
  conta.s.quedas[lado]++;
  conta.s.jogos[lado]++;
}

// --- The platform: nothing waits and nothing sounds, but everything is counted and checked.

void tocaAmostra(SAMPLE* amostra, int, int, int) {
  if (!amostra) violacao("um som sem amostra foi tocado");
  conta.s.sons++;
}

SAMPLE* carregaSom(const char* arquivo) { return load_wav(arquivo); }

void tocaVoz(DATAFILE* vozes, int indice) {
  conta.s.vozes++;
  if (!vozes) violacao("voz tocada sem o arquivo de vozes");
  const int linha = indice - VOZES_POR_PERSONAGEM * (3 - jogo.computador.personagem);
  // Each character speaks from its own block; three lines of every block are never spoken.
  if (linha < 0 || linha >= VOZES_POR_PERSONAGEM || linha == 8 || linha == 9 || linha == VOZ_COMEMORA) {
    char texto[128];
    std::snprintf(texto, sizeof texto, "voz %d tocada pelo personagem %d", indice, jogo.computador.personagem);
    violacao(texto);
  }
}

void espera(int ms) {
  conta.esperas.conta(ms);
  conta.s.msEsperados += ms;
  const bool telaFinal = jogo.jogando == 1 && jogo.torneio.estado == TORNEIO_FINAL &&
                         jogo.torneio.participante[0] == PARTICIPANTE_NENHUM;
  if (telaFinal && !finalTerminouNestePasso) {
    finalTerminouNestePasso = true;
    const bool campeao = jogo.partida.jogos[LADO_JOGADOR] >= 2;
    (campeao ? conta.s.campeoes : conta.s.vices)++;
    fimDeQueda(campeao ? LADO_JOGADOR : LADO_COMPUTADOR);
  }
  if (politica && politica->naEspera(jogo, ms) && ++turnosModais > LIMITE_TURNOS_MODAIS)
    violacao("uma tela modal nao termina");
}

int trocaModo(int) {
  conta.s.modos++;
  return 0;
}

void abreEndereco(const char* endereco) {
  conta.s.enderecos++;
  if (std::strcmp(endereco, enderecoSite()) != 0) violacao("o link abriu outro endereco");
}

// The long play's settings file sits on a working disk: a failed write is a fault here.
void avisa(const char* texto) { violacao(texto); }

long relogio() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void saidaDoMenu(int) { violacao("SAIR foi acionado"); }

// --- The folder the game runs in: the generated assets and a settings file of its own.

std::string pasta;

void preparaPasta() {
  char modelo[] = "/tmp/truco-longo-XXXXXX";
  if (!mkdtemp(modelo)) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  pasta = modelo;
  DIR* d = opendir(opcoes.jogo.c_str());
  if (!d) {
    std::fprintf(stderr, "jogo_longo: pasta do jogo %s: %s\n", opcoes.jogo.c_str(), std::strerror(errno));
    std::exit(2);
  }
  while (dirent* e = readdir(d)) {
    const std::string nome = e->d_name;
    if (nome == "." || nome == ".." || nome == "conf.tvm") continue;
    if (symlink((opcoes.jogo + "/" + nome).c_str(), (pasta + "/" + nome).c_str()) != 0) {
      std::perror("symlink");
      std::exit(2);
    }
  }
  closedir(d);
  // A frame delay of its own, so that the first pass reads it instead of calibrating.
  if (std::FILE* f = std::fopen((pasta + "/conf.tvm").c_str(), "w")) {
    std::fputs("62 15\n63 0\n64 1\nNao modifique este arquivo", f);
    std::fclose(f);
  }
  if (chdir(pasta.c_str()) != 0) {
    std::perror("chdir");
    std::exit(2);
  }
}

void apagaPasta() {
  if (pasta.empty() || chdir("/") != 0) return;
  if (DIR* d = opendir(pasta.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string nome = e->d_name;
      if (nome != "." && nome != "..") unlink((pasta + "/" + nome).c_str());
    }
    closedir(d);
  }
  rmdir(pasta.c_str());
}

// Everything loaded is given back, so that the leak checker sees a clean exit.
void liberaTudo() {
  esqueceSprites();
  esqueceTextos();
  for (Carta& c : jogo.baralho.cartas)
    if (c.som) destroy_sample(c.som);
  if (jogo.computador.vozes) unload_datafile(jogo.computador.vozes);
  jogo.computador.vozes = nullptr;
  destroy_bitmap(buffer);
  destroy_font(calibri);
  destroy_font(arial);
  destroy_sample(clique);
  destroy_sample(erro);
  unload_datafile(video);
  unload_datafile(cartas);
  unload_datafile(imagens);
  buffer = nullptr;
  calibri = arial = nullptr;
  clique = erro = nullptr;
  video = cartas = imagens = nullptr;
  destroy_bitmap(screen);
  screen = nullptr;
}

// --- Counting what each pass did, and whether the game gets anywhere.

bool algumNoDez(const Partida& p) { return p.pontos[0] == 10 || p.pontos[1] == 10; }

struct Progresso {
  long passosMao = 0, passosFrente = 0, maosTorneio = 0;
};
Progresso progresso;

void observa(const Jogo& a, const Jogo& d) {
  Somas& s = conta.s;
  const Partida& pa = a.partida;
  const Partida& pd = d.partida;
  if (a.jogando == 1) s.passosPartida++;

  // Matches and tournaments.
  if (a.jogando == 0 && d.jogando == 1) {
    if (pd.modoTorneio != 1)
      s.amistosos[d.config.adversario]++;
    else
      (d.torneio.estado == TORNEIO_FINAL ? s.finais : s.semifinais)++;
    progresso.passosMao = 0;
  }
  if (pd.modoTorneio == 1 && a.torneio.animacao == ANIMACAO_NENHUMA && d.torneio.animacao >= 0) {
    s.torneios++;
    progresso.maosTorneio = 0;
  }
  if (a.jogando == 1 && d.jogando == 0 && pd.modoTorneio == 1 && d.torneio.animacao == ANIMACAO_FINALISTAS) {
    const int humano = d.torneio.chaveComputador == 1 ? 1 : 0;
    const bool ganhou = d.torneio.vencedor[humano] == JOGADOR_HUMANO;
    (ganhou ? s.semifinaisGanhas : s.semifinaisPerdidas)++;
    fimDeQueda(ganhou ? LADO_JOGADOR : LADO_COMPUTADOR);
  }
  if (a.jogando == 1 && pa.modoTorneio == 1 && d.jogando == 0 && pd.modoTorneio == 0 && !finalTerminouNestePasso)
    s.torneiosAbandonados++;

  // The hand's course.
  if (pa.rodada == -1 && pd.rodada == 0) s.maosDistribuidas++;
  const EstadoChamadas ca{pa.truco, pa.seis, pa.nove}, cd{pd.truco, pd.seis, pd.nove};
  if (!(ca == cd) && pd.rodada >= 0) s.entradasChamadas[indiceChamadas(cd)]++;
  if (pa.maoDe10 == MAO10_INDEFINIDA && pd.maoDe10 != MAO10_INDEFINIDA) {
    const int k = pd.maoDe10 == MAO10_JOGADOR_JOGA      ? 0
                  : pd.maoDe10 == MAO10_COMPUTADOR_JOGA ? 1
                  : pd.maoDe10 == MAO10_AMBOS           ? 2
                                                        : 3;
    s.maosDe10[k]++;
  }
  for (int r = 0; r < 3; r++)
    if (!pa.mesaJogador[r] && pd.mesaJogador[r] && pd.mesaJogador[r]->virada == 1) s.cartasFechadas++;
  if (a.fimDeMao == 0 && d.fimDeMao == 1) {
    if (pd.jogadorCorreu) {
      s.jogadorCorreu++;
      if (pd.pontos[0] == 10 && pd.maoDe10 == MAO10_INDEFINIDA && pd.truco == PEDIDO_NENHUM) s.recusasJogador++;
    }
    if (pd.computadorCorreu) s.computadorCorreu++;
    if (algumNoDez(pd) && pd.truco == PEDIDO_PELO_JOGADOR) s.penalidadesJogador++;
    if (algumNoDez(pd) && pd.truco == PEDIDO_PELO_COMPUTADOR) s.penalidadesComputador++;
    const int lado = ladoQuePontua(&pd);
    s.ganhas[lado == LADO_JOGADOR ? 0 : lado == LADO_COMPUTADOR ? 1 : 2]++;
    if (pd.valorMao >= 0 && pd.valorMao <= 12) s.valores[pd.valorMao]++;
  }
  // A side's second jogo is counted with its queda, in the same pass; a duel's last queda clears
  // the scores and is counted where the duel ends.
  for (int lado = 0; lado < 2; lado++) {
    if (pd.jogos[lado] > pa.jogos[lado]) s.jogos[lado]++;
    if (pd.quedas[lado] > pa.quedas[lado]) fimDeQueda(lado);
  }

  // Hands end by a restart: ENTER, the right button, or a new match in the middle of one.
  const bool reiniciou = (pa.rodada != -1 && pd.rodada == -1) || (a.fimDeMao == 1 && d.fimDeMao == 0);
  if (reiniciou) {
    if (a.fimDeMao == 1 || (a.jogando == 1 && pa.novaPartida == 0)) {
      s.maos++;
      progresso.maosTorneio++;
    } else {
      s.maosAbandonadas++;
    }
    conta.m.passosMao = std::max(conta.m.passosMao, progresso.passosMao);
    progresso.passosMao = 0;
  }
}

void confereProgresso(const Jogo& a, const Jogo& d) {
  if (a.jogando == 1) {
    if (++progresso.passosMao > LIMITE_PASSOS_MAO) violacao("uma mao nao termina");
    progresso.passosFrente = 0;
  } else {
    if (++progresso.passosFrente > LIMITE_PASSOS_FRENTE) violacao("o menu ou o torneio nao chegam a uma partida");
    conta.m.passosFrente = std::max(conta.m.passosFrente, progresso.passosFrente);
  }
  if (d.partida.modoTorneio == 1) {
    conta.m.maosTorneio = std::max(conta.m.maosTorneio, progresso.maosTorneio);
    if (progresso.maosTorneio > LIMITE_MAOS_TORNEIO) violacao("um torneio nao termina");
  }
  conta.m.turnosModais = std::max(conta.m.turnosModais, turnosModais);
}

void relatorio(std::FILE* f, const Contagem& c, const char* titulo) {
  const Somas& s = c.s;
  const AcoesJogador& ac = c.acoes;
  const double pps = c.segundos > 0 ? s.passos / c.segundos : 0;
  std::fprintf(f, "jogo_longo: %s\n", titulo);
  std::fprintf(f, "  passos: %ld em %.1f s (%ld de partida); tempo de jogo simulado %.1f h\n", s.passos, c.segundos,
               s.passosPartida, (s.passos * 15.0 + s.msEsperados) / 3.6e6);
  std::fprintf(f, "  maos: %ld jogadas, %ld distribuidas, %ld abandonadas; no maximo %ld passos numa mao\n", s.maos,
               s.maosDistribuidas, s.maosAbandonadas, c.m.passosMao);
  std::fprintf(f, "        ganhas pelo jogador %ld, pelo computador %ld, por ninguem %ld; valendo 2/4/8/12: %ld/%ld/%ld/%ld\n",
               s.ganhas[0], s.ganhas[1], s.ganhas[2], s.valores[2], s.valores[4], s.valores[8], s.valores[12]);
  std::fprintf(f, "  partidas amistosas contra Vantrilinha/Master/Malandro: %ld/%ld/%ld\n", s.amistosos[1],
               s.amistosos[2], s.amistosos[3]);
  std::fprintf(f,
               "  torneios: %ld sorteados, %ld semifinais (%ld ganhas, %ld perdidas), %ld finais (%ld campeao, %ld vice), "
               "%ld abandonados; no maximo %ld maos num torneio\n",
               s.torneios, s.semifinais, s.semifinaisGanhas, s.semifinaisPerdidas, s.finais, s.campeoes, s.vices,
               s.torneiosAbandonados, c.m.maosTorneio);
  std::fprintf(f, "  jogos jogador/computador %ld/%ld, quedas %ld/%ld\n", s.jogos[0], s.jogos[1], s.quedas[0], s.quedas[1]);
  static const char* const nomes[NUM_ESTADOS_CHAMADAS] = {"-,-,-", "2,-,-", "3,-,-", "0,-,-", "0,3,-", "0,1,-", "0,1,2",
                                                          "0,1,0", "1,-,-", "1,2,-", "1,0,-", "1,0,3", "1,0,1"};
  std::fprintf(f, "  chamadas (vezes em cada estado truco,seis,nove):");
  for (int i = 1; i < NUM_ESTADOS_CHAMADAS; i++) std::fprintf(f, " %s=%ld", nomes[i], s.entradasChamadas[i]);
  std::fprintf(f, "\n  correu: jogador %ld (recusando a mao de 10 %ld), computador %ld\n", s.jogadorCorreu,
               s.recusasJogador, s.computadorCorreu);
  std::fprintf(f,
               "  maos de 10: jogador joga %ld, computador joga %ld, ambos %ld, computador recusa %ld; TRUCO punido: do "
               "jogador %ld, do computador %ld\n",
               s.maosDe10[0], s.maosDe10[1], s.maosDe10[2], s.maosDe10[3], s.penalidadesJogador, s.penalidadesComputador);
  std::fprintf(f, "  cartas jogadas fechadas %ld; sons %ld, vozes %ld, links %ld\n", s.cartasFechadas, s.sons, s.vozes,
               s.enderecos);
  std::fprintf(f, "  esperas bloqueantes (ms x vezes):");
  for (int i = 0; i < c.esperas.usadas; i++)
    if (c.esperas.ms[i] != t) std::fprintf(f, " %dx%ld", c.esperas.ms[i], c.esperas.vezes[i]);
  std::fprintf(f, "; no maximo %ld voltas numa tela modal e %ld passos seguidos fora de partida\n", c.m.turnosModais,
               c.m.passosFrente);
  std::fprintf(f,
               "  jogador: %ld cartas, %ld viradas, pedidos %ld/%ld/%ld, aceites %ld/%ld/%ld, CORRER %ld, SIM %ld, NAO "
               "%ld, REGRAS %ld (rolou %ld), MENU %ld, ENTER %ld, botao direito %ld, OK %ld, ESPACO %ld, ao acaso "
               "%ld, TRUCO na mao de 10 %ld, Voltar antes do primeiro jogo %ld\n",
               ac.cartasJogadas, ac.cartasViradas, ac.pedidos[0], ac.pedidos[1], ac.pedidos[2], ac.aceites[0],
               ac.aceites[1], ac.aceites[2], ac.corridas, ac.respostasSim, ac.respostasNao, ac.regrasAbertas,
               ac.regrasRoladas, ac.saidasMenu, ac.reinicioEnter, ac.reinicioDireito, ac.okAvisos, ac.espacos,
               ac.pressoesAleatorias, ac.trucosNaMaoDe10, ac.voltasAntesDoPrimeiroJogo);
  std::fprintf(f, "  %.0f passos/s\n", pps);
}

// What a run must have met for its checks to mean something.
std::vector<std::string> faltasDeCobertura(const Somas& s) {
  std::vector<std::string> faltas;
  auto exige = [&](bool ok, const char* o) {
    if (!ok) faltas.emplace_back(o);
  };
  exige(s.amistosos[1] && s.amistosos[2] && s.amistosos[3], "partidas contra os tres personagens");
  exige(s.maosDe10[0] && s.maosDe10[1] && s.maosDe10[2], "maos de 10 do jogador, do computador e dos dois");
  exige(s.recusasJogador && s.maosDe10[3], "maos de 10 recusadas pelos dois lados");
  exige(s.penalidadesJogador > 0, "o aviso do TRUCO na mao de 10");
  exige(s.quedas[0] > 0 && s.quedas[1] > 0, "quedas dos dois lados");
  exige(s.campeoes > 0 && s.vices > 0, "torneios ganhos e perdidos ate a tela final");
  exige(s.semifinaisPerdidas > 0, "semifinais perdidas");
  exige(s.torneiosAbandonados > 0, "um torneio abandonado com MENU");
  exige(s.maosAbandonadas > 0, "maos abandonadas com MENU");
  for (int i = 1; i < NUM_ESTADOS_CHAMADAS; i++)
    if (!s.entradasChamadas[i]) {
      faltas.emplace_back("cada estado de chamadas");
      break;
    }
  exige(s.cartasFechadas > 0, "cartas jogadas fechadas");
  return faltas;
}

// One seed in this process. With `canal` >= 0 the counts go to the parent instead of a report.
int rodaUm(int canal) {
  preparaPasta();
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "jogo_longo: Allegro nao iniciou\n");
    return 2;
  }
  set_color_depth(32);
  screen = create_bitmap(800, 600);
  plataforma = Plataforma{tocaAmostra, carregaSom, espera, tocaVoz, trocaModo, abreEndereco, relogio, avisa};
  carregaRecursos();
  saidaMenu = saidaDoMenu;
  Politica pol(opcoes.semente);
  politica = &pol;
  mouse_x = mouse_y = mouse_b = 0;
  for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
  // As main starts it: semente from a clock reading, which the first pass turns into 3.
  iniciaJogo(&jogo, 1700000000);
  const ReferenciaBaralho ref = referenciaDoBaralho(jogo.baralho);

  const auto inicio = std::chrono::steady_clock::now();
  auto decorrido = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(); };
  Jogo antes;
  while (conta.s.maos < opcoes.maos &&
         (opcoes.segundos <= 0 || conta.s.passos % 256 != 0 || decorrido() < opcoes.segundos)) {
    pol.antesDoPasso(jogo);
    antes = jogo;
    passoAtual = conta.s.passos + 1;
    turnosModais = 0;
    finalTerminouNestePasso = false;
    passo(&jogo);
    conta.s.passos++;
    if (key[KEY_ESC]) violacao("ESC apertado");
    const std::vector<std::string> falhas = confereRegistros(antes, jogo, ref);
    if (!falhas.empty()) violacao(falhas, &antes);
    observa(antes, jogo);
    confereProgresso(antes, jogo);
  }
  conta.segundos = decorrido();
  conta.acoes = pol.acoes();
  if (opcoes.exige)
    for (const std::string& f : faltasDeCobertura(conta.s)) {
      std::printf("  FALTOU: %s\n", f.c_str());
      conta.codigo = 3;
    }
  if (canal >= 0) {
    if (write(canal, &conta, sizeof conta) != static_cast<ssize_t>(sizeof conta)) conta.codigo = 2;
  } else {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "semente %u", opcoes.semente);
    relatorio(stdout, conta, titulo);
  }
  std::fflush(stdout);
  politica = nullptr;
  liberaTudo();
  restauraPlataformaPadrao();
  apagaPasta();
  return conta.codigo;
}

// Several seeds side by side, one process each; the parent adds up what they report.
int rodaEmParalelo() {
  struct Filho {
    pid_t pid;
    int leitura;
  };
  std::vector<Filho> filhos;
  const long maosCada = (opcoes.maos + opcoes.processos - 1) / opcoes.processos;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < opcoes.processos; i++) {
    int canal[2];
    if (pipe(canal) != 0) {
      std::perror("pipe");
      return 2;
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("fork");
      return 2;
    }
    if (pid == 0) {
      close(canal[0]);
      opcoes.semente += static_cast<unsigned>(i);
      opcoes.maos = maosCada;
      opcoes.exige = false;  // judged on the sum below
      std::exit(rodaUm(canal[1]));
    }
    close(canal[1]);
    filhos.push_back({pid, canal[0]});
  }
  Contagem total;
  int codigo = 0;
  for (const Filho& f : filhos) {
    // A child that broke a rule has printed why and exits without sending its counts.
    Contagem c;
    size_t lidos = 0;
    while (lidos < sizeof c) {
      const ssize_t n = read(f.leitura, reinterpret_cast<char*>(&c) + lidos, sizeof c - lidos);
      if (n <= 0) break;
      lidos += static_cast<size_t>(n);
    }
    close(f.leitura);
    int status = 0;
    waitpid(f.pid, &status, 0);
    const int saida = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    if (codigo == 0 && (saida != 0 || lidos != sizeof c)) codigo = saida ? saida : 2;
    if (lidos == sizeof c) junta(&total, c);
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  char titulo[128];
  std::snprintf(titulo, sizeof titulo, "%d processos, sementes %u a %u", opcoes.processos, opcoes.semente,
                opcoes.semente + opcoes.processos - 1);
  relatorio(stdout, total, titulo);
  std::printf("  no total %.0f passos/s em %.1f s de relogio\n", total.s.passos / segundos, segundos);
  if (opcoes.exige && codigo == 0)
    for (const std::string& f : faltasDeCobertura(total.s)) {
      std::printf("  FALTOU: %s\n", f.c_str());
      codigo = 3;
    }
  return codigo;
}

[[noreturn]] void uso() {
  std::fprintf(stderr,
               "uso: jogo_longo [--maos N] [--segundos S] [--semente N] [--processos P] [--jogo PASTA] [--exige]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    auto valor = [&]() -> const char* {
      if (i + 1 >= argc) uso();
      return argv[++i];
    };
    if (a == "--maos")
      opcoes.maos = std::atol(valor());
    else if (a == "--segundos")
      opcoes.segundos = std::atof(valor());
    else if (a == "--semente")
      opcoes.semente = static_cast<unsigned>(std::strtoul(valor(), nullptr, 10));
    else if (a == "--processos")
      opcoes.processos = std::max(1, std::atoi(valor()));
    else if (a == "--jogo")
      opcoes.jogo = valor();
    else if (a == "--exige")
      opcoes.exige = true;
    else
      uso();
  }
  if (opcoes.maos <= 0) {
    if (opcoes.segundos <= 0) uso();  // no limit at all
    opcoes.maos = 1L << 60;
  }
  return opcoes.processos > 1 ? rodaEmParalelo() : rodaUm(-1);
}
END_OF_MAIN()
