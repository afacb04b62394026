#!/usr/bin/env bash
# Builds everything and runs every test. CI calls this with CI=true (warnings as errors).
# usage: scripts/test.sh [-j N] [-L <label regex>] [-LE <label regex>] [--stress [-r N]]
#   -j N      build and test with N jobs (default: all processors)
#   -L/-LE    run only the tests with / without a matching ctest label, e.g. -L x11
#   --stress  the tests on a busy machine: while stress-ng keeps every processor busy, the
#             tests run once, then the scenarios (label x11) again and again until one
#             fails, N times at most (-r N, default 3). CI leaves it out: it takes long.
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  echo "usage: scripts/test.sh [-j N] [-L <label regex>] [-LE <label regex>] [--stress [-r N]]" >&2
  exit 2
}
zahl_pruefen() {
  case "$1" in
    ''|*[!0-9]*|0) gebrauch ;;
  esac
}
jobs=$(nproc)
auswahl=()
last=false
runden=3
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || gebrauch; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    -L|-LE) [ $# -ge 2 ] || gebrauch; auswahl+=("$1" "$2"); shift 2 ;;
    --stress) last=true; shift ;;
    -r) [ $# -ge 2 ] || gebrauch; runden=$2; shift 2 ;;
    *) gebrauch ;;
  esac
done
zahl_pruefen "$jobs"
zahl_pruefen "$runden"

schritt() { echo "== $*"; }
trap 'echo "test.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR

aktueller_schritt="install dependencies"; schritt "$aktueller_schritt"
bash scripts/deps.sh

# CI: warnings as errors, and no debug sections (the tests run once there; the build tree
# then takes a seventh of the disk, on a machine whose disk may be nearly full).
werror=OFF
debuginfo=ON
if [ "${CI:-}" = "true" ]; then
  werror=ON
  debuginfo=OFF
fi
aktueller_schritt="configure"; schritt "$aktueller_schritt"
cmake -G Ninja -B build -DZANVO_WERROR="$werror" -DZANVO_DEBUGINFO="$debuginfo"

aktueller_schritt="build"; schritt "$aktueller_schritt"
cmake --build build -j"$jobs"

if [ "$last" = false ]; then
  aktueller_schritt="test"; schritt "$aktueller_schritt"
  ctest --test-dir build --output-on-failure -j"$jobs" "${auswahl[@]}"
  exit 0
fi

# One stress-ng worker per processor, each spinning without a break. Stopped by its
# process id however this script ends.
last_pid=""
last_beenden() {
  if [ -n "$last_pid" ]; then
    kill "$last_pid" 2>/dev/null || true
    wait "$last_pid" 2>/dev/null || true
    last_pid=""
  fi
}
trap last_beenden EXIT
aktueller_schritt="load every processor (stress-ng)"; schritt "$aktueller_schritt"
stress-ng --cpu "$(nproc)" --cpu-load 100 --timeout 0 --quiet &
last_pid=$!
sleep 5
kill -0 "$last_pid"
uptime

beginn=$SECONDS
aktueller_schritt="test under load"; schritt "$aktueller_schritt"
ctest --test-dir build --output-on-failure -j"$jobs" "${auswahl[@]}"
uptime

aktueller_schritt="scenarios under load, until one fails, $runden times at most"
schritt "$aktueller_schritt"
ctest --test-dir build --output-on-failure -j"$jobs" -L x11 --repeat until-fail:"$runden"
uptime
echo "test.sh: green under load in $((SECONDS - beginn)) s"
