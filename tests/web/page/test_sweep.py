"""The sweep and the target in the page, held against ferolka-cli's sweep and solve for the reference
gun taken over from the calculation view: the table's cells and the value found, in Czech with the
decimal comma and in English with the point; the slider's shot and marker, the energy map's
readout, and a long sweep stopped while the page goes on answering."""
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from pagetest import PageTest, SOURCE, run_cli, canvas_pixels

REFERENCE = SOURCE / "examples/reference-4.5mm.txt"


def cli_rows(*arguments, language):
    """ferolka-cli sweep's table as rows of words, the header left out."""
    out = run_cli("sweep", str(REFERENCE), *arguments, language=language)
    assert out.returncode == 0, out.stderr.decode()
    return [line.split() for line in out.stdout.decode().splitlines()[1:]]


class Czech:
    language = "cs-CZ"
    cli_language = "cs"
    separator = ","
    texts = {"load": "Načti", "take": "Převzít", "sweep": "Závislost", "target": "Cíl", "calculate": "Výpočet",
             "from": "Od:", "to": "Do:", "points": "Počet bodů:", "run": "Spočítat průběh", "step": "Krok výpočtu:",
             "stop": "Zastavit", "solve": "Vypočítat",
             "noGun": "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu.",
             "spring": "Maximální síla [N]", "barrel": "Délka hlavně [mm]"}


class English:
    language = "en-US"
    cli_language = "en"
    separator = "."
    texts = {"load": "Load", "take": "Take over", "sweep": "Sweep", "target": "Target", "calculate": "Calculate",
             "from": "From:", "to": "To:", "points": "Points:", "run": "Run sweep", "step": "Time step:",
             "stop": "Stop", "solve": "Solve",
             "noGun": "No gun to tune yet: “Take over” takes it from the calculation window.",
             "spring": "Cocked force [N]", "barrel": "Barrel length [mm]"}


class TuningPage(PageTest):
    """The reference gun taken over, and the sweep's table, as a user reaches them."""

    def number(self, text):
        return text.replace(".", self.separator)

    def take_reference_gun(self, view, step=None):
        self.choose_file(REFERENCE, lambda: self.button(self.texts["load"]).click())
        self.wait_for(lambda b: b.find_element(By.ID, "calc-field-0").get_attribute("value") == self.number("4.5"))
        if step:
            self.type_into(self.texts["step"], self.number(step))
        self.tab(self.texts[view]).click()
        line = self.browser.find_element(By.CSS_SELECTOR, "#view-%s .session-comparison" % view)
        self.wait_for(lambda b: line.text == self.texts["noGun"])
        self.button(self.texts["take"]).click()
        self.wait_for(lambda b: line.text and line.text != self.texts["noGun"])
        if view == "sweep":  # which sweeps the new gun by itself
            self.wait_for_sweep()

    def wait_for_sweep(self):
        self.wait_for(lambda b: b.execute_script("return !SweepView.job.running && SweepView.answer !== null"), 120)

    def run_sweep(self):
        self.button(self.texts["run"]).click()
        self.wait_for_sweep()

    def row_count(self):
        return self.browser.execute_script("return document.querySelectorAll('#sweep-rows tbody tr').length")

    def table(self):
        return [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                for row in self.browser.find_elements(By.CSS_SELECTOR, "#sweep-rows tbody tr")]


