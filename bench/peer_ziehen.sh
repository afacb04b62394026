#!/usr/bin/env bash
# Times a drag in zirko and in KDE Kig (a geometry program of the same field, used here
# only as a yardstick) on the same construction, as a user meets both: each program started
# on a private X server (Xvfb with openbox) with the scene, one point dragged with real
# pointer events (xdotool), the programs taking turns so that a busy machine slows both
# alike. The figure is the CPU time of the whole process (all its threads, from
# /proc/PID/stat) from the press to the moment the program is idle again after the last
# move, per move.
#
# usage: bench/peer_ziehen.sh BUILD [OBJEKTE [PUNKT [ZUEGE [RUNDEN [ABSTAND]]]]]
#   BUILD    a build folder with bin/zirko and bench/programm_bench (Release, asserts off)
#   OBJEKTE  objects of the teacher-like construction (programm_bench; default 3500)
#   PUNKT    hub (everything depends on it), blatt (a block's free point) or allein (the
#            lone point nothing depends on); default hub
#   ZUEGE    pointer moves per drag (default 100), ABSTAND seconds between two (0.1, slow
#            enough that either program draws every move)
#   RUNDEN   drags of each program, interleaved (default 3)
# ALT=BUILD2 adds the zirko of a second build to the turns (old against new).
# KIG=0 leaves Kig out of the turns: at 10,000 objects Kig does not follow a fast drag, and
# its failed drag would end the run before zirko's figures.
# BEHALTEN=1 keeps the scenes, screens and logs.
# TASKSET="0-1" runs every program on those processors only (taskset -c).
# ZAEHLEN=1 also counts zirko's redraws during each drag: the counts zirko keeps of its
# redraws (whole, in part, nothing changed), read with gdb from the running process before
# the first move and once it is idle after the last; printed with the redraws per second of
# the moving (from the first move to the last). Kig keeps no such count.
# PERF=PREFIX also records where zirko spends each drag (perf record, call graphs by DWARF,
# from the first move until it is idle), into PREFIX.zirko.N.data for round N (and
# PREFIX.zirko-alt.N.data with ALT): the profile of the program a user drags, with its
# events and its presenting, not only the bench's (its CPU figures carry the sampling:
# quote those of a run without it).
# Kig finds a block's point (blatt) only in its first drag of a session (in a second one its
# view after the zoom shows another region of the plane): time that row as several runs of
# RUNDEN=1, each on an X server of its own.
# Needs the packages of `scripts/deps.sh peer`; the script calls it first.
set -euo pipefail

hier=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: bench/peer_ziehen.sh BUILD [OBJEKTE PUNKT ZUEGE RUNDEN ABSTAND]}" && pwd)
objekte=${2:-3500}
punkt=${3:-hub}
zuege=${4:-100}
runden=${5:-3}
abstand=${6:-0.1}
"$hier/scripts/deps.sh" peer

bench=$build/bench/programm_bench
for b in "$build" ${ALT:+"$ALT"}; do
  [ -x "$b/bin/zirko" ] || { echo "peer_ziehen.sh: no bin/zirko in $b" >&2; exit 2; }
done
[ -x "$bench" ] || { echo "peer_ziehen.sh: no bench/programm_bench in $build" >&2; exit 2; }
pin=()
[ -n "${TASKSET:-}" ] && pin=(taskset -c "$TASKSET")

tmp=$(mktemp -d)
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${BEHALTEN:-}" ] && echo "peer_ziehen.sh: files kept in $tmp" >&2 || rm -rf "$tmp"
}
trap aufraeumen EXIT
# shellcheck source=bench/x_sitzung.sh
. "$(dirname "$0")/x_sitzung.sh"

