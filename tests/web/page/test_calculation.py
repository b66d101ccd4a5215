"""The calculation in the page: the reference gun typed into the fields found by their labels gives
the seven lines ferolka-cli prints, in Czech with the decimal comma and in English with the point,
and the shot's curve on the plot."""
import unittest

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


class EnglishCalculation(CzechCalculation):
    language = "en-US"
    cli_language = "en"
    labels = ["Calibre:", "Pellet mass:", "Barrel length:", "Bore resistance:", "Start pressure:",
              "Piston mass:", "Piston diameter:", "Friction coef.:", "Seal thickness:",
              "Spring mass:", "Preload force:", "Cocked force:", "Spring stroke:",
              "Adiabatic index:", "Ambient pressure:", "Time step:"]
    calculate = "Calculate"
    separator = "."


if __name__ == "__main__":
    unittest.main()
