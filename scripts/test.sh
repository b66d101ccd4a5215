#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, and runs every test (the window tests under
# a virtual X server) in five configurations:
#   build-core/   the engine and the analysis alone, built without Qt, under ThreadSanitizer,
#                 and the analysis tests run (the batch runner's workers and stops);
#   build/        the program as shipped (RelWithDebInfo), then its Debian package checked by
#                 lintian (scripts/package.sh builds the package that is handed out);
#   build-asan/   the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   build-tsan/   the tuning window's tests under ThreadSanitizer (its work off the GUI thread);
#   build-fuzz/   bounded libFuzzer runs of the loader, the number texts, the calculation, the
#                 chronograph reader and the notebook reader
#                 (clang; FEROLKA_FUZZ_SECONDS each, 20 by default).
# docs/reliability.md tells how to run one configuration alone or fuzz for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

fuzz_seconds="${FEROLKA_FUZZ_SECONDS:-20}"
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
started=$SECONDS
phase() { echo "== $1 ($((SECONDS - started)) s)"; }

phase "format"
scripts/check-format.sh

# Line tables are all a sanitizer report needs, and full debug information costs build time.
sanitizer_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
                 -DFEROLKA_BUILD_BENCH=OFF)

phase "core without Qt, under ThreadSanitizer"
cmake -S . -B build-core -G Ninja "${sanitizer_flags[@]}" -DFEROLKA_WITH_QT=OFF -DFEROLKA_SANITIZE_THREAD=ON \
    >/dev/null
cmake --build build-core
# The engine's own tests run single-threaded in every other configuration.
ctest --test-dir build-core -R '^analysis_tests[.]' --output-on-failure -j2

phase "build"
# Line tables only here too: the tests and the package need no more, and the build is quicker.
scripts/build.sh -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
phase "tests"
"${xvfb[@]}" ctest --test-dir build --output-on-failure -j2
phase "package check"
# The same package description as scripts/package.sh, from the build just tested (seconds, where a
# separate package build would compile the programs again).
rm -f build/package/ferolka_*.deb
(cd build && cpack -G DEB -B package >package.log 2>&1) || { cat build/package.log; exit 1; }
lintian --fail-on error,warning build/package/ferolka_*.deb

phase "sanitizer build"
cmake -S . -B build-asan -G Ninja "${sanitizer_flags[@]}" -DFEROLKA_SANITIZE=ON >/dev/null
cmake --build build-asan
phase "sanitizer tests"
"${xvfb[@]}" ctest --test-dir build-asan --output-on-failure -j2

phase "tuning window under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja "${sanitizer_flags[@]}" -DFEROLKA_SANITIZE_THREAD=ON >/dev/null
cmake --build build-tsan --target tuning_window_tests ferolka-cli
# On Qt's offscreen platform without GLib's event loop: the X client and GLib libraries are not
# built with the sanitizer and their own locking would bury the window's threads in reports.
QT_QPA_PLATFORM=offscreen QT_NO_GLIB=1 ctest --test-dir build-tsan -R '^tuning_window_tests[.]' \
    --output-on-failure

phase "fuzz build"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DFEROLKA_BUILD_FUZZ=ON -DFEROLKA_SANITIZE=ON -DFEROLKA_BUILD_BENCH=OFF \
    -DFEROLKA_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build build-fuzz --target number_text_fuzz parameter_loader_fuzz calculation_fuzz \
    chronograph_reader_fuzz notebook_reader_fuzz
phase "fuzz runs"
ctest --test-dir build-fuzz -R '^fuzz\.' --output-on-failure -j2
phase "done"
