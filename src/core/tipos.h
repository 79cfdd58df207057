// Records and value sets shared by the whole game. Plain structs of 32-bit ints, fixed char
// arrays and pointers; they live as locals of the main loop and are filled in place.
#pragma once
#include <cstddef>
#include <cstdint>

// Allegro's types, opaque here: the core never touches the library.
struct SAMPLE;
struct DATAFILE;
struct BITMAP;

// State of the TRUCO, SEIS and NOVE calls. Above 1 means a call waits for its answer.
enum EstadoPedido {
  PEDIDO_NENHUM = -1,
  PEDIDO_ACEITO_PELO_COMPUTADOR = 0,  // the human called, the computer accepted
  PEDIDO_ACEITO_PELO_JOGADOR = 1,     // the computer called, the human accepted
  PEDIDO_PELO_JOGADOR = 2,
  PEDIDO_PELO_COMPUTADOR = 3,
};

// Sides; also the index of pontos, jogos and quedas.
enum Lado { LADO_JOGADOR = 0, LADO_COMPUTADOR = 1 };

// Result of a trick. 0 and 1 are the sides of Lado on purpose: a trick's winner leads the next.
enum ResultadoRodada {
  RESULTADO_PENDENTE = -1,
  RESULTADO_JOGADOR = 0,
  RESULTADO_COMPUTADOR = 1,
  RESULTADO_EMPATE = 2,
};

// Hand of 10 decision of the current hand. There is no value 2.
enum DecisaoMaoDe10 {
  MAO10_COMPUTADOR_CORRE = -2,
  MAO10_INDEFINIDA = -1,
  MAO10_JOGADOR_JOGA = 0,
  MAO10_COMPUTADOR_JOGA = 1,
  MAO10_AMBOS = 3,
};

// Motion of a hand slot's card.
enum EstadoMovimento { MOVIMENTO_PARADO = -1, MOVIMENTO_PARA_MESA = 1, MOVIMENTO_NA_MESA = 2 };

// Who holds a tournament place; 1 to 3 are also the computer characters.
enum IdParticipante {
  PARTICIPANTE_NENHUM = -1,
  JOGADOR_HUMANO = 0,
  ADVERSARIO_VANTRILINHA = 1,
  ADVERSARIO_MASTER = 2,
  ADVERSARIO_MALANDRO = 3,
};

enum EstadoTorneio { TORNEIO_SORTEIO = 0, TORNEIO_SEMIFINAL = 1, TORNEIO_FINAL = 2 };

// Torneio.animacao: -1 none, 0..29 draw animation passes, then these two markers.
enum { ANIMACAO_NENHUMA = -1, ANIMACAO_SORTEADO = 30, ANIMACAO_FINALISTAS = 31 };

// Stages of the opening; 2 and 4 never occur.
enum EtapaAbertura {
  ABERTURA_CARREGAR = 0,
  ABERTURA_IMAGEM = 1,
  ABERTURA_ESPERA = 3,
  ABERTURA_ANIMACAO = 5,
  ABERTURA_MENU = 6,
};

// Open row of the settings screen.
enum OpcaoConfig { OPCAO_NENHUMA = 0, OPCAO_TELA_CHEIA = 1, OPCAO_VOZES = 2, OPCAO_VELOCIDADE = 3 };

// What verificaAcoes did in a pass.
enum ResultadoAcao {
  ACAO_NENHUMA = 0,
  ACAO_CARTA_NA_MESA = 1,  // a travelling card landed
  ACAO_CARTA_JOGADA = 2,   // the human's left click started a card
  ACAO_CARTA_VIRADA = 3,   // the right button was down over a hand card
};

