#!/usr/bin/env bash
# Builds the core in WebAssembly with Debian's emscripten into build-web/ (the web preset of
# CMakePresets.json, one thread): the page, build-web/web/index.html, a folder of static files
# to open from the folder or put on any static host (docs/web.md); cli/ferolka-cli.js, which node
# runs with ferolka-cli's arguments (files through node's file system); and the test programs of
# the core, which scripts/test.sh web runs under node (docs/portability.md) beside the page's
# tests in headless Chromium. FEROLKA_BUILD_JOBS sets how many compilations run at once. Extra
# arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web "$@" >/dev/null
cmake --build --preset web -j "${FEROLKA_BUILD_JOBS:-$(nproc)}"
echo "The page: $PWD/build-web/web/index.html"
echo "The command line under node: $PWD/build-web/cli/ferolka-cli.js"
