// The core's readers of the asset files, without the graphics library: which files are read at
// all, and which datafiles, PCX fonts and WAV files pass the checks. Small files built here show
// each fault; the game's own files show that what it ships passes and that the damage seen in
// the field is caught.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "arquivos.h"
#include "datafile.h"
#include "lzss.h"
#include "pcx.h"
#include "wav.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file in binary. A file that can't be opened gives an empty vector and no error,
// so an empty result can also mean that the name wasn't found from the current folder.
Bytes le(const char* nome) {
  std::ifstream f(nome, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Negative values come out in two's complement: -8 gives FF F8, which is how amostra writes its
// stereo mark.
void poeBe16(Bytes* b, int v) {
  b->push_back(static_cast<uint8_t>(v >> 8));
  b->push_back(static_cast<uint8_t>(v));
}
// The 64-bit parameter takes both negative sizes and unsigned patterns such as 0x80000000. For -24
// the halves are FFFF and FFE8.
void poeBe32(Bytes* b, int64_t v) {
  poeBe16(b, static_cast<int>(v >> 16));
  poeBe16(b, static_cast<int>(v & 0xFFFF));
}
void poeLe16(Bytes* b, unsigned v) {
  b->push_back(static_cast<uint8_t>(v));
  b->push_back(static_cast<uint8_t>(v >> 8));
}
void poeLe32(Bytes* b, uint32_t v) {
  poeLe16(b, v & 0xFFFF);
  poeLe16(b, v >> 16);
}
// The terminating zero isn't copied, so a four-letter id takes exactly four bytes.
void poeTexto(Bytes* b, const char* s) { b->insert(b->end(), s, s + std::char_traits<char>::length(s)); }

// ---- Reading files ------------------------------------------------------------------------

class PastaTemporaria : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char modelo[] = "/tmp/truco-arquivos-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    pasta = modelo;
  }
  // rm -rf removes the links themselves and doesn't follow them, so the targets outside the folder
  // stay untouched.
  void TearDown() override { std::system(("rm -rf " + pasta).c_str()); }
  std::string caminho(const char* nome) const { return pasta + "/" + nome; }
  void escreve(const char* nome, size_t tamanho) const {
    std::ofstream(caminho(nome), std::ios::binary) << std::string(tamanho, 'x');
  }
  std::string pasta;
};

