"""The whole page for a user of a screen reader or of the keyboard alone: every control of every
view has an accessible name in Chrome's accessibility tree, and the reference gun typed with the
keyboard alone (Tab, Shift+Tab, Enter, the arrow keys between the tabs, Escape in the message box)
gives the seven lines of ferolka-cli."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from pagetest import PageTest, run_cli
from test_calculation import REFERENCE, reference_fields


def unnamed_controls(browser):
    """How many focusable nodes the accessibility tree has, and those without a name."""
    tree = browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    missing, checked = [], 0
    for node in tree:
        if node.get("ignored"):
            continue
        properties = {p["name"]: p.get("value", {}).get("value") for p in node.get("properties", [])}
        if not properties.get("focusable"):
            continue
        role = node.get("role", {}).get("value", "")
        if role in ("RootWebArea", "WebArea", "tabpanel"):  # the document and the views' panels
            continue
        checked += 1
        if not str(node.get("name", {}).get("value", "")).strip():
            missing.append("%s (backend node %s)" % (role, node.get("backendDOMNodeId")))
    return checked, missing


class CzechAccess(PageTest):
    language = "cs-CZ"
    cli_language = "cs"
    separator = ","

    def keys(self, *keys):
        ActionChains(self.browser).send_keys(*keys).perform()

    def shift_tab(self):
        ActionChains(self.browser).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def active_id(self):
        return self.browser.switch_to.active_element.get_attribute("id")

    def test_every_control_of_every_view_has_a_name(self):
        self.browser.execute_cdp_cmd("Accessibility.enable", {})
        tabs = self.browser.find_elements(By.XPATH, "//button[@role='tab']")
        self.assertGreater(len(tabs), 2)
        for tab in tabs:
            with self.subTest(view=tab.get_attribute("id")):
                tab.click()
                self.wait_for(lambda b: tab.get_attribute("aria-selected") == "true")
                checked, missing = unnamed_controls(self.browser)
                self.assertGreater(checked, len(tabs), "the view's own controls are in the tree")
                self.assertEqual(missing, [])

    def test_the_keyboard_alone_calculates_the_reference_gun(self):
        first = self.browser.find_element(By.XPATH, "//button[@role='tab']").get_attribute("id")
        self.keys(Keys.TAB)
        self.assertEqual(self.active_id(), first, "the first stop is the selected tab")
        # The arrows walk the tabs and show each view; back to the calculation.
        self.keys(Keys.ARROW_RIGHT)
        second = self.active_id()
        self.assertNotEqual(second, first)
        self.assertEqual(self.browser.switch_to.active_element.get_attribute("aria-selected"), "true")
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.active_id(), first)
        while self.active_id() != "calc-name":
            self.keys(Keys.TAB)
        for i, value in enumerate(reference_fields()):
            self.keys(Keys.TAB)
            self.assertEqual(self.active_id(), "calc-field-%d" % i)
            self.keys(value.replace(".", self.separator))  # the Tab into a field selects its text
        self.shift_tab()
        self.assertEqual(self.active_id(), "calc-field-14")
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.active_id(), "calc-run")
        self.keys(Keys.ENTER)
        memo = self.browser.find_element(By.ID, "calc-result")
        self.wait_for(lambda b: len(memo.text.splitlines()) >= 8, 10)
        expected = run_cli("run", str(REFERENCE), language=self.cli_language).stdout.decode()
        self.assertEqual(memo.text.splitlines()[1:], expected.splitlines())

        # A bad field: the box takes the focus and keeps it; Escape closes it and the field is selected.
        self.shift_tab()
        self.shift_tab()
        self.assertEqual(self.active_id(), "calc-field-15")
        self.keys("krok", Keys.ENTER)
        box = self.browser.find_element(By.ID, "message")
        self.wait_for(lambda b: box.is_displayed())
        self.assertEqual(self.active_id(), "message-ok")
        self.keys(Keys.TAB)
        self.assertEqual(self.active_id(), "message-ok", "the focus stays in the message box")
        self.keys(Keys.ESCAPE)
        self.wait_for(lambda b: not box.is_displayed())
        self.assertEqual(self.active_id(), "calc-field-15")
        self.assertEqual(self.browser.execute_script(
            "const f = document.activeElement; return f.value.substring(f.selectionStart, f.selectionEnd)"), "krok")
        # Enter closes it too.
        self.keys(Keys.ENTER)
        self.wait_for(lambda b: box.is_displayed())
        self.keys(Keys.ENTER)
        self.wait_for(lambda b: not box.is_displayed())


class EnglishAccess(CzechAccess):
    language = "en-US"
    cli_language = "en"
    separator = "."


if __name__ == "__main__":
    unittest.main()
