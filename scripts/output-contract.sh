#!/usr/bin/env bash
# The program's outputs as a contract: runs every case of tests/contract/cases.txt with the given
# ferolka-cli and keeps, per case, standard output, standard error, the exit status and every
# file the case wrote. A refactor must leave texts, CSV and reports byte for byte as they are, and
# pictures pixel for pixel: a PNG is compared by its decoded pixels (scripts/same-pixels.py), as
# its bytes change with the PNG encoder of the Qt and libpng in use.
#   scripts/output-contract.sh record CLI         writes tests/contract/expected/
#   scripts/output-contract.sh check CLI [DIR]    runs into DIR (a fresh temporary folder by
#                                                 default) and compares with expected/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?record or check}"
cli="$(realpath "${2:?path of ferolka-cli}")"
expected="$root/tests/contract/expected"

case "$mode" in
record) out="$expected"; rm -rf "$out" ;;
check) out="${3:-$(mktemp -d)}" ;;
*) echo "usage: $0 record|check CLI [DIR]" >&2; exit 2 ;;
esac
mkdir -p "$out"

cd "$root"
# The outputs must not depend on the caller's locale or terminal, nor on the caller's own pellets:
# the pellet catalogue is the shipped one and the cases' own user's file.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
export XDG_DATA_HOME="$root/tests/contract/data-home"
unset FEROLKA_PELLETS
while read -r name arguments; do
    case "$name" in ''|'#'*) continue ;; esac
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

# Every file but the pictures byte for byte; the pictures must be the same set, each with the same
# pixels.
same_outputs() {
    local status=0 picture
    diff -r -x '*.png' "$expected" "$out" || status=1
    diff <(cd "$expected" && find . -name '*.png' | sort) <(cd "$out" && find . -name '*.png' | sort) ||
        status=1
    while read -r picture; do
        [ -f "$out/$picture" ] || continue
        python3 "$root/scripts/same-pixels.py" "$expected/$picture" "$out/$picture" || status=1
    done < <(cd "$expected" && find . -name '*.png' | sort)
    return $status
}

if [ "$mode" = check ]; then
    if same_outputs >"$out.diff" 2>&1; then
        echo "output contract: every case as recorded"
    else
        cat "$out.diff"
        echo "output contract: outputs differ from tests/contract/expected (above)" >&2
        exit 1
    fi
fi
