#!/bin/bash
# programm_bench opens a scene named relative to its working folder, as one named by an
# absolute path, and refuses a scene that is not there with a message (the program's own
# error box would wait for a click that never comes offscreen). The timeouts only keep a
# hang from stalling the suite.
set -u
bench=$1
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" || exit 1
export QT_QPA_PLATFORM=offscreen

timeout 120 "$bench" --lehrer szene.psd 20 >/dev/null 2>&1 || { echo "the scene was not written"; exit 1; }

aus=$(timeout 120 "$bench" --zeile szene.psd 2 2>&1)
rc=$?
if [ $rc -ne 0 ] || ! grep -q '^ERGEBNIS ' <<<"$aus"; then
  echo "relative scene path: exit $rc"
  echo "$aus"
  exit 1
fi

for art in --zeile --bild; do
  if [ $art = --zeile ]; then aus=$(timeout 120 "$bench" --zeile fehlt.psd 2 2>&1); else
    aus=$(timeout 120 "$bench" --bild fehlt.psd bild.png 2>&1); fi
  rc=$?
  if [ $rc -eq 0 ] || [ $rc -eq 124 ] || ! grep -q 'fehlt.psd' <<<"$aus"; then
    echo "missing scene with $art: exit $rc (124: it waited)"
    echo "$aus"
    exit 1
  fi
done
echo "ok"
