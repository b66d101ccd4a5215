#!/usr/bin/env python3
"""Writes the worker's source as one JavaScript string, self.FerolkaCoreSource: the core module
(with its WebAssembly inside) followed by the worker's glue. The page makes its workers from this
text (a Blob), which a page opened from file:// may do, where it may not load a worker's file."""
import json
import sys

core, glue, out = sys.argv[1:4]
with open(core, encoding="utf-8") as f:
    source = f.read()
with open(glue, encoding="utf-8") as f:
    source += "\n" + f.read()
with open(out, "w", encoding="utf-8") as f:
    f.write("self.FerolkaCoreSource = " + json.dumps(source) + ";\n")
