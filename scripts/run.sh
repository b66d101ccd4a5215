#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -x build/ui/ferolka ]; then
    exec build/ui/ferolka "$@"
fi
exec build/cli/ferolka-cli run examples/reference-4.5mm.txt
