"""The Chronograf tab in the page: chronograph files chosen several at once give the strings, shots
and statistics ferolka-cli's chrono prints for the same files, a file that cannot be read the
command line's message naming it, and the fit of the reference gun to two strings the values and
table of ferolka-cli's calibrate; a fit whose bar moves, stopped, leaves the tab ready for the next. In
Czech with the decimal comma and in English with the point. The real exports beside the source
tree (../shared/chronograph-exports) are held to the command line and to their expected readings
when they are there."""
import json
import os
import pathlib
import re
import unittest

from pagetest import PageTest, SOURCE, run_cli
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

REFERENCE = SOURCE / "examples/reference-4.5mm.txt"
FIXTURES = SOURCE / "tests/files/fixtures"
EXAMPLES = SOURCE / "examples/chrono"
EXPORTS = (pathlib.Path(os.environ.get("FEROLKA_CHRONOGRAPH_EXPORTS", SOURCE.parent / "shared/chronograph-exports")) / "xeroconv").resolve()
CHRONOGRAPH_FILES = sorted(
    [path for pattern in ("labradar-*.csv", "magnetospeed-*.csv", "prochrono-*.csv", "xero-*.csv", "xero-*.fit",
                          "shotview-*.xls*") for path in FIXTURES.glob(pattern)]
    + list(EXAMPLES.iterdir()))

TABLE_ROWS = """
    const table = document.getElementById(arguments[0]);
    if (!table) return [];
    return Array.from(table.querySelectorAll('tr')).map((row) => Array.from(row.children).map((cell) => {
        const input = cell.querySelector('input');
        return input ? input.value : cell.textContent;
    }));"""


def cli_blocks(output):
    """ferolka-cli chrono's output as one block a series: the shot count and the table's rows."""
    blocks = re.split(r"\n\n", output.strip("\n"))
    parsed = []
    for block in blocks:
        lines = [line for line in block.splitlines() if not re.match(r" (Série|Series) \d+$", line)]
        count = int(re.search(r"\d+", lines[0]).group())
        table = [line for line in lines if not line.startswith(" ") or "  " in line.strip()]
        rows = [re.split(r"\s{2,}", line.strip()) for line in table]
        rows[0] = [""] + rows[0]
        parsed.append((count, rows))
    return parsed