// Voice lines; the position of each line inside a character's block of the voice datafile.
enum IdVoz {
  VOZ_NENHUMA = -1,
  VOZ_TRUCO_A = 0,
  VOZ_TRUCO_B = 1,
  VOZ_TRUCO_C = 2,
  VOZ_SEIS_A = 3,
  VOZ_SEIS_B = 4,
  VOZ_SEIS_C = 5,
  VOZ_NOVE_A = 6,
  VOZ_NOVE_B = 7,
  // 8 and 9 exist in the datafile and are never played
  VOZ_ACEITA_A = 10,
  VOZ_ACEITA_B = 11,
  VOZ_ACEITA_C = 12,
  VOZ_PROVOCA = 13,
  VOZ_DESCONFIA_A = 14,
  VOZ_DESCONFIA_B = 15,
  VOZ_COMEMORA = 16,  // never played
  VOZ_NOVO_JOGO = 17,
  VOZ_MANILHA = 18,
};
enum { VOZES_POR_PERSONAGEM = 19 };

constexpr int NUM_CARTAS = 40;
constexpr int PILHA_X = 10;  // where every card is built and gathered
constexpr int PILHA_Y = 250;

struct Carta {
  int imagem;    // face index in cartas.dat (0..40, 28 is the back)
  SAMPLE* som;   // this card's own landing sound
  int forca;     // trick strength 1..14; equal strengths tie
  int virada;    // 1 face down, 0 face up
  int x, y;      // top-left corner on the back buffer
  int largura;   // 90
  int altura;    // 139
};

struct Baralho {
  Carta cartas[NUM_CARTAS];  // array order is deck order
  int embaralhado;           // 1 once shuffled for the current hand
};

struct Jogador {
  char nome[24];
  Carta* mao[3];  // null = empty slot; the cards live in the deck
};

struct Partida {
  int modoTorneio;
  int novaPartida;
  int mostrarCreditos;
  int mostrarConfiguracoes;
  int mostrarRegras;
  int rolagemRegras;      // 0..805 in steps of 5
  int contadorPausa;      // counter handed to pausa
  int maoDe10;            // DecisaoMaoDe10
  int rodada;             // -1 while dealing, then trick 0..2
  int resultado[3];       // ResultadoRodada per trick
  int jogadorCorreu;
  int computadorCorreu;
  int vez;                // Lado that must act
  int quemComeca;         // Lado leading the hand; flips at every completed deal
  int valorMao;           // 2, 4, 8 or 12
  int movendo[6];         // EstadoMovimento: 0..2 human slots, 3..5 computer slots
  int pontos[2];
  int jogos[2];
  int quedas[2];
  int trucosPedidos[3];   // how often the human called TRUCO in each trick position
  int truco, seis, nove;  // EstadoPedido
  Carta* mesaJogador[3];
  Carta* mesaComputador[3];
};
// The opponent reads the two table rows as one 2x3 table.
static_assert(offsetof(Partida, mesaComputador) == offsetof(Partida, mesaJogador) + 3 * sizeof(Carta*),
              "mesaComputador must follow mesaJogador directly");

struct Computador {
  DATAFILE* vozes;  // vozes.dat, loaded at every match start; null when it failed to load
  char nome[28];
  int personagem;   // IdParticipante 1..3
  int cautela;      // always 100 - ousadia
  int ousadia;
  int blefe;
  int nivel;
  Carta* mao[3];
  int jogou[3];     // 1 once the card of that trick was chosen
};

struct Config {
  int alturaPainel;     // opponent panel height; doubles while at most 299
  int adversario;       // character for the next match, 1..3
  int nivel;            // always 3
  int contadorCliques;  // stays 0: the opponent panel's arrows are paced by the press repeat
  int iniciar;          // 1 = start a match after this menu pass
  int telaCheia;
  int opcaoAberta;      // OpcaoConfig
  int larguraBarra;     // sliding bar of the open settings row
  int vozesAtivas;      // voice lines play only while this is 1
};

struct Torneio {
  int participante[4];   // places 0,1 "Chave 1"; 2,3 "Chave 2"
  int vencedor[2];
  int estado;            // EstadoTorneio
  int animacao;          // see ANIMACAO_*
  int chaveComputador;   // 1 or 2: the bracket without the human; 0 until known
  int primeiroAdversario;
};
