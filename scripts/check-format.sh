#!/usr/bin/env bash
# Checks every C++ file of the repository against the checked-in .clang-format (clang-format 14,
# as Debian 12 ships it). With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while read -r f; do [ -f "$f" ] && echo "$f"; done | sort -u)
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i "${files[@]}"
else
    clang-format-14 --dry-run --Werror "${files[@]}"
    echo "format: ${#files[@]} files as .clang-format wants them"
fi
