#!/usr/bin/env bash
# Brings the English translation file up to date with the texts in the code and the forms:
#   scripts/update-translations.sh           updates translations/ferolka_en.ts
#   scripts/update-translations.sh --check   fails, showing the difference, when it is not up to date
# New texts are added unfinished, texts no longer in the code are dropped, finished translations
# are kept. Then translate the unfinished ones (Qt Linguist, or by hand) and commit the file; the
# build makes the windows' .qm and the command line's table from it (docs/translation.md).
# LUPDATE names the lupdate to run (default: Debian's qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."
committed=translations/ferolka_en.ts
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"

update() {
    # Translate() and TextToTranslate() are the Qt-free spellings of translate() and
    # QT_TRANSLATE_NOOP (frontend/Translation.h). No line numbers: they change with every edit.
    "$lupdate" -silent -source-language cs -target-language en -locations none -no-obsolete \
        -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TextToTranslate \
        -I . -extensions cpp,h,ui frontend cli ui platform/qt web/core -ts "$1"
}

if [ "${1:-}" != "--check" ]; then
    update "$committed"
    exit 0
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$committed" "$scratch/ferolka_en.ts"
update "$scratch/ferolka_en.ts"
if ! cmp -s "$committed" "$scratch/ferolka_en.ts"; then
    echo "$committed is not up to date with the code: run scripts/update-translations.sh and translate"
    diff -u "$committed" "$scratch/ferolka_en.ts" || true
    exit 1
fi
