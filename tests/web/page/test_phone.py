"""The page on a phone's width (400 CSS pixels): no view needs sideways scrolling and every control
of the view shown lies within the screen's width, before and after the reference gun's seven lines
are shown. Its screenshots are docs/screenshots/web/phone-*.png."""
import unittest

from selenium.webdriver.common.by import By

import test_calculation
from pagetest import PageTest, reference_gun_lines

PHONE_WIDTH = 400


class CzechPhone(PageTest):
    language = "cs-CZ"
    view = test_calculation.CzechCalculation

    def setUp(self):
        super().setUp()
        self.browser.set_window_size(PHONE_WIDTH, 1000)
        self.wait_for(lambda b: b.execute_script("return innerWidth") == PHONE_WIDTH)

    def overflowing(self):
        """How far the page scrolls sideways, and the controls shown that reach past its width."""
        return self.browser.execute_script("""
            const width = document.documentElement.clientWidth;
            const controls = [...document.querySelectorAll("input, button, select, textarea, canvas")]
                .filter((e) => e.offsetParent !== null && e.getBoundingClientRect().right > width + 0.5)
                .map((e) => e.id || e.textContent.trim() || e.tagName);
            return {scroll: document.documentElement.scrollWidth - width, controls};""")

    def fits(self):
        self.assertEqual(self.overflowing(), {"scroll": 0, "controls": []})

    def test_every_view_fits_the_width(self):
        for tab in self.browser.find_elements(By.CSS_SELECTOR, "button[role=tab]"):
            tab.click()
            with self.subTest(view=tab.text):
                self.fits()

    def test_the_calculation_fits_with_its_results(self):
        shown, printed = reference_gun_lines(self, self.view)
        self.assertEqual(shown, printed)
        self.fits()
        # The whole page's height in one picture.
        height = self.browser.execute_script(
            "return document.documentElement.scrollHeight + outerHeight - innerHeight")
        self.browser.set_window_size(PHONE_WIDTH, height)
        self.wait_for(lambda b: b.execute_script("return innerHeight >= document.documentElement.scrollHeight"))
        self.screenshot("phone-" + self.view.cli_language)


class EnglishPhone(CzechPhone):
    language = "en-US"
    view = test_calculation.EnglishCalculation


if __name__ == "__main__":
    unittest.main()
