"""The calculation in the page: the reference gun typed into the fields found by their labels gives
the seven lines ferolka-cli prints, in Czech with the decimal comma and in English with the point,
and the shot's curve on the plot."""
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from pagetest import PageTest, SOURCE, run_cli, canvas_pixels

REFERENCE = SOURCE / "examples/reference-4.5mm.txt"


def reference_fields():
    """The reference gun's sixteen inputs as its report holds them (lines 9 to 24)."""
    lines = REFERENCE.read_bytes().decode("cp1250").split("\r\n")
    return [line.split(":")[-1].strip() for line in lines[8:24]]


class CzechCalculation(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    labels = ["Ráže:", "Hmotnost střely:", "Délka hlavně:", "Koef. odporu:", "Počáteční tlak:",
              "Hmotnost pístu:", "Průměr pístu:", "Koeficient tření:", "Tloušťka těsnění:",
              "Hmotnost pružiny:", "Minimální síla:", "Maximální síla:", "Zdvih pružiny:",
              "Adiabatický exponent:", "Atmosférický tlak:", "Krok výpočtu:"]
    calculate = "Výpočet"
    separator = ","

    def type_reference_gun(self):
        for label, value in zip(self.labels, reference_fields()):
            self.type_into(label, value.replace(".", self.separator))

    def test_the_reference_gun_gives_the_seven_lines_and_the_curve(self):
        self.type_reference_gun()
        blank = canvas_pixels(self.browser, "calc-plot")
        self.button(self.calculate).click()
        memo = self.browser.find_element("id", "calc-result")
        self.wait_for(lambda b: len(memo.text.splitlines()) >= 8)
        expected = run_cli("run", str(REFERENCE), language=self.cli_language).stdout.decode()
        self.assertEqual(memo.text.splitlines()[1:], expected.splitlines())
        self.wait_for(lambda b: canvas_pixels(self.browser, "calc-plot") != blank)
        red = self.browser.execute_script("""
            const canvas = document.getElementById('calc-plot');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let red = 0;
            for (let i = 0; i < data.length; i += 4) if (data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60) ++red;
            return red;""")
        self.assertGreater(red, 200, "the shot's curve is drawn in red")
        self.screenshot("calculation-" + self.cli_language)

    def test_a_text_that_is_no_number_gives_the_message_of_the_command_line(self):
        self.type_reference_gun()
        self.type_into(self.labels[2], "45O")
        self.button(self.calculate).click()
        shown = self.message()
        cli = run_cli("run", str(REFERENCE), "--set", "BarrelLengthMm=45O", language=self.cli_language)
        self.assertIn(shown, cli.stderr.decode())
        self.assertEqual(self.browser.switch_to.active_element.get_attribute("id"), "calc-field-2")


    load = "Načti"
    save = "Ulož"
    limit = "Limit…"

    def drop_file(self, path):
        """Drops path on the calculation view as a file dragged from the desktop."""
        self.browser.execute_script("""
            const transfer = new DataTransfer();
            transfer.items.add(new File([new Uint8Array(arguments[0])], arguments[1]));
            document.getElementById('view-calculation').dispatchEvent(
                new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));""",
                                    list(path.read_bytes()), path.name)

    def test_a_report_chosen_or_dropped_is_calculated_and_saved_byte_for_byte(self):
        expected = self.downloads / "cli.txt"
        cli = run_cli("run", str(REFERENCE), "--report", str(expected), language=self.cli_language)
        self.assertEqual(cli.returncode, 0, cli.stderr)
        for how in ("chosen", "dropped"):
            with self.subTest(how=how):
                self.open_page()
                if how == "chosen":
                    self.choose_file(REFERENCE, lambda: self.button(self.load).click())
                else:
                    self.drop_file(REFERENCE)
                name = self.browser.find_element(By.ID, "calc-name")
                self.wait_for(lambda b: name.get_attribute("value") != "")
                self.assertEqual(self.field(self.labels[0]).get_attribute("value"), "4" + self.separator + "5")
                self.button(self.calculate).click()
                memo = self.browser.find_element(By.ID, "calc-result")
                self.wait_for(lambda b: len(memo.text.splitlines()) >= 8)
                self.button(self.save).click()
                saved = self.downloaded(name.get_attribute("value").strip() + ".txt")
                self.assertEqual(saved, expected.read_bytes())
                for old in self.downloads.glob("Ref*"):
                    old.unlink()

    def test_faults_give_the_command_lines_messages_and_select_the_field(self):
        # (what, field, text with a point, energy ceiling, ferolka-cli's arguments)
        cases = [
            ("not a number", 2, "45O", None, ["--set", "BarrelLengthMm=45O"]),
            ("overflow", 2, "1e400", None, ["--set", "BarrelLengthMm=1e400"]),
            ("invalid parameters", 12, "0", None, ["--set", "SpringStrokeMm=0"]),
            ("too many steps", 15, "0.0001", None, ["--set", "TimeStepMs=0.0001"]),
            ("energy over the ceiling", None, None, 5, ["--energy-limit", "5"]),
        ]
        for what, field, text, ceiling, arguments in cases:
            with self.subTest(what):
                self.browser.execute_script("localStorage.removeItem('ferolka.energyLimit')")
                self.open_page()
                if ceiling is not None:
                    # "Limit…" as the window's dialog, kept across a reload as the desktop's setting.
                    self.button(self.limit).click()
                    value = self.browser.find_element(By.ID, "limit-value")
                    self.assertEqual(value.get_attribute("value"), "16" + self.separator + "00")
                    value.clear()
                    value.send_keys(str(ceiling), Keys.ENTER)
                    self.wait_for(lambda b: b.execute_script("return localStorage.getItem('ferolka.energyLimit')"))
                    self.open_page()
                self.type_reference_gun()
                if field is not None:
                    self.type_into(self.labels[field], text.replace(".", self.separator))
                self.button(self.calculate).click()
                shown = self.message()
                cli = run_cli("run", str(REFERENCE), *arguments, language=self.cli_language)
                self.assertNotEqual(cli.returncode, 0)
                self.assertIn(shown, cli.stderr.decode())
                if what in ("not a number", "overflow"):
                    self.wait_for(lambda b: b.switch_to.active_element.get_attribute("id") == "calc-field-%d" % field)
                    self.assertEqual(self.browser.execute_script(
                        "const f = document.activeElement; return f.value.substring(f.selectionStart, f.selectionEnd)"),
                        text.replace(".", self.separator))
        self.browser.execute_script("localStorage.removeItem('ferolka.energyLimit')")

    def readout(self):
        return [self.browser.find_element(By.ID, "calc-readout-" + axis).text for axis in "xy"]

    def test_the_plot_zooms_by_a_drag_reads_a_click_and_resets_on_a_double_click(self):
        self.type_reference_gun()
        blank = canvas_pixels(self.browser, "calc-plot")
        self.button(self.calculate).click()
        canvas = self.browser.find_element(By.ID, "calc-plot")
        self.wait_for(lambda b: canvas_pixels(b, "calc-plot") != blank)
        whole = canvas_pixels(self.browser, "calc-plot")
        width, height = canvas.size["width"], canvas.size["height"]
        # A click: the time (span about 12 ms, whole labels) with two decimals, as the window shows it.
        ActionChains(self.browser).move_to_element_with_offset(canvas, 0, 0).click().perform()
        self.wait_for(lambda b: self.readout()[0] != "")
        x, y = self.readout()
        number = r"-?\d+(%s\d{1,2})?" % re.escape(self.separator)
        self.assertRegex(x, "^%s$" % number)
        self.assertRegex(y, "^%s$" % number)
        # A drag over the right half of the curve zooms in: more decimals in the readout.
        ActionChains(self.browser).move_to_element_with_offset(canvas, width * 0.3, -height * 0.3).click_and_hold() \
            .move_by_offset(width * 0.15, height * 0.1).release().perform()
        self.wait_for(lambda b: canvas_pixels(b, "calc-plot") != whole)
        ActionChains(self.browser).move_to_element_with_offset(canvas, width * 0.37, -height * 0.25).click().perform()
        self.wait_for(lambda b: len(self.readout()[0].split(self.separator)[-1]) > 2)
        self.screenshot("calculation-zoomed-" + self.cli_language)
        ActionChains(self.browser).double_click(canvas).perform()
        self.wait_for(lambda b: canvas_pixels(b, "calc-plot") == whole)

    def test_the_plot_stands_beside_the_fields_on_a_wide_screen_and_below_on_a_phone(self):
        self.type_reference_gun()
        self.button(self.calculate).click()
        memo = self.browser.find_element(By.ID, "calc-result")
        self.wait_for(lambda b: len(memo.text.splitlines()) >= 8)
        canvas = self.browser.find_element(By.ID, "calc-plot")
        last = self.field(self.labels[-1])
        fields = [self.field(label) for label in self.labels]
        self.assertEqual(len({field.location["x"] for field in fields}), 1, "the fields stand in one column")
        self.assertGreater(canvas.location["x"], last.location["x"] + last.size["width"])
        self.browser.set_window_size(400, 900)
        self.wait_for(lambda b: canvas.location["y"] > last.location["y"])
        self.assertLessEqual(self.browser.execute_script("return document.documentElement.scrollWidth"), 400,
                             "nothing sticks out sideways")
        self.screenshot("calculation-phone-" + self.cli_language)


class EnglishCalculation(CzechCalculation):
    language = "en-US"
    cli_language = "en"
    labels = ["Calibre:", "Pellet mass:", "Barrel length:", "Bore resistance:", "Start pressure:",
              "Piston mass:", "Piston diameter:", "Friction coef.:", "Seal thickness:",
              "Spring mass:", "Preload force:", "Cocked force:", "Spring stroke:",
              "Adiabatic index:", "Ambient pressure:", "Time step:"]
    calculate = "Calculate"
    separator = "."
    load = "Load"
    save = "Save"
    limit = "Limit"


if __name__ == "__main__":
    unittest.main()
