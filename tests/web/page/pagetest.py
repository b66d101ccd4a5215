"""The page in headless Chromium through WebDriver: a test case opens build-web/web/index.html
from the folder (file://), in a browser language of its choosing, and finds controls by their
labels, as a user does."""
import base64
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ.get("FEROLKA_PAGE", "../../../build-web/web")).resolve()
SOURCE = pathlib.Path(os.environ.get("FEROLKA_SOURCE_DIR", "../../..")).resolve()
CLI_JS = os.environ.get("FEROLKA_CLI_JS", str(SOURCE / "build-web/cli/ferolka-cli.js"))


def start_browser(language, downloads=None):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    options.add_argument("--headless=new")
    options.add_argument("--window-size=1280,1000")
    options.add_argument("--lang=" + language)
    options.add_experimental_option("prefs", {
        "intl.accept_languages": language,
        "download.default_directory": str(downloads or tempfile.gettempdir()),
        "download.prompt_for_download": False,
    })
    # Every console message kept, for the tests that read browser.get_log("browser").
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # Chromium's sandbox refuses to start as root; a user's browser keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    service = Service(executable_path=shutil.which("chromedriver"))
    return webdriver.Chrome(options=options, service=service)


def run_cli(*arguments, language="cs"):
    """ferolka-cli (the same core under node) as another front end to hold the page against."""
    # (gettext's rule, which ferolka-cli keeps: the C locale speaks Czech whatever LANGUAGE says.)
    environment = dict(os.environ, LC_ALL="en_US.UTF-8" if language == "en" else "C.UTF-8", LANGUAGE=language)
    return subprocess.run(["node", CLI_JS, *arguments], capture_output=True, env=environment, cwd=SOURCE)


class PageTest(unittest.TestCase):
    language = "cs-CZ"

    def setUp(self):
        self.downloads = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.downloads, True)
        self.browser = start_browser(self.language, self.downloads)
        self.addCleanup(self.browser.quit)
        self.open_page()

    def open_page(self, url=None):
        self.browser.get(url or (PAGE / "index.html").as_uri())
        self.wait_for(lambda b: b.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")

    def wait_for(self, condition, timeout=60):
        return WebDriverWait(self.browser, timeout).until(condition)

    def field(self, label):
        """The input whose label reads label, as a user finds it."""
        for element in self.browser.find_elements(By.TAG_NAME, "label"):
            if element.text.strip() == label.strip() and element.is_displayed():
                return self.browser.find_element(By.ID, element.get_attribute("for"))
        raise AssertionError("no field labelled %r" % label)

    def button(self, text):
        """The button reading text in the view shown (not a tab of the same name)."""
        for element in self.browser.find_elements(By.TAG_NAME, "button"):
            if element.text.strip() == text and element.is_displayed() and element.get_attribute("role") != "tab":
                return element
        raise AssertionError("no button %r" % text)

    def tab(self, text):
        return self.browser.find_element(By.XPATH, "//button[@role='tab'][normalize-space()=%r]" % text)

    def type_into(self, label, text):
        element = self.field(label)
        element.clear()
        element.send_keys(text)

    def message(self, timeout=60):
        """The text of the message box once it shows; closes it."""
        box = self.browser.find_element(By.ID, "message")
        self.wait_for(lambda b: box.is_displayed(), timeout)
        text = self.browser.find_element(By.ID, "message-text").text
        self.browser.find_element(By.ID, "message-ok").click()
        return text

    def choose_file(self, path, action):
        """Runs action (a click that asks for a file) and hands the page path."""
        self.browser.execute_script("""
            window.__chosen = null;
            const original = HTMLInputElement.prototype.click;
            HTMLInputElement.prototype.click = function () {
                if (this.type === "file") { window.__chosen = this; document.body.append(this); this.hidden = true; return; }
                return original.call(this);
            };""")
        action()
        self.wait_for(lambda b: b.execute_script("return window.__chosen !== null"))
        chooser = self.browser.execute_script("return window.__chosen")
        chooser.send_keys(str(path))

    def downloaded(self, name, timeout=30):
        path = self.downloads / name
        self.wait_for(lambda b: path.exists() and not list(self.downloads.glob("*.crdownload")), timeout)
        return path.read_bytes()

    def screenshot(self, name):
        """Into docs/screenshots/web/ when FEROLKA_WEB_SCREENSHOTS is set (scripts/screenshots.sh)."""
        folder = os.environ.get("FEROLKA_WEB_SCREENSHOTS")
        if folder:
            pathlib.Path(folder).mkdir(parents=True, exist_ok=True)
            self.browser.save_screenshot(str(pathlib.Path(folder) / (name + ".png")))


def reference_gun_lines(test, view):
    """Types the reference gun into the calculation view's fields, clicks its button and gives the
    lines shown under the heading, with the lines ferolka-cli prints for it. view names the
    labels, the decimal separator and the button's text (test_calculation's classes)."""
    import test_calculation  # (here: it imports this module)
    for label, value in zip(view.labels, test_calculation.reference_fields()):
        test.type_into(label, value.replace(".", view.separator))
    test.button(view.calculate).click()
    memo = test.browser.find_element(By.ID, "calc-result")
    test.wait_for(lambda b: len(memo.text.splitlines()) >= 8)
    expected = run_cli("run", str(test_calculation.REFERENCE), language=view.cli_language).stdout.decode()
    return memo.text.splitlines()[1:], expected.splitlines()


def canvas_pixels(browser, element_id):
    """The canvas as PNG bytes, as the page drew it."""
    data = browser.execute_script("return document.getElementById(arguments[0]).toDataURL('image/png')", element_id)
    return base64.b64decode(data.split(",", 1)[1])
