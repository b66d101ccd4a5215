#!/usr/bin/python3
"""The page's figures for docs/performance.md (not a test): build-web/web/index.html in headless
Chromium, as the page's tests drive it (tests/web/page/pagetest.py), set against its peers.
  (a) from the navigation's start to the page ready ("data-ready") and to the frame that shows
      the reference gun's seven lines, "Výpočet" clicked as soon as the page is ready;
  (b) the engine in the page: the reference gun and its finest step calculated N times through
      Core.call (the answer's milliseconds: the core's time inside its worker) against the same
      request natively (build-bench/bench/ferolka_bench_page: engine and answer in JSON) and the
      native engine per shot (build-bench/bench/ferolka_bench_engine); without those, against a
      whole native `ferolka-cli run`;
  (c) a 101-point live sweep (BarrelLengthMm 360 to 540 mm, as the tuning window's benchmark)
      through Core.call("sweep"), and through the sweep view with its redraw (its performance
      measure "ferolka-sweep") where the view is there, against one 60 Hz frame.
Usage: scripts/bench-page.py [--repetitions N] (run from anywhere; needs scripts/build-web.sh)."""
import argparse
import json
import os
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests/web/page"))
from pagetest import start_browser  # noqa: E402

REFERENCE = ROOT / "examples/reference-4.5mm.txt"
FINEST_STEP = "0.00113"  # ms: the finest step that still reaches the muzzle (tests/support/Guns.h)
FRAME_MS = 1000 / 60
START_UP_BUDGET_MS = 300  # the desktop program's, to its start window (docs/performance.md)

# Installed before the page's own scripts: as soon as the page says it is ready, the reference gun
# goes into the fields and "Výpočet" is clicked; the lines' first frame is taken in the next
# animation frame after they appear.
WATCH_THE_PAGE = """
window.__bench = {};
new MutationObserver(() => {
    const bench = window.__bench;
    if (!document.body) return;
    if (!bench.ready && document.body.getAttribute("data-ready") === "true") {
        bench.ready = performance.now();
        window.__benchFields.forEach((text, i) => {
            const input = document.getElementById("calc-field-" + i);
            input.value = text;
            input.dispatchEvent(new Event("input"));
        });
        document.getElementById("calc-run").click();
        bench.clicked = true;
    }
    const memo = document.getElementById("calc-result");
    if (bench.clicked && !bench.lines && memo && memo.textContent.split("\\n").length >= 8) {
        bench.lines = performance.now();
        requestAnimationFrame(() => (bench.shown = performance.now()));
    }
}).observe(document, {subtree: true, childList: true, attributes: true, characterData: true});
"""

CALCULATE_N_TIMES = """
const [fields, count, done] = arguments;
(async () => {
    const core = [], round = [];
    for (let i = 0; i < count; ++i) {
        const started = performance.now();
        await Core.call("calculate", {fields, name: ""});
        round.push(performance.now() - started);
        core.push(Core.lastMilliseconds);
    }
    done({core, round});
})().catch((error) => done({error: String(error)}));
"""

