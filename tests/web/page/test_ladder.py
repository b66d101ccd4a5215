"""The tuning ladder in the page: three chronograph strings of the notebook (as the chronograph
view keeps them), each tagged with the spring's force it was shot with, give the value found and
the table ferolka-cli ladder prints for the same strings; the fit lands in the notebook."""
import json
import unittest

from pagetest import PageTest, SOURCE, run_cli
from tuningpage import EXAMPLES, cli_lines, retype, table_texts, take_gun, words

FIXTURES = SOURCE / "tests/contract/fixtures"
FORCES = ["380", "420", "460"]


def string_of(force):
    name = "ladder-spring-%s.txt" % force
    velocities = [float(line.split()[0]) for line in (FIXTURES / name).read_text().splitlines()
                  if line.strip() and not line.startswith("#")]
    return {"file": name, "format": "list", "unit": "m/s", "velocities_m_s": velocities, "pellet_mass_g": 0.5}


class CzechLadder(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    fit_button = "Spočítat žebřík"

    def test_the_ladders_value_and_table_are_the_command_lines(self):
        take_gun(self, "reference-4.5mm.txt", "ladder")
        self.browser.execute_script("""
            Session.notebook.strings = JSON.parse(arguments[0]);
            Session.changed("strings");""", json.dumps([string_of(force) for force in FORCES]))
        self.wait_for(lambda b: b.execute_script("return document.querySelectorAll('#ladder-strings input').length") == 3)
        for force in FORCES:
            retype(self, "ladder-spring-%s.txt" % force, force)
        self.wait_for(lambda b: b.execute_script(
            "return Session.notebook.strings.map((s) => s.ladder_value).join(' ')") == "380 420 460")
        self.button(self.fit_button).click()
        self.wait_for(lambda b: len(table_texts(self, "#ladder-table")) == 4, timeout=120)

        arguments = ["ladder", str(EXAMPLES / "reference-4.5mm.txt"), "--vary", "MaxSpringForceN", "--fit", "BarrelResistance"]
        for force in FORCES:
            arguments += ["--string", "%s=tests/contract/fixtures/ladder-spring-%s.txt@0.5" % (force, force)]
        cli = cli_lines(run_cli(*arguments, language=self.cli_language))
        # ferolka-cli names the input and the string's path; the page, as the window, the input's
        # label and the file's name; the window shows the value found rounded as its field does.
        fitted = words([self.browser.find_element("id", "ladder-fitted").text]).split(" = ")[1]
        found = cli[0].split(" = ")[1]
        decimals = len(fitted.split(".")[1]) if "." in fitted else 0
        self.assertAlmostEqual(float(fitted), float(found), delta=0.5 * 10 ** -decimals)
        for row, line in zip(table_texts(self, "#ladder-table")[1:], cli[2:]):
            value, path, rest = line.split(" ", 2)
            self.assertEqual(words(row[:1]), value)
            self.assertEqual(row[1], path.split("/")[-1])
            self.assertEqual(words(row[2:]), rest)
        self.assertEqual(self.browser.execute_script("return Session.notebook.ladder_fits.length"), 1)
        self.screenshot("ladder-" + self.cli_language)


class EnglishLadder(CzechLadder):
    language = "en-US"
    cli_language = "en"
    fit_button = "Fit the ladder"


if __name__ == "__main__":
    unittest.main()
