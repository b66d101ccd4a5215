"""The page's live sweep, timed from outside: the reference gun taken over, a sweep of 101 barrel
lengths run and redrawn seven times and the slider moved nine times, each read from the page's own
performance measures "ferolka-sweep" (the request to the core's worker and the redraw of the
curve and the table) and "ferolka-slider" (the slider's shot and the marker redrawn). Prints the
times in milliseconds and their medians.

    /usr/bin/python3 bench/page_sweep.py [build-web/web]
"""
import base64
import os
import pathlib
import statistics
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests/web/page"))
os.environ.setdefault("FEROLKA_PAGE", sys.argv[1] if len(sys.argv) > 1 else str(SOURCE / "build-web/web"))

from pagetest import PAGE, start_browser  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

REFERENCE = base64.b64encode((SOURCE / "examples/reference-4.5mm.txt").read_bytes()).decode()

browser = start_browser("cs-CZ")
try:
    browser.get((PAGE / "index.html").as_uri())
    WebDriverWait(browser, 60).until(lambda b: b.find_element("tag name", "body").get_attribute("data-ready") == "true")
    browser.set_script_timeout(120)
    times = browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const measure = async (name, run) => {
            performance.clearMeasures(name);
            await run();
            return performance.getEntriesByName(name)[0].duration;
        };
        (async () => {
            const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
            const gun = await Core.call("load-report", {path: "/in/gun.txt"}, {files: {"gun.txt": bytes}});
            document.getElementById("tab-sweep").click();
            await Session.takeGun(gun.name, gun.fields);
            // The view sweeps the new gun by itself first.
            while (!SweepView.answer) await new Promise((resolve) => setTimeout(resolve, 50));
            document.getElementById("sweep-points").value = "101";
            Session.notebook.sweep.points = 101;
            const sweeps = [], slides = [];
            for (let i = 0; i < 7; i++) sweeps.push(await measure("ferolka-sweep", sweepRun));
            for (let position = 100; position < 1000; position += 100) {
                document.getElementById("sweep-slider").value = String(position);
                slides.push(await measure("ferolka-slider", () => sweepSliderMoved(position)));
            }
            done({sweeps, slides});
        })();""", REFERENCE)
finally:
    browser.quit()
for name, values in times.items():
    print(name, " ".join("%.1f" % value for value in values), "median %.1f ms" % statistics.median(values))
