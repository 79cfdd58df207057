#!/usr/bin/env bash
# Twenty friendly matches started and left with MENU in one run, the game's resident memory read
# after each: every match start loads the opponent's voices (vozes.dat, about 5 MB) again and
# must give the earlier copy back, so the memory may settle during the first matches but must not
# grow with each one. (Measured: about 9 MB more after the second match than after the first,
# then flat.)
source "$(dirname "$0")/lib.sh" "$@"
CONF='62 20\n63 0\n64 1\nNao modifique este arquivo'
PARTIDAS=20
AQUECIMENTO=3          # matches after which the memory has settled
LIMITE_MEDIO_KB=100    # average growth per match after the settling
LIMITE_TOTAL_KB=2048   # growth from the settling to the last match
COR_PLACAR="61,148,71" # the score band of the match table, at (400,40)

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$JOGO_PID/status"; }

inicia_xvfb
prepara_pasta "$CONF"
inicia_ate_o_menu

amostras=()
for n in $(seq "$PARTIDAS"); do
  ate_a_partida
  for _ in $(seq 20); do
    foto partida
    [[ "$(pixel partida 400 40)" == "$COR_PLACAR" ]] && break
    sleep 0.25
  done
  [[ "$(pixel partida 400 40)" == "$COR_PLACAR" ]] || falha "a partida $n nao comecou"
  sleep 1             # some passes of the deal
  # MENU answers on its plate, 20 < x <= 152, 538 < y < 560; above y 551 so that the press,
  # still held when the menu comes back, stays off the web link's strip.
  clica 100 548 0.1
  move 600 100
  sleep 0.8
  foto menu
  [[ "$(pixel menu 400 40)" != "$COR_PLACAR" ]] || falha "MENU nao voltou ao menu depois da partida $n"
  kill -0 "$JOGO_PID" 2>/dev/null || falha "o jogo terminou na partida $n"
  amostras+=("$(rss_kb)")
  echo "partida $n: VmRSS ${amostras[-1]} kB"
done

[[ -z "$(enderecos)" ]] || falha "o link do site foi aberto: $(enderecos)"
primeira=${amostras[0]}
base=${amostras[$((AQUECIMENTO - 1))]}
ultima=${amostras[-1]}
total=$((ultima - base))
medio=$((total / (PARTIDAS - AQUECIMENTO)))
echo "VmRSS: ${primeira} kB depois da 1a partida, ${base} kB depois da ${AQUECIMENTO}a, ${ultima} kB depois da ${PARTIDAS}a"
echo "crescimento: $((base - primeira)) kB ate a ${AQUECIMENTO}a, depois ${total} kB, ${medio} kB por partida"
(( medio <= LIMITE_MEDIO_KB )) || falha "a memoria cresce ${medio} kB por partida"
(( total <= LIMITE_TOTAL_KB )) || falha "a memoria cresceu ${total} kB da ${AQUECIMENTO}a a ${PARTIDAS}a partida"

tecla Escape
espera_fim 10
[[ "$CODIGO" == 0 ]] || falha "ESC terminou com $CODIGO"
echo ok
