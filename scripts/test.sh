#!/usr/bin/env bash
# Installs what is missing and runs every check, stage by stage (the configurations are named in
# CMakePresets.json):
#   format   every C++ file as .clang-format wants it;
#   core     everything that needs no Qt (platform, engine, analysis, files, frontend and
#            ferolka-cli without its drawing module), built without Qt (build-core/), and its tests;
#   build    the program as shipped (build/), every test (each window test under a virtual X
#            server of its own, the output contract, the desktop files), then its Debian package
#            checked by lintian;
#   asan     every test program again under AddressSanitizer and UndefinedBehaviorSanitizer,
#            built by clang (build-asan/), once each in the Czech locale (the decimal comma's
#            paths) and in English where it speaks; then bounded libFuzzer runs of every parser
#            from the same tree (FEROLKA_FUZZ_SECONDS each, 20 by default);
#   tsan     the batch runner's and the tuning window's tests under ThreadSanitizer (build-tsan/);
#   windows  the core cross-built for Windows with mingw-w64 (scripts/build-windows.sh,
#            build-windows/), its test programs and the output contract under wine
#            (docs/portability.md);
#   web      the core in WebAssembly with emscripten (scripts/build-web.sh, build-web/), its test
#            programs and the output contract under node (docs/portability.md), and the page in
#            headless Chromium (web_page.*, docs/web.md).
# scripts/test.sh runs them all in this order; scripts/test.sh asan (or any list of stages) runs
# those alone. docs/reliability.md tells more, and how to fuzz for longer.
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format core build asan tsan windows web)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
    case " ${all_stages[*]} " in *" $stage "*) ;; *) echo "usage: $0 [${all_stages[*]}]..." >&2; exit 2 ;; esac
done

scripts/install-deps.sh

# As many tests at once as there are cores (FEROLKA_TEST_JOBS to choose): the window tests each
# have a virtual X server of their own (tests/support/own-display.sh) and mostly wait on it.
jobs=(-j "${FEROLKA_TEST_JOBS:-$(nproc)}")
started=$SECONDS
phase() { echo "== $1 ($((SECONDS - started)) s)"; }

stage_format() {
    phase "format"
    scripts/check-format.sh
}

stage_core() {
    phase "core without Qt"
    cmake --preset core >/dev/null
    cmake --build --preset core
    ctest --preset core "${jobs[@]}"
}

stage_build() {
    phase "build"
    cmake --preset default >/dev/null
    cmake --build --preset default
    phase "tests"
    ctest --preset default "${jobs[@]}"
    phase "package check"
    # The same package description as scripts/package.sh, from the build just tested (seconds,
    # where a separate package build would compile the programs again).
    rm -f build/package/ferolka_*.deb
    (cd build && cpack -G DEB -B package >package.log 2>&1) || { cat build/package.log; exit 1; }
    lintian --fail-on error,warning build/package/ferolka_*.deb
}

stage_asan() {
    phase "sanitizer build"
    cmake --preset asan -DFEROLKA_FUZZ_SECONDS="${FEROLKA_FUZZ_SECONDS:-20}" >/dev/null
    cmake --build --preset asan
    phase "sanitizer tests"
    ctest --preset asan "${jobs[@]}"
    phase "fuzz runs"
    ctest --preset fuzz "${jobs[@]}"
}

stage_tsan() {
    phase "threads under ThreadSanitizer"
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan
    # On Qt's offscreen platform without GLib's event loop (the preset's environment): the X client
    # and GLib libraries are not built with the sanitizer and their own locking would bury the
    # window's threads in reports.
    ctest --preset tsan "${jobs[@]}"
}

stage_windows() {
    phase "core for Windows"
    FEROLKA_BUILD_JOBS="${FEROLKA_TEST_JOBS:-$(nproc)}" scripts/build-windows.sh
    # Linked statically: it asks for the DLLs every Windows has and no other.
    local foreign
    foreign="$(x86_64-w64-mingw32-objdump -p build-windows/cli/ferolka-cli.exe | sed -n 's/^\s*DLL Name: //p' |
        grep -viE '^(kernel32|msvcrt|shell32|user32|advapi32)[.]dll$' || true)"
    if [ -n "$foreign" ]; then echo "ferolka-cli.exe needs DLLs of its own: $foreign" >&2; exit 1; fi
    phase "Windows tests under wine"
    ctest --test-dir build-windows "${jobs[@]}" --output-on-failure
    phase "output contract under wine"
    FEROLKA_CLI_DRAWS=0 FEROLKA_CLI_READS_WORKBOOKS=0 scripts/output-contract.sh check scripts/ferolka-cli-wine.sh
}

stage_web() {
    phase "core in WebAssembly"
    FEROLKA_BUILD_JOBS="${FEROLKA_TEST_JOBS:-$(nproc)}" scripts/build-web.sh
    phase "WebAssembly tests, the output contract under node and the page in Chromium"
    ctest --preset web "${jobs[@]}"
}

for stage in "${stages[@]}"; do "stage_$stage"; done
phase "done"
