#!/usr/bin/python3
"""What scripts/check-translations.py reports about a translation file: small files made for each
case, each with the faults it must find (none for a sound file).

    translation_check_test.py scripts/check-translations.py
"""

import os
import runpy
import sys
import tempfile
import unittest

CHECKER = None


def ts_file(messages):
    """A .ts file of (context, source, translation) in the file's own escaping."""
    contexts = {}
    for context, source, translation in messages:
        contexts.setdefault(context, []).append(
            "<message><source>%s</source><translation>%s</translation></message>" % (source, translation))
    body = "".join("<context><name>%s</name>%s</context>" % (name, "".join(items)) for name, items in contexts.items())
    return '<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="en" sourcelanguage="cs">%s</TS>' % body


class OneCzechTextOneEnglishText(unittest.TestCase):
    cases = [
        ("the same text in two contexts, translated alike",
         [("A", "Energie střely [J]", "Muzzle energy [J]"), ("B", "Energie střely [J]", "Muzzle energy [J]")],
         []),
        ("the same text in two contexts, translated differently",
         [("A", "Energie střely [J]", "Energy [J]"), ("B", "Energie střely [J]", "Muzzle energy [J]")],
         ["'Energie střely [J]' is translated differently: 'Energy [J]' (A); 'Muzzle energy [J]' (B)"]),
        ("accelerators on different letters, the same words",
         [("A", "&amp;Vymazat vše", "Clear a&amp;ll"), ("A", "Vymazat v&amp;še", "&amp;Clear all")],
         []),
        ("a text with an accelerator and without, translated differently",
         [("A", "&amp;Porovnání", "&amp;Compare"), ("A", "Porovnání", "Comparison")],
         ["'Porovnání' is translated differently: 'Compare' (A); 'Comparison' (A)"]),
        ("a shown ampersand is no accelerator",
         [("A", "Tlak &amp;&amp; teplota", "Pressure &amp;&amp; temperature"),
          ("B", "Tlak &amp;&amp; teplota", "Pressure and temperature")],
         ["'Tlak & teplota' is translated differently: 'Pressure & temperature' (A); "
          "'Pressure and temperature' (B)"]),
        ("three places, two of them alike",
         [("A", "O programu", "About"), ("B", "O programu", "About Ferolka"), ("C", "O programu", "About")],
         ["'O programu' is translated differently: 'About' (A, C); 'About Ferolka' (B)"]),
        ("different Czech texts may share an English one",
         [("A", "Rychlost [m/s]", "Velocity [m/s]"), ("A", "Rychlost pístu [m/s]", "Velocity [m/s]")],
         []),
    ]

    def test_cases(self):
        for what, messages, expected in self.cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "case.ts")
                with open(path, "w", encoding="utf-8") as file:
                    file.write(ts_file(messages))
                self.assertEqual(CHECKER["faults"](path), expected)


if __name__ == "__main__":
    # The checker's functions, without running its main.
    CHECKER = runpy.run_path(sys.argv.pop(1), run_name="check_translations")
    unittest.main()
