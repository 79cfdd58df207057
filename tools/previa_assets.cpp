// Preview of the generated runtime files, drawn with the real library from
// the files themselves: contact sheets of every picture and glyph, and mock
// screens that place the pictures where the game's screens draw them.
//
//   previa_assets GAME_DIR OUT_DIR      (writes OUT_DIR/*.bmp)

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The values are positions in imagens.dat, used unchecked by img(), so their order must be the
// order of the objects in that file: a name put in the middle shifts the ones after it.
// TOTAL_IMAGENS comes out as 17, one past IMG_CAMPEAO at 16.
enum {
  IMG_BOTAO,
  IMG_BOTAO_MENU,
  IMG_FUNDO,
  IMG_BORDA_TOPO,
  IMG_CANTO_DIREITO,
  IMG_CANTO_ESQUERDO,
  IMG_BARRA,
  IMG_PAINEL_MENSAGEM,
  IMG_SETA,
  IMG_FECHAR,
  IMG_TITULO,
  IMG_MALANDRO,
  IMG_MASTER,
  IMG_VANTRILINHA,
  IMG_REGRAS,
  IMG_CURSOR,
  IMG_CAMPEAO,
  TOTAL_IMAGENS
};
const char* const NOMES[TOTAL_IMAGENS] = {
    "IMG_BOTAO",  "IMG_BOTAO_MENU",      "IMG_FUNDO",  "IMG_BORDA_TOPO", "IMG_CANTO_DIREITO", "IMG_CANTO_ESQUERDO",
    "IMG_BARRA",  "IMG_PAINEL_MENSAGEM", "IMG_SETA",   "IMG_FECHAR",     "IMG_TITULO",        "IMG_MALANDRO",
    "IMG_MASTER", "IMG_VANTRILINHA",     "IMG_REGRAS", "IMG_CURSOR",     "IMG_CAMPEAO"};

// Filled by main, which stops if one of these files or fonts fails to load; that is why the
// drawing functions use the pointers with no null check.
DATAFILE *cartas, *imagens, *videos;
FONT *calibri, *arial;
// The output directory, to which gravar adds "/", the name and ".bmp". main changes to GAME_DIR
// before the first picture is saved, so a relative path here is resolved from there.
std::string saida;

// Hands out the datafile's own bitmap, not a copy: callers must neither destroy it nor draw on it,
// or the sheets made later would show the change.
BITMAP* img(int k) { return static_cast<BITMAP*>(imagens[k].dat); }
BITMAP* carta(int k) { return static_cast<BITMAP*>(cartas[k].dat); }
BITMAP* quadro(int k) { return static_cast<BITMAP*>(videos[k].dat); }

// The colours are functions because makecol packs them for the colour depth in force at the call:
// a global constant would be worked out before main sets 32 bits.
int branco() { return makecol(255, 255, 255); }
int preto() { return makecol(0, 0, 0); }
int vermelho() { return makecol(255, 0, 0); }
int mesa() { return makecol(51, 128, 51); }

// Saves one finished picture. save_bitmap picks the format from the extension and creates no
// directory, so the output directory must exist already. One failed write ends the whole run with
// status 1, and the pictures after it are not made.
void gravar(BITMAP* b, const char* nome) {
  std::string caminho = saida + "/" + nome + ".bmp";
  PALETTE pal;
  get_palette(pal);
  if (save_bitmap(caminho.c_str(), b, pal) != 0) {
    std::fprintf(stderr, "cannot write %s\n", caminho.c_str());
    std::exit(1);
  }
}

// Covers the whole 800x600 picture, so callers need not clear theirs first. The score strip goes
// over the felt's lines and hides those at y = 1, 11, 21, 31 and 41 left of x = 550; the black
// lines then part the strip and the right-hand column from the table.
void mesaDaPartida(BITMAP* b) {
  rectfill(b, 0, 0, 800, 600, mesa());
  for (int y = 1; y < 600; y += 10) line(b, 0, y, 800, y, makecol(56, 133, 56));
  rectfill(b, 0, 0, 550, 50, makecol(61, 148, 71));
  line(b, 0, 50, 550, 50, preto());
  line(b, 550, 0, 550, 600, preto());
}

