#!/usr/bin/env bash
# Installs the build tree into a fresh prefix (the fixture of the install tests) and checks
# that nothing was written outside it.
# usage: installieren.sh <build folder> <prefix>
set -euo pipefail
bau=$1 praefix=$2
rm -rf "$praefix"
cmake --install "$bau" --prefix "$praefix" >/dev/null
manifest="$bau/install_manifest.txt"
[ -s "$manifest" ] || { echo "installieren.sh: $manifest fehlt" >&2; exit 1; }
if grep -v "^$praefix/" "$manifest"; then
  echo "installieren.sh: die Zeilen oben liegen außerhalb von $praefix" >&2
  exit 1
fi
echo "installieren.sh: $(wc -l <"$manifest") Dateien in $praefix"
