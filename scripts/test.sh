#!/usr/bin/env bash
# Builds everything and runs every test. CI calls this with CI=true (warnings as errors).
# usage: scripts/test.sh [-j N] [-L <label regex>] [-LE <label regex>]
#   -j N    build and test with N jobs (default: all processors)
#   -L/-LE  run only the tests with / without a matching ctest label, e.g. -L x11
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  echo "usage: scripts/test.sh [-j N] [-L <label regex>] [-LE <label regex>]" >&2
  exit 2
}
jobs=$(nproc)
auswahl=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || gebrauch; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    -L|-LE) [ $# -ge 2 ] || gebrauch; auswahl+=("$1" "$2"); shift 2 ;;
    *) gebrauch ;;
  esac
done
case "$jobs" in
  ''|*[!0-9]*|0) gebrauch ;;
esac

schritt() { echo "== $*"; }
trap 'echo "test.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR

aktueller_schritt="install dependencies"; schritt "$aktueller_schritt"
bash scripts/deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
aktueller_schritt="configure"; schritt "$aktueller_schritt"
cmake -G Ninja -B build -DZANVO_WERROR="$werror"

aktueller_schritt="build"; schritt "$aktueller_schritt"
cmake --build build -j"$jobs"

aktueller_schritt="test"; schritt "$aktueller_schritt"
ctest --test-dir build --output-on-failure -j"$jobs" "${auswahl[@]}"
