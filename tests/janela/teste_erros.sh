#!/usr/bin/env bash
# Bad input never crashes: a missing settings file and each missing or truncated asset give a
# message that names the file and exit code 1; the settings file is left as it was.
source "$(dirname "$0")/lib.sh" "$@"
inicia_xvfb

prepara_pasta --sem-conf
inicia_jogo
espera_fim 20; codigo=$CODIGO
[[ "$codigo" == 1 ]] || falha "sem conf.tvm terminou com $codigo"
mensagens | grep -q "Erro ao abrir conf.tvm" || falha "mensagem: $(mensagens)"
grep -q "Erro ao abrir conf.tvm" "$PASTA/saida.txt" || falha "stderr: $(cat "$PASTA/saida.txt")"
[[ ! -e "$PASTA/jogo/conf.tvm" ]] || falha "o jogo criou conf.tvm"

CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
for arquivo in calibri.pcx arial.pcx clique.wav erro.wav entregacarta.wav videos.dat cartas.dat imagens.dat; do
  for estrago in falta corta; do
    rm -rf "$PASTA/jogo" "$PASTA/bin"
    prepara_pasta "$CONF"
    if [[ $estrago == falta ]]; then
      rm "$PASTA/jogo/$arquivo"
    else
      truncate -s 100 "$PASTA/jogo/$arquivo"
    fi
    inicia_jogo
    espera_fim 20; codigo=$CODIGO
    [[ "$codigo" == 1 ]] || falha "$arquivo ($estrago) terminou com $codigo"
    mensagens | grep -q "$arquivo" || falha "$arquivo ($estrago): mensagem '$(mensagens)'"
    [[ "$(cat "$PASTA/jogo/conf.tvm")" == "$(printf '%b' "$CONF")" ]] || falha "conf.tvm mudou ($arquivo)"
  done
done
echo ok
