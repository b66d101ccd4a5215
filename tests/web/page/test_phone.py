"""The page on a phone's width (400 CSS pixels): no view needs sideways scrolling and every control
of the view shown lies within the screen's width, before and after the reference gun's seven lines
are shown. Its screenshots are docs/screenshots/web/phone-*.png: the calculation with its results
and every other view."""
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
        """How far the page scrolls sideways, and the controls shown that reach past its width or
        are cut by a box scrolling sideways (a chart must show whole)."""
        return self.browser.execute_script("""
            const width = document.documentElement.clientWidth;
            const cut = (e) => {
                for (let box = e.parentElement; box && box !== document.body; box = box.parentElement)
                    if (box.scrollWidth > box.clientWidth + 1 && getComputedStyle(box).overflowX !== "visible") return true;
                return false;
            };
            const controls = [...document.querySelectorAll("input, button, select, textarea, canvas")]
                .filter((e) => e.offsetParent !== null)
                .filter((e) => e.getBoundingClientRect().right > width + 0.5 || (e.tagName === "CANVAS" && cut(e)))
                .map((e) => e.id || e.textContent.trim() || e.tagName);
            return {scroll: document.documentElement.scrollWidth - width, controls};""")

    def fits(self):
        self.assertEqual(self.overflowing(), {"scroll": 0, "controls": []})

    def screenshot_whole(self, name):
        """The whole page's height in one picture, then the phone's own height again."""
        height = self.browser.execute_script(
            "return document.documentElement.scrollHeight + outerHeight - innerHeight")
        self.browser.set_window_size(PHONE_WIDTH, height)
        self.wait_for(lambda b: b.execute_script("return innerHeight >= document.documentElement.scrollHeight"))
        self.screenshot(name)
        self.browser.set_window_size(PHONE_WIDTH, 1000)

    def test_every_view_fits_the_width(self):
        for tab in self.browser.find_elements(By.CSS_SELECTOR, "button[role=tab]"):
            tab.click()
            with self.subTest(view=tab.text):
                self.fits()
            key = tab.get_attribute("id").removeprefix("tab-")
            if key != "calculation":  # (shown with its results below)
                self.screenshot_whole("phone-%s-%s" % (key, self.view.cli_language))

    def test_the_calculation_fits_with_its_results(self):
        shown, printed = reference_gun_lines(self, self.view)
        self.assertEqual(shown, printed)
        self.fits()
        self.screenshot_whole("phone-" + self.view.cli_language)


class EnglishPhone(CzechPhone):
    language = "en-US"
    view = test_calculation.EnglishCalculation


if __name__ == "__main__":
    unittest.main()
