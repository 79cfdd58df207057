#!/usr/bin/env python3
"""Prints the benchmark figures side by side: the time of each pass, its ratio to the bare copy of
the whole back buffer, and whether it meets its target (a pass at most 4 times the copy and under
1 ms; one decision of the computer under 2 microseconds).

Usage: relatorio.py [--repeticoes N] [--melhor] [--filtro REGEX] <benchmarks binary> [more binaries...]
                    [-- extra benchmark flags...]

With one binary, each benchmark's median over N repetitions (5 unless told). With several (builds
of different revisions), the binaries run one after the other N times over, so that a change in
the machine's load reaches all of them alike, and each column holds one binary's figures: its
times and its ratios to its own copy. --melhor takes the best of the repetitions instead of the
median (the least disturbed run, for a loaded machine). The target is judged on the last column."""
import argparse
import json
import statistics
import subprocess

opcoes = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
opcoes.add_argument("--repeticoes", type=int, default=5)
opcoes.add_argument("--melhor", action="store_true", help="best of the repetitions, not the median")
opcoes.add_argument("--filtro", help="regular expression of the benchmarks to run")
opcoes.add_argument("binarios", nargs="+")
opcoes.add_argument("extras", nargs=argparse.REMAINDER)
args, extras = opcoes.parse_known_args()
extras = [e for e in args.extras + extras if e != "--"]


def roda(binario, repeticoes):
    """Times in ns of each benchmark of one run of the binary: a list per benchmark."""
    comando = [binario, "--benchmark_format=json", f"--benchmark_repetitions={repeticoes}"]
    if args.filtro:
        comando.append(f"--benchmark_filter={args.filtro}")
    saida = subprocess.run(comando + extras, check=True, capture_output=True, text=True).stdout
    tempos = {}
    for b in json.loads(saida)["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        escala = {"ns": 1.0, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        tempos.setdefault(b["run_name"], []).append(b["real_time"] * escala)
    return tempos


# One run of a binary with all its repetitions, or the binaries in turn one repetition at a time.
medidas = [{} for _ in args.binarios]
rodadas = 1 if len(args.binarios) == 1 else args.repeticoes
for _ in range(rodadas):
    for i, binario in enumerate(args.binarios):
        for nome, tempos in roda(binario, args.repeticoes // rodadas).items():
            medidas[i].setdefault(nome, []).extend(tempos)

resumo = min if args.melhor else statistics.median
figuras = [{nome: resumo(tempos) for nome, tempos in m.items()} for m in medidas]
nomes = []
for f in figuras:
    nomes += [n for n in f if n not in nomes]


def meta(nome, ns, razao):
    if nome.startswith("BM_JogarIA"):
        return "ok (< 2 us)" if ns < 2000 else "ACIMA (< 2 us)"
    if nome.startswith("BM_Passo"):
        return "ok" if razao is not None and razao <= 4 and ns < 1e6 else "ACIMA"
    return ""


if len(figuras) == 1:
    f = figuras[0]
    blit = f.get("BM_BlitTelaInteira")
    print(f"{'benchmark':32} {'tempo':>12} {'x blit':>8}  meta")
    for nome, ns in f.items():
        if nome.startswith("BM_JogarIA"):
            print(f"{nome:32} {ns / 1000:9.3f} us {'':>8}  {meta(nome, ns, None)}")
        elif blit:
            razao = ns / blit
            print(f"{nome:32} {ns / 1000:9.1f} us {razao:8.2f}  {meta(nome, ns, razao)}")
else:
    print("columns: " + "  ".join(f"[{i + 1}] {b}" for i, b in enumerate(args.binarios)))
    cabecalho = f"{'benchmark':32}" + "".join(f" {f'[{i + 1}] us':>10} {'x blit':>7}" for i in range(len(figuras)))
    print(cabecalho + "  meta")
    for nome in nomes:
        linha, razao, ns = f"{nome:32}", None, None
        for f in figuras:
            blit = f.get("BM_BlitTelaInteira")
            ns = f.get(nome)
            razao = ns / blit if ns is not None and blit else None
            linha += f" {ns / 1000:10.2f}" if ns is not None else f" {'-':>10}"
            linha += f" {razao:7.2f}" if razao is not None and not nome.startswith("BM_JogarIA") else f" {'':>7}"
        print(linha + "  " + (meta(nome, ns, razao) if ns is not None else ""))
