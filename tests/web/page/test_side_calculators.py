"""The unit converter and the spring force in the page, held against closed forms: the exact unit
factors rounded half up, F = G d^4 s / (8 (D - d)^3 n) rounded up to a newton, in Czech with the
decimal comma and in English with the point; a text that is no number gives the program's message."""
import math
import unittest
from decimal import Decimal, ROUND_HALF_UP

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from pagetest import PageTest

# Each pair's metric unit in imperial ones and the decimals shown, as published: 1 gr = 0.0647989 g,
# 1 yd = 0.9144 m, 1 ft = 0.3048 m, 1 ft.lb = 1.35582 J, 1 in = 2.54 cm.
PAIRS = [("g", "gr", Decimal("0.0647989"), 4), ("m", "yd", Decimal("0.9144"), 3),
         ("m/s", "ft/s", Decimal("0.3048"), 3), ("J", "ft.lb", Decimal("1.35582"), 3),
         ("cm", "in", Decimal("2.54"), 3), ("m", "ft", Decimal("0.3048"), 3)]


def rounded(value, decimals):
    return format(value.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP).normalize(), "f")


class CzechSideCalculators(PageTest):
    language = "cs-CZ"
    separator = ","
    converter = "Převody jednotek"
    spring = "Výpočet pružiny"
    calculate = "Výpočet"
    labels = ["Tloušťka drátu:", "Vnější průměr pružiny:", "Počet aktivních závitů:", "Stlačení pružiny:",
              "Modul pružnosti ve smyku:"]
    force = "Síla pružiny [N]:"

    def typed(self, number):
        return str(number).replace(".", self.separator)

    def test_each_pair_converts_both_ways_by_its_factor(self):
        self.tab(self.converter).click()
        value = Decimal("12.345")
        for i, (metric, imperial, factor, decimals) in enumerate(PAIRS):
            with self.subTest(pair=metric + "/" + imperial):
                top = self.browser.find_element(By.ID, "conv-%d-0" % i)
                bottom = self.browser.find_element(By.ID, "conv-%d-1" % i)
                top.clear()
                top.send_keys(self.typed(value))
                self.browser.find_element(By.ID, "conv-%d-down" % i).click()
                expected = self.typed(rounded(value / factor, decimals))
                self.wait_for(lambda b: bottom.get_attribute("value") == expected)
                bottom.clear()
                bottom.send_keys(self.typed(value), Keys.ENTER)  # Enter converts as the up arrow
                expected = self.typed(rounded(value * factor, decimals))
                self.wait_for(lambda b: top.get_attribute("value") == expected)
        self.screenshot("converter-" + self.language)

    def test_a_bad_text_is_named_and_leaves_the_target_alone(self):
        self.tab(self.converter).click()
        bottom = self.browser.find_element(By.ID, "conv-0-1")
        before = bottom.get_attribute("value")
        top = self.browser.find_element(By.ID, "conv-0-0")
        top.clear()
        top.send_keys("pet")
        self.browser.find_element(By.ID, "conv-0-down").click()
        self.assertEqual(self.message(), "'pet' is not a valid floating point value")
        self.assertEqual(bottom.get_attribute("value"), before)

    def test_the_spring_force_is_the_formula_rounded_up(self):
        self.tab(self.spring).click()
        shown = [self.field(label).get_attribute("value") for label in self.labels]
        self.assertEqual(shown, [self.typed(2.9), "19", "33", "35", self.typed(81.5)])
        for fields in [(2.9, 19, 33, 35, 81.5), (1.5, 10, 20, 40, 80), (3.2, 20.5, 25, 12.5, 79.3)]:
            with self.subTest(fields=fields):
                for label, value in zip(self.labels, fields):
                    self.type_into(label, self.typed(value))
                self.button(self.calculate).click()
                d, outer, coils, compression, modulus = fields
                expected = math.ceil(modulus * 1000 * d ** 4 * compression / (8 * (outer - d) ** 3 * coils))
                force = self.field(self.force)
                self.wait_for(lambda b: force.get_attribute("value") == str(expected))
        self.screenshot("spring-" + self.language)
        self.type_into(self.labels[4], "GPa")
        self.button(self.calculate).click()
        self.assertEqual(self.message(), "'GPa' is not a valid floating point value")


class EnglishSideCalculators(CzechSideCalculators):
    language = "en-US"
    separator = "."
    converter = "Unit Converter"
    spring = "Spring Force"
    calculate = "Calculate"
    labels = ["Wire diameter:", "Outside diameter:", "Active coils:", "Compression:", "Shear modulus:"]
    force = "Spring force [N]:"


if __name__ == "__main__":
    unittest.main()