# The notebook's sweep part (docs/notebook.md) on the reference gun, through the core alone and,
# where the sweep view is there, through the view as "Spočítat průběh" runs it, table and curve
# drawn (its performance measure "ferolka-sweep"), and its slider moved (the measure
# "ferolka-slider"). null when the core has no "sweep" command.
SWEEP_N_TIMES = """
const [fields, keys, count, done] = arguments;
(async () => {
    const notebook = JSON.parse(JSON.stringify(Session.notebook));
    notebook.gun = {name: "", fields: Object.fromEntries(keys.map((key, i) => [key, fields[i]]))};
    Object.assign(notebook.sweep, {input: "BarrelLengthMm", from: 360.0, to: 540.0, points: 101, result: "energy"});
    notebook.sweep.second = Object.assign(notebook.sweep.second || {}, {on: false});
    const texts = {from: "360", to: "540"};
    const core = [], round = [], view = [], slider = [];
    for (let i = 0; i < count; ++i) {
        const started = performance.now();
        try {
            await Core.call("sweep", {notebook, texts}, {long: true});
        } catch (error) {
            if (String(error.message).includes('no command "sweep"')) return done(null);
            throw error;
        }
        round.push(performance.now() - started);
        core.push(Core.lastMilliseconds);
    }
    if (typeof sweepRun === "function" && typeof SweepView === "object") {
        Session.notebook = notebook;
        Session.changed("all");
        const tab = document.getElementById("tab-sweep");
        if (tab) tab.click();
        // Shown with another gun, the view builds itself anew: its canvases come once it has.
        const later = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
        await later(100);
        for (let t = 0; t < 100 && !document.getElementById("sweep-map"); ++t) await later(50);
        for (let i = 0; i < count; ++i) {
            SweepView.texts = Object.assign({}, SweepView.texts || {}, texts);
            performance.clearMeasures("ferolka-sweep");
            await sweepRun();
            const measured = performance.getEntriesByName("ferolka-sweep");
            if (measured.length) view.push(measured[measured.length - 1].duration);
        }
        // The slider: its shot and the marker redrawn (the view's measure "ferolka-slider").
        for (let position = 100; position < 1000; position += 100) {
            performance.clearMeasures("ferolka-slider");
            document.getElementById("sweep-slider").value = String(position);
            await sweepSliderMoved(position);
            const measured = performance.getEntriesByName("ferolka-slider");
            if (measured.length) slider.push(measured[measured.length - 1].duration);
        }
    }
    done({core, round, view, slider});
})().catch((error) => done({error: String(error)}));
"""


def reference_fields(separator):
    lines = REFERENCE.read_bytes().decode("cp1250").split("\r\n")
    return [line.split(":")[-1].strip().replace(".", separator) for line in lines[8:24]]


def page_url(folder):
    return (folder / "index.html").as_uri()


def opening(browser, url, fields, repetitions):
    browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                            {"source": "window.__benchFields = %s;%s" % (json.dumps(fields), WATCH_THE_PAGE)})
    ready, shown = [], []
    for _ in range(repetitions):
        browser.get("about:blank")
        browser.get(url)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            bench = browser.execute_script("return window.__bench")
            if bench and "shown" in bench:
                break
            time.sleep(0.01)
        else:
            raise SystemExit("the page did not show the seven lines")
        ready.append(bench["ready"])
        shown.append(bench["shown"])
    return statistics.median(ready), statistics.median(shown)


def in_page(browser, script, *arguments):
    browser.set_script_timeout(600)
    answer = browser.execute_async_script(script, *arguments)
    if answer and "error" in answer:
        raise SystemExit("the page answered: " + answer["error"])
    return answer


def native_medians(bench_program, pattern, repetitions):
    """Median CPU time (ms) of each benchmark of bench_program matching pattern, by name."""
    result = subprocess.run([str(bench_program), "--benchmark_filter=" + pattern,
                             "--benchmark_repetitions=%d" % repetitions, "--benchmark_format=json"],
                            capture_output=True, check=True, env=dict(os.environ, LC_ALL="C"))
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
    return {b["run_name"]: b["cpu_time"] * scale[b["time_unit"]] for b in json.loads(result.stdout)["benchmarks"]
            if b.get("aggregate_name") == "median"}


def native_process(cli, repetitions):
    """Median wall time of a whole `ferolka-cli run` of the reference gun (ms)."""
    times = []
    for _ in range(repetitions):
        started = time.perf_counter()
        subprocess.run([str(cli), "run", str(REFERENCE)], capture_output=True, check=True)
        times.append((time.perf_counter() - started) * 1000)
    return statistics.median(times)