// What the loop's tail adds to every picture.
void rodape(BITMAP* b, bool menu, int mx, int my) {
  // The address turns red only on menu screens with the pointer below y = 550.
  textprintf_ex(b, calibri, 570, 575, menu && my > 550 ? vermelho() : branco(), -1, "example.org");
  textprintf_ex(b, calibri, 745, 3, branco(), -1, "sair");
  draw_sprite(b, img(IMG_FECHAR), 775, 2);
  // The pointer goes last to lie over everything, so each screen calls rodape just before gravar.
  draw_sprite(b, img(IMG_CURSOR), mx, my);
}

// Labels sit 8 pixels below the top of their button (448 gives 456), so both sets of numbers must
// move together. The black label shows the hovered look.
void botoesDaPartida(BITMAP* b) {
  for (int y : {448, 478, 508, 538}) draw_sprite(b, img(IMG_BOTAO), 20, y);
  textprintf_ex(b, font, 40, 456, branco(), -1, "PEDIR TRUCO");
  textprintf_ex(b, font, 65, 486, preto(), -1, "CORRER");
  textprintf_ex(b, font, 65, 516, branco(), -1, "REGRAS");
  textprintf_ex(b, font, 70, 546, branco(), -1, "MENU");
}

// Each line is printed in two passes from the same origin: first the numbers, behind blanks that
// keep room for the name, then the name over those blanks. The transparent background (-1) lets
// the second pass leave the first intact; a name wider than the blanks would run into the colon.
void placares(BITMAP* b, const char* nome) {
  textprintf_ex(b, calibri, 5, 5, branco(), -1, "            : %d pontos, %d jogos, %d quedas", 10, 1, 0);
  textprintf_ex(b, calibri, 5, 25, branco(), -1, "            : %d pontos, %d jogos, %d quedas", 8, 1, 1);
  textprintf_ex(b, calibri, 5, 5, branco(), -1, "Jogador");
  textprintf_ex(b, calibri, 5, 25, branco(), -1, "%s", nome);
}

// Cards fill rows of 11 in cells of 96x145, and 4 rows leave room for 44. The last one, 40, falls
// in column 7 of row 3, at x = 6 + 7 * 96 = 678 and y = 6 + 3 * 145 = 441.
void folhaDeCartas() {
  BITMAP* b = create_bitmap(11 * 96 + 6, 4 * 145 + 6);
  clear_to_color(b, mesa());
  for (int k = 0; k < 41; ++k) draw_sprite(b, carta(k), 6 + (k % 11) * 96, 6 + (k / 11) * 145);
  gravar(b, "cartas");
  BITMAP* g = create_bitmap(b->w * 2, b->h * 2);
  stretch_blit(b, g, 0, 0, b->w, b->h, 0, 0, g->w, g->h);
  gravar(g, "cartas_2x");
  destroy_bitmap(g);
  destroy_bitmap(b);
}

