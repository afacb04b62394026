#!/usr/bin/env bash
# Builds everything and runs every test. CI calls this with CI=true (warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."

schritt() { echo "== $*"; }
trap 'echo "test.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR

aktueller_schritt="install dependencies"; schritt "$aktueller_schritt"
bash scripts/deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
aktueller_schritt="configure"; schritt "$aktueller_schritt"
cmake -G Ninja -B build -DZANVO_WERROR="$werror"

aktueller_schritt="build"; schritt "$aktueller_schritt"
cmake --build build -j"$(nproc)"

aktueller_schritt="test"; schritt "$aktueller_schritt"
ctest --test-dir build --output-on-failure -j"$(nproc)"
