#!/usr/bin/env bash
# The torture run: real processes of all four programs on shared home folders under a
# private X server (Xvfb with openbox), a few hundred rounds. Each round picks from the seed
# one to three windows of the programs (sometimes an idle one beside them), what each makes
# (in every file it keeps), how the folders stand (read-only data or "/INI" folder, no
# "Zanvo", a full file system, "/INI" by path and by the user's own link) and how the
# windows end (closed, SIGTERM to all or one after another, SIGHUP, SIGKILL to one while the
# others save, a burst of mixed signals, the X server gone (also while a notice of the
# save is open), a signal while a notice of the save, a question or a file dialog is open, a
# stopped holder of the save lock).
# After each round it checks that every piece of work a window made is in a file a later
# start reads, or a construction in a file a notice of that window named (read from the
# programs' standard error), and that no end took much longer than the lock's wait.
#
# usage: scripts/torture.sh [-s SEED] [-r ROUNDS] [-k ROUND] [-j N] [-p N]
#   -s SEED    the seed of the choices (default: a new one, printed)
#   -r ROUNDS  how many rounds (default 300)
#   -k ROUND   only this round of the seed (to repeat a round that lost work)
#   -j N       build jobs (default: all processors)
#   -p N       N runs side by side, each on its own X server, sharing the rounds (default 1)
#
# It prints a line per round, then the rounds, windows, ends of each kind, folder states,
# losses (0 expected) and the command that repeats any round that lost work; with -p, each
# run's figures and then their sums. Read-only
# folders and the full file system need a mount namespace of the run's own (root);
# without one those states are left out and the run says so. A fixed table of rounds
# is part of the tests (ctest label x11, tests/folter/).
set -euo pipefail
cd "$(dirname "$0")/.."

gebrauch() {
  sed -n '13,18p' "$0" | sed 's/^# \{0,1\}//' >&2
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
parallel=1
while [ $# -gt 0 ]; do
  case "$1" in
    -s) [ $# -ge 2 ] || gebrauch; seed=$2; shift 2 ;;
    -r) [ $# -ge 2 ] || gebrauch; runden=$2; shift 2 ;;
    -k) [ $# -ge 2 ] || gebrauch; runde=$2; shift 2 ;;
    -j) [ $# -ge 2 ] || gebrauch; jobs=$2; shift 2 ;;
    -p) [ $# -ge 2 ] || gebrauch; parallel=$2; shift 2 ;;
    *) gebrauch ;;
  esac
done
zahl_pruefen "$seed"
zahl_pruefen "$runden"
zahl_pruefen "$jobs"
zahl_pruefen "$parallel"
[ "$parallel" -ge 1 ] || gebrauch
[ -z "$runde" ] || zahl_pruefen "$runde"

trap 'echo "torture.sh: step failed: ${aktueller_schritt:-?}" >&2' ERR
aktueller_schritt="install dependencies"; bash scripts/deps.sh
aktueller_schritt="configure"; cmake -G Ninja -B build >/dev/null
aktueller_schritt="build"; cmake --build build -j"$jobs" --target zanvo_folter

aktueller_schritt="torture run"
uptime
if [ -n "$runde" ]; then
  build/tests/zanvo_folter --seed "$seed" --runde "$runde"
elif [ "$parallel" -eq 1 ]; then
  build/tests/zanvo_folter --seed "$seed" --runden "$runden"
else
  # Each run writes its own log; the sums of their figures follow them. The runs are
  # stopped by their process ids however this script ends.
  ausgaben=$(mktemp -d)
  laeufe=()
  aufraeumen() {
    for pid in "${laeufe[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$ausgaben"
  }
  trap aufraeumen EXIT
  for teil in $(seq 1 "$parallel"); do
    build/tests/zanvo_folter --seed "$seed" --runden "$runden" --teil "$teil/$parallel" \
      >"$ausgaben/$teil.txt" 2>&1 &
    laeufe+=("$!")
  done
  status=0
  for pid in "${laeufe[@]}"; do wait "$pid" || status=1; done
  laeufe=()
  for teil in $(seq 1 "$parallel"); do
    echo "== Lauf $teil von $parallel"
    cat "$ausgaben/$teil.txt"
  done
  echo "== Summen aller Laeufe"
  # "<name>: <count>" and "  <name>: <count> (<with loss>)" lines, summed by section (its
  # rows in the order the runs print them); the windows per program summed, the longest
  # end and later start the longest of all runs.
  awk '
    /^Runde / || /^Folterlauf/ || /^Wiederholen/ || /^Kein/ || /^  [^ ].*[^0-9)]$/ { next }
    /^Fenster: / {
      fenster += $2
      rest = $0; sub(/^[^(]*\(/, "", rest); sub(/\)$/, "", rest)
      n_teile = split(rest, teile, /, |; /)
      for (i = 1; i <= n_teile; ++i) {
        split(teile[i], w, " ")
        if (w[1] == "davon") { leer += w[3]; continue }
        if (!(w[1] in je_programm)) programm[++p] = w[1]
        je_programm[w[1]] += w[2]
      }
      next
    }
    /^Laengstes Ende: / {
      split($0, t, /: |, /)
      if (t[2] + 0 > ende + 0) ende = t[2]
      if (t[4] + 0 > start + 0) start = t[4]
      next
    }
    /^[A-Z][^:]*:$/ { abschnitt = $0; next }
    /^  / && match($0, /: [0-9]+( \([0-9]+\))?$/) {
      name = substr($0, 1, RSTART - 1); rest = substr($0, RSTART + 2)
      split(rest, teile, /[ ()]+/)
      schluessel = abschnitt SUBSEP name
      if (!(abschnitt in gesehen)) { gesehen[abschnitt] = 1; abschnitte[++a] = abschnitt }
      if (!(schluessel in zahl)) reihe[++n] = schluessel
      zahl[schluessel] += teile[1]; mit[schluessel] += teile[2]; klammer[schluessel] = (rest ~ /\(/)
      next
    }
    /^[A-Z][^:]*: [0-9]+$/ {
      split($0, t, ": ")
      if (!(t[1] in gesamt)) oben[++m] = t[1]
      gesamt[t[1]] += t[2]
    }
    END {
      for (i = 1; i <= m; ++i) {
        print oben[i] ": " gesamt[oben[i]]
        if (oben[i] != "Runden") continue
        zeile = "Fenster: " fenster " ("
        for (j = 1; j <= p; ++j) zeile = zeile (j > 1 ? ", " : "") programm[j] " " je_programm[programm[j]]
        print zeile "; davon leer " leer ")"
      }
      printf "Laengstes Ende: %.1f s, laengste Haelfte eines spaeteren Starts: %.1f s\n", ende, start
      for (j = 1; j <= a; ++j) {
        print abschnitte[j]
        sortiert = "LC_ALL=C sort"
        for (i = 1; i <= n; ++i) {
          split(reihe[i], k, SUBSEP)
          if (k[1] == abschnitte[j])
            print k[2] ": " zahl[reihe[i]] (klammer[reihe[i]] ? " (" mit[reihe[i]] ")" : "") | sortiert
        }
        close(sortiert)
      }
    }' "$ausgaben"/*.txt
  grep -h '^Wiederholen' "$ausgaben"/*.txt || true
  uptime
  exit "$status"
fi
uptime