void folhaDeImagens() {
  BITMAP* b = create_bitmap(1200, 760);
  clear_to_color(b, makecol(40, 40, 48));
  // A chequerboard, each other row shifted by 16 pixels, shows through the transparent pixels of
  // the sprites and so makes their outlines visible.
  for (int y = 0; y < b->h; y += 16)
    for (int x = (y / 16) % 2 * 16; x < b->w; x += 32) rectfill(b, x, y, x + 15, y + 15, makecol(52, 52, 60));
  struct Lugar {
    int k, x, y;
  };
  // IMG_TITULO and IMG_REGRAS are left out on purpose of space: the first is drawn reduced further
  // down, the second saved as a picture of its own. Each y must leave 10 pixels above for the
  // index printed there.
  const Lugar lugares[] = {
      {IMG_BOTAO, 10, 20},           {IMG_BOTAO_MENU, 160, 20},    {IMG_BORDA_TOPO, 310, 20},
      {IMG_CANTO_ESQUERDO, 390, 20}, {IMG_CANTO_DIREITO, 420, 20}, {IMG_BARRA, 450, 20},
      {IMG_SETA, 530, 20},           {IMG_FECHAR, 580, 20},        {IMG_CURSOR, 620, 20},
      {IMG_PAINEL_MENSAGEM, 10, 80}, {IMG_MALANDRO, 340, 80},      {IMG_MASTER, 440, 80},
      {IMG_VANTRILINHA, 540, 80},    {IMG_CAMPEAO, 650, 20},       {IMG_FUNDO, 840, 20},
  };
  for (const Lugar& l : lugares) {
    BITMAP* s = img(l.k);
    // The background is shrunk to 340x255 to fit right of x = 840; the others keep their real
    // size.
    if (l.k == IMG_FUNDO) {
      stretch_blit(s, b, 0, 0, s->w, s->h, l.x, l.y, 340, 255);
    } else {
      draw_sprite(b, s, l.x, l.y);
    }
    textprintf_ex(b, font, l.x, l.y - 10, branco(), -1, "%d", l.k);
  }
  // the message panel with the longest texts written on it
  draw_sprite(b, img(IMG_PAINEL_MENSAGEM), 10, 220);
  // The texts start 60 pixels right of the panel's corner and 20 and 45 below it, the same offsets
  // as in telaPartida, where the panel is at (290, 270).
  textprintf_ex(b, calibri, 70, 240, branco(), -1, "Aperte ENTER para reiniciar");
  textprintf_ex(b, calibri, 70, 265, branco(), -1, "ou clique com o BOTAO DIREITO ");
  // plates with their labels, idle and hovered
  const char* rotulos[] = {"CREDITOS", "CONFIGURACOES", "AMISTOSO"};
  // Three rows 30 pixels apart, at y = 360, 390 and 420; the middle one has the black labels of a
  // hovered button.
  for (int i = 0; i < 3; ++i) {
    draw_sprite(b, img(IMG_BOTAO_MENU), 10, 360 + 30 * i);
    textprintf_ex(b, font, 10 + 35, 368 + 30 * i, i == 1 ? preto() : branco(), -1, "%s", rotulos[i]);
    draw_sprite(b, img(IMG_BOTAO), 160, 360 + 30 * i);
    textprintf_ex(b, font, 205, 368 + 30 * i, i == 1 ? preto() : branco(), -1, "%s", i ? "REGRAS" : "PEDIR TRUCO");
  }
  // the bar as the settings screen uses it
  stretch_sprite(b, img(IMG_BARRA), 10, 460, 324, 22);
  textprintf_ex(b, font, 50, 468, vermelho(), -1, "Tempo de atraso: %d", 25);
  textprintf_ex(b, font, 230, 468, branco(), -1, "MAIS");
  textprintf_ex(b, font, 280, 468, preto(), -1, "MENOS");
  // rotated arrows
  rotate_sprite(b, img(IMG_SETA), 360, 460, itofix(64));
  // Allegro's angles run clockwise with 256 to the full turn: 64 is a quarter, 128 a half and 192
  // three quarters.
  rotate_sprite(b, img(IMG_SETA), 400, 460, itofix(192));
  rotate_sprite(b, img(IMG_SETA), 440, 460, itofix(128));
  // the title overlay over a grey card
  BITMAP* t = create_bitmap(800, 600);
  // The title is first put on an opaque card of full screen size, because stretch_blit copies
  // transparent pixels as they are; the result is then halved into the sheet.
  clear_to_color(t, makecol(90, 90, 100));
  draw_sprite(t, img(IMG_TITULO), 0, 0);
  stretch_blit(t, b, 0, 0, 800, 600, 420, 300, 400, 300);
  destroy_bitmap(t);
  gravar(b, "imagens");
  destroy_bitmap(b);
  gravar(img(IMG_REGRAS), "regras");
}

