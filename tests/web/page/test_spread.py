"""The spread in the page: the string of shots of the gun taken over, with the notebook's standard
deviations, count and seed, gives the figures ferolka-cli spread prints for the same seed, and its
histogram counts every shot; a long string is stopped, the page answering meanwhile, and a string
shot after the stop gives the same figures again."""
import unittest

from pagetest import PageTest, run_cli
from tuningpage import EXAMPLES, cli_lines, retype, table_texts, take_gun, words


class CzechSpread(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    shots_label = "Počet výstřelů:"
    seed_label = "Semínko:"
    run_button = "Vystřelit sérii"
    stop_button = "Zastavit"

    def shoot(self, shots, seed):
        retype(self, self.shots_label, shots)
        retype(self, self.seed_label, seed)
        self.wait_for(lambda b: b.execute_script("return Session.notebook.spread.seed") == int(seed)
                      and b.execute_script("return Session.notebook.spread.shots") == int(shots))
        self.button(self.run_button).click()

    def figures(self):
        return table_texts(self, "#spread-figures")

    def test_the_strings_figures_are_the_command_lines_for_the_same_seed(self):
        take_gun(self, "rifle-4.5mm.txt", "spread")
        self.shoot("60", "7")
        self.wait_for(lambda b: len(self.figures()) == 3)
        cli = cli_lines(run_cli("spread", str(EXAMPLES / "rifle-4.5mm.txt"), "--shots", "60", "--sd", "PelletMassG=2",
                                "--sd", "FrictionCoefficient=10", "--seed", "7", language=self.cli_language))
        self.assertEqual([words(row) for row in self.figures()], cli[1:4])
        self.assertEqual(words([self.browser.find_element("id", "spread-over").text]), cli[4])
        self.assertEqual(self.browser.execute_script("return Spread.result.histogram.counts.reduce((a, b) => a + b)"), 60)
        self.screenshot("spread-" + self.cli_language)

    def test_a_long_string_is_stopped_and_the_next_one_runs(self):
        take_gun(self, "rifle-4.5mm.txt", "spread")
        self.shoot("100000", "3")
        progress = self.browser.find_element("id", "spread-progress")
        self.wait_for(lambda b: float(progress.get_attribute("value")) > 0)
        # The page answers while the string is shot: a quick call of the core comes back.
        self.browser.set_script_timeout(30)
        ticks = self.browser.execute_async_script(
            "Core.call('ticks', {low: 0, high: 1}).then((t) => arguments[0](t.ticks.length))")
        self.assertGreater(ticks, 0)
        self.button(self.stop_button).click()
        self.wait_for(lambda b: progress.get_attribute("hidden") is not None)
        self.assertTrue(self.button(self.run_button).is_enabled())
        self.assertFalse(self.browser.find_element("id", "spread-stop").is_enabled())
        self.assertEqual(self.figures(), [])

        self.shoot("60", "7")
        self.wait_for(lambda b: len(self.figures()) == 3)
        cli = cli_lines(run_cli("spread", str(EXAMPLES / "rifle-4.5mm.txt"), "--shots", "60", "--sd", "PelletMassG=2",
                                "--sd", "FrictionCoefficient=10", "--seed", "7", language=self.cli_language))
        self.assertEqual([words(row) for row in self.figures()], cli[1:4])

    def test_a_string_without_deviations_is_refused_with_the_windows_message(self):
        take_gun(self, "rifle-4.5mm.txt", "spread")
        for label in self.browser.find_elements("css selector", "#view-spread table.deviations label"):
            retype(self, label.text, "0")
        self.wait_for(lambda b: b.execute_script("return Session.notebook.spread.sd_pct.FrictionCoefficient") == 0)
        self.button(self.run_button).click()
        self.assertTrue(self.message())


class EnglishSpread(CzechSpread):
    language = "en-US"
    cli_language = "en"
    shots_label = "Number of shots:"
    seed_label = "Seed:"
    run_button = "Shoot the string"
    stop_button = "Stop"


if __name__ == "__main__":
    unittest.main()
