#!/usr/bin/env bash
# Builds and runs the tests that run under UndefinedBehaviorSanitizer (the drawing of
# annotations with sizes read from scene files). They are kept out of the normal test
# run because they build the object model a second time.
#
# usage: scripts/sanitizer.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -G Ninja -B build-sanitizer -DZANVO_SANITIZER_TESTS=ON >/dev/null
cmake --build build-sanitizer -j"$(nproc)" --target test_zirko_anzeigen_ubsan
ctest --test-dir build-sanitizer -R '^ubsan\.' --output-on-failure -j"$(nproc)"