// 22 frames at a quarter of the screen's size, in a grid of 4 by 6 with two cells left over. Frame
// 21 lands in column 1 of row 5, at (210, 805).
void folhaDeQuadros() {
  BITMAP* b = create_bitmap(4 * 205 + 5, 6 * 160 + 5);
  clear_to_color(b, makecol(30, 30, 30));
  for (int k = 0; k < 22; ++k) {
    int x = 5 + (k % 4) * 205, y = 5 + (k / 4) * 160;
    stretch_blit(quadro(k), b, 0, 0, 800, 600, x, y, 200, 150);
    // A solid black background keeps the number readable over whatever the frame shows.
    textprintf_ex(b, font, x + 3, y + 3, branco(), preto(), "%d", k);
  }
  gravar(b, "abertura");
  gravar(quadro(0), "abertura_00");
  gravar(quadro(10), "abertura_10");
  gravar(quadro(20), "abertura_20");
  destroy_bitmap(b);
}

// Prints the characters 32 to 126 in three lines for each font: 32 to 63, 64 to 95 and 96 to 126.
// A line holds at most 32 characters and the closing zero, within the 40 of linha.
void folhaDeFontes() {
  BITMAP* b = create_bitmap(800, 300);
  clear_to_color(b, mesa());
  int y = 5;
  for (FONT* f : {calibri, arial}) {
    char linha[40];
    for (int c0 = 32; c0 < 127; c0 += 32) {
      int n = 0;
      for (int c = c0; c < c0 + 32 && c < 127; ++c) linha[n++] = static_cast<char>(c);
      linha[n] = 0;
      // textout_ex prints the string as it is; a printf-style call would take the '%' in the first
      // line for a format.
      textout_ex(b, f, linha, 5, y, branco(), -1);
      // Advancing by the font's own height keeps the lines apart and leaves y below the last one,
      // where the sample sentences start.
      y += text_height(f) + 2;
    }
  }
  textprintf_ex(b, calibri, 5, y + 5, branco(), -1, "Voce ganha 4 pontos  -  O computador correu.  -  Pensando...");
  textprintf_ex(b, arial, 5, y + 25, makecol(0, 1, 244), -1, "Problemas no video de abertura");
  gravar(b, "fontes");
  destroy_bitmap(b);
}

// Draws the menu, with or without the opponent panel, back to front: backdrop, buttons, panel,
// labels, title, pointer.
void telaMenu(bool painelAberto) {
  BITMAP* b = create_bitmap(800, 600);
  stretch_sprite(b, quadro(21), 0, 0, 800, 600);
  const int ys[] = {360, 400, 440, 480, 520};
  for (int y : ys) draw_sprite(b, img(IMG_BOTAO_MENU), 200, y);
  if (painelAberto) {
    // L is the panel's width and h sets its height; the pieces must meet. The bar spans x = 260 to
    // 761 from y = 480; the body spans 380 to 761 and y = 150 to 480; the top edge, 349 wide,
    // fills 396 to 745 at y = 128, between two corners given 16 pixels each.
    const int L = 501, h = 352;
    stretch_sprite(b, img(IMG_BARRA), 260, 480, L, 22);
    stretch_sprite(b, img(IMG_FUNDO), 380, 502 - h, L - 120, h - 22);
    stretch_sprite(b, img(IMG_BORDA_TOPO), 396, 480 - h, L - 152, 22);
    draw_sprite(b, img(IMG_CANTO_ESQUERDO), 380, 480 - h);
    draw_sprite(b, img(IMG_CANTO_DIREITO), L + 244, 480 - h);
    // 256 is a full turn, so this arrow stays as drawn, and the half turn of the next one points
    // it the opposite way.
    rotate_sprite(b, img(IMG_SETA), 490, 410, itofix(256));
    rotate_sprite(b, img(IMG_SETA), 600, 410, itofix(128));
    textprintf_ex(b, calibri, 400, 160, branco(), -1, "Escolha um adversario");
    textprintf_ex(b, calibri, 540, 420, branco(), -1, "INICIAR");
    draw_sprite(b, img(IMG_MALANDRO), 420, 250);
    textprintf_ex(b, font, 520, 250, branco(), -1, "Nome: Malandro");
    textprintf_ex(b, font, 520, 270, preto(), -1, "Caracteristicas:");
    textprintf_ex(b, font, 520, 285, branco(), -1, "Blefe: 80/100");
    textprintf_ex(b, font, 520, 300, branco(), -1, "Ousadia: 90/100");
    textprintf_ex(b, font, 520, 315, branco(), -1, "Cautela: 10/100");
    textprintf_ex(b, font, 520, 345, vermelho(), -1, "Nao jogo com pato");
  }
  // The labels come after the panel because its bar starts at x = 260 and would cover part of
  // AMISTOSO, which runs from 235 to 299 in the 8-pixel font.
  textprintf_ex(b, font, 235, 488, branco(), -1, "AMISTOSO");
  textprintf_ex(b, font, 250, 528, branco(), -1, "SAIR");
  textprintf_ex(b, font, 235, 368, branco(), -1, "CREDITOS");
  textprintf_ex(b, font, 240, 408, preto(), -1, "TORNEIO");
  textprintf_ex(b, font, 220, 448, branco(), -1, "CONFIGURACOES");
  draw_sprite(b, img(IMG_TITULO), 0, 0);
  rodape(b, true, 300, 410);
  gravar(b, painelAberto ? "tela_menu_painel" : "tela_menu");
  destroy_bitmap(b);
}

