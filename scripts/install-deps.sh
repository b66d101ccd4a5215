#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need, only when missing,
# and generates the Czech and English locales the tests run under.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev
    qt6-l10n-tools qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev libboost-dev nlohmann-json3-dev
    libzip-dev libexpat1-dev libfreexl-dev
    clang-14 libclang-rt-14-dev clang-format-14 lld
    fonts-liberation fontconfig locales xvfb xauth x11-utils
    dbus at-spi2-core python3-pyatspi
    imagemagick python3 poppler-utils qpdf
    file man-db lintian desktop-file-utils appstream shared-mime-info libxml2-utils
    g++-mingw-w64-x86-64-posix wine wine64 googletest
    emscripten node-acorn
    chromium chromium-driver python3-selenium
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for loc in cs_CZ en_US; do
    if ! locale -a 2>/dev/null | grep -qi "^$loc\.utf-\?8\$"; then
        $SUDO sed -i "s/^# *$loc.UTF-8 UTF-8/$loc.UTF-8 UTF-8/" /etc/locale.gen
        grep -q "^$loc.UTF-8 UTF-8" /etc/locale.gen || echo "$loc.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
        $SUDO locale-gen
    fi
done
