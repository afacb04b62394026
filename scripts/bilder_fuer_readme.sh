#!/usr/bin/env bash
# Runs the four programs' scenarios on a private X server and keeps one picture of each
# main window in use for the README: docs/<program>.png.
set -euo pipefail
cd "$(dirname "$0")/.."

trap 'echo "bilder_fuer_readme.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh
aktueller_schritt="configure"; cmake -G Ninja -B build >/dev/null
aktueller_schritt="build"; cmake --build build --target test_x11_szenarien

mkdir -p docs
aktueller_schritt="scenarios"
ZANVO_README_BILDER="$(pwd)/docs" build/tests/test_x11_szenarien \
  --gtest_filter='zirko_szenario.*:kfx_szenario.*:kfxminis_szenario.*:kalkulixo_szenario.*'

for programm in zirko kfx kfxminis kalkulixo; do
  bild="docs/$programm.png"
  [ -s "$bild" ] || { echo "bilder_fuer_readme.sh: $bild was not written" >&2; exit 1; }
  groesse=$(stat -c %s "$bild")
  if [ "$groesse" -ge 300000 ]; then
    echo "bilder_fuer_readme.sh: $bild is $groesse bytes, more than the README allows" >&2
    exit 1
  fi
  echo "$bild: $groesse bytes"
done