// Draws one table in two states: with the rules open, or with the message panel. In the pile, k /
// 4 moves the cards one pixel right and up after every four, so the last of the 34 lies at (18,
// 242).
void telaPartida(bool regras) {
  BITMAP* b = create_bitmap(800, 600);
  mesaDaPartida(b);
  placares(b, "Vantrilinha");
  textprintf_ex(b, font, 560, 170, branco(), -1, "Primeira foi sua");
  // pile, the computer's hand, the human's hand, the panel and the table
  for (int k = 0; k < 34; ++k) draw_sprite(b, carta(28), 10 + k / 4, 250 - k / 4);
  for (int i = 0; i < 3; ++i) draw_sprite(b, carta(28), 170 + 100 * i, 60);
  const int mao[] = {11, 36, 17};
  for (int i = 0; i < 3; ++i) draw_sprite(b, carta(mao[i]), 170 + 100 * i, 450);
  draw_sprite(b, carta(25), 560, 25);
  draw_sprite(b, carta(20), 670, 25);
  draw_sprite(b, carta(39), 270, 320);
  draw_sprite(b, carta(22), 370, 180);
  textprintf_ex(b, calibri, 565, 560, vermelho(), -1, "TRUCO foi aceito");
  botoesDaPartida(b);
  if (regras) {
    // Copies the top 500x550 of the rules over the cards already drawn; the close icon and the
    // arrows must follow, since they lie inside that area.
    blit(img(IMG_REGRAS), b, 0, 0, 160, 30, 500, 550);
    draw_sprite(b, img(IMG_FECHAR), 630, 35);
    rotate_sprite(b, img(IMG_SETA), 615, 60, itofix(64));
    rotate_sprite(b, img(IMG_SETA), 615, 530, itofix(192));
  } else {
    draw_sprite(b, img(IMG_PAINEL_MENSAGEM), 290, 270);
    textprintf_ex(b, calibri, 350, 290, branco(), -1, "Aperte ENTER para reiniciar");
    textprintf_ex(b, calibri, 350, 315, branco(), -1, "ou clique com o BOTAO DIREITO ");
    textprintf_ex(b, calibri, 565, 545, vermelho(), -1, "Voce correu.");
  }
  rodape(b, false, 330, 520);
  gravar(b, regras ? "tela_regras" : "tela_partida");
  // Done in one of the two calls only, as the result is the same for both. The new bitmap is not
  // cleared, so the copy has to fill it: the rules picture must be at least 500 wide and reach row
  // 1354 (805 + 549).
  if (!regras) {
    BITMAP* r = create_bitmap(500, 550);
    blit(img(IMG_REGRAS), r, 0, 805, 0, 0, 500, 550);
    gravar(r, "regras_fim");
    destroy_bitmap(r);
  }
  destroy_bitmap(b);
}

