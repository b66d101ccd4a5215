"""What the tests of the tuning views share: a gun loaded in the calculation view and taken over
("Převzít"), a table of the page read as texts, and rows of ferolka-cli's tables as words."""
from selenium.webdriver.common.keys import Keys

from pagetest import SOURCE

EXAMPLES = SOURCE / "examples"
LOAD = {"cs": "Načti", "en": "Load"}
CALCULATION = {"cs": "Výpočet", "en": "Calculate"}


def take_gun(test, example, view):
    """The example's report loaded in the calculation view, then taken over by the bar of the
    tuning view view (its key), which is left shown."""
    test.tab(CALCULATION[test.cli_language]).click()
    name = test.browser.find_element("id", "calc-name")
    name.clear()
    test.choose_file(EXAMPLES / example, lambda: test.button(LOAD[test.cli_language]).click())
    test.wait_for(lambda b: name.get_attribute("value").strip() != "")
    test.browser.find_element("id", "tab-" + view).click()
    test.browser.find_element("css selector", "#view-%s .take-gun" % view).click()


def retype(test, label, text):
    """text typed over the field's as a user does (all of it chosen first), then Tab."""
    field = test.field(label)
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(text + "\t")


def table_texts(test, selector):
    """The rows of the table under selector, each a list of its cells' texts (the header first)."""
    return test.browser.execute_script("""
        const table = document.querySelector(arguments[0] + ' table');
        if (!table) return [];
        return [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent));""", selector)


def words(cells):
    """The cells' words as one text, with the point for the decimal comma (ferolka-cli's numbers)."""
    return " ".join(" ".join(cells).replace(",", ".").split())


def cli_lines(completed):
    return [" ".join(line.split()) for line in completed.stdout.decode().splitlines()]