class SweepChecks:
    def test_the_table_has_the_cells_of_the_command_lines_sweep(self):
        self.take_reference_gun("sweep")
        Select(self.browser.find_element(By.ID, "sweep-input")).select_by_visible_text(self.texts["spring"])
        self.type_into(self.texts["from"], self.number("250.5"))
        self.type_into(self.texts["to"], "520")
        self.type_into(self.texts["points"], "7")
        self.run_sweep()
        expected = cli_rows("--vary", "MaxSpringForceN=250.5:520:7", language=self.cli_language)
        self.assertEqual([[cell.replace(",", ".") for cell in row if cell] for row in self.table()], expected)
        self.screenshot("sweep-" + self.cli_language)

    def test_the_slider_shows_its_shot_and_moves_the_marker(self):
        self.take_reference_gun("sweep")
        self.run_sweep()
        shot = self.browser.find_element(By.ID, "sweep-shot")
        self.assertTrue(shot.text.startswith(self.texts["barrel"] + " = 450\n"), shot.text)
        before = canvas_pixels(self.browser, "sweep-chart")
        self.browser.find_element(By.ID, "sweep-slider").send_keys(Keys.END)
        self.wait_for(lambda b: shot.text.startswith(self.texts["barrel"] + " = 540\n"))
        # The shot at the range's end is the table's last row.
        last = self.table()[-1]
        self.assertIn(last[1], shot.text)
        self.assertIn(last[2], shot.text)
        self.wait_for(lambda b: canvas_pixels(self.browser, "sweep-chart") != before)

    def test_a_legal_limit_chosen_draws_its_line_over_the_energy(self):
        self.take_reference_gun("sweep")
        self.run_sweep()
        green = """
            const canvas = document.getElementById('sweep-chart');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let count = 0;
            for (let i = 0; i < data.length; i += 4) if (data[i + 1] - data[i] > 60 && data[i + 1] - data[i + 2] > 60) ++count;
            return count;"""
        self.assertLess(self.browser.execute_script(green), 20, "16 J lies far above the curve")
        limit = Select(self.browser.find_element(By.CSS_SELECTOR, "#view-sweep .session-limit"))
        # A limit the curve crosses.
        limit.select_by_index([o.get_attribute("value") for o in limit.options].index("8.13"))
        self.wait_for(lambda b: b.execute_script(green) > 200, 120)

    def test_a_click_on_the_energy_map_reads_its_cell(self):
        self.take_reference_gun("sweep")
        # A legal limit inside the map's energies (the session's, as a notebook opened holds it).
        self.browser.execute_script("Session.notebook.limit_J = 9.5")
        self.type_into(self.texts["points"], "4")
        self.browser.find_element(By.ID, "sweep-second-on").click()
        self.wait_for(lambda b: b.find_element(By.ID, "sweep-map").is_displayed(), 120)
        self.wait_for(lambda b: self.row_count() == 4 * 11, 120)
        canvas = self.browser.find_element(By.ID, "sweep-map")
        # The lowest cell of the first column: both inputs at the start of their ranges.
        width, height = canvas.size["width"], canvas.size["height"]
        scale = width / int(canvas.get_attribute("width"))
        area = self.browser.execute_script(
            "const c = document.getElementById('sweep-map'); return EnergyMap.area(c.width, c.height, "
            "SweepView.answer.map.legend.length);")
        x = (area["left"] + area["width"] / 8) * scale - width / 2
        y = (area["top"] + area["height"] * (1 - 1 / 22)) * scale - height / 2
        ActionChains(self.browser).move_to_element_with_offset(canvas, x, y).click().perform()
        readout = self.browser.find_element(By.ID, "sweep-readout")
        self.wait_for(lambda b: readout.text)
        expected = cli_rows("--vary", "BarrelLengthMm=360:540:4", "--vary", "MaxSpringForceN=320:480:11",
                            language=self.cli_language)[0]
        self.assertEqual(readout.text, "%s = %s, %s = %s: %s (%s)" % (
            self.texts["barrel"], expected[0], self.texts["spring"], expected[1], self.number(expected[3]),
            self.browser.find_elements(By.CSS_SELECTOR, "#sweep-result option")[1].text))
        # The limit's contour across the cells, in its colour.
        magenta = self.browser.execute_script("""
            const canvas = document.getElementById('sweep-map');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let count = 0;
            for (let i = 0; i < data.length; i += 4) if (data[i] > 240 && data[i + 1] < 20 && data[i + 2] > 240) ++count;
            return count;""")
        self.assertGreater(magenta, 300)
        self.screenshot("sweep-map-" + self.cli_language)
        # By keyboard: the cell above, the second input's next value.
        canvas.send_keys(Keys.ARROW_UP)
        self.wait_for(lambda b: "%s = 336:" % self.texts["spring"] in readout.text)

    def test_a_long_sweep_stops_and_the_next_one_runs(self):
        # A fine step (near the most steps a shot may take) and the largest map.
        self.take_reference_gun("sweep", step="0.0013")
        self.wait_for(lambda b: self.row_count() == 41, 120)
        self.browser.find_element(By.ID, "sweep-second-on").click()
        self.wait_for(lambda b: self.row_count() == 41 * 11, 120)
        self.type_into(self.texts["points"], "1001")
        self.browser.find_element(By.ID, "sweep-second-points").clear()
        self.browser.find_element(By.ID, "sweep-second-points").send_keys("101")
        self.button(self.texts["run"]).click()
        progress = self.browser.find_element(By.CSS_SELECTOR, "#view-sweep progress")
        self.wait_for(lambda b: progress.is_displayed() and float(progress.get_attribute("value")) > 0, 120)
        # The page answers meanwhile: another view, and the quick worker's answer.
        self.tab(self.texts["target"]).click()
        self.assertTrue(self.browser.find_element(By.ID, "view-target").is_displayed())
        self.tab(self.texts["sweep"]).click()
        ticks = self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1]; Core.call('ticks', {low: 0, high: 1}).then(done);")
        self.assertEqual(ticks["ticks"][0], 0)
        self.assertTrue(progress.is_displayed())
        self.button(self.texts["stop"]).click()
        self.wait_for(lambda b: not progress.is_displayed(), 1)
        self.assertEqual(self.row_count(), 41 * 11, "the map before stays")
        # The sweep of the first input alone now runs to its end.
        self.browser.find_element(By.ID, "sweep-second-on").click()
        self.wait_for(lambda b: self.row_count() == 1001, 120)