void telaConfiguracoes() {
  BITMAP* b = create_bitmap(800, 600);
  stretch_sprite(b, img(IMG_FUNDO), 0, 0, 800, 600);
  // Filled rectangles go from the largest to the smallest, each leaving a rim of the one before.
  // Corners are inclusive, so the last two, ending at y = 148 and starting at 152, leave three
  // rows between them as a divider.
  rectfill(b, 85, 95, 555, 405, makecol(90, 170, 90));
  rectfill(b, 90, 100, 550, 400, makecol(100, 200, 100));
  rectfill(b, 94, 102, 546, 148, makecol(100, 210, 100));
  rectfill(b, 94, 152, 546, 396, makecol(100, 210, 100));
  textprintf_ex(b, calibri, 110, 120, branco(), -1, "Configuracoes");
  // The bar's texts keep the offsets used in folhaDeImagens: 40, 220 and 270 pixels from its left
  // end and 8 from its top.
  stretch_sprite(b, img(IMG_BARRA), 200, 260, 324, 22);
  textprintf_ex(b, font, 240, 268, vermelho(), -1, "Tempo de atraso: %d", 25);
  textprintf_ex(b, font, 420, 268, branco(), -1, "MAIS");
  textprintf_ex(b, font, 470, 268, preto(), -1, "MENOS");
  textprintf_ex(b, font, 330, 318, branco(), -1, "CALCULAR VELOCIDADE IDEAL");
  // px and py are read in pairs: the first three are the option rows, the last two the OK and
  // CANCELAR buttons at (250, 360) and (400, 360).
  const int px[] = {100, 100, 100, 250, 400}, py[] = {200, 230, 260, 360, 360};
  for (int i = 0; i < 5; ++i) draw_sprite(b, img(IMG_BOTAO), px[i], py[i]);
  textprintf_ex(b, font, 130, 208, branco(), -1, "Tela cheia");
  textprintf_ex(b, font, 130, 238, branco(), -1, "Vozes");
  textprintf_ex(b, font, 130, 268, branco(), -1, "Velocidade");
  textprintf_ex(b, font, 310, 368, branco(), -1, "OK");
  textprintf_ex(b, font, 435, 368, preto(), -1, "CANCELAR");
  rodape(b, true, 450, 372);
  gravar(b, "tela_configuracoes");
  destroy_bitmap(b);
}

void telaTorneio() {
  BITMAP* b = create_bitmap(800, 600);
  stretch_sprite(b, img(IMG_FUNDO), 0, 0, 800, 600);
  rect(b, 90, 5, 710, 75, mesa());
  textprintf_ex(b, calibri, 100, 10, branco(), -1,
                " O vencedor da chave 1 disputa o torneio com o vencedor da chave 2");
  textprintf_ex(b, calibri, 100, 30, branco(), -1, " Quem perde esta eliminado automaticamente");
  textprintf_ex(b, calibri, 100, 50, branco(), -1, " Ganha a disputa quem fizer 2 quedas primeiro");
  // The fill comes before the outlines of its two slots, which it would otherwise erase.
  rectfill(b, 40, 90, 314, 234, mesa());
  rect(b, 50, 100, 144, 224, branco());
  rect(b, 200, 100, 294, 224, branco());
  textprintf_ex(b, calibri, 150, 240, branco(), -1, "Chave 1");
  rectfill(b, 490, 90, 754, 234, mesa());
  rect(b, 500, 100, 594, 224, branco());
  rect(b, 650, 100, 744, 224, branco());
  textprintf_ex(b, calibri, 600, 240, branco(), -1, "Chave 2");
  // Portraits go 2 pixels inside the outline of their slot, as 202 against 200. The left slot of
  // Chave 1 gets none.
  draw_sprite(b, img(IMG_MASTER), 202, 102);
  draw_sprite(b, img(IMG_VANTRILINHA), 502, 102);
  draw_sprite(b, img(IMG_MALANDRO), 652, 102);
  draw_sprite(b, img(IMG_BOTAO), 300, 500);
  draw_sprite(b, img(IMG_BOTAO), 470, 500);
  textprintf_ex(b, calibri, 350, 450, branco(), -1, "Seu primeiro adversario:");
  textprintf_ex(b, calibri, 350, 470, vermelho(), -1, "Master");
  textprintf_ex(b, font, 340, 508, branco(), -1, "Jogar");
  textprintf_ex(b, font, 510, 508, branco(), -1, "Voltar");
  rodape(b, true, 380, 512);
  gravar(b, "tela_torneio");
  destroy_bitmap(b);
}

