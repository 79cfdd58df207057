#!/usr/bin/env python3
"""Prints the benchmark figures side by side: the time of each pass, its ratio to the bare copy of
the whole back buffer, and whether it meets its target (a pass at most 4 times the copy and under
1 ms; one decision of the computer under 2 microseconds).

Usage: relatorio.py <benchmarks binary> [extra benchmark flags...]"""
import json
import subprocess
import sys

binario = sys.argv[1]
saida = subprocess.run([binario, "--benchmark_format=json", "--benchmark_repetitions=5",
                        "--benchmark_report_aggregates_only=true", *sys.argv[2:]],
                       check=True, capture_output=True, text=True).stdout
medianas = {}
for b in json.loads(saida)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        escala = {"ns": 1.0, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        medianas[b["run_name"]] = b["real_time"] * escala

blit = medianas.get("BM_BlitTelaInteira")
print(f"{'benchmark':32} {'tempo':>12} {'x blit':>8}  meta")
for nome, ns in medianas.items():
    if nome.startswith("BM_JogarIA"):
        meta = "ok" if ns < 2000 else "ACIMA"
        print(f"{nome:32} {ns / 1000:9.3f} us {'':>8}  {meta} (< 2 us)")
    elif blit:
        razao = ns / blit
        meta = "" if nome == "BM_BlitTelaInteira" else ("ok" if razao <= 4 and ns < 1e6 else "ACIMA")
        print(f"{nome:32} {ns / 1000:9.1f} us {razao:8.2f}  {meta}")
