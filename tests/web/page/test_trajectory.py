"""The page's "Dráha" held against ferolka-cli: the table of a typed flight, the fitted BC, the pellets
for the reference gun, a field's message, and "Střela z katalogu…" filling the calculation's
calibre and mass; in Czech with the decimal comma and in English with the point."""
import re
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from pagetest import PageTest, SOURCE, run_cli

REFERENCE = SOURCE / "examples/reference-4.5mm.txt"


def words(text):
    return " ".join(text.split())


def table_rows(browser, element_id):
    table = browser.find_element(By.ID, element_id)
    return [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
            for row in table.find_elements(By.TAG_NAME, "tr")]


class CzechTrajectory(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    separator = ","
    tab_title = "Dráha"
    typed = "Zadaná [m/s]:"
    mass = "Hmotnost [g]:"
    bc = "BC:"
    zero = "Nastřelení [m]:"
    to = "Vzdálenost do [m]:"
    step = "Krok [m]:"
    fit = "Změřit BC"
    compare = "Porovnat střely"
    action = "Střela z katalogu…"
    take = "Převzít"

    def point(self, text):
        return re.sub(r"(\d),(\d)", r"\1.\2", text)

    def open_view(self):
        self.tab(self.tab_title).click()

    def type_flight(self):
        self.open_view()
        self.browser.find_element(By.ID, "traj-source-typed").click()
        for label, value in [(self.mass, "0.547"), (self.bc, "0.025"), (self.zero, "15"), (self.to, "40"), (self.step, "10")]:
            self.type_into(label, value.replace(".", self.separator))
        self.browser.find_element(By.ID, "traj-velocity_m_s").clear()
        self.browser.find_element(By.ID, "traj-velocity_m_s").send_keys("170\t")

    def test_the_table_is_the_command_lines(self):
        self.type_flight()
        expected = run_cli("trajectory", "--velocity", "170", "--mass", "0.547", "--bc", "0.025", "--zero", "15",
                           "--range", "0:40:10", language=self.cli_language).stdout.decode().splitlines()
        self.wait_for(lambda b: len(table_rows(b, "traj-table")) == len(expected)
                      and table_rows(b, "traj-table")[1][1] == expected[1].split()[1].replace(".", self.separator))
        rows = table_rows(self.browser, "traj-table")
        for row, line in zip(rows[1:], expected[1:]):
            # The window's columns: range, drop, cm, mil, MOA, velocity, energy, time, drift.
            shared = [row[i] for i in (0, 1, 5, 6, 7, 8, 3, 4)]
            self.assertEqual(self.point(" ".join(shared)), words(line))
        self.screenshot("trajectory-" + self.cli_language)
        self.button(self.browser.find_element(By.ID, "traj-card").text).click()
        self.wait_for(lambda b: b.find_elements(By.ID, "range-card"))
        card = self.browser.find_element(By.ID, "range-card")
        # The card flies the table's flight: the same ranges and drops.
        card_rows = [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
                     for row in card.find_elements(By.CSS_SELECTOR, ".report-table tr")]
        self.assertEqual([row[:2] for row in card_rows[1:]], [row[:2] for row in rows[1:]])
        self.browser.execute_script("arguments[0].scrollIntoView()", card)
        self.screenshot("range-card-" + self.cli_language)

    def test_the_fitted_bc_is_the_command_lines(self):
        self.open_view()
        for key, value in [("nearDistance", "0"), ("nearVelocity", "175"), ("farDistance", "30"), ("farVelocity", "150.5")]:
            self.browser.find_element(By.ID, "traj-" + key).send_keys(value.replace(".", self.separator))
        self.button(self.fit).click()
        self.wait_for(lambda b: b.find_elements(By.ID, "traj-fit-line"))
        expected = run_cli("bc", "--near", "175@0", "--far", "150.5@30", language=self.cli_language).stdout.decode()
        self.assertEqual(self.browser.find_element(By.ID, "traj-fit-line").text, expected.splitlines()[0])
        self.assertEqual(self.point(self.field(self.bc).get_attribute("value")), expected.split()[2])

    def test_the_pellets_for_the_gun_are_the_command_lines(self):
        self.choose_file(REFERENCE, lambda: self.browser.find_element(By.ID, "calc-load").click())
        self.wait_for(lambda b: b.find_element(By.ID, "calc-field-0").get_attribute("value") != "0")
        self.open_view()
        self.button(self.take).click()
        self.type_into(self.to, "50")
        self.button(self.compare).click()
        self.wait_for(lambda b: b.find_elements(By.ID, "traj-choice-table"), 120)
        expected = run_cli("pellets", "--gun", str(REFERENCE), "--at", "50", language=self.cli_language).stdout.decode()
        rows = table_rows(self.browser, "traj-choice-table")
        self.assertEqual([self.point(words(" ".join(row))) for row in rows], [words(line) for line in expected.splitlines()[1:]])
        self.browser.execute_script("arguments[0].scrollIntoView()", self.browser.find_element(By.ID, "traj-choice"))
        self.screenshot("pellet-choice-" + self.cli_language)

    def test_a_bad_value_gives_the_tabs_message(self):
        self.type_flight()
        self.type_into(self.zero, "20000\t")
        shown = self.message()
        self.assertIn("20000", shown)
        self.assertIn(self.zero.rstrip(":").split(" [")[0].lower(), shown.lower())

    def test_a_users_own_catalogue_joins_the_pellets_and_fills_the_pellets_figures(self):
        own = self.downloads / "own-pellets.csv"
        own.write_text("name,calibre_mm,mass_g,bc,drag,source\nOwn Test Pellet,4.5,0.612,0.031,G7,me\n")
        self.type_flight()
        self.choose_file(own, lambda: self.browser.find_element(By.ID, "traj-own").click())
        # (The view is built again with the catalogue: read its pellet box as it stands.)
        self.wait_for(lambda b: b.execute_script(
            "const box = document.getElementById('traj-pellet'); return box && box.textContent.includes('Own Test Pellet')"))
        Select(self.browser.find_element(By.ID, "traj-pellet")).select_by_value("Own Test Pellet")
        self.wait_for(lambda b: self.field(self.mass).get_attribute("value") == "0" + self.separator + "612")
        self.assertEqual(self.field(self.bc).get_attribute("value"), "0" + self.separator + "031")
        self.assertEqual(self.browser.find_element(By.ID, "traj-law").get_attribute("value"), "G7")

    def test_a_catalogue_pellet_fills_the_calibre_and_the_mass(self):
        self.button(self.action).click()
        self.wait_for(lambda b: b.find_elements(By.CSS_SELECTOR, "#pellet-table tbody tr"))
        first = self.browser.find_element(By.CSS_SELECTOR, "#pellet-table tbody tr")
        name = first.find_element(By.TAG_NAME, "td").text
        first.click()
        line = [l for l in (SOURCE / "data/pellets.csv").read_text().splitlines() if l.startswith(name + ",")][0]
        calibre, mass = line.split(",")[1:3]
        self.assertEqual(float(self.point(self.browser.find_element(By.ID, "calc-field-0").get_attribute("value"))), float(calibre))
        self.assertEqual(float(self.point(self.browser.find_element(By.ID, "calc-field-1").get_attribute("value"))), float(mass))
        self.assertIn(self.separator if "." in mass else "", self.browser.find_element(By.ID, "calc-field-1").get_attribute("value"))


class EnglishTrajectory(CzechTrajectory):
    language = "en-US"
    cli_language = "en"
    separator = "."
    tab_title = "Trajectory"
    typed = "Typed [m/s]:"
    mass = "Mass [g]:"
    bc = "BC:"
    zero = "Zero [m]:"
    to = "Range to [m]:"
    step = "Step [m]:"
    fit = "Measure BC"
    compare = "Compare pellets"
    action = "Pellet from Catalogue…"
    take = "Take over"


if __name__ == "__main__":
    unittest.main()
