"""The page as an installed one: served over http it links a valid manifest whose icons are there
at their stated sizes, its service worker keeps every file of the page, and with the server gone a
reload still opens the page and calculates the reference gun. Opened from the folder, it has no
service worker and says no error in the console."""
import functools
import http.server
import json
import struct
import threading
import urllib.parse

from selenium.webdriver.common.by import By

import test_calculation
from pagetest import PAGE, SOURCE, PageTest, reference_gun_lines

SOURCE_FILES = SOURCE / "web/page"


def served_folder(folder):
    """A static server of folder on a free port of the loopback, as any static host."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *arguments):
            pass

        # Nothing kept by the browser's own cache: what opens without the server came from the
        # service worker.
        def end_headers(self):
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def png_size(data):
    """Width and height from a PNG's header chunk."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", data[16:24])


def errors(browser):
    return [entry["message"] for entry in browser.get_log("browser") if entry["level"] == "SEVERE"]


class ServedPage(PageTest):
    language = "cs-CZ"

    def setUp(self):
        self.server = served_folder(PAGE)
        self.addCleanup(self.stop_server)
        self.address = "http://127.0.0.1:%d/" % self.server.server_address[1]
        super().setUp()

    def open_page(self, url=None):
        super().open_page(url or self.address + "index.html")

    def stop_server(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def fetch(self, url):
        """The bytes of url as the page fetches it (through its service worker, if it has one)."""
        data = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(arguments[0]).then((r) => r.ok ? r.arrayBuffer() : Promise.reject(r.status))
                .then((b) => done(Array.from(new Uint8Array(b))), (e) => done(null));""", url)
        self.assertIsNotNone(data, "the page cannot fetch " + url)
        return bytes(data)

    def test_the_manifest_makes_the_page_installable(self):
        link = self.browser.find_element(By.CSS_SELECTOR, "link[rel=manifest]").get_attribute("href")
        manifest = json.loads(self.fetch(link))
        self.assertEqual(manifest["name"], "Ferolka")
        self.assertEqual(manifest["display"], "standalone")
        self.assertIn(manifest["lang"], ("cs", "en"))
        self.assertEqual(urllib.parse.urljoin(link, manifest["start_url"]), self.address + "index.html")
        self.assertTrue((self.address + "index.html").startswith(urllib.parse.urljoin(link, manifest["scope"])))
        sizes = {}
        for icon in manifest["icons"]:
            data = self.fetch(urllib.parse.urljoin(link, icon["src"]))
            if icon["type"] == "image/png":
                width, height = png_size(data)
                self.assertEqual(icon["sizes"], "%dx%d" % (width, height))
                sizes[icon["src"]] = width
            else:
                self.assertEqual(icon["type"], "image/svg+xml")
                self.assertIn(b"<svg", data)
        # A browser installs a page whose icons include one of 144 pixels or more.
        self.assertGreaterEqual(max(sizes.values()), 144)

    def test_once_opened_it_works_without_the_server(self):
        self.wait_for(lambda b: b.execute_script(
            "return navigator.serviceWorker.controller !== null && navigator.serviceWorker.controller.state === 'activated'"))
        # Every file of the page's folder and the core's worker source are kept.
        kept = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name).then((c) => c.keys()))))
                .then((lists) => done([].concat(...lists).map((request) => request.url)));""")
        wanted = [path.relative_to(SOURCE_FILES).as_posix() for path in SOURCE_FILES.rglob("*") if path.is_file()]
        for name in wanted + ["js/core-source.js"]:
            if name != "sw.js":
                self.assertIn(self.address + name, kept)

        self.stop_server()
        self.browser.refresh()
        self.wait_for(lambda b: b.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
        shown, printed = reference_gun_lines(self, test_calculation.CzechCalculation)
        self.assertEqual(shown, printed)
        self.assertEqual(errors(self.browser), [])


class PageFromTheFolder(PageTest):
    def test_it_says_no_error_and_has_no_service_worker(self):
        for tab in self.browser.find_elements(By.CSS_SELECTOR, "button[role=tab]"):
            tab.click()
        self.assertIsNone(self.browser.execute_script(
            "return navigator.serviceWorker ? navigator.serviceWorker.controller : null"))
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "link[rel=manifest]"), [])
        self.assertEqual(errors(self.browser), [])


if __name__ == "__main__":
    import unittest
    unittest.main()
