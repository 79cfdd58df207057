#!/usr/bin/env bash
# Bad settings files: the game never crashes on them and never leaves the file worse than it
# found it. A file that does not begin with the delay key is measured again and gets a good
# text at its start (whatever stays behind the trailer is never read); a delay out of range is
# held to 0..1000 milliseconds; a file the game may not write stops it with its message.
# (The empty file at the first start is the calibration test's.)
source "$(dirname "$0")/lib.sh" "$@"
BOM='62 20\n63 0\n64 1\nNao modifique este arquivo'
CINZA="213,213,213"  # the calibration screen
inicia_xvfb

# The settings as a calibration writes them, at the start of the file.
TEXTO_CALIBRADO=$'^62 [0-9]+\n63 0\n64 1\nNao modifique este arquivo'

# Prepares a game folder whose conf.tvm is written by the command given.
prepara_com() {  # command...
  refaz_pasta --sem-conf
  "$@" > "$PASTA/jogo/conf.tvm"
}
sem_numero() { printf '%9s\n%10s\n%11s\n' '' '' ''; }  # the form the settings screen blanks to
lixo() { LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }'; }
numeros_50mb() { head -c 50000000 < <(yes 12345); }
um_numero_50mb() { head -c 50000000 /dev/zero | tr '\0' 9; }

# A file the game cannot read settings from: it measures for just over five seconds on its grey
# screen and then writes the calibration text at the start of the file; the next start reads
# that without measuring. Prints how long the first start took to write.
caso_calibra() {  # name command...
  local nome=$1 inicio fim segundos
  shift
  prepara_com "$@"
  inicio=$(date +%s.%N)
  inicia_jogo
  janela > /dev/null
  sleep 2
  foto "${nome}_medindo"
  confere_pixel "${nome}_medindo" 700 50 "$CINZA"
  for _ in $(seq 300); do
    [[ "$(head -c 80 "$PASTA/jogo/conf.tvm" | tr -d '\0')" =~ $TEXTO_CALIBRADO ]] && break
    kill -0 "$JOGO_PID" 2> /dev/null || falha "$nome: o jogo terminou durante a medicao"
    sleep 0.1
  done
  [[ "$(head -c 80 "$PASTA/jogo/conf.tvm" | tr -d '\0')" =~ $TEXTO_CALIBRADO ]] ||
    falha "$nome: conf.tvm nao recebeu a medicao: $(head -c 80 "$PASTA/jogo/conf.tvm" | od -c | head -3)"
  fim=$(date +%s.%N)
  segundos=$(awk -v a="$inicio" -v b="$fim" 'BEGIN { printf "%.1f", b - a }')
  acima "$segundos" 5 || falha "$nome: a medicao durou so $segundos s"
  echo "$nome: medido e escrito em $segundos s"
  tecla Escape
  espera_fim 10
  [[ "$CODIGO" == 0 ]] || falha "$nome: ESC terminou com $CODIGO"

  local depois
  depois=$(md5sum < "$PASTA/jogo/conf.tvm")
  inicia_jogo
  janela > /dev/null
  sleep 1.5
  foto "${nome}_segunda"
  [[ "$(pixel "${nome}_segunda" 700 50)" != "$CINZA" ]] || falha "$nome: mediu de novo na segunda vez"
  tecla Escape
  espera_fim 10
  [[ "$CODIGO" == 0 ]] || falha "$nome: ESC da segunda vez terminou com $CODIGO"
  [[ "$(md5sum < "$PASTA/jogo/conf.tvm")" == "$depois" ]] || falha "$nome: a leitura mudou conf.tvm"
}

caso_calibra branco sem_numero
caso_calibra lixo lixo
caso_calibra numeros_50mb numeros_50mb
caso_calibra um_numero_50mb um_numero_50mb

# A delay out of range is read, not measured, and held to 0..1000 ms; the file is not written.
# Held at 0 the opening's 1050 passes are over within seconds (25 s at the usual 20 ms), and
# the menu with its footer is up; held at 1000 a pass takes a second, the opening still shows, and ESC, held for
# longer than a pass, ends the game within a few seconds (unheld, 99999 ms would keep it from
# ever seeing the key within the test's wait). A number beyond the int range is held at 1000 too.
menu_na_tela() { tem_cor "$1" 10 578 290 8 "$COR_BRANCA"; }
for caso in '-5 menu' '99999 abertura' '99999999999999999999 abertura'; do
  read -r atraso tela <<< "$caso"
  conf="62 $atraso\n63 0\n64 1\nNao modifique este arquivo"
  refaz_pasta "$conf"
  inicia_jogo
  janela > /dev/null
  sleep 1.5
  nome="atraso_${atraso:0:8}"
  foto "$nome"
  [[ "$(pixel "$nome" 700 50)" != "$CINZA" ]] || falha "atraso $atraso: mediu em vez de ler"
  case $tela in
    menu)
      for _ in $(seq 12); do
        menu_na_tela "$nome" && break
        sleep 0.5
        foto "$nome"
      done
      menu_na_tela "$nome" || falha "atraso $atraso: a abertura nao passou depressa"
      ;;
    abertura) menu_na_tela "$nome" && falha "atraso $atraso: a abertura passou depressa demais" ;;
  esac
  xdotool keydown Escape
  sleep 1.5
  xdotool keyup Escape
  espera_fim 5
  [[ "$CODIGO" == 0 ]] || falha "atraso $atraso: ESC terminou com $CODIGO"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$conf")" ]] || falha "atraso $atraso: conf.tvm mudou"
done

# A file the game may not write: as a user who only reads it, "Erro ao abrir conf.tvm" and
# code 1, the file untouched. Root writes any file, so root runs the game as nobody.
refaz_pasta "$BOM"
chmod 444 "$PASTA/jogo/conf.tvm"
como=()
if [[ $(id -u) == 0 ]]; then
  if id nobody > /dev/null 2>&1 && command -v setpriv > /dev/null; then
    chmod 755 "$PASTA"
    install -m 666 /dev/null "$PASTA/bin/mensagens.txt"
    como=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  else
    como=(nenhum)
    echo "NOTA: sem o usuario nobody ou sem setpriv, o caso somente leitura fica de fora"
  fi
fi
if [[ "${como[*]}" != nenhum ]]; then
  inicia_jogo "${como[@]}"
  espera_fim 20
  [[ "$CODIGO" == 1 ]] || falha "somente leitura: terminou com $CODIGO ($(cat "$PASTA/saida.txt"))"
  mensagens | grep -q "Erro ao abrir conf.tvm" || falha "somente leitura: mensagem '$(mensagens)'"
  grep -q "Erro ao abrir conf.tvm" "$PASTA/saida.txt" || falha "somente leitura: stderr $(cat "$PASTA/saida.txt")"
  [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$BOM")" ]] || falha "somente leitura: conf.tvm mudou"
fi
echo ok
