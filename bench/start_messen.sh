#!/usr/bin/env bash
# Times zirko's start as a user meets it: the program started on a private X server (Xvfb
# with openbox, 1920x1080) with a fresh home (no settings file), empty or with a scene
# named on the command line. Per start it prints the CPU time of the whole process (all its
# threads, from /proc/PID/stat) until it is idle (no CPU for half a second after its main
# window shows), the pages it touched first by then (minor faults), the wall time until the
# main window shows, and the resident memory once idle in MB, split by mapping
# (/proc/PID/smaps): the drawing bitmap (the largest anonymous mapping), the screen bitmap
# (an anonymous mapping of about a sixteenth of its size, up to 2 MB more: it ends on a
# 2 MB boundary; the largest may hold a neighbour), the heap, thread stacks, other anonymous memory, the X server's shared
# memory, fonts, the program itself and the shared libraries.
# Builds given together take turns, so that a busy machine slows each alike; the medians
# close the output.
#
# usage: bench/start_messen.sh BUILD [OBJEKTE [RUNDEN]]
#   BUILD    a build folder with bin/zirko (Release, asserts off) and, for OBJEKTE > 0,
#            bench/programm_bench
#   OBJEKTE  0 for an empty start (default), else the labelled teacher-like construction of
#            that many objects (programm_bench --peer), opened from the command line
#   RUNDEN   starts of each build (default 5)
# ALT=BUILD2 adds the zirko of a second build to the turns (old against new).
# BEHALTEN=1 keeps each start's smaps and log.
# Needs Xvfb, openbox and xdotool (scripts/deps.sh peer).
set -euo pipefail

build=$(cd "${1:?usage: bench/start_messen.sh BUILD [OBJEKTE [RUNDEN]]}" && pwd)
objekte=${2:-0}
runden=${3:-5}
builds=("$build")
[ -n "${ALT:-}" ] && builds+=("$(cd "$ALT" && pwd)")
for b in "${builds[@]}"; do
  [ -x "$b/bin/zirko" ] || { echo "start_messen.sh: no bin/zirko in $b" >&2; exit 2; }
done
for werkzeug in Xvfb openbox xdotool; do
  command -v "$werkzeug" >/dev/null || { echo "start_messen.sh: $werkzeug missing (scripts/deps.sh peer)" >&2; exit 2; }
done

tmp=$(mktemp -d)
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${BEHALTEN:-}" ]; then echo "start_messen.sh: files kept in $tmp" >&2; else rm -rf "$tmp"; fi
}
trap aufraeumen EXIT
# shellcheck source=bench/x_sitzung.sh
. "$(dirname "$0")/x_sitzung.sh"

argumente=()
if [ "$objekte" -gt 0 ]; then
  [ -x "$build/bench/programm_bench" ] || { echo "start_messen.sh: no bench/programm_bench in $build" >&2; exit 2; }
  QT_QPA_PLATFORM=offscreen "$build/bench/programm_bench" --peer "$tmp/szene.psd" "$tmp/szene.kpy" \
    "$objekte" hub >/dev/null 2>&1
  argumente=("$tmp/szene.psd")
fi

x_sitzung_starten start_messen.sh
sleep 1

hz=$(getconf CLK_TCK)
# Pages process $1 has touched first (minor faults, field 10): unlike its CPU time, a figure
# a busy machine does not change, and on a virtual machine each such touch can cost tens
# of microseconds of the process's CPU.
erste_beruehrungen() {
  local s
  s=$(<"/proc/$1/stat")
  s=${s##*) }
  # shellcheck disable=SC2086  # the fields, split on purpose
  set -- $s
  echo "$8"
}
jetzt_ms() { echo $(($(date +%s%N) / 1000000)); }

# Whether process $1 shows its main window: a window of its own titled "Zanvo Geometrie..."
# at least 600 px wide (the start screen has the same title and is smaller).
hauptfenster_da() {
  local w breite
  for w in $(xdotool search --onlyvisible --pid "$1" --name "^Zanvo Geometrie" 2>/dev/null); do
    breite=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ -n "$breite" ] && [ "$breite" -ge 600 ] && return 0
  done
  return 1
}