TEST_F(PastaTemporaria, SoArquivosRegularesDentroDoLimiteSaoLidos) {
  escreve("cem", 100);
  escreve("vazio", 0);
  ASSERT_EQ(symlink(caminho("cem").c_str(), caminho("ligacao").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", caminho("zeros").c_str()), 0);
  ASSERT_EQ(mkfifo(caminho("fila").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(caminho("pasta").c_str(), 0700), 0);
  // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99. An empty file
  // counts as a failure too. Links are judged by what they point to, which is why one passes and
  // the one to /dev/zero doesn't.
  const struct {
    const char* nome;
    size_t limite;
    bool lido;
  } casos[] = {
      {"cem", 100, true},       {"ligacao", 100, true},  // a link to a regular file is fine
      {"cem", 99, false},       {"vazio", 100, false},  {"nao-existe", 100, false},
      {"zeros", 100, false},    // a device is never read, however long it would give bytes
      {"fila", 100, false},     // a FIFO without a writer: refused at once, not waited on
      {"pasta", 100, false},
  };
  for (const auto& c : casos) {
    Memoria m;
    EXPECT_EQ(leArquivo(caminho(c.nome).c_str(), &m, c.limite), c.lido) << c.nome;
    // A refused file must also leave the buffer with size 0, so that a caller can't take partial
    // data for a result.
    EXPECT_EQ(m.size(), c.lido ? 100u : 0u) << c.nome;
    if (c.lido) {
      EXPECT_EQ(m.data()[99], 'x');
    }
  }
}

TEST_F(PastaTemporaria, ArquivoAcimaDoLimitePadraoNaoELido) {
  // A sparse file costs nothing on disk.
  const std::string nome = caminho("grande");
  std::ofstream(nome).close();
  // One byte over the default limit is refused, then the same file cut to the exact limit is
  // accepted, which shows that the first refusal came from the size alone.
  ASSERT_EQ(truncate(nome.c_str(), static_cast<off_t>(TAMANHO_MAXIMO_ARQUIVO) + 1), 0);
  Memoria m;
  EXPECT_FALSE(leArquivo(nome.c_str(), &m));
  ASSERT_EQ(truncate(nome.c_str(), static_cast<off_t>(TAMANHO_MAXIMO_ARQUIVO)), 0);
  EXPECT_TRUE(leArquivo(nome.c_str(), &m));
}

// ---- LZSS ---------------------------------------------------------------------------------

// The simplest valid packing: every byte a literal, a flag byte before each group of eight.
Bytes empacotaLiterais(const Bytes& dados) {
  Bytes s;
  for (size_t i = 0; i < dados.size(); i += 8) {
    const size_t n = std::min<size_t>(8, dados.size() - i);
    // Sets one bit for each literal in the group, lowest bits first. Eleven bytes make two groups:
    // flag 0xFF with 8 bytes, then flag 0x07 with 3, so 13 bytes in all.
    s.push_back(static_cast<uint8_t>((1u << n) - 1));
    s.insert(s.end(), dados.begin() + i, dados.begin() + i + n);
  }
  return s;
}

TEST(Lzss, SoUmFluxoQueDaExatamenteOTamanhoDeclaradoPassa) {
  const Bytes dados = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const Bytes fluxo = empacotaLiterais(dados);
  Bytes saida(dados.size());
  ASSERT_TRUE(descomprimeLzss(fluxo.data(), fluxo.size(), saida.data(), saida.size()));
  EXPECT_EQ(saida, dados);
  // The decoder must use up the input and fill the output at the same moment. One byte too many,
  // one too few, or an output one byte short of the 11 coded must each fail, even though the bytes
  // before that point are good.
  Bytes maior = fluxo;
  maior.push_back(0);
  EXPECT_FALSE(descomprimeLzss(maior.data(), maior.size(), saida.data(), saida.size())) << "byte left over";
  EXPECT_FALSE(descomprimeLzss(fluxo.data(), fluxo.size() - 1, saida.data(), saida.size())) << "cut";
  EXPECT_FALSE(descomprimeLzss(fluxo.data(), fluxo.size(), saida.data(), saida.size() - 1)) << "codes more";
  // A match of 18 bytes from the zeroed window where only 5 are declared.
  const Bytes casamento = {0x00, 0x00, 0x0F};
  Bytes cinco(5);
  EXPECT_FALSE(descomprimeLzss(casamento.data(), casamento.size(), cinco.data(), cinco.size()));
  // Filled with 7 beforehand, so the zeros expected below can only come from the decoder's writes.
  Bytes dezoito(18, 7);
  ASSERT_TRUE(descomprimeLzss(casamento.data(), casamento.size(), dezoito.data(), dezoito.size()));
  EXPECT_EQ(dezoito, Bytes(18, 0));
}

// The bound has to be no lower than what a dense stream really reaches, otherwise a good file
// would be refused for declaring too large a size. Here 1 + 8 * 2 = 17 bytes expand to 8 * 18 =
// 144.
TEST(Lzss, LimiteDoTamanhoDescomprimido) {
  // Eight matches of 18 bytes behind one flag byte: 17 bytes give 144.
  Bytes fluxo = {0x00};
  for (int i = 0; i < 8; i++) fluxo.insert(fluxo.end(), {0x00, 0x0F});
  Bytes saida(144);
  ASSERT_TRUE(descomprimeLzss(fluxo.data(), fluxo.size(), saida.data(), saida.size()));
  EXPECT_GE(maximoDescomprimido(fluxo.size()), 144u);
}

// ---- Datafiles ----------------------------------------------------------------------------

Bytes figura(int bits, int w, int h) {
  // Builds the object's contents: six header bytes, then three bytes per pixel even when bits is
  // 32. A 3x2 picture therefore has 18 pixel bytes and 24 in total. The multiplier makes
  // neighbouring bytes differ, so a shifted read shows up.
  Bytes b;
  poeBe16(&b, bits);
  poeBe16(&b, w);
  poeBe16(&b, h);
  for (int i = 0; i < w * h * 3; i++) b.push_back(static_cast<uint8_t>(i * 7));
  return b;
}

Bytes amostra(int bits, int frequencia, int quadros) {
  Bytes b;
  poeBe16(&b, bits);
  poeBe16(&b, frequencia);
  poeBe32(&b, quadros);
  // Negative bits mean stereo, which doubles the bytes per frame. Five frames at 16 bits take 10
  // bytes; three at -8 take 3 * 8 / 8 * 2 = 6. The header before them is 8 bytes long.
  const int bytes = quadros * (bits < 0 ? -bits : bits) / 8 * (bits < 0 ? 2 : 1);
  for (int i = 0; i < bytes; i++) b.push_back(static_cast<uint8_t>(i));
  return b;
}

// A datafile described object by object, so that a case can damage one field of it.
struct Objeto {
  std::string tipo;
  Bytes dados;
  bool empacotado = true;
  int64_t dadosDeclarados = 0;  // 0: the true size (negated when packed)
  std::string propriedade;      // a "prop" entry before the object when not empty
};

struct Montagem {
  std::string magico = "slh.ALL.";
  int64_t contagem = -1;  // -1: the number of objects
  std::vector<Objeto> objetos;
  Bytes depois;  // after the last object

  // Writes the 8-byte mark, the 4-byte count and then the objects, each with type, stored size and
  // data size in 4 bytes apiece before its contents. Without a property the first type thus starts
  // at byte 12 and the first contents at byte 24, offsets that later tests rely on. The stored
  // size is always the true one; only the count and the data size can be made to lie.
  Bytes bytes() const {
    Bytes b;
    poeTexto(&b, magico.c_str());
    poeBe32(&b, contagem >= 0 ? contagem : static_cast<int64_t>(objetos.size()));
    for (const Objeto& o : objetos) {
      if (!o.propriedade.empty()) {
        poeTexto(&b, "propNAME");
        poeBe32(&b, static_cast<int64_t>(o.propriedade.size()));
        poeTexto(&b, o.propriedade.c_str());
      }
      const Bytes guardado = o.empacotado ? empacotaLiterais(o.dados) : o.dados;
      poeTexto(&b, o.tipo.c_str());
      poeBe32(&b, static_cast<int64_t>(guardado.size()));
      const int64_t n = static_cast<int64_t>(o.dados.size());
      // The sign tells the two forms apart: a 24-byte picture stored packed declares -24, while
      // one stored plain declares its positive size.
      poeBe32(&b, o.dadosDeclarados ? o.dadosDeclarados : o.empacotado ? -n : n);
      b.insert(b.end(), guardado.begin(), guardado.end());
    }
    b.insert(b.end(), depois.begin(), depois.end());
    return b;
  }
};

// One packed object and one plain, so that both storage forms are read. Their contents are 24 and
// 18 bytes long, which the off-by-one cases below depend on.
Montagem figuras() {
  Montagem m;
  m.objetos = {{"BMP ", figura(32, 3, 2), true, 0, ""}, {"BMP ", figura(32, 2, 2), false, 0, ""}};
  return m;
}

// Again one packed and one plain, here also 16-bit mono (18 bytes with its header) against 8-bit
// stereo (14 bytes).
Montagem amostras() {
  Montagem m;
  m.objetos = {{"SAMP", amostra(16, 22050, 5), true, 0, ""}, {"SAMP", amostra(-8, 11025, 3), false, 0, ""}};
  return m;
}

// The reader is told to expect exactly two objects, so cases that add or remove one fail on the
// count.
bool leMontagem(const Montagem& m, uint32_t tipo, DatafileLido* lido) {
  const Bytes b = m.bytes();
  return leDatafile(b.data(), b.size(), tipo, 2, lido);
}

TEST(Datafile, FigurasEAmostrasBoasSaoLidasComoGuardadas) {
  DatafileLido lido;
  ASSERT_TRUE(leMontagem(figuras(), DAT_TIPO_FIGURA, &lido));
  ASSERT_EQ(lido.objetos.size(), 2u);
  const FiguraLida& f = lido.objetos[0].figura;
  EXPECT_EQ(f.bits, 32);
  EXPECT_EQ(f.largura, 3);
  EXPECT_EQ(f.altura, 2);
  // The expected pixels are rebuilt by the same generator, and its first six bytes, the header,
  // are skipped before comparing.
  const Bytes pixels = figura(32, 3, 2);
  EXPECT_EQ(Bytes(f.pixels, f.pixels + 18), Bytes(pixels.begin() + 6, pixels.end()));
  EXPECT_EQ(lido.objetos[1].figura.largura, 2);

  ASSERT_TRUE(leMontagem(amostras(), DAT_TIPO_AMOSTRA, &lido));
  const AmostraLida& a = lido.objetos[0].amostra;
  EXPECT_EQ(a.bits, 16);
  EXPECT_FALSE(a.estereo);
  EXPECT_EQ(a.frequencia, 22050);
  EXPECT_EQ(a.quadros, 5u);
  // amostra numbers its data bytes from 0, so byte 9 is the last of the 10 and proves that the
  // pointer starts right after the header.
  EXPECT_EQ(a.dados[9], 9);
  const AmostraLida& e = lido.objetos[1].amostra;
  EXPECT_EQ(e.bits, 8);
  EXPECT_TRUE(e.estereo);
  // Frames count both channels together: the 6 data bytes of this stereo sample are 3 frames.
  EXPECT_EQ(e.quadros, 3u);

  // A property before an object is skipped.
  Montagem comNome = figuras();
  comNome.objetos[1].propriedade = "carta";
  EXPECT_TRUE(leMontagem(comNome, DAT_TIPO_FIGURA, &lido));
}

// One fault to apply to an otherwise good Montagem. The name is also used as the test's name, so
// it may hold only letters, digits and underscores.
struct Estrago {
  const char* nome;
  std::function<void(Montagem*)> aplica;
};

class DatafileEstragado : public testing::TestWithParam<Estrago> {};

TEST_P(DatafileEstragado, NaoPassa) {
  // True unless the name begins with "amostra". The prefix picks both the base datafile and the
  // type asked for, so a new sample case must carry it or its change would be applied to pictures.
  const bool deFiguras = std::string(GetParam().nome).rfind("amostra", 0) != 0;
  Montagem m = deFiguras ? figuras() : amostras();
  GetParam().aplica(&m);
  DatafileLido lido;
  EXPECT_FALSE(leMontagem(m, deFiguras ? DAT_TIPO_FIGURA : DAT_TIPO_AMOSTRA, &lido));
  EXPECT_TRUE(lido.objetos.empty());
}

// Overwrites the six header bytes and leaves the pixels alone, so the header can disagree with the
// data. The contents must already be at least six bytes long.
void cabecalho(Objeto* o, int bits, int w, int h) {
  o->dados[0] = static_cast<uint8_t>(bits >> 8);
  o->dados[1] = static_cast<uint8_t>(bits);
  o->dados[2] = static_cast<uint8_t>(w >> 8);
  o->dados[3] = static_cast<uint8_t>(w);
  o->dados[4] = static_cast<uint8_t>(h >> 8);
  o->dados[5] = static_cast<uint8_t>(h);
}

// Several cases are built so that one check alone can catch them. A width of -3 and a height of -2
// still multiply to the right 6 pixels, so only the sign is wrong. The count 0xFFFFFFFF is -1 in
// the file's 32 bits, yet positive here, since a negative contagem would mean the true count.
// Declared sizes of -25 and -23 sit either side of the true -24, and 0x80000000 is the one 32-bit
// value whose negation doesn't fit.
INSTANTIATE_TEST_SUITE_P(
    Casos, DatafileEstragado,
    testing::Values(
        Estrago{"mais_objetos_que_o_jogo_le", [](Montagem* m) { m->objetos.push_back(m->objetos[0]); }},
        Estrago{"menos_objetos", [](Montagem* m) { m->objetos.pop_back(); }},
        Estrago{"contagem_maior_que_os_objetos", [](Montagem* m) { m->contagem = 3; }},
        Estrago{"contagem_negativa", [](Montagem* m) { m->contagem = 0xFFFFFFFF; }},
        Estrago{"empacotado_inteiro", [](Montagem* m) { m->magico = "slh!ALL."; }},
        Estrago{"sem_marca", [](Montagem* m) { m->magico = "slh.ALL,"; }},
        Estrago{"outro_tipo", [](Montagem* m) { m->objetos[0].tipo = "SAMP"; }},
        Estrago{"arquivo_aninhado", [](Montagem* m) { m->objetos[1].tipo = "FILE"; }},
        Estrago{"bits_511", [](Montagem* m) { cabecalho(&m->objetos[0], 511, 3, 2); }},
        Estrago{"bits_8", [](Montagem* m) { cabecalho(&m->objetos[0], 8, 3, 2); }},
        Estrago{"bits_menos_32", [](Montagem* m) { cabecalho(&m->objetos[0], -32, 3, 2); }},
        Estrago{"largura_7fff", [](Montagem* m) { cabecalho(&m->objetos[0], 32, 0x7FFF, 2); }},
        Estrago{"altura_7fff", [](Montagem* m) { cabecalho(&m->objetos[1], 32, 2, 0x7FFF); }},
        Estrago{"altura_0", [](Montagem* m) { cabecalho(&m->objetos[0], 32, 3, 0); }},
        Estrago{"largura_negativa", [](Montagem* m) { cabecalho(&m->objetos[0], 32, -3, -2); }},
        Estrago{"pixels_a_mais", [](Montagem* m) { m->objetos[0].dados.push_back(0); }},
        Estrago{"pixels_a_menos", [](Montagem* m) { m->objetos[1].dados.pop_back(); }},
        Estrago{"cabecalho_cortado", [](Montagem* m) { m->objetos[0].dados.resize(5); }},
        Estrago{"tamanho_de_dados_diferente_do_guardado", [](Montagem* m) { m->objetos[1].dadosDeclarados = 16; }},
        Estrago{"descomprimido_maior_que_o_fluxo", [](Montagem* m) { m->objetos[0].dadosDeclarados = -25; }},
        Estrago{"descomprimido_menor_que_o_fluxo", [](Montagem* m) { m->objetos[0].dadosDeclarados = -23; }},
        Estrago{"tamanho_minimo_de_int32", [](Montagem* m) { m->objetos[0].dadosDeclarados = 0x80000000LL; }},
        Estrago{"tamanho_de_dados_zero", [](Montagem* m) { m->objetos[1].dadosDeclarados = 0; m->objetos[1].dados.clear(); }},
        Estrago{"lixo_depois_do_ultimo", [](Montagem* m) { m->depois = {0}; }},
        Estrago{"amostra_bits_12", [](Montagem* m) { m->objetos[0].dados[1] = 12; }},
        Estrago{"amostra_frequencia_0", [](Montagem* m) { m->objetos[0].dados[2] = m->objetos[0].dados[3] = 0; }},
        Estrago{"amostra_quadros_a_mais", [](Montagem* m) { m->objetos[1].dados[7] = 4; }},
        Estrago{"amostra_sem_quadros", [](Montagem* m) { m->objetos[0].dados.resize(8); m->objetos[0].dados[7] = 0; }},
        Estrago{"amostra_dados_a_menos", [](Montagem* m) { m->objetos[0].dados.pop_back(); }}),
    [](const testing::TestParamInfo<Estrago>& i) { return std::string(i.param.nome); });

TEST(Datafile, CortadoEmQualquerPontoNaoPassa) {
  const Bytes b = figuras().bytes();
  DatafileLido lido;
  // Every proper prefix must fail, from the empty one to the one lacking just the last byte.
  for (size_t n = 0; n < b.size(); n++) EXPECT_FALSE(leDatafile(b.data(), n, DAT_TIPO_FIGURA, 2, &lido)) << n;
  // A property whose length runs past the end.
  Montagem m = figuras();
  m.objetos[0].propriedade = "x";
  Bytes p = m.bytes();
  // The 8-byte mark, the 4-byte count and the 8 letters of "propNAME" put the length at byte 20.
  // Changing its top byte turns 1 into 0x7F000001.
  p[20] = 0x7F;  // its length
  EXPECT_FALSE(leDatafile(p.data(), p.size(), DAT_TIPO_FIGURA, 2, &lido));
}

struct CasoJogo {
  const char* nome;
  uint32_t tipo;
  int objetos;
};

class DatafileDoJogo : public testing::TestWithParam<CasoJogo> {};

TEST_P(DatafileDoJogo, PassaInteiroMasNaoComUmByteMudadoNosCabecalhos) {
  const CasoJogo c = GetParam();
  Bytes d = le(c.nome);
  // Tells a file that is missing from one that is there but refused.
  ASSERT_FALSE(d.empty());
  DatafileLido lido;
  ASSERT_TRUE(leDatafile(d.data(), d.size(), c.tipo, c.objetos, &lido, 4));
  ASSERT_EQ(lido.objetos.size(), static_cast<size_t>(c.objetos));
  // The file's own header and the first object's header: every byte is checked.
  for (size_t i = 0; i < 24; i++) {
    for (uint8_t x : {0x01, 0x80, 0xFF}) {
      d[i] ^= x;
      EXPECT_FALSE(leDatafile(d.data(), d.size(), c.tipo, c.objetos, &lido)) << "byte " << i << " xor " << int{x};
      // The second xor with the same value restores the byte, so each try has a single damaged
      // byte.
      d[i] ^= x;
    }
  }
  for (size_t corte : {d.size() / 2, d.size() - 1}) EXPECT_FALSE(leDatafile(d.data(), corte, c.tipo, c.objetos, &lido));
}

// The object counts must match the files exactly; adding an image or a voice means changing them
// here as well.
INSTANTIATE_TEST_SUITE_P(Jogo, DatafileDoJogo,
                         testing::Values(CasoJogo{"cartas.dat", DAT_TIPO_FIGURA, 41},
                                         CasoJogo{"imagens.dat", DAT_TIPO_FIGURA, 17},
                                         CasoJogo{"vozes.dat", DAT_TIPO_AMOSTRA, 57}));

// Damage that crashed or froze the library's own loader.
TEST(DatafileDoJogo, EstragosQueDerrubavamABibliotecaNaoPassam) {
  // The offsets follow the layout in Montagem: 12 is the first object's type. Its packed contents
  // start at 24 with a flag byte, so bits, width and height are found at 25, 27 and 29.
  const struct {
    const char* arquivo;
    size_t posicao;
    Bytes bytes;
    uint32_t tipo;
    int objetos;
  } casos[] = {
      {"cartas.dat", 5126, {0x82}, DAT_TIPO_FIGURA, 41},
      {"cartas.dat", 12, {'S', 'A', 'M', 'P'}, DAT_TIPO_FIGURA, 41},
      {"cartas.dat", 25, {0x01, 0xFF}, DAT_TIPO_FIGURA, 41},  // bits 511
      {"cartas.dat", 27, {0x7F, 0xFF}, DAT_TIPO_FIGURA, 41},  // width
      {"cartas.dat", 29, {0x7F, 0xFF}, DAT_TIPO_FIGURA, 41},  // height
      {"vozes.dat", 73, {0xC4}, DAT_TIPO_AMOSTRA, 57},
  };
  for (const auto& c : casos) {
    Bytes d = le(c.arquivo);
    // Overwrites in place, so the file's length and the position of later objects don't change.
    std::copy(c.bytes.begin(), c.bytes.end(), d.begin() + static_cast<long>(c.posicao));
    DatafileLido lido;
    EXPECT_FALSE(leDatafile(d.data(), d.size(), c.tipo, c.objetos, &lido)) << c.arquivo << " at " << c.posicao;
  }
}

// ---- PCX fonts ----------------------------------------------------------------------------

// A font picture: `celulas` cells of 4x5 in rows of ten inside a 255 grid, each with one pixel
// of `tinta` (the last cell with `outraTinta` when given), and a row of grid below.
struct Grade {
  // Pixels are stored row by row, largura to a row, without padding; pcx adds that when writing.
  int largura = 0, altura = 0;
  std::vector<uint8_t> pixels;
};

// Cells of the last row that aren't used stay at 255 and so don't exist as cells. With 12 cells
// the picture is 10 * 5 + 1 = 51 wide and 2 * 6 + 2 = 14 high, and the last cell begins at x 6, y
// 7.
Grade grade(int celulas, int tinta = 1, int outraTinta = -1) {
  const int porLinha = 10, cw = 4, ch = 5;
  Grade g;
  g.largura = porLinha * (cw + 1) + 1;
  const int linhas = (celulas + porLinha - 1) / porLinha;
  g.altura = linhas * (ch + 1) + 2;
  g.pixels.assign(static_cast<size_t>(g.largura) * g.altura, 255);
  for (int c = 0; c < celulas; c++) {
    const int x0 = (c % porLinha) * (cw + 1) + 1, y0 = (c / porLinha) * (ch + 1) + 1;
    for (int y = 0; y < ch; y++)
      for (int x = 0; x < cw; x++) g.pixels[static_cast<size_t>(y0 + y) * g.largura + x0 + x] = 0;
    // Ink 0 equals the cell's background, so passing it gives cells with no ink at all.
    g.pixels[static_cast<size_t>(y0 + 2) * g.largura + x0 + 1] =
        static_cast<uint8_t>(c == celulas - 1 && outraTinta >= 0 ? outraTinta : tinta);
  }
  return g;
}

// The picture as a PCX file: runs as the writers make them (never across a line), every
// literal of 0xC0 or more written as a run of one; lines padded to an even length.
Bytes pcx(const Grade& g) {
  Bytes b(128, 0);
  b[0] = 0x0A;
  b[1] = 5;
  b[2] = 1;
  b[3] = 8;
  // The header stores the last column and row, not the size: 51 wide is written as 50. The first
  // column and row stay 0 from the fill.
  b[8] = static_cast<uint8_t>(g.largura - 1);
  b[9] = static_cast<uint8_t>((g.largura - 1) >> 8);
  b[10] = static_cast<uint8_t>(g.altura - 1);
  b[11] = static_cast<uint8_t>((g.altura - 1) >> 8);
  b[65] = 1;
  const int bytesLinha = g.largura + (g.largura & 1);
  b[66] = static_cast<uint8_t>(bytesLinha);
  b[67] = static_cast<uint8_t>(bytesLinha >> 8);
  for (int y = 0; y < g.altura; y++) {
    std::vector<uint8_t> linha(g.pixels.begin() + static_cast<long>(y) * g.largura,
                               g.pixels.begin() + static_cast<long>(y + 1) * g.largura);
    // Padding comes before the run search, so the added zero is coded like a pixel: the top row of
    // 51 grid pixels becomes F3 FF and then 00.
    linha.resize(static_cast<size_t>(bytesLinha), 0);
    for (size_t x = 0; x < linha.size();) {
      // A run's length has six bits, hence the stop at 63. Looking only inside linha is what keeps
      // a run from crossing into the next row.
      size_t n = 1;
      while (x + n < linha.size() && n < 63 && linha[x + n] == linha[x]) n++;
      if (n > 1 || linha[x] >= 0xC0) b.push_back(static_cast<uint8_t>(0xC0 | n));
      b.push_back(linha[x]);
      x += n;
    }
  }
  // This marker and the 768 palette bytes close the file, the 769 bytes that other tests count
  // back from the end.
  b.push_back(0x0C);
  for (int c = 0; c < 256; c++) b.insert(b.end(), {static_cast<uint8_t>(c), 0, static_cast<uint8_t>(255 - c)});
  return b;
}

TEST(Pcx, GradeComAsCelulasDoJogoEUmaTintaEFonte) {
  const Grade g = grade(FONTE_CELULAS);
  const Bytes b = pcx(g);
  PcxLido p;
  ASSERT_TRUE(lePcx(b.data(), b.size(), &p));
  EXPECT_EQ(p.largura, g.largura);
  EXPECT_EQ(p.altura, g.altura);
  EXPECT_EQ(p.pixels, g.pixels);
  // Colour c is written as (c, 0, 255 - c), so the third component of entry 200 is 55.
  EXPECT_EQ(p.paleta[3 * 200 + 2], 55);
  EXPECT_EQ(contaCelulas(p), FONTE_CELULAS);
  EXPECT_TRUE(leFontePcx(b.data(), b.size(), &p));

  // These are good pictures that lack something a font needs: lePcx must accept them while
  // leFontePcx refuses, so the second check can't be failing for a broken file.
  const struct {
    const char* caso;
    Grade grade;
  } semFonte[] = {
      {"uma celula a menos", grade(FONTE_CELULAS - 1)},
      {"duas tintas", grade(FONTE_CELULAS, 1, 2)},
      {"sem tinta", grade(FONTE_CELULAS, 0)},
      {"sem celulas", Grade{20, 1, std::vector<uint8_t>(20, 255)}},
  };
  for (const auto& c : semFonte) {
    const Bytes e = pcx(c.grade);
    EXPECT_TRUE(lePcx(e.data(), e.size(), &p)) << c.caso;
    EXPECT_FALSE(leFontePcx(e.data(), e.size(), &p)) << c.caso;
  }
}

TEST(Pcx, CabecalhoOuCorridasEstragadosNaoPassam) {
  const Bytes bom = pcx(grade(12));
  // Index of the palette marker. Inserting a byte here adds to the pixel data, and erasing the one
  // before it shortens them.
  const size_t fimDados = bom.size() - 769;
  // The base picture is 51x14 with lines of 52 bytes, which gives the numbers their meaning: a
  // line of 50 is too short, 200 puts xmin past xmax 50, and the run of 63 made by 0xFF at byte
  // 128, the first data byte, overruns the line. Clearing the height leaves one row declared and
  // the data of the others left over.
  const struct {
    const char* caso;
    std::function<void(Bytes*)> estraga;
  } casos[] = {
      {"outro fabricante", [](Bytes* b) { (*b)[0] = 0x0B; }},
      {"sem compressao", [](Bytes* b) { (*b)[2] = 0; }},
      {"4 bits", [](Bytes* b) { (*b)[3] = 4; }},
      {"3 planos", [](Bytes* b) { (*b)[65] = 3; }},
      {"xmax antes de xmin", [](Bytes* b) { (*b)[4] = 200; }},
      {"uma linha so", [](Bytes* b) { (*b)[10] = (*b)[11] = 0; }},
      {"linha mais curta que a largura", [](Bytes* b) { (*b)[66] = 50; }},
      {"linha muito longa", [](Bytes* b) { (*b)[66] = 200; }},
      {"largura enorme", [](Bytes* b) { (*b)[8] = (*b)[9] = 0xFF; }},
      {"sem a marca da paleta", [fimDados](Bytes* b) { (*b)[fimDados] = 0; }},
      {"dados a mais", [fimDados](Bytes* b) { b->insert(b->begin() + static_cast<long>(fimDados), 0); }},
      {"dados a menos", [fimDados](Bytes* b) { b->erase(b->begin() + static_cast<long>(fimDados) - 1); }},
      {"paleta cortada", [](Bytes* b) { b->pop_back(); }},
      {"corrida vazia", [](Bytes* b) { (*b)[128] = 0xC0; }},
      {"corrida que passa do fim da linha", [](Bytes* b) { (*b)[128] = 0xFF; }},
      {"so o cabecalho", [](Bytes* b) { b->resize(128); }},
  };
  for (const auto& c : casos) {
    Bytes b = bom;
    c.estraga(&b);
    PcxLido p;
    EXPECT_FALSE(lePcx(b.data(), b.size(), &p)) << c.caso;
    EXPECT_FALSE(leFontePcx(b.data(), b.size(), &p)) << c.caso;
    // Checked after both readers have failed on the same object, so neither may leave pixels
    // behind.
    EXPECT_TRUE(p.pixels.empty()) << c.caso;
  }
}

TEST(Pcx, FontesDoJogoPassamEAFonteSemCelulasNao) {
  for (const char* nome : {"calibri.pcx", "arial.pcx"}) {
    Bytes d = le(nome);
    PcxLido p;
    ASSERT_TRUE(leFontePcx(d.data(), d.size(), &p)) << nome;
    EXPECT_GE(contaCelulas(p), FONTE_CELULAS) << nome;
    // The cuts fall inside the 128-byte header, right after it, midway, and one byte before the
    // end of the palette.
    for (size_t corte : {size_t{100}, size_t{128}, d.size() / 2, d.size() - 1})
      EXPECT_FALSE(leFontePcx(d.data(), corte, &p)) << nome << " cut at " << corte;
    // A one-row picture: no glyph cell at all.
    d[10] = d[11] = 0;
    EXPECT_FALSE(leFontePcx(d.data(), d.size(), &p)) << nome;
  }
}

// ---- WAV ----------------------------------------------------------------------------------

struct Pedaco {
  std::string id;
  Bytes corpo;
};

// Builds the 16-byte body of a "fmt " chunk with the byte rate and the block size computed from
// the other values, so they agree by default. For 22050 Hz mono at 16 bits they are 44100 and 2.
// The block size is at byte 12.
Bytes formato(unsigned tag, unsigned canais, uint32_t frequencia, unsigned bits) {
  Bytes f;
  poeLe16(&f, tag);
  poeLe16(&f, canais);
  poeLe32(&f, frequencia);
  poeLe32(&f, frequencia * canais * bits / 8);
  poeLe16(&f, canais * bits / 8);
  poeLe16(&f, bits);
  return f;
}

Bytes wav(const std::vector<Pedaco>& pedacos) {
  Bytes b;
  for (const Pedaco& p : pedacos) {
    poeTexto(&b, p.id.c_str());
    // The size written leaves out the pad byte that follows an odd body: three bytes of data
    // declare 3 but take up 4.
    poeLe32(&b, static_cast<uint32_t>(p.corpo.size()));
    b.insert(b.end(), p.corpo.begin(), p.corpo.end());
    if (p.corpo.size() & 1) b.push_back(0);
  }
  Bytes r;
  poeTexto(&r, "RIFF");
  // The RIFF size counts the "WAVE" tag and the chunks, but not the eight bytes of the RIFF id and
  // the size itself.
  poeLe32(&r, static_cast<uint32_t>(b.size() + 4));
  poeTexto(&r, "WAVE");
  r.insert(r.end(), b.begin(), b.end());
  return r;
}

TEST(Wav, BonsPassamComSeusValores) {
  const Bytes dados = {1, 2, 3, 4, 5, 6, 7, 8};
  const struct {
    const char* caso;
    Bytes arquivo;
    int bits, canais;
    uint32_t quadros;
  } casos[] = {
      {"16 bits mono", wav({{"fmt ", formato(1, 1, 22050, 16)}, {"data", dados}}), 16, 1, 4},
      {"8 bits estereo", wav({{"fmt ", formato(1, 2, 11025, 8)}, {"data", dados}}), 8, 2, 4},
      // Other chunks skipped, an odd one with its pad byte.
      {"com outros pedacos", wav({{"LIST", {1, 2, 3}}, {"fmt ", formato(1, 1, 22050, 8)}, {"fact", {9}}, {"data", {7, 7, 7}}}),
       8, 1, 3},
  };
  for (const auto& c : casos) {
    WavLido w;
    ASSERT_TRUE(leWav(c.arquivo.data(), c.arquivo.size(), &w)) << c.caso;
    EXPECT_EQ(w.bits, c.bits) << c.caso;
    EXPECT_EQ(w.canais, c.canais) << c.caso;
    EXPECT_EQ(w.quadros, c.quadros) << c.caso;
    // The data chunk is last in these files, so its first byte is found from the end: 8 back for
    // the full data, 4 back for the three bytes plus pad.
    EXPECT_EQ(w.dados[0], c.arquivo[c.arquivo.size() - (c.quadros == 3 ? 4 : 8)]) << c.caso;
  }
  for (const char* nome : {"clique.wav", "erro.wav", "entregacarta.wav"}) {
    const Bytes d = le(nome);
    WavLido w;
    ASSERT_TRUE(leWav(d.data(), d.size(), &w)) << nome;
    EXPECT_EQ(w.bits, 16) << nome;
  }
}

TEST(Wav, EstragadosNaoPassam) {
  const Bytes fmt = formato(1, 1, 22050, 16), dados = {1, 2, 3, 4};
  Bytes blocoErrado = fmt;
  // 16-bit mono has blocks of 2 bytes, so 4 contradicts the channels and bits.
  blocoErrado[12] = 4;
  // The good file is 48 bytes: 12 of RIFF header, 24 of "fmt " chunk, 8 of data header from byte
  // 36 and 4 of data. That places the RIFF size at byte 4 and the data size at bytes 40 to 43.
  const Bytes bom = wav({{"fmt ", fmt}, {"data", dados}});
  Bytes riffLongo = bom;
  riffLongo[4] += 1;
  Bytes dadosLongos = bom;
  dadosLongos[40] = 0xFF;  // the data chunk's size
  Bytes dadosEnormes = bom;
  dadosEnormes[40] = dadosEnormes[41] = dadosEnormes[42] = 0xFF;
  // Together the four bytes give 0x7FFFFFFF, the largest signed 32-bit value, so adding an offset
  // to it in 32 bits would overflow.
  dadosEnormes[43] = 0x7F;
  Bytes rifx = bom;
  rifx[3] = 'X';
  // The data are shaped so that a case fails for its own reason: three channels get 6 bytes, one
  // whole frame, and the half frame of 3 bytes is padded so that the chunk layout stays right. The
  // 14-byte format stops just before the bits field.
  const struct {
    const char* caso;
    Bytes arquivo;
  } casos[] = {
      {"RIFX", rifx},
      {"RIFF maior que o arquivo", riffLongo},
      {"dados passam do fim", dadosLongos},
      {"dados enormes", dadosEnormes},
      {"cortado", Bytes(bom.begin(), bom.end() - 1)},
      {"so o cabecalho", Bytes(bom.begin(), bom.begin() + 12)},
      {"extensivel", wav({{"fmt ", formato(0xFFFE, 1, 22050, 16)}, {"data", dados}})},
      {"sem canais", wav({{"fmt ", formato(1, 0, 22050, 16)}, {"data", dados}})},
      {"tres canais", wav({{"fmt ", formato(1, 3, 22050, 16)}, {"data", Bytes(6)}})},
      {"12 bits", wav({{"fmt ", formato(1, 1, 22050, 12)}, {"data", dados}})},
      {"frequencia 0", wav({{"fmt ", formato(1, 1, 0, 16)}, {"data", dados}})},
      {"bloco que nao bate", wav({{"fmt ", blocoErrado}, {"data", dados}})},
      {"formato curto", wav({{"fmt ", Bytes(fmt.begin(), fmt.begin() + 14)}, {"data", dados}})},
      {"dois formatos", wav({{"fmt ", fmt}, {"fmt ", fmt}, {"data", dados}})},
      {"dados antes do formato", wav({{"data", dados}, {"fmt ", fmt}})},
      {"sem dados", wav({{"fmt ", fmt}})},
      {"dados vazios", wav({{"fmt ", fmt}, {"data", {}}})},
      {"meio quadro", wav({{"fmt ", fmt}, {"data", {1, 2, 3}}})},
  };
  for (const auto& c : casos) {
    WavLido w;
    EXPECT_FALSE(leWav(c.arquivo.data(), c.arquivo.size(), &w)) << c.caso;
    // A failed read must leave the data pointer null, not aimed at part of the input.
    EXPECT_EQ(w.dados, nullptr) << c.caso;
  }
}

}  // namespace