class CzechSweep(Czech, SweepChecks, TuningPage):
    pass


class EnglishSweep(English, SweepChecks, TuningPage):
    pass


class TargetChecks:
    def test_the_answer_is_the_command_lines_and_apply_writes_it(self):
        self.take_reference_gun("target")
        Select(self.browser.find_element(By.ID, "target-input")).select_by_visible_text(self.texts["spring"])
        self.type_into(self.texts["from"], "300")
        self.type_into(self.texts["to"], "500")
        self.browser.find_element(By.ID, "target-goal-energy").click()
        self.browser.find_element(By.ID, "target-energy").clear()
        self.browser.find_element(By.ID, "target-energy").send_keys("9")
        self.button(self.texts["solve"]).click()
        result = self.browser.find_element(By.ID, "target-result")
        apply = self.browser.find_element(By.ID, "target-apply")
        self.wait_for(lambda b: apply.is_enabled(), 120)
        cli = run_cli("solve", str(REFERENCE), "--vary", "MaxSpringForceN=300:500", "--target", "energy=9",
                      language=self.cli_language).stdout.decode().splitlines()
        value = cli[0].split(" = ")[1]
        # Shown to the input's decimals; the energy there as the command line's shot gives it.
        self.assertIn(" = " + self.number("%.2f" % float(value)) + " N", result.text)
        energy = re.search(r"(\d+[.,]\d+)\s+J", cli[-1]).group(1)
        self.assertIn(self.number(energy), result.text)
        self.screenshot("target-" + self.cli_language)
        apply.click()
        self.tab(self.texts["calculate"]).click()
        self.assertEqual(self.browser.find_element(By.ID, "calc-field-11").get_attribute("value"), self.number(value))
        self.assertEqual(self.browser.execute_script("return Session.notebook.gun.fields.MaxSpringForceN"),
                         self.number(value))


class CzechTarget(Czech, TargetChecks, TuningPage):
    pass


class EnglishTarget(English, TargetChecks, TuningPage):
    pass


if __name__ == "__main__":
    unittest.main()