def row(figure, value, against, ratio):
    print("| %s | %s | %s | %.2f |" % (figure, value, against, ratio))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--repetitions", type=int, default=20)
    parser.add_argument("--page", type=pathlib.Path, default=ROOT / "build-web/web")
    parser.add_argument("--bench", type=pathlib.Path, default=ROOT / "build-bench/bench",
                        help="the folder of ferolka_bench_engine and ferolka_bench_page")
    parser.add_argument("--cli", type=pathlib.Path, default=ROOT / "build/cli/ferolka-cli")
    options = parser.parse_args()
    n = options.repetitions
    fields = reference_fields(",")
    fine = fields[:15] + [FINEST_STEP.replace(".", ",")]

    browser = start_browser("cs-CZ")
    try:
        ready, shown = opening(browser, page_url(options.page), fields, n)
        keys = [key for key in browser.execute_script("return Calculation.keys")]
        reference = in_page(browser, CALCULATE_N_TIMES, fields, n)
        finest = in_page(browser, CALCULATE_N_TIMES, fine, n)
        sweep = in_page(browser, SWEEP_N_TIMES, fields, keys, n)
        version = browser.capabilities.get("browserVersion", "?")
    finally:
        browser.quit()

    print("Chromium %s, headless, %d repetitions, medians; the page from file://." % (version, n))
    print("| figure | value | set against | ratio |")
    print("|---|---|---|---|")
    row("Page opened to ready (data-ready)", "%.0f ms" % ready, "the desktop's start-up budget 300 ms",
        ready / START_UP_BUDGET_MS)
    row("Page opened to the reference gun's seven lines shown", "%.0f ms" % shown,
        "the desktop's start-up budget 300 ms", shown / START_UP_BUDGET_MS)
    engine_program, entry_program = options.bench / "ferolka_bench_engine", options.bench / "ferolka_bench_page"
    if engine_program.exists() and entry_program.exists():
        engine = native_medians(engine_program, "^Shot/Product_", n)
        entry = native_medians(entry_program, "^PageCalculate/", n)
        peers = [(("the same request natively", entry["PageCalculate/Reference"]),
                  ("the native engine alone", engine["Shot/Product_Reference"])),
                 (("the same request natively", entry["PageCalculate/Finest"]),
                  ("the native engine alone", engine["Shot/Product_Long"]))]
    else:
        whole = native_process(options.cli, n)
        peers = [(("native ferolka-cli run (whole process)", whole),)] * 2
    for name, measured, against in (("reference gun", reference, peers[0]),
                                    ("finest step %s ms" % FINEST_STEP, finest, peers[1])):
        core = statistics.median(measured["core"])
        for peer, native in against:
            row("Calculate in the page's worker, %s" % name, "%.2f ms" % core, "%s %.3f ms" % (peer, native),
                core / native)
        round_trip = statistics.median(measured["round"])
        row("  the same, Core.call's round trip", "%.2f ms" % round_trip, "in the worker %.2f ms" % core,
            round_trip / core)
    if sweep is None:
        print("\nThe 101-point sweep: not measured, the core has no \"sweep\" command yet.")
        return
    core = statistics.median(sweep["core"])
    round_trip = statistics.median(sweep["round"])
    row("101-point sweep in the page's worker", "%.2f ms" % core, "60 Hz frame 16.7 ms", core / FRAME_MS)
    row("  the same, Core.call's round trip", "%.2f ms" % round_trip, "60 Hz frame 16.7 ms", round_trip / FRAME_MS)
    if sweep["view"]:
        drawn = statistics.median(sweep["view"])
        row("  through the sweep view, table and curve drawn", "%.2f ms" % drawn, "60 Hz frame 16.7 ms",
            drawn / FRAME_MS)
    else:
        print("\nThe sweep view's run and redraw: not measured, the page has no sweep view yet.")
    if sweep["slider"]:
        moved = statistics.median(sweep["slider"])
        row("The sweep's slider moved, its shot shown and the marker redrawn", "%.2f ms" % moved,
            "60 Hz frame 16.7 ms", moved / FRAME_MS)


if __name__ == "__main__":
    main()
