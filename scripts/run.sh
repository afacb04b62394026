#!/usr/bin/env bash
# Builds one program of the suite and starts it: scripts/run.sh <program> [args]
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  echo "usage: scripts/run.sh <zirko|kfx|kfxminis|kalkulixo> [arguments for the program]" >&2
  exit 2
}
[ $# -ge 1 ] || gebrauch
programm=$1; shift
case "$programm" in
  zirko|kfx|kfxminis|kalkulixo) ;;
  *) gebrauch ;;
esac

trap 'echo "run.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh
aktueller_schritt="configure"; cmake -G Ninja -B build >/dev/null

aktueller_schritt="build"; cmake --build build --target "$programm"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found. To run it anyway on a virtual one:" >&2
  echo "  xvfb-run -a build/bin/$programm $*" >&2
  exit 1
fi
exec "build/bin/$programm" "$@"