# The scenes: zirko's and the same construction as a pykig script, the point green.
"$bench" --peer "$tmp/szene.psd" "$tmp/szene.kpy" "$objekte" "$punkt"
pykig.py -o "$tmp/szene.kig" "$tmp/szene.kpy" >/dev/null 2>&1
# Kig draws in the order of its view list: the green point goes last, over the lines.
awk '/color="#00ff00"/ { gruen = $0; next } /<\/View>/ && gruen { print gruen } { print }' \
  "$tmp/szene.kig" >"$tmp/szene2.kig"
mv "$tmp/szene2.kig" "$tmp/szene.kig"
cp "$tmp/szene.kig" "$tmp/szene-leer.kig"

x_sitzung_starten peer_ziehen.sh
export XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Kig opens its tip of the day over the drawing unless told not to.
mkdir -p "$HOME/.config"
printf '[TipOfDay]\nRunOnStart=false\n' >"$HOME/.config/kigrc"
sleep 1

# The coordinates "x y" of the green point in the Kig file $1.
kig_gruen() {
  python3 - "$1" <<'EOF'
import sys
import xml.etree.ElementTree as ET

wurzel = ET.parse(sys.argv[1]).getroot()
daten = {e.get("id"): e.text for e in wurzel.iter("Data")}
eltern = {e.get("id"): [p.get("id") for p in e.findall("Parent")] for e in wurzel.iter("Object")}
for d in wurzel.iter("Draw"):
    if d.get("color") == "#00ff00":
        print(*(daten[p] for p in eltern[d.get("object")]))
        break
EOF
}

hz=$(getconf CLK_TCK)

# Waits until process $1 has used no CPU for half a second (at most $2 seconds).
ruhig() {
  local vorher jetzt ende=$((SECONDS + $2))
  vorher=$(cpu_ticks "$1")
  while ((SECONDS < ende)); do
    sleep 0.5
    jetzt=$(cpu_ticks "$1")
    [ "$jetzt" = "$vorher" ] && return 0
    vorher=$jetzt
  done
  return 1
}

# zirko's counts of its redraws so far, "whole in-part unchanged", read from process $1
# (the program holds still for the moment gdb needs).
redraws() {
  gdb -p "$1" -batch -nx \
    -ex "print *(unsigned long(*)[3]) ((void*(*)(void)) 'zirko::neuzeichnen_zaehlung()')()" \
    2>/dev/null | sed -n 's/^\$1 = {\([0-9]*\), \([0-9]*\), \([0-9]*\)}$/\1 \2 \3/p'
}

# Where the green point shows: "x y", or nothing.
gruen() { QT_QPA_PLATFORM=xcb "$bench" --gruen ${1:+"$1"} 2>/dev/null || true; }

