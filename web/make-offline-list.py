#!/usr/bin/env python3
"""Writes the page's service worker: the list of the page's files (those of the source folder and
the ones the build makes) and a version from their content's hash, in front of the worker's own
text. So the offline copy holds every file a helper adds, and a changed file makes a new copy.
    make-offline-list.py SOURCE_FOLDER PAGE_FOLDER WORKER_SOURCE [MADE_FILE...]"""
import hashlib
import json
import pathlib
import sys

source, page, worker = (pathlib.Path(argument) for argument in sys.argv[1:4])
names = {path.relative_to(source).as_posix() for path in source.rglob("*") if path.is_file()}
names |= set(sys.argv[4:])
names.discard(worker.name)
files = sorted(names)

digest = hashlib.sha256()
for name in files:
    digest.update(name.encode() + b"\0" + (page / name).read_bytes() + b"\0")
# "./" too: the folder's address, as a server gives index.html for it.
header = "const FerolkaPageFiles = %s;\nconst FerolkaPageVersion = %s;\n" % (
    json.dumps(["./"] + files, indent=0), json.dumps(digest.hexdigest()[:16]))
(page / worker.name).write_text(header + worker.read_text(encoding="utf-8"), encoding="utf-8")
