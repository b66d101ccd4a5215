"""The tuning session's notebook in the page: a notebook the desktop wrote opens into the session,
the bar and the calculation view's fields, and saves back byte for byte as the desktop writes it;
a notebook the page saves is read by the desktop's report; a bad one gives the desktop's message;
unsaved changes are marked and asked about; "Tisk…" prints the desktop's report."""
import base64
import os
import pathlib
import re
import shutil
import subprocess
import tempfile

from selenium.webdriver.common.by import By

from pagetest import PageTest, SOURCE, run_cli

FULL = SOURCE / "tests/files/fixtures/full.ferolka"
KEPT = SOURCE / "tests/files/fixtures/kept-shots.ferolka"
# The desktop's ferolka-cli with its drawing module, where the program's own build stands beside
# the page's: the report of a notebook is a PDF.
DESKTOP_CLI = SOURCE / "build/cli/ferolka-cli"


def desktop_report_text(notebook, language="cs"):
    """pdftotext of `ferolka-cli report NOTEBOOK --pdf` by the desktop's program."""
    folder = pathlib.Path(tempfile.mkdtemp())
    try:
        pdf = folder / "report.pdf"
        environment = dict(os.environ, LC_ALL="en_US.UTF-8" if language == "en" else "cs_CZ.UTF-8",
                           LANGUAGE=language, QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([str(DESKTOP_CLI), "report", str(notebook), "--pdf", str(pdf)],
                             capture_output=True, env=environment)
        if run.returncode:
            raise AssertionError(run.stderr.decode())
        return subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, check=True).stdout.decode()
    finally:
        shutil.rmtree(folder, True)


def ink(pgm):
    """The share of a greyscale page's pixels that are not white (pdftoppm -gray's PGM)."""
    match = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", pgm)
    pixels = pgm[match.end():]
    return sum(1 for value in pixels if value < 200) / len(pixels)