class CzechChronograph(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    separator = ","
    texts = {"tab": "Chronograf", "take": "Převzít", "calibrate": "Kalibrovat", "stop": "Zastavit",
             "apply": "Použít", "load": "Načti", "calculation": "Výpočet", "working": "Počítá se…"}

    def setUp(self):
        super().setUp()
        self.tab(self.texts["tab"]).click()

    def local(self, text):
        """A number of ferolka-cli's (always with the point) as the page shows it."""
        return text.replace(".", self.separator) if re.match(r"[-+]?\d", text) else text

    def table(self, element_id):
        return self.browser.execute_script(TABLE_ROWS, element_id)

    def import_files(self, paths):
        before = len(self.table("chrono-strings-table"))
        self.choose_file("\n".join(str(path) for path in paths), self.button("Otevřít soubor…" if self.cli_language == "cs" else "Open file…").click)
        return before

    def wait_for_rows(self, count):
        self.wait_for(lambda b: len(self.table("chrono-strings-table")) - 1 >= count)

    def cli(self, *arguments):
        return run_cli(*arguments, language=self.cli_language)

    def test_every_file_gives_the_shots_and_figures_of_the_command_line_or_its_message(self):
        readable, refused = [], []
        for path in CHRONOGRAPH_FILES:
            result = self.cli("chrono", str(path))
            (readable if result.returncode == 0 else refused).append((path, result))
        self.assertTrue(readable and refused)
        self.import_files([path for path, _ in readable])
        expected = [(path, block) for path, result in readable for block in cli_blocks(result.stdout.decode())]
        self.wait_for_rows(len(expected))
        rows = self.table("chrono-strings-table")[1:]
        self.assertEqual(len(rows), len(expected))
        self.check_strings(rows, expected)
        self.screenshot("chronograph-strings-" + self.cli_language)

        self.check_refused(refused)
        self.assertEqual(len(self.table("chrono-strings-table")) - 1, len(expected), "a refused file adds no string")

    def check_strings(self, rows, expected):
        """Each row against its series of ferolka-cli's output: name, shots, mean and the figures."""
        for index, (row, (path, (count, cli_rows))) in enumerate(zip(rows, expected)):
            with self.subTest(row[0]):
                self.assertTrue(row[0].startswith(path.name))
                self.assertEqual(int(row[2]), count)
                self.browser.find_elements(By.CSS_SELECTOR, "#chrono-strings-table tbody tr")[index].click()
                self.wait_for(lambda b: self.table("chrono-figures-table")[1:2] and
                              self.table("chrono-figures-table")[1][1] == self.local(cli_rows[1][1]))
                self.assertEqual(row[3], self.local(cli_rows[1][1]), "the mean in the list")
                figures = self.table("chrono-figures-table")
                self.assertEqual([[self.local(cell) for cell in line] for line in cli_rows], figures)

    def check_refused(self, refused):
        """Each file ferolka-cli refused gives its message in the page, after the file's name."""
        for path, result in refused:
            with self.subTest(path.name):
                self.import_files([path])
                cli_message = result.stderr.decode().strip().split(str(path) + ": ", 1)[1]
                self.assertEqual(self.message(), path.name + ": " + cli_message)

    def take_reference_gun(self):
        self.tab(self.texts["calculation"]).click()
        self.choose_file(REFERENCE, self.button(self.texts["load"]).click)
        self.wait_for(lambda b: b.find_element(By.ID, "calc-field-0").get_attribute("value") == self.local("4.5"))
        self.tab(self.texts["tab"]).click()
        self.button(self.texts["take"]).click()

    def test_a_fit_gives_the_values_and_table_of_the_command_line_and_is_applied(self):
        self.take_reference_gun()
        strings = [EXAMPLES / "xero-0.51g.csv", EXAMPLES / "labradar-0.55g.csv"]
        self.import_files(strings)
        self.wait_for_rows(2)
        self.button(self.texts["calibrate"]).click()
        fitted = self.browser.find_element(By.ID, "chrono-fitted")
        self.wait_for(lambda b: fitted.text and fitted.text != self.texts["working"], 300)
        cli = self.cli("calibrate", str(REFERENCE), *sum((["--chrono", str(path)] for path in strings), []),
                       "--fit", "BarrelResistance")
        self.assertEqual(cli.returncode, 0, cli.stderr.decode())
        lines = cli.stdout.decode().splitlines()
        value = lines[0].split(" = ")[1]
        cli_rows = [re.split(r"\s{2,}", line.strip()) for line in lines[1:]]
        page_rows = self.table("chrono-result-table")
        self.assertEqual(page_rows[0], cli_rows[0])
        for page_row, cli_row in zip(page_rows[1:], cli_rows[1:]):
            self.assertEqual(page_row[1:], [self.local(cell) for cell in cli_row[1:]])
        self.assertEqual(len(page_rows), len(cli_rows))
        self.wait_for(lambda b: b.find_element(By.ID, "chrono-fit-picture").is_displayed())
        self.screenshot("chronograph-fit-" + self.cli_language)

        self.button(self.texts["apply"]).click()
        self.assertEqual(self.browser.find_element(By.ID, "calc-field-3").get_attribute("value"), self.local(value))
        gun = self.browser.execute_script("return Session.notebook.gun.fields.BarrelResistance")
        self.assertEqual(gun, self.local(value))
        # The notebook holds the strings and the fit whole.
        notebook = self.browser.execute_script("return Session.notebook")
        self.assertEqual([string["file"] for string in notebook["strings"]], [path.name for path in strings])
        self.assertEqual(notebook["fits"][0]["inputs"], ["BarrelResistance"])

    def test_a_fit_stopped_leaves_the_tab_ready_for_the_next(self):
        self.take_reference_gun()
        self.import_files([EXAMPLES / "xero-0.51g.csv", EXAMPLES / "labradar-0.55g.csv"])
        self.wait_for_rows(2)
        # Two inputs: a fit long enough to be stopped.
        Select(self.field("Druhý parametr:" if self.cli_language == "cs" else "Second parameter:")).select_by_index(6)
        self.button(self.texts["calibrate"]).click()
        stop = self.button(self.texts["stop"])
        self.assertTrue(stop.is_enabled())
        # The bar moves with the grid's shots (each pass of the grid fills it); stopped on its way.
        progress = self.browser.find_element(By.ID, "chrono-progress")
        self.wait_for(lambda b: float(progress.get_attribute("value") or 0) > 0)
        stop.click()
        calibrate = self.button(self.texts["calibrate"])
        self.wait_for(lambda b: calibrate.is_enabled())
        self.assertFalse(self.browser.find_element(By.ID, "chrono-progress").is_displayed())
        self.assertEqual(self.browser.find_element(By.ID, "chrono-fitted").text, "")
        self.assertFalse(self.button(self.texts["apply"]).is_enabled())
        calibrate.click()
        fitted = self.browser.find_element(By.ID, "chrono-fitted")
        self.wait_for(lambda b: fitted.text and fitted.text != self.texts["working"], 300)
        self.assertTrue(self.button(self.texts["apply"]).is_enabled())

    def test_a_typed_mass_is_the_strings_and_a_text_that_is_no_number_is_refused(self):
        self.import_files([EXAMPLES / "list-0.68g.txt"])
        self.wait_for_rows(1)
        label = ("Hmotnost střely [g]: %s" if self.cli_language == "cs" else "Pellet mass [g]: %s") % "list-0.68g.txt"
        mass = self.browser.find_element(By.CSS_SELECTOR, "input[aria-label='%s']" % label)
        self.assertEqual(mass.get_attribute("value"), "")
        mass.send_keys(self.local("0.68") + "\n")
        self.wait_for(lambda b: self.table("chrono-strings-table")[1][4] == self.local("0.680"))
        self.assertEqual(self.browser.execute_script("return Session.notebook.strings[0].pellet_mass_g"), 0.68)
        self.assertEqual(self.table("chrono-figures-table")[2][0], "Energie střely [J]" if self.cli_language == "cs"
                         else "Muzzle energy [J]")
        mass = self.browser.find_element(By.CSS_SELECTOR, "input[aria-label='%s']" % label)
        mass.send_keys(Keys.CONTROL, "a")
        mass.send_keys("0x68\n")
        self.assertIn("0x68", self.message())
        self.assertEqual(self.browser.execute_script("return Session.notebook.strings[0].pellet_mass_g"), 0.68)

    @unittest.skipUnless(EXPORTS.is_dir(), "the real exports are not beside the source tree")
    def test_the_real_exports_read_as_the_command_line_and_their_expected_readings(self):
        readable, refused = [], []
        for path in sorted(EXPORTS.iterdir()):
            if path.suffix.lower() not in (".csv", ".fit", ".xls", ".xlsx"):
                continue
            result = self.cli("chrono", str(path))
            (readable if result.returncode == 0 else refused).append((path, result))
        self.import_files([path for path, _ in readable])
        expected = [(path, block) for path, result in readable for block in cli_blocks(result.stdout.decode())]
        self.wait_for_rows(len(expected))
        rows = self.table("chrono-strings-table")[1:]
        self.check_strings(rows, expected)
        for row, (path, _) in zip(rows, expected):
            reading = path.with_suffix(".expected.json")
            if reading.exists() and "#" not in row[0]:
                with self.subTest(reading.name):
                    self.assertEqual(int(row[2]), json.loads(reading.read_text())["stats"]["shots_total"])
        self.check_refused(refused)


class EnglishChronograph(CzechChronograph):
    language = "en-US"
    cli_language = "en"
    separator = "."
    texts = {"tab": "Chronograph", "take": "Take over", "calibrate": "Calibrate", "stop": "Stop",
             "apply": "Apply", "load": "Load", "calculation": "Calculate", "working": "Calculating…"}


if __name__ == "__main__":
    unittest.main()
