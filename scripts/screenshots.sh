#!/usr/bin/env bash
# Grabs every window to a PNG at its design size under a virtual X server:
#   scripts/screenshots.sh [OUTPUT_FOLDER]   (default: build/screenshots)
# Builds the grabber into build/ first. Set LC_ALL=cs_CZ.UTF-8 to see the decimal comma, and
# LC_ALL=en_US.UTF-8 (or LANGUAGE=en) for the English windows.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target ferolka_grab
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/ferolka_grab "$out"
