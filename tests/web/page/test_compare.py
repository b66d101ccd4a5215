"""The comparison in the page: two shots kept from the guns taken over give the table ferolka-cli
compare prints for the same reports, their curves in the desktop's colours and a legend; a label
edited names the shot in the table; a shot removed leaves the table."""
import unittest

from selenium.webdriver.common.keys import Keys

from pagetest import PageTest, run_cli
from tuningpage import EXAMPLES, cli_lines, table_texts, take_gun, words


class CzechCompare(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    add = "Přidat výstřel"
    remove = "Odebrat"
    label = "Označení:"

    def keep(self, example, count):
        take_gun(self, example, "compare")
        self.button(self.add).click()
        self.wait_for(lambda b: len(table_texts(self, "#compare-table")) > 0
                      and len(table_texts(self, "#compare-table")[0]) == 2 * count)

    def red_and_blue(self):
        return self.browser.execute_script("""
            const canvas = document.getElementById('compare-chart');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let red = 0, blue = 0;
            for (let i = 0; i < data.length; i += 4) {
                if (data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60) ++red;
                if (data[i] < 60 && data[i + 1] < 60 && data[i + 2] > 200) ++blue;
            }
            return [red, blue];""")

    def test_two_kept_shots_give_the_table_of_the_command_line(self):
        self.keep("reference-4.5mm.txt", 1)
        self.keep("rifle-4.5mm.txt", 2)
        table = table_texts(self, "#compare-table")
        cli = cli_lines(run_cli("compare", str(EXAMPLES / "reference-4.5mm.txt"), str(EXAMPLES / "rifle-4.5mm.txt"),
                                language=self.cli_language))
        # ferolka-cli: the files, a blank line, the header, the names, the rows (a blank line
        # between the inputs and the results).
        self.assertEqual(words(table[0]), cli[3])
        self.assertEqual([words(row) for row in table[1:]], [line for line in cli[5:] if line])
        red, blue = self.red_and_blue()
        self.assertGreater(red, 200, "A's curve in red")
        self.assertGreater(blue, 200, "B's curve in blue")
        legend = self.browser.find_element("id", "compare-legend").text.splitlines()
        self.assertEqual([line.split(" – ")[0] for line in legend], ["A", "B"])
        self.screenshot("compare-" + self.cli_language)

        # The label edited names the shot in the list, the legend and the table.
        self.browser.find_elements("css selector", "#compare-shots option")[1].click()
        label = self.field(self.label)
        label.send_keys(Keys.CONTROL, "a")
        label.send_keys("Puška\n")
        self.wait_for(lambda b: table_texts(self, "#compare-table")[0][2:] == ["Puška", "Puška−A"])
        self.assertEqual(self.browser.execute_script("return Session.notebook.kept_shots[1].label"), "Puška")
        # An emptied label gives the old one back.
        label.send_keys(Keys.CONTROL, "a")
        label.send_keys(Keys.DELETE, "\n")
        self.assertEqual(self.field(self.label).get_attribute("value"), "Puška")

        self.button(self.remove).click()
        self.wait_for(lambda b: len(table_texts(self, "#compare-table")[0]) == 2)
        self.assertEqual(self.browser.execute_script("return Session.notebook.kept_shots.length"), 1)

    def test_a_shot_without_a_gun_taken_over_is_refused_with_the_windows_message(self):
        self.browser.find_element("id", "tab-compare").click()
        self.button(self.add).click()
        self.assertTrue(self.message())
        self.assertEqual(table_texts(self, "#compare-table"), [])


class EnglishCompare(CzechCompare):
    language = "en-US"
    cli_language = "en"
    add = "Add shot"
    remove = "Remove"
    label = "Label:"


if __name__ == "__main__":
    unittest.main()
