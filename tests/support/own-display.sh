#!/usr/bin/env bash
# Runs a window test on a virtual X server of its own: window tests then run side by side, where
# on one shared display two of them would take each other's activation and keyboard focus. On
# Qt's offscreen platform no display is needed.
#   tests/support/own-display.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ "${QT_QPA_PLATFORM:-}" = offscreen ] && exec "$@"
dir=$(mktemp -d)
server=
trap '[ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$dir"' EXIT
# -displayfd: the server takes the first free display number itself and writes it when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 400); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "own-display.sh: the X server did not start" >&2; exit 1; }
status=0
DISPLAY=":$(head -n 1 "$dir/display")" "$@" || status=$?
exit "$status"
