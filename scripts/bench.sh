#!/usr/bin/env bash
# Builds and runs every benchmark once, side by side, and prints the table of
# docs/performance.md: the engine against odeint's stepper in the same shot driver and the
# dependent-chain bound; the graph, the zoom band and the calculate click against a 60 Hz frame
# and their budgets; ferolka-cli's sweep per shot against the engine alone; the batched engine
# against the single-shot engine and the divider's throughput bound; ferolka-cli run and --help
# as whole processes against /bin/true; the tuning window's 101-point live sweep and redraw on one
# core against a 60 Hz frame; start-up and peak
# memory of the program and of ferolka-cli (the program under a virtual X server). Not part of
# the tests. Usage: scripts/bench.sh [repetitions]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-10}
build=${FEROLKA_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLKA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target ferolka_bench_engine ferolka_bench_window ferolka_bench_sweep \
    ferolka_bench_lanes ferolka_bench_process ferolka_bench_tuning ferolka_startup_probe ferolka_program_probe ferolka ferolka-cli >/dev/null
out="$build/bench-results"
rm -rf "$out"
mkdir -p "$out"
export LC_ALL=C LANG=C LANGUAGE=
uptime >"$out/load-before.txt"

run_benchmarks() {
    $1 --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
        --benchmark_out="$2" --benchmark_out_format=json >/dev/null
}
run_benchmarks "$build/bench/ferolka_bench_engine" "$out/engine.json"
run_benchmarks "$build/bench/ferolka_bench_window" "$out/window.json"
run_benchmarks "$build/bench/ferolka_bench_sweep" "$out/sweep.json"
run_benchmarks "$build/bench/ferolka_bench_lanes" "$out/lanes.json"
run_benchmarks "$build/bench/ferolka_bench_process" "$out/process.json"
# One core for the tuning window's sweep: the first one this script may run on (taskset -c 14
# scripts/bench.sh runs it all on core 14), or FEROLKA_BENCH_CORE.
core=${FEROLKA_BENCH_CORE:-$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')}
QT_QPA_PLATFORM=offscreen run_benchmarks "taskset -c $core $build/bench/ferolka_bench_tuning" "$out/tuning.json"

xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
probe="$build/bench/ferolka_startup_probe"
preload="$build/bench/libferolka_program_probe.so"
xvfb "$probe" --runs 20 -- "$build/ui/ferolka" >"$out/startup.txt"
xvfb "$probe" --runs 20 --preload "$preload" -- "$build/ui/ferolka" >"$out/first-frame.txt"
xvfb "$probe" --runs 5 --preload "$preload" --calculate -- "$build/ui/ferolka" >"$out/program-memory.txt"
"$probe" --no-window --runs 5 -- "$build/cli/ferolka-cli" run examples/reference-4.5mm.txt >"$out/cli-memory.txt"

uptime >"$out/load-after.txt"
python3 bench/PerformanceTable.py "$out"
