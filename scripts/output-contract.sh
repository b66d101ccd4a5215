#!/usr/bin/env bash
# The program's outputs as a contract: runs every case of tests/contract/cases.txt with the given
# ferolka-cli and keeps, per case, standard output, standard error, the exit status and every
# file the case wrote. A refactor must leave texts, CSV and reports byte for byte as they are, and
# pictures pixel for pixel: a PNG is compared by its decoded pixels (scripts/same-pixels.py), as
# its bytes change with the PNG encoder of the Qt and libpng in use. A PDF is compared by its text
# (pdftotext -layout), as its bytes hold the time it was written.
#   scripts/output-contract.sh record CLI         writes tests/contract/expected/
#   scripts/output-contract.sh check CLI [DIR]    runs into DIR (a fresh temporary folder by
#                                                 default) and compares with expected/
# With FEROLKA_CLI_DRAWS=0, for a ferolka-cli built without its drawing module (the build for
# Windows), the cases whose recorded outputs hold a picture or a PDF are not run; the others must
# be as recorded all the same. The skipped cases are named, and the CLI must indeed say that it
# cannot draw, so that a module lost from a build that has one is not passed over.
# FEROLKA_CLI_READS_WORKBOOKS=0 likewise leaves out the cases that read an XLSX or XLS workbook.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?record or check}"
cli="$(realpath "${2:?path of ferolka-cli}")"
expected="$root/tests/contract/expected"

case "$mode" in
record) out="$expected"; rm -rf "$out" ;;
check) out="${3:-}"; scratch=""; [ -n "$out" ] || { out="$(mktemp -d)"; scratch="$out"; } ;;
*) echo "usage: $0 record|check CLI [DIR]" >&2; exit 2 ;;
esac
mkdir -p "$out"

cd "$root"
# The outputs must not depend on the caller's locale or terminal, nor on the caller's own pellets:
# the pellet catalogue is the shipped one and the cases' own user's file.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
export XDG_DATA_HOME="$root/tests/contract/data-home"
unset FEROLKA_PELLETS
# Cases left out (FEROLKA_CLI_DRAWS=0): those whose recorded outputs need the drawing module.
skipped=()
if [ "$mode" = check ] && [ "${FEROLKA_CLI_DRAWS:-1}" = 0 ]; then
    probe="$(mktemp -d)"
    if "$cli" run examples/reference-4.5mm.txt --plot "$probe/p.png" >/dev/null 2>"$probe/stderr" ||
        ! grep -q "ferolka-cli-plots" "$probe/stderr"; then
        echo "output contract: FEROLKA_CLI_DRAWS=0, but $cli does not say that it cannot draw" >&2
        exit 1
    fi
    rm -rf "$probe"
    while read -r drawn; do skipped+=("$drawn"); done < <(cd "$expected" &&
        find . -name '*.png' -o -name '*.pdf' | cut -d/ -f2 | sort -u)
fi
# With FEROLKA_CLI_READS_WORKBOOKS=0, for a ferolka-cli built without the workbook libraries (the
# builds for Windows and WebAssembly), the cases that read an XLSX or XLS file are not run either; the CLI must
# indeed refuse a workbook as one it cannot read.
if [ "$mode" = check ] && [ "${FEROLKA_CLI_READS_WORKBOOKS:-1}" = 0 ]; then
    probe="$(mktemp -d)"
    printf 'PK\003\004' >"$probe/w.xlsx"
    if "$cli" chrono "$probe/w.xlsx" >/dev/null 2>"$probe/stderr" || ! grep -q "tato verze" "$probe/stderr"; then
        echo "output contract: FEROLKA_CLI_READS_WORKBOOKS=0, but $cli does not refuse a workbook as unread" >&2
        exit 1
    fi
    rm -rf "$probe"
    while read -r name arguments; do
        case "$arguments" in *.xls\ *|*.xls|*.xlsx\ *|*.xlsx|*.xls@*|*.xlsx@*) skipped+=("$name") ;; esac
    done < <(grep -v '^#' "$root/tests/contract/cases.txt")
fi
is_skipped() {
    local name
    for name in "${skipped[@]}"; do [ "$name" = "$1" ] && return 0; done
    return 1
}
while read -r name arguments; do
    case "$name" in ''|'#'*) continue ;; esac
    is_skipped "$name" && continue
    dir="$out/$name"
    mkdir -p "$dir"
    # shellcheck disable=SC2086 # the arguments are split on blanks on purpose
    set -- ${arguments//@OUT@/$dir}
    status=0
    "$cli" "$@" >"$dir/stdout" 2>"$dir/stderr" </dev/null || status=$?
    # The messages name files by the path given; make the case folder's path the same everywhere.
    sed -i "s#$dir#@OUT@#g" "$dir/stdout" "$dir/stderr"
    echo "$status" >"$dir/status"
done <"$root/tests/contract/cases.txt"

# Every file but the pictures and PDFs byte for byte; the pictures must be the same set, each with
# the same pixels, and the PDFs the same set, each with the same text.
# The files named PATTERN under DIR, ./CASE/FILE, without the skipped cases'.
files_of() {
    (cd "$1" && find . -name "$2" | sort) | grep -v -F -f <(printf './%s/\n' "${skipped[@]}") || true
}
same_outputs() {
    local status=0 picture document name
    local left_out=(-x '*.png' -x '*.pdf')
    for name in "${skipped[@]}"; do left_out+=(-x "$name"); done
    diff -r "${left_out[@]}" "$expected" "$out" || status=1
    diff <(files_of "$expected" '*.pdf') <(files_of "$out" '*.pdf') ||
        status=1
    while read -r document; do
        [ -f "$out/$document" ] || continue
        diff <(pdftotext -layout "$expected/$document" -) <(pdftotext -layout "$out/$document" -) || status=1
    done < <(files_of "$expected" '*.pdf')
    diff <(files_of "$expected" '*.png') <(files_of "$out" '*.png') ||
        status=1
    while read -r picture; do
        [ -f "$out/$picture" ] || continue
        python3 "$root/scripts/same-pixels.py" "$expected/$picture" "$out/$picture" || status=1
    done < <(files_of "$expected" '*.png')
    return $status
}

if [ "$mode" = check ]; then
    if same_outputs >"$out.diff" 2>&1; then
        echo "output contract: every case as recorded${skipped[*]:+ (${#skipped[@]} cases that draw or read workbooks not run: ${skipped[*]})}"
        # A folder of its own making goes once it has shown nothing differs (every run made one).
        [ -z "$scratch" ] || rm -rf "$scratch" "$scratch.diff"
    else
        cat "$out.diff"
        echo "output contract: outputs differ from tests/contract/expected (above); they are in $out" >&2
        exit 1
    fi
fi
