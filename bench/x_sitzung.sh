# shellcheck shell=bash
# Shared by the benchmark scripts that time zirko as a user meets it; sourced, not run.
# Expects `tmp` (a private folder) and `pids` (an array of processes to end on exit).
# shellcheck disable=SC2154  # both are set by the sourcing script

# Starts a private X server (Xvfb, 1920x1080) with openbox, as the x11 scenarios have, and
# exports DISPLAY. $1 names the calling script in messages.
x_sitzung_starten() {
  # The X server picks its display number and tells it on a pipe.
  mkfifo "$tmp/anzeige"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/anzeige" 2>"$tmp/xvfb.log" &
  pids+=("$!")
  local nummer
  read -r -t 20 nummer <"$tmp/anzeige" || { echo "$1: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$nummer"
  openbox >/dev/null 2>&1 &
  pids+=("$!")
}

# Jiffies of user and system time of process $1 (fields 14 and 15 of its stat line; the
# name in field 2 is in parentheses and may hold spaces).
cpu_ticks() {
  local s
  s=$(<"/proc/$1/stat")
  s=${s##*) }
  # shellcheck disable=SC2086  # the fields, split on purpose
  set -- $s
  echo $((${12} + ${13}))
}
