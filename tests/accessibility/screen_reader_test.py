#!/usr/bin/python3
"""The program as a screen reader or a test robot sees it, through the accessibility bus.

Starts the program, finds the calculation window's sixteen fields by their labels' texts, types
the reference gun into them, presses "Výpočet" and reads the muzzle velocity from the memo; then
opens the tuning window from the menu and checks that its five tabs and every visible control
have names, and the pellet catalogue's dialog that its controls have. Run it on a display inside its own D-Bus session:

    dbus-run-session -- tests/accessibility/screen_reader_test.py build/ui/ferolka
"""

import locale
import os
import subprocess
import sys
import time

import pyatspi

FIELDS = ["Ráže", "Hmotnost střely", "Délka hlavně", "Koef. odporu", "Počáteční tlak",
          "Hmotnost pístu", "Průměr pístu", "Koeficient tření", "Tloušťka těsnění",
          "Hmotnost pružiny", "Minimální síla", "Maximální síla", "Zdvih pružiny",
          "Adiabatický exponent", "Atmosférický tlak", "Krok výpočtu"]
REFERENCE = ["4.5", "0.5", "450", "1.1", "1", "0.2", "25", "0.1",
             "2", "0.05", "200", "400", "50", "1.4", "0.1", "0.01"]
TABS = ["Závislost", "Cíl", "Porovnání", "Rozptyl", "Chronograf"]
# Roles a user operates or reads; each must tell the screen reader what it is.
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX,
               pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER,
               pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST,
               pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_PAGE_TAB_LIST}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"not found in {seconds} s: {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        # The cells of tables and lists speak their own texts.
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
            yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def window(application, title):
    return wait_for(lambda: next((w for w in application if w is not None and w.name == title), None), title)


def press(node):
    node.queryAction().doAction(0)


def main(program):
    locale.setlocale(locale.LC_ALL, "")
    separator = locale.localeconv()["decimal_point"]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=environment)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def registered():
            nonlocal process
            # A display busy with other tests can refuse a connection now and then: start again.
            if process.poll() is not None:
                process = subprocess.Popen([program], env=environment)
            return next((a for a in desktop if a is not None and a.name.lower() == "ferolka"), None)

        application = wait_for(registered, "the program on the accessibility bus", 40)
        start = window(application, "Ferolka")
        press(wait_for(lambda: find(start, pyatspi.ROLE_PUSH_BUTTON, "Výpočet"), "the start window's Výpočet"))

        calculation = window(application, "Vnitřní balistika Ferolka - Hvozdan 2007")
        # The window's tree reaches the bus a moment after the window itself.
        wait_for(lambda: find(calculation, pyatspi.ROLE_PUSH_BUTTON, "Výpočet"), "the calculation window's Výpočet")
        for name, value in zip(FIELDS, REFERENCE):
            field = find(calculation, pyatspi.ROLE_TEXT, name)
            check(field is not None, f"a field named {name!r}")
            if field is not None:
                field.queryEditableText().setTextContents(value.replace(".", separator))
        press(find(calculation, pyatspi.ROLE_PUSH_BUTTON, "Výpočet"))
        memo = wait_for(lambda: find(calculation, pyatspi.ROLE_TEXT, "Výsledek výpočtu"), "the memo")
        text = memo.queryText()
        content = wait_for(lambda: (lambda t: t if "188.34" in t else None)(text.getText(0, -1)),
                           "188.34 m/s in the memo", 10)
        check(" Rychlost střely:      188.34  m/s" in content, "the reference gun's velocity in the memo")

        menu_item = wait_for(lambda: find(calculation, pyatspi.ROLE_MENU_ITEM, "Ladění"), "the menu item Ladění")
        press(menu_item)
        tuning = window(application, "Ladění – Ferolka")
        wait_for(lambda: find(tuning, pyatspi.ROLE_PAGE_TAB, TABS[-1]), "the tuning window's tabs")
        tabs = [node.name for node in descendants(tuning) if node.getRole() == pyatspi.ROLE_PAGE_TAB]
        check(tabs == TABS, f"the tuning window's tabs {tabs!r}")
        for node in descendants(tuning):
            if node.getRole() in NAMED_ROLES and showing(node):
                check(node.name.strip() != "", f"a name for a {node.getRoleName()} in the tuning window")

        # The pellet catalogue's dialog, opened from the same menu: its list, table and buttons named.
        press(wait_for(lambda: find(calculation, pyatspi.ROLE_MENU_ITEM, "Střela z katalogu…"),
                       "the menu item Střela z katalogu…"))
        pellets = window(application, "Střela z katalogu")
        wait_for(lambda: find(pellets, pyatspi.ROLE_TABLE, "Střely z katalogu"), "the pellet table")
        # A list speaks its chosen item; its label tells what it chooses.
        calibres = next((n for n in descendants(pellets) if n.getRole() == pyatspi.ROLE_COMBO_BOX), None)
        labels = [r.getTarget(i).name for r in (calibres.getRelationSet() if calibres else [])
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
        check(labels == ["Ráže:"], f"the calibre list labelled Ráže: ({labels!r})")
        for node in descendants(pellets):
            if node.getRole() in NAMED_ROLES and showing(node):
                check(node.name.strip() != "", f"a name for a {node.getRoleName()} in the pellet dialog")
    finally:
        process.terminate()
        process.wait(10)
    if failures:
        print(len(failures), "failed")
        return 1
    print("accessibility: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
