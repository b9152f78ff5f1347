#!/usr/bin/env python3
"""Runs every benchmark once, briefly, and fails where one hangs, throws or reports an error. It asserts no speed.

usage: run_benchmarks.py BENCH [SECONDS]

A benchmark that counts its own iterations runs them all; the others run as few as the library allows.
"""
import json
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    bench = sys.argv[1]
    limit = float(sys.argv[2]) if len(sys.argv) == 3 else 600
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [bench, "--benchmark_min_time=0.001", f"--benchmark_out={out.name}", "--benchmark_out_format=json"]
        try:
            run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=limit)
        except subprocess.TimeoutExpired:
            sys.exit(f"The benchmarks did not end within {limit:.0f} s; the last one started is the one that hangs.")
        if run.returncode != 0:
            sys.stderr.write(run.stderr)
            sys.exit(f"The benchmarks stopped with exit code {run.returncode}.")
        results = json.load(open(out.name, encoding="utf-8"))["benchmarks"]
    failed = [r for r in results if r.get("error_occurred")]
    for r in failed:
        print(f"{r['name']}: {r.get('error_message', 'an error')}", file=sys.stderr)
    print(f"benchmarks: {len(results) - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