class CzechNotebook(PageTest):
    language = "cs-CZ"
    texts = {"open": "Otevřít sešit…", "save": "Uložit sešit", "saveAs": "Uložit sešit jako…", "print": "Tisk…",
             "take": "Převzít", "calibre": "Ráže:", "mass": "Hmotnost střely:", "same": "Okno výpočtu má tytéž hodnoty.",
             "dontSave": "Neukládat", "cancel": "Zrušit", "graph": "Graf",
             "title": "full.ferolka – Ladění – Ferolka", "untitled": "Ladění – Ferolka",
             "unsaved": "Sešit „full.ferolka“ má neuložené změny. Uložit je?",
             "noGun": "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu.",
             "gun": "Zbraň: Zalamovací puška 4,5 mm \"zkouška\" – ráže 4,5 mm, střela 0,53 g: ",
             "differs": "Okno výpočtu se liší: Hmotnost střely 0,6 g místo 0,53 g – „Převzít“ je použije.",
             "report": ["Výpočet výstřelu: Zalamovací puška 4,5 mm \"zkouška\"", "Vstupní hodnoty", "Výsledky",
                        "Série z chronografu: xero-0.51g.csv", "Uložené výstřely"]}
    separator = ","
    cli_language = "cs"

    def setUp(self):
        super().setUp()
        # The bar stands above every tuning view; the calculation view holds one here too, so that
        # the session is tried whatever tuning views the page has.
        if not any(bar.is_displayed() for bar in self.browser.find_elements(By.CLASS_NAME, "session-bar")):
            self.browser.execute_script("document.getElementById('view-calculation').prepend(Session.bar())")
        self.browser.execute_script("window.__parts = []; Session.onChange((part) => window.__parts.push(part));")

    def bar(self, name):
        return next(e for e in self.browser.find_elements(By.CLASS_NAME, "session-" + name) if e.is_displayed())

    def open_notebook(self, path):
        self.choose_file(path, lambda: self.button(self.texts["open"]).click())

    def wait_for_text(self, element, text):
        self.wait_for(lambda b: element.text == text, 30)

    def test_a_desktop_notebook_opens_into_the_session_and_saves_back_as_the_desktop_writes_it(self):
        self.assertEqual(self.bar("comparison").text, self.texts["noGun"])
        self.open_notebook(FULL)
        self.wait_for(lambda b: b.title == self.texts["title"])
        # Its gun in the calculation view's fields, as the desktop's opening puts it there.
        self.assertEqual(self.field(self.texts["calibre"]).get_attribute("value"), "4" + self.separator + "5")
        self.assertEqual(self.field(self.texts["mass"]).get_attribute("value"), "0" + self.separator + "53")
        self.assertEqual(self.browser.execute_script("return window.__parts"), ["all"])
        self.wait_for(lambda b: self.bar("gun").text.startswith(self.texts["gun"]))
        # The gun's shot as ferolka-cli computes it from the same fields.
        self.wait_for_text(self.bar("comparison"), self.texts["same"])
        self.assertEqual(self.bar("limit").get_attribute("value"), "7.5")
        self.screenshot("notebook-bar-" + self.cli_language)

        self.button(self.texts["save"]).click()
        self.assertEqual(self.downloaded("full.ferolka"), FULL.read_bytes())
        self.assertEqual(self.browser.title, self.texts["title"])

    def test_changes_are_marked_and_asked_about_before_another_notebook_opens(self):
        self.open_notebook(FULL)
        self.wait_for(lambda b: b.title == self.texts["title"])
        self.type_into(self.texts["mass"], "0" + self.separator + "6")
        limit = self.bar("limit")
        limit.find_elements(By.TAG_NAME, "option")[2].click()
        self.wait_for(lambda b: b.title == "full.ferolka* – " + self.texts["title"].split(" – ", 1)[1])
        self.wait_for_text(self.bar("comparison"), self.texts["differs"])
        self.assertTrue(self.browser.execute_script(
            "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e); return e.defaultPrevented"))

        self.open_notebook(KEPT)
        # (The box is made once the page has read the file: wait for it to be there.)
        self.wait_for(lambda b: any(box.is_displayed() for box in b.find_elements(By.ID, "question")))
        self.assertEqual(self.browser.find_element(By.ID, "question-text").text, self.texts["unsaved"])
        self.button(self.texts["cancel"]).click()
        self.assertEqual(self.field(self.texts["mass"]).get_attribute("value"), "0" + self.separator + "6")

        self.open_notebook(KEPT)
        self.wait_for(lambda b: b.find_elements(By.ID, "question"))
        self.button(self.texts["dontSave"]).click()
        self.wait_for(lambda b: b.title.startswith("kept-shots.ferolka – "))
        self.assertFalse(self.browser.execute_script(
            "const e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e); return e.defaultPrevented"))

        self.button(self.texts["take"]).click()
        self.wait_for_text(self.bar("comparison"), self.texts["same"])
        self.assertTrue(self.browser.title.startswith("kept-shots.ferolka* – "))

    def test_a_notebook_dropped_opens_and_a_bad_one_gives_the_desktops_message(self):
        drop = """
            const [name, data] = arguments;
            const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], name));
            document.getElementById('calc-result').dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));"""
        self.browser.execute_script(drop, "full.ferolka", base64.b64encode(FULL.read_bytes()).decode())
        self.wait_for(lambda b: b.title == self.texts["title"])

        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder, True)
        bad = folder / "Pokažený sešit.ferolka"
        bad.write_bytes(FULL.read_bytes().replace(b'"limit_J": 7.5', b'"limit_J": "7,5"'))
        self.browser.execute_script(drop, bad.name, base64.b64encode(bad.read_bytes()).decode())
        shown = self.message()
        # As ferolka-cli's report (the desktop's notebook reader) says it of the same file.
        cli = run_cli("report", str(bad), "--pdf", str(folder / "x.pdf"), language=self.cli_language)
        self.assertNotEqual(cli.returncode, 0)
        self.assertIn(bad.name, shown)
        self.assertEqual("ferolka-cli: " + shown.replace(bad.name, str(bad)), cli.stderr.decode().strip())
        self.assertEqual(self.browser.title, self.texts["title"])

    def test_a_notebook_the_page_saves_is_read_by_the_desktops_report(self):
        self.browser.execute_script("""
            const fields = ['4,5', '0,5', '450', '1,1', '1', '0,2', '25', '0,1', '2', '0,05', '200', '400', '50', '1,4', '0,1', '0,01'];
            calculationShowGun('Ze stránky', fields.map((text) => text.replace(',', arguments[0])));""", self.separator)
        self.button(self.texts["take"]).click()
        self.wait_for_text(self.bar("comparison"), self.texts["same"])
        unsaved = self.texts["untitled"].split(" – ", 1)
        self.assertEqual(self.browser.title, unsaved[0] + "* – " + unsaved[1])
        self.button(self.texts["saveAs"]).click()
        alert = self.browser.switch_to.alert
        alert.send_keys("Můj sešit")
        alert.accept()
        saved = self.downloads / "Můj sešit.ferolka"
        self.downloaded(saved.name)
        self.assertTrue(self.browser.title.startswith("Můj sešit.ferolka – "))
        if not DESKTOP_CLI.exists():
            self.skipTest("the desktop's ferolka-cli is not built beside the page (cmake --preset default)")
        report = desktop_report_text(saved, self.cli_language)
        self.assertIn("Ze stránky", report)
        self.assertIn(self.texts["report"][1], report)

    def test_the_print_holds_the_desktops_report(self):
        self.open_notebook(FULL)
        self.wait_for(lambda b: b.title == self.texts["title"])
        self.browser.execute_script("window.__printed = 0; window.print = () => ++window.__printed;")
        self.button(self.texts["print"]).click()
        self.wait_for(lambda b: b.execute_script("return window.__printed") == 1)
        pdf = base64.b64decode(self.browser.execute_cdp_cmd("Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69})["data"])
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder, True)
        (folder / "print.pdf").write_bytes(pdf)
        text = subprocess.run(["pdftotext", str(folder / "print.pdf"), "-"], capture_output=True, check=True).stdout.decode()
        for expected in self.texts["report"]:
            self.assertIn(expected, text)
        # No control of the page on paper.
        self.assertNotIn(self.texts["open"], text)
        if DESKTOP_CLI.exists():
            # Every line of the desktop's report's first section, as the page lays it out.
            desktop = desktop_report_text(FULL, self.cli_language)
            words = set(text.split())
            start = desktop.split(self.texts["graph"])[0]
            self.assertEqual([word for word in start.split() if word not in words], [])
        subprocess.run(["pdftoppm", "-gray", "-r", "30", str(folder / "print.pdf"), str(folder / "page")], check=True)
        pages = sorted(folder.glob("page-*.pgm"))
        self.assertGreaterEqual(len(pages), 2)
        for page in pages:
            self.assertGreater(ink(page.read_bytes()), 0.005, page.name)
        shots = os.environ.get("FEROLKA_WEB_SCREENSHOTS")
        if shots:
            subprocess.run(["pdftoppm", "-png", "-r", "60", str(folder / "print.pdf"),
                            str(pathlib.Path(shots) / ("print-" + self.cli_language))], check=True)


class EnglishNotebook(CzechNotebook):
    language = "en-US"
    texts = dict(CzechNotebook.texts, **{
        "open": "Open Notebook…", "save": "Save Notebook", "saveAs": "Save Notebook As…", "print": "Print…",
        "take": "Take over", "graph": "Graph", "calibre": "Calibre:", "mass": "Pellet mass:",
        "same": "The calculation window holds the same values.", "dontSave": "Don't Save", "cancel": "Cancel",
        "title": "full.ferolka – Tuning – Ferolka", "untitled": "Tuning – Ferolka",
        "unsaved": "The notebook “full.ferolka” has unsaved changes. Save them?",
        "noGun": "No gun to tune yet: “Take over” takes it from the calculation window.",
        "gun": "Gun: Zalamovací puška 4,5 mm \"zkouška\" – calibre 4.5 mm, pellet 0.53 g: ",
        "differs": "The calculation window differs: Pellet mass 0.6 g instead of 0.53 g – “Take over” uses its values.",
        "report": ["Shot calculation: Zalamovací puška 4,5 mm \"zkouška\"", "Inputs", "Results",
                   "Chronograph string: xero-0.51g.csv", "Kept shots"]})
    separator = "."
    cli_language = "en"