# Resident MB by kind of mapping, from a copy of smaps: "kind=MB" words.
speicher_teilen() {
  python3 - "$1" <<'EOF'
import re
import sys

karten = []
for zeile in open(sys.argv[1]):
    m = re.match(r"([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$", zeile)
    if m:
        karten.append([(int(m[2], 16) - int(m[1], 16)) // 1024, m[3].strip(), 0])
    elif zeile.startswith("Rss:"):
        karten[-1][2] = int(zeile.split()[1])
anonym = [k for k in karten if not k[1]]
gross = max(anonym, key=lambda k: k[0]) if anonym else None
kb = {}
for k in karten:
    groesse, name, rss = k
    if k is gross:
        art = "drawing-bitmap"
    elif not name and gross and 0.85 * gross[0] <= 16 * groesse <= 1.02 * gross[0] + 16 * 2048:
        art = "screen-bitmap"
    elif name == "[heap]":
        art = "heap"
    elif name == "[stack]" or (not name and groesse == 8192):
        art = "stacks"
    elif not name:
        art = "other-anon"
    elif "memfd:xorg" in name or "SYSV" in name:
        art = "x-shared"
    elif re.search(r"\.(ttf|otf|pfb|pcf)", name):
        art = "fonts"
    elif name.endswith("/zirko"):
        art = "program"
    elif ".so" in name:
        art = "shared-libs"
    else:
        art = "other-files"
    kb[art] = kb.get(art, 0) + rss
kb["total"] = sum(kb.values())
print(" ".join(f"{a}={kb[a] / 1024:.1f}" for a in sorted(kb)))
EOF
}

ergebnisse=$tmp/ergebnisse
: >"$ergebnisse"
for ((runde = 1; runde <= runden; ++runde)); do
  for ((nr = 0; nr < ${#builds[@]}; ++nr)); do
    b=${builds[$nr]}
    zuhause=$tmp/home-$runde-$nr
    mkdir -p "$zuhause/run"
    chmod 700 "$zuhause/run"
    t0=$(jetzt_ms)
    HOME=$zuhause XDG_RUNTIME_DIR=$zuhause/run "$b/bin/zirko" "${argumente[@]}" >"$zuhause/log" 2>&1 &
    pid=$!
    pids+=("$pid")
    ende=$((SECONDS + 120))
    until hauptfenster_da "$pid"; do
      kill -0 "$pid" 2>/dev/null || { echo "start_messen.sh: zirko ended: $(tail -3 "$zuhause/log")" >&2; exit 1; }
      ((SECONDS < ende)) || { echo "start_messen.sh: no main window in 120 s" >&2; exit 1; }
      sleep 0.02
    done
    fenster_ms=$(($(jetzt_ms) - t0))
    vorher=$(cpu_ticks "$pid")
    while sleep 0.5; do
      jetzt=$(cpu_ticks "$pid")
      [ "$jetzt" = "$vorher" ] && break
      vorher=$jetzt
    done
    cp "/proc/$pid/smaps" "$zuhause/smaps"
    seiten=$(erste_beruehrungen "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "build=$nr cpu_ms=$((jetzt * 1000 / hz)) fenster_ms=$fenster_ms minor_faults=$seiten $(speicher_teilen "$zuhause/smaps")" |
      tee -a "$ergebnisse"
  done
done

# Medians per build and figure (MB for the mappings).
echo "medians of $runden starts (build 0: $build${ALT:+, build 1: $ALT}), load: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$ergebnisse" <<'EOF'
import statistics
import sys

werte = {}
for zeile in open(sys.argv[1]):
    felder = dict(w.split("=", 1) for w in zeile.split())
    b = felder.pop("build")
    for k, v in felder.items():
        werte.setdefault(b, {}).setdefault(k, []).append(float(v))
for b, figuren in werte.items():
    print(f"build {b}: " + " ".join(f"{k}={statistics.median(v):g}" for k, v in figuren.items()))
EOF