# One drag in the program started by "$@": prints "CPU-ms-per-move wall-s" or fails.
ein_zug() {
  "${pin[@]}" "$@" >"$tmp/prog.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local ort="" fenster="" ende=$((SECONDS + 120))
  while [ -z "$ort" ] && ((SECONDS < ende)); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "the program ended: $(tail -3 "$tmp/prog.log")" >&2; return 1; }
    # Both programs fill the screen, as a user works with them.
    if [ -z "$fenster" ]; then
      fenster=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1 || true)
      [ -n "$fenster" ] && xdotool windowmove "$fenster" 0 0 windowsize "$fenster" 100% 100%
      # Kig shows its whole plane at first: zoomed in to zirko's scale (about 100 pixels a
      # unit), the construction fills the window as it does in zirko.
      if [ -n "$fenster" ] && [ "$1" = kig ]; then
        sleep 1
        xdotool windowactivate --sync "$fenster" key --repeat "${KIG_ZOOM:-3}" --delay 300 ctrl+plus
      fi
      continue
    fi
    if [ -n "$ort_fest" ]; then
      # zirko: once its main window shows and it is idle, the point is where it showed
      # alone (the lines of the scene may cover it).
      xdotool search --onlyvisible --pid "$pid" --name "Zanvo Geometrie" >/dev/null 2>&1 &&
        ruhig "$pid" 60 && ort=$ort_fest
    else
      ort=$(gruen)
    fi
  done
  [ -n "$ort" ] || { echo "no green point on the screen" >&2; gruen "$tmp/fehler.png" >/dev/null; return 1; }
  ruhig "$pid" 60 || true
  [ -n "$ort_fest" ] || ort=$(gruen)
  gruen "$tmp/vor.png" >/dev/null
  local x=${ort% *} y=${ort#* }
  # The moves as one xdotool run, so that starting xdotool costs nothing between them.
  local befehle=(mousemove "$((x + 1))" "$y" sleep 0.3 mousemove "$x" "$y" sleep 0.3 mousedown 1
                 sleep 0.3)
  for ((i = 1; i <= zuege; ++i)); do
    befehle+=(mousemove "$((x + i))" "$((y + (i * 7) % 40))" sleep "$abstand")
  done
  local zaehlen="" gezaehlt_vorher="" gezaehlt=""
  [ -n "${ZAEHLEN:-}" ] && [ "$1" != kig ] && zaehlen=1
  [ -n "$zaehlen" ] && gezaehlt_vorher=$(redraws "$pid")
  local profil=""
  if [ -n "${PERF:-}" ] && [ "$1" != kig ]; then
    perf record -q -F 999 --call-graph dwarf,16384 -p "$pid" -o "$PERF.$t.$r.data" >/dev/null 2>&1 &
    profil=$!
    sleep 1
  fi
  local vorher t0
  vorher=$(cpu_ticks "$pid")
  t0=$(date +%s.%N)
  xdotool "${befehle[@]}"
  local t_zuege
  t_zuege=$(date +%s.%N)
  ruhig "$pid" 120 || true
  local nachher t1
  nachher=$(cpu_ticks "$pid")
  t1=$(date +%s.%N)
  if [ -n "$profil" ]; then
    kill -INT "$profil" 2>/dev/null || true
    wait "$profil" || true
  fi
  if [ -n "$zaehlen" ]; then
    # Redraws during the drag (the press included) per second of the moves: the xdotool
    # run less the 0.9 s of pauses before the first move.
    # A busy machine lets moves pile up, which the program then draws as one: the CPU time
    # per redraw shows that where the CPU time per move does not.
    gezaehlt=$(awk -v a="$gezaehlt_vorher" -v b="$(redraws "$pid")" -v t0="$t0" -v t="$t_zuege" \
      -v ticks="$((nachher - vorher))" -v hz="$hz" \
      'BEGIN { split(a, x, " "); split(b, y, " "); n = 0; for (i = 1; i <= 3; ++i) n += y[i] - x[i];
               printf "%d redraws (%d whole, %d in part), %.1f per second of moving, %.2f ms CPU per redraw",
                      n, y[1] - x[1], y[2] - x[2], n / (t - t0 - 0.9), n ? ticks * 1000 / hz / n : 0 }')
    echo "  $gezaehlt" >&2
  fi
  # Where the point is once let go (Kig draws what it drags in its selection colour).
  xdotool mouseup 1
  ruhig "$pid" 60 || true
  local neu
  neu=$(gruen "$tmp/nach.png")
  if [ "$1" = kig ]; then
    # Kig draws the point it let go under the lines: where it went is read from the file
    # it saves, which must have the point further right (the pointer went right) than
    # the scene had it.
    local kig_vorher
    kig_vorher=$(kig_gruen "$tmp/szene.kig")
    xdotool key ctrl+s
    sleep 1
    ruhig "$pid" 60 || true
    local nachher_kig
    nachher_kig=$(kig_gruen "$tmp/szene.kig")
    if awk -v a="${kig_vorher% *}" -v b="${nachher_kig% *}" 'BEGIN { exit !(b > a) }'; then
      neu="$((x + zuege)) $y"
    else
      neu=""
    fi
    cp "$tmp/szene-leer.kig" "$tmp/szene.kig"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Where the lines cover the point, the picture must have changed.
  if [ -z "$neu" ] && [ -n "$ort_fest" ] && ! "$bench" --vergleich "$tmp/vor.png" "$tmp/nach.png" >/dev/null; then
    neu="$((x + zuege)) $y"
  fi
  # The point must have followed the pointer to its last column (a few pixels of rounding
  # either way) and stayed in the band of rows the pointer went through: the middle of its
  # green pixels moves a little where lines drawn later cover some of them.
  local nx=${neu% *} ny=${neu#* }
  local zx=$((x + zuege)) zy=$((y + (zuege * 7) % 40))
  if [ -z "$neu" ] || ((nx < zx - 8 || nx > zx + 8 || ny < y - 8 || ny > y + 48)); then
    echo "the point did not follow the pointer: from $x $y to ${neu:-nowhere}, the pointer at $zx $zy" >&2
    cp "$tmp/nach.png" "$tmp/fehler.png"
    return 1
  fi
  awk -v t="$((nachher - vorher))" -v hz="$hz" -v n="$zuege" -v a="$t0" -v b="$t1" \
    'BEGIN { printf "%.2f %.2f\n", t * 1000 / hz / n, b - a }'
}

declare -A zeiten
teilnehmer=(zirko)
[ "${KIG:-1}" != 0 ] && teilnehmer+=(kig)
[ -n "${ALT:-}" ] && teilnehmer+=(zirko-alt)
# Where zirko shows the point: from the scene of the green point alone.
ort_fest=""
befehl=("$build/bin/zirko" "/INI=$tmp/ini-eich" "$tmp/szene.psd.punkt.psd")
mkdir -p "$tmp/ini-eich"
"${befehl[@]}" >/dev/null 2>&1 &
eich=$!
pids+=("$eich")
ende=$((SECONDS + 120))
while ((SECONDS < ende)); do
  sleep 0.5
  xdotool search --onlyvisible --pid "$eich" --name "Zanvo Geometrie" >/dev/null 2>&1 && ruhig "$eich" 60 &&
    zirko_ort=$(gruen) && [ -n "$zirko_ort" ] && break
done
kill "$eich" 2>/dev/null || true
wait "$eich" 2>/dev/null || true
[ -n "${zirko_ort:-}" ] || { echo "peer_ziehen.sh: zirko shows no green point" >&2; exit 1; }

for ((r = 1; r <= runden; ++r)); do
  for t in "${teilnehmer[@]}"; do
    ort_fest=""
    [ "$t" != kig ] && ort_fest=$zirko_ort
    case $t in
      zirko) befehl=("$build/bin/zirko" "/INI=$tmp/ini-$r" "$tmp/szene.psd") ;;
      zirko-alt) befehl=("$ALT/bin/zirko" "/INI=$tmp/ini-alt-$r" "$tmp/szene.psd") ;;
      kig) befehl=(kig "$tmp/szene.kig") ;;
    esac
    mkdir -p "$tmp/ini-$r" "$tmp/ini-alt-$r"
    if ! ergebnis=$(ein_zug "${befehl[@]}"); then
      echo "peer_ziehen.sh: the drag in $t failed (screen in $tmp/fehler.png)" >&2
      cp -f "$tmp/fehler.png" /tmp/peer_ziehen_fehler.png 2>/dev/null || true
      exit 1
    fi
    echo "run $r $t: ${ergebnis% *} ms CPU per move, ${ergebnis#* } s for the drag"
    zeiten[$t]+="${ergebnis% *} "
  done
done

echo "$objekte objects, point $punkt, $zuege moves $abstand s apart, ${TASKSET:+processors $TASKSET, }$(uptime)"
for t in "${teilnehmer[@]}"; do
  # The median of the runs.
  median=$(tr ' ' '\n' <<<"${zeiten[$t]}" | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf "%-10s %8s ms CPU per move (median of %d)\n" "$t" "$median" "$runden"
done
