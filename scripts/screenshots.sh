#!/usr/bin/env bash
# Grabs every window to a PNG at its design size under a virtual X server:
#   scripts/screenshots.sh [OUTPUT_FOLDER]   (default: build/screenshots)
#   scripts/screenshots.sh docs              the tuning window's tabs, its energy map, an empty
#                                            tab's hint and the pages of its printed report
#                                            into docs/screenshots/ (Czech, decimal comma) and
#                                            docs/screenshots/en/ (English)
#   scripts/screenshots.sh web               the page: every view's screenshot its tests take
#                                            (Czech and English, and at a phone's width) into
#                                            docs/screenshots/web/, from build-web/
# Builds the grabber into build/ first. Set LC_ALL=cs_CZ.UTF-8 to see the decimal comma, and
# LC_ALL=en_US.UTF-8 (or LANGUAGE=en) for the English windows.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
if [ "$out" = web ]; then
    scripts/build-web.sh
    rm -f docs/screenshots/web/*.png
    FEROLKA_WEB_SCREENSHOTS="$PWD/docs/screenshots/web" ctest --preset web -R '^web_page[.]' -j "$(nproc)"
    exit 0
fi
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target ferolka_grab
grab() { xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/ferolka_grab "$1"; }
if [ "$out" != docs ]; then
    grab "$out"
    exit 0
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
LC_ALL=cs_CZ.UTF-8 LANGUAGE= grab "$scratch/cs"
LC_ALL=en_US.UTF-8 LANGUAGE= grab "$scratch/en"
# The grabber's name of each picture, then the Czech and the English one under docs/.
while read -r grabbed czech english; do
    cp "$scratch/cs/$grabbed.png" "docs/screenshots/$czech.png"
    cp "$scratch/en/$grabbed.png" "docs/screenshots/en/$english.png"
done <<'NAMES'
Ladeni1-zavislost tuning-zavislost tuning-sweep
Ladeni1-mapa tuning-mapa tuning-map
Ladeni1-cil tuning-cil tuning-target
Ladeni1-porovnani tuning-porovnani tuning-compare
Ladeni1-prazdne tuning-prazdne tuning-empty
Ladeni1-rozptyl tuning-rozptyl tuning-spread
Ladeni1-chronograf tuning-chronograf tuning-chronograph
Ladeni1-zebrik tuning-zebrik tuning-ladder
Ladeni1-draha tuning-draha tuning-trajectory
Ladeni1-lisi tuning-lisi tuning-differs
Ladeni1-draha-karta tuning-draha-karta tuning-trajectory-card
rangecard rangecard rangecard
NAMES
# The tuning window's report, as many pages as it has.
rm -f docs/screenshots/report-tuning-page-*.png docs/screenshots/en/report-tuning-page-*.png
cp "$scratch"/cs/report-tuning-page-*.png docs/screenshots/
cp "$scratch"/en/report-tuning-page-*.png docs/screenshots/en/
