#!/usr/bin/env bash
# The torture run: real processes of all four programs on shared home folders under a
# private X server (Xvfb with openbox), a few hundred rounds. Each round picks from the seed
# one to three windows of the programs (sometimes an idle one beside them), what each makes
# (in every file it keeps), how the folders stand (read-only data or "/INI" folder, no
# "Zanvo", a full file system, "/INI" by path and by the user's own link) and how the
# windows end (closed, SIGTERM to all or one after another, SIGHUP, SIGKILL to one while the
# others save, a burst of mixed signals, the X server gone, a signal while a notice of the
# save, a question or a file dialog is open, a stopped holder of the save lock).
# After each round it checks that every piece of work a window made is in a file a later
# start reads, or a construction in a file a notice of that window named (read from the
# programs' standard error), and that no end took much longer than the lock's wait.
#
# usage: scripts/torture.sh [-s SEED] [-r ROUNDS] [-k ROUND] [-j N]
#   -s SEED    the seed of the choices (default: a new one, printed)
#   -r ROUNDS  how many rounds (default 300)
#   -k ROUND   only this round of the seed (to repeat a round that lost work)
#   -j N       build jobs (default: all processors)
#
# It prints a line per round, then the rounds, windows, ends of each kind, folder states,
# losses (0 expected) and the command that repeats any round that lost work. Read-only
# folders and the full file system need a mount namespace of the run's own (root);
# without one those states are left out and the run says so. A fixed table of rounds
# is part of the tests (ctest label x11, tests/folter/).
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  sed -n '13,17p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
zahl_pruefen() {
  case "$1" in
    ''|*[!0-9]*) gebrauch ;;
  esac
}
seed=$(( $(date +%s) % 1000000007 ))
runden=300
runde=""
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -s) [ $# -ge 2 ] || gebrauch; seed=$2; shift 2 ;;
    -r) [ $# -ge 2 ] || gebrauch; runden=$2; shift 2 ;;
    -k) [ $# -ge 2 ] || gebrauch; runde=$2; shift 2 ;;
    -j) [ $# -ge 2 ] || gebrauch; jobs=$2; shift 2 ;;
    *) gebrauch ;;
  esac
done
zahl_pruefen "$seed"
zahl_pruefen "$runden"
zahl_pruefen "$jobs"
[ -z "$runde" ] || zahl_pruefen "$runde"

trap 'echo "torture.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh
aktueller_schritt="configure"; cmake -G Ninja -B build >/dev/null
aktueller_schritt="build"; cmake --build build -j"$jobs" --target zanvo_folter

aktueller_schritt="torture run"
uptime
if [ -n "$runde" ]; then
  build/tests/zanvo_folter --seed "$seed" --runde "$runde"
else
  build/tests/zanvo_folter --seed "$seed" --runden "$runden"
fi
uptime
