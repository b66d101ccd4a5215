#!/usr/bin/env python3
"""Turns the results of scripts/bench.sh into the table of docs/performance.md.

Every figure is the median over the repetitions of one run (CPU time of the benchmark's thread
for the benchmarks), set against its peer or its budget as a ratio."""
import json
import os
import subprocess
import sys


def medians(path):
    """Benchmark name -> the JSON entry of its median aggregate."""
    with open(path) as f:
        data = json.load(f)
    return {b["run_name"]: b for b in data["benchmarks"] if b.get("aggregate_name") == "median"}


def probe_medians(path):
    with open(path) as f:
        last = [line for line in f if line.startswith("median")][-1]
    return {k: float(v) for k, v in (pair.split("=") for pair in last.split()[1:])}


def ms(entry, clock="cpu_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry[clock] * scale


def ns_per_step(entry):
    return entry["per_step"] * 1e9


def machine():
    cpu = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True).stdout.strip()
    return cpu, os.cpu_count(), commit


def main(out):
    engine = medians(os.path.join(out, "engine.json"))
    window = medians(os.path.join(out, "window.json"))
    sweep = medians(os.path.join(out, "sweep.json"))
    startup = probe_medians(os.path.join(out, "startup.txt"))
    frame = probe_medians(os.path.join(out, "first-frame.txt"))
    program = probe_medians(os.path.join(out, "program-memory.txt"))
    cli = probe_medians(os.path.join(out, "cli-memory.txt"))
    lanes = medians(os.path.join(out, "lanes.json"))
    process = medians(os.path.join(out, "process.json"))
    tuning = medians(os.path.join(out, "tuning.json"))

    rows = []

    def row(figure, value, against, ratio, target, met):
        rows.append((figure, value, against, f"{ratio:.2f}", target, "met" if met else "MISSED"))

    for run, label in (("Reference", "reference gun, 1124 steps"), ("Long", "0.00113 ms step, 9961 steps")):
        product = ns_per_step(engine[f"Shot/Product_{run}"])
        odeint = ns_per_step(engine[f"Shot/Odeint_{run}"])
        chain = ns_per_step(engine["DependentChain"])
        row(f"Engine per step, {label}", f"{product:.1f} ns", f"dependent-chain bound {chain:.1f} ns",
            product / chain, "product / bound <= 1.25", product / chain <= 1.25)
        row(f"Engine per step, {label}", f"{product:.1f} ns",
            f"odeint runge_kutta4 in the same driver {odeint:.1f} ns", odeint / product,
            "odeint / product >= 0.97", odeint / product >= 0.97)

    # The batched engine on one thread, the sweep over spring force and pellet mass.
    single = lanes["LanesBest/in_flight:1"]
    default = int(single["default_in_flight"])
    batched = lanes[f"LanesBest/in_flight:{default}"]
    gain = batched["shots_per_s"] / single["shots_per_s"]
    row(f"Batched engine, {default} shots in flight, shots per second per core", f"{batched['shots_per_s']:.0f}",
        f"single-shot engine {single['shots_per_s']:.0f}", gain, "batched / single >= 5", gain >= 5)
    # The step's 26 divisions and 4 square roots at the divider's best throughput per lane.
    divide = min(lanes[f"Divide/{w}"]["ns_per_lane"] for w in ("avx512", "avx2") if f"Divide/{w}" in lanes)
    root = min(lanes[f"SquareRoot/{w}"]["ns_per_lane"] for w in ("avx512", "avx2") if f"SquareRoot/{w}" in lanes)
    bound = 26 * divide + 4 * root
    per_step = batched["ns_per_shot_step"]
    row(f"Batched engine per shot-step, {default} in flight", f"{per_step:.2f} ns",
        f"throughput bound {bound:.2f} ns (26 x {divide:.3f} + 4 x {root:.3f})", per_step / bound,
        "batched / bound <= 1.7", per_step / bound <= 1.7)
    for n in sorted(int(k.split(":")[1]) for k in lanes if k.startswith("LanesBest/")):
        entry = lanes[f"LanesBest/in_flight:{n}"]
        rows.append((f"  {n} in flight", f"{entry['ns_per_shot_step']:.2f} ns a shot-step",
                     f"single-shot engine ({entry['ns_per_shot_step'] / bound:.2f} x the bound)",
                     f"{entry['shots_per_s'] / single['shots_per_s']:.2f}", "(none)", ""))
    # The child's own CPU time (wait4), which the load of the machine moves far less than the
    # wall time; the wall time beside it for reference.
    empty = process["EmptyProcess/real_time"]
    for key, label in (("CliRun/real_time", "ferolka-cli run, reference gun (whole process, CPU time)"),
                       ("CliHelp/real_time", "ferolka-cli --help (whole process, CPU time)")):
        t = process[key]["child_cpu_ms"]
        row(label, f"{t:.2f} ms ({process[key]['minor_faults']:.0f} page faults)",
            f"/bin/true {empty['child_cpu_ms']:.2f} ms ({empty['minor_faults']:.0f})", t / empty["child_cpu_ms"],
            "<= 2", t / empty["child_cpu_ms"] <= 2)
    wall = ms(process["CliRun/real_time"], "real_time")
    wall_empty = ms(empty, "real_time")
    rows.append(("  the same, wall time", f"{wall:.2f} ms", f"/bin/true {wall_empty:.2f} ms", f"{wall / wall_empty:.2f}",
                 "(none)", ""))

    frame_ms = 1000 / 60
    for key, label in (("RedrawDesignSize/series:1", "RedrawGraph 426x258, 1 series of 10010 points"),
                       ("RedrawDesignSize/series:10", "RedrawGraph 426x258, 10 series of 10010 points")):
        t = ms(window[key])
        row(label, f"{t:.2f} ms", "60 Hz frame 16.7 ms", t / frame_ms, "< 1 (10 series)", t < frame_ms)
    for key, label in (("AddSeriesOfAShot/Reference", "AddSeries of the reference shot (1125 points)"),
                       ("AddSeriesOfAShot/Longest", "AddSeries of the longest shot (9962 points)")):
        t = ms(window[key])
        row(label, f"{t:.2f} ms", "60 Hz frame 16.7 ms", t / frame_ms, "< 1", t < frame_ms)
    t = ms(window["ZoomBandRepaint"])
    row("Zoom band: one mouse move, band and repaint", f"{t * 1000:.0f} us", "60 Hz frame 16.7 ms",
        t / frame_ms, "< 1", t < frame_ms)
    t = ms(tuning["SweepAndRedraw/real_time"], "real_time")
    row("Tuning window: 101-point live sweep and redraw, one core", f"{t:.2f} ms", "60 Hz frame 16.7 ms",
        t / frame_ms, "< 1", t < frame_ms)
    t = ms(window["CalculateClick"])
    row("Calculate click, reference gun (whole command)", f"{t:.2f} ms", "budget 5 ms", t / 5, "< 1", t < 5)
    t = ms(window["CalculateClickAndRepaint"])
    row("  with the window's repaint that shows it", f"{t:.2f} ms", "budget 5 ms", t / 5, "< 1", t < 5)
    t = ms(window["CalculateWithoutWindow"])
    row("  of which the command without its window", f"{t:.2f} ms", "budget 5 ms", t / 5, "< 1", t < 5)
    shot = ms(engine["Shot/Product_Reference"])
    one = ms(sweep["Sweep/jobs:1/real_time"], "real_time")
    two = ms(sweep["Sweep/jobs:2/real_time"], "real_time")
    rows.append(("ferolka-cli sweep of 1000 reference shots, 1 worker (wall time)", f"{one:.0f} ms",
                 f"IntegrateShot alone {shot * 1000:.0f} us a shot", f"{one / 1000 / shot:.2f}", "(none)", ""))
    rows.append(("the same sweep on 2 workers (wall time)", f"{two:.0f} ms", "1 worker", f"{one / two:.2f}",
                 "(none)", ""))
    row("Start-up to the start window mapped", f"{startup['mapped_ms']:.0f} ms", "budget 300 ms",
        startup["mapped_ms"] / 300, "< 1", startup["mapped_ms"] < 300)
    row("Start-up to its first frame painted (probe loaded)",
        f"{frame['painted_ms']:.0f} ms (mapped at {frame['mapped_ms']:.0f} ms in the same runs)", "budget 300 ms",
        frame["painted_ms"] / 300, "< 1", frame["painted_ms"] < 300)
    peak = program["probe_peak_kb"] / 1024
    row("Peak resident memory of the program after a calculation", f"{peak:.1f} MB", "budget 100 MB",
        peak / 100, "< 1", peak < 100)
    peak = cli["peak_kb"] / 1024
    row("Peak resident memory of ferolka-cli run", f"{peak:.1f} MB", "budget 40 MB", peak / 40, "< 1", peak < 40)

    cpu, cores, commit = machine()
    with open(os.path.join(out, "load-before.txt")) as f:
        before = f.read().strip()
    with open(os.path.join(out, "load-after.txt")) as f:
        after = f.read().strip()
    print(f"Machine: {cpu}, nproc {cores}; commit {commit}")
    print(f"Load: before `{before}`, after `{after}`")
    print()
    print("| figure | value | set against | ratio | target | |")
    print("|---|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench-results")
