#!/usr/bin/env bash
# Builds the Debian package into build-package/ and prints its path:
#   scripts/package.sh            then: sudo apt-get install ./build-package/ferolka_*.deb
# Compiles only the two programs (with Debian's hardening flags, as a Debian build would) and the
# compressed manual pages; the package's dependencies come from dpkg-shlibdeps. Set
# FEROLKA_LINTIAN=1 to check the package with lintian as well.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLKA_BUILD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target ferolka ferolka-cli ferolka_install_files >/dev/null
rm -f "$build"/ferolka_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
package="$(ls "$build"/ferolka_*.deb)"
if [ "${FEROLKA_LINTIAN:-0}" = 1 ]; then
    lintian --fail-on error,warning "$package" >&2
fi
echo "$package"
