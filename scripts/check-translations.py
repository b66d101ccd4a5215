#!/usr/bin/env python3
"""Checks that every text of a .ts file has a finished translation that fits where it is shown:
    check-translations.py TS_FILE
A translation must keep the source's placeholders (%1, %2, ...), its leading blanks and line
breaks (table columns and the help's paragraphs line up by them) and its trailing line breaks.
One Czech text has one English text wherever it stands: the same source, its keyboard accelerator
(&) aside, must read the same in every context. Prints each fault and exits with 1 when there is
one."""

import re
import sys
import xml.etree.ElementTree as ElementTree


def leading(text):
    return text[: len(text) - len(text.lstrip(" \n"))]


def trailing_breaks(text):
    return len(text) - len(text.rstrip("\n"))


def without_accelerator(text):
    # "&Vymazat vše" and "Vymazat v&še" are the same words; "&&" is a shown ampersand.
    return re.sub(r"&(.)", r"\1", text)


def drifted(translations):
    """translations: (context, source, translation) of every finished text. The faults of the sources
    translated differently in different places."""
    by_source = {}
    for context, source, text in translations:
        by_source.setdefault(without_accelerator(source), {}).setdefault(without_accelerator(text), []).append(context)
    found = []
    for source, texts in by_source.items():
        if len(texts) > 1:
            found.append("%r is translated differently: %s" % (source, "; ".join(
                "%r (%s)" % (text, ", ".join(sorted(set(contexts)))) for text, contexts in sorted(texts.items()))))
    return found


def faults(path):
    found = []
    finished = []
    root = ElementTree.parse(path).getroot()
    if root.get("sourcelanguage") != "cs":
        found.append("the source language is not cs")
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            where = "%s: %r" % (name, source[:60])
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                found.append("%s: not translated (%s)" % (where, "missing" if translation is None else translation.get("type")))
                continue
            text = translation.text or ""
            finished.append((name, source, text))
            if not text.strip():
                found.append("%s: empty translation" % where)
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                found.append("%s: placeholders %s in the source but %s in the translation"
                             % (where, sorted(set(re.findall(r"%\d", source))), sorted(set(re.findall(r"%\d", text)))))
            if leading(source) != leading(text):
                found.append("%s: begins with %r, the translation with %r" % (where, leading(source), leading(text)))
            if trailing_breaks(source) != trailing_breaks(text):
                found.append("%s: ends with %d line breaks, the translation with %d"
                             % (where, trailing_breaks(source), trailing_breaks(text)))
    return found + drifted(finished)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check-translations.py TS_FILE")
    found = faults(sys.argv[1])
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