void telaCreditos() {
  BITMAP* b = create_bitmap(800, 600);
  rectfill(b, 0, 0, 800, 600, mesa());
  textprintf_ex(b, arial, 200, 80, branco(), -1, "Programacao e Arte");
  textprintf_ex(b, calibri, 220, 130, branco(), -1, "Fulano de Tal");
  textprintf_ex(b, arial, 320, 200, branco(), -1, "Vozes");
  textprintf_ex(b, calibri, 320, 260, branco(), -1, "Beltrano");
  textprintf_ex(b, arial, 250, 380, branco(), -1, "Agradecimentos");
  draw_sprite(b, img(IMG_BOTAO), 300, 530);
  textprintf_ex(b, font, 340, 538, branco(), -1, "voltar");
  rodape(b, true, 20, 20);
  gravar(b, "tela_creditos");
  destroy_bitmap(b);
}

// The tournament hint after the computer's first queda, the panel's longest line, over a
// table whose right-hand column still shows the first trick's cards.
void telaDica() {
  BITMAP* b = create_bitmap(800, 600);
  mesaDaPartida(b);
  placares(b, "Master");
  draw_sprite(b, carta(25), 560, 25);
  draw_sprite(b, carta(20), 670, 25);
  botoesDaPartida(b);
  draw_sprite(b, img(IMG_PAINEL_MENSAGEM), 290, 270);
  // This line starts only 10 pixels inside the panel, not 60 like the shorter messages, to leave
  // it more width.
  textprintf_ex(b, calibri, 300, 300, branco(), -1, "Se o computador ganhar mais uma perde o torneio");
  rodape(b, false, 700, 500);
  gravar(b, "tela_dica");
  destroy_bitmap(b);
}

void telaCampeao() {
  BITMAP* b = create_bitmap(800, 600);
  mesaDaPartida(b);
  placares(b, "Malandro");
  draw_sprite(b, img(IMG_PAINEL_MENSAGEM), 290, 270);
  textprintf_ex(b, calibri, 340, 300, branco(), -1, "PARABENS VOCE E O CAMPEAO!");
  textprintf_ex(b, calibri, 350, 320, makecol(0, 0, 0), -1, "Aperte ESPACO para terminar");
  // Drawn after the panel, so the champion's picture would win where the two overlap.
  draw_sprite(b, img(IMG_CAMPEAO), 100, 150);
  rodape(b, false, 600, 400);
  gravar(b, "tela_campeao");
  destroy_bitmap(b);
}

}  // namespace

// Returns 2 for wrong arguments or a failed setup and 1 when a game file does not load; gravar
// also ends the run with 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GAME_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  saida = argv[2];
  // SYSTEM_NONE starts the library without a window or a display, which is enough for memory
  // bitmaps and files.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  // Must come before the loading and the first create_bitmap: datafile pictures are converted to
  // the current depth as they load, and new bitmaps take it too.
  set_color_depth(32);
  // The files below are opened by bare name, so the game's directory has to be the current one.
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  PALETTE pal;
  calibri = load_font("calibri.pcx", pal, nullptr);
  arial = load_font("arial.pcx", pal, nullptr);
  cartas = load_datafile("cartas.dat");
  imagens = load_datafile("imagens.dat");
  videos = load_datafile("videos.dat");
  if (!calibri || !arial || !cartas || !imagens || !videos) {
    std::fprintf(stderr, "cannot load the game's files from %s\n", argv[1]);
    return 1;
  }
  // Each function makes, saves and frees its own bitmap and only reads the loaded files, so the
  // calls can be reordered or left out freely.
  folhaDeCartas();
  folhaDeImagens();
  folhaDeQuadros();
  folhaDeFontes();
  telaMenu(false);
  telaMenu(true);
  telaPartida(false);
  telaPartida(true);
  telaConfiguracoes();
  telaTorneio();
  telaCreditos();
  telaDica();
  telaCampeao();
  return 0;
}
// Allegro's macro that some platforms need to turn main into their own entry point; it has to
// follow main.
END_OF_MAIN()
